#pragma once
// A 128-bit table entry as two 64-bit words, so that the tables compile on every processor.
#include <cstdint>

namespace zerocorda::fast {

struct Words128 {
  uint64_t high;
  uint64_t low;
};

}  // namespace zerocorda::fast
