// SPDX-License-Identifier: MIT
// The sine_series loops with eight lanes, compiled for AVX-512F (no FMA: every
// product and sum rounds as in the portable loops). Handed out only when the
// processor and the operating system run AVX-512F.
#include <cstdint>
#include <cstring>

#include "ephemeris/sine_series_kernels.hpp"
#include "ephemeris/vector_units.hpp"
#include "numerics_guard.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#define LUNARI_SINE_TARGET __attribute__((target("avx512f")))

namespace lunari {
namespace {

typedef double Vector __attribute__((vector_size(64)));

#include "ephemeris/sine_kernels.inc"

constexpr SineSeriesKernels kKernels = kernel_set<Vector>("avx512");

}  // namespace

const SineSeriesKernels* avx512_sine_kernels() {
    return vector_units().avx512 ? &kKernels : nullptr;
}

}  // namespace lunari

#else

namespace lunari {
const SineSeriesKernels* avx512_sine_kernels() { return nullptr; }
}  // namespace lunari

#endif
