// SPDX-License-Identifier: MIT
// The sine_series loops with four lanes, compiled for AVX2 (no FMA: every
// product and sum rounds as in the portable loops). Handed out only when the
// processor and the operating system run AVX2.
#include <cstdint>
#include <cstring>

#include "ephemeris/sine_series_kernels.hpp"
#include "numerics_guard.hpp"

#if __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>  // the C library's own record of the processor
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#define LUNARI_SINE_TARGET __attribute__((target("avx2")))

namespace lunari {
namespace {

typedef double Vector __attribute__((vector_size(32)));

#include "ephemeris/sine_kernels.inc"

constexpr SineSeriesKernels kKernels = kernel_set<Vector>("avx2");

// Whether the processor and the operating system run AVX2. The C library
// has asked the processor already; asking again (CPUID, as
// __builtin_cpu_supports does from a constructor at every start) costs tens
// of microseconds in a virtual machine.
bool runs_avx2() {
#if defined(CPU_FEATURE_ACTIVE)
    return CPU_FEATURE_ACTIVE(AVX2);
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#endif
}

}  // namespace

const SineSeriesKernels* avx2_sine_kernels() { return runs_avx2() ? &kKernels : nullptr; }

}  // namespace lunari

#else

namespace lunari {
const SineSeriesKernels* avx2_sine_kernels() { return nullptr; }
}  // namespace lunari

#endif
