// Leaks on purpose, for the sanitizer build: the leak check, with the suppressions the tests use,
// must still report a leak of our own code by the name of the function that made it.
#include <cstdio>

namespace zerocorda {

[[gnu::noinline]] int* LeakOnPurpose() {
  return new int(42);
}

}  // namespace zerocorda

int main() {
  // Kept in a volatile so the compiler cannot drop the allocation; lost when main returns.
  int* volatile leaked = zerocorda::LeakOnPurpose();
  std::printf("allocated %d\n", *leaked);
  leaked = nullptr;
  return 0;
}
