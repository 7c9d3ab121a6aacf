#pragma once
// Keeps the compiler from moving an x87 operation across the reading or clearing of the flags:
// the value must be in memory at this point.

namespace zerocorda::testing_support {

template <class T>
void Pin(T& value) {
  __asm__ volatile("" : "+m"(value));
}

}  // namespace zerocorda::testing_support
