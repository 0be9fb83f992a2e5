// SPDX-License-Identifier: MIT
// The sine_series loops with eight lanes, compiled for AVX-512F (no FMA: every
// product and sum rounds as in the portable loops). Handed out only when the
// processor and the operating system run AVX-512F.
#include <cstdint>
#include <cstring>

#include "ephemeris/sine_series_kernels.hpp"
#include "numerics_guard.hpp"

#if __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>  // the C library's own record of the processor
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#define LUNARI_SINE_TARGET __attribute__((target("avx512f")))

namespace lunari {
namespace {

typedef double Vector __attribute__((vector_size(64)));

#include "ephemeris/sine_kernels.inc"

constexpr SineSeriesKernels kKernels = kernel_set<Vector>("avx512");

// Whether the processor and the operating system run AVX-512F. The C library
// has asked the processor already; asking again (CPUID, as
// __builtin_cpu_supports does from a constructor at every start) costs tens
// of microseconds in a virtual machine.
bool runs_avx512() {
#if defined(CPU_FEATURE_ACTIVE)
    return CPU_FEATURE_ACTIVE(AVX512F);
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f");
#endif
}

}  // namespace

const SineSeriesKernels* avx512_sine_kernels() { return runs_avx512() ? &kKernels : nullptr; }

}  // namespace lunari

#else

namespace lunari {
const SineSeriesKernels* avx512_sine_kernels() { return nullptr; }
}  // namespace lunari

#endif
