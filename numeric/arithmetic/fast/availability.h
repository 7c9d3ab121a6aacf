#pragma once
// Whether the fast path is built. It needs a 128-bit integer type; without one, or when
// ZEROCORDA_MPFR_TRANSCENDENTALS_ONLY is defined (the benchmark's build of the engine as it was
// before the fast path), ZEROCORDA_FAST_TRANSCENDENTALS is 0 and every TryFast function declines,
// so that MPFR computes every result.
#if defined(__SIZEOF_INT128__) && !defined(ZEROCORDA_MPFR_TRANSCENDENTALS_ONLY)
#define ZEROCORDA_FAST_TRANSCENDENTALS 1
#else
#define ZEROCORDA_FAST_TRANSCENDENTALS 0
#endif
