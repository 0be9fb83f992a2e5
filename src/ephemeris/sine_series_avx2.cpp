// SPDX-License-Identifier: MIT
// The sine_series loops with four lanes, compiled for AVX2 (no FMA: every
// product and sum rounds as in the portable loops). Handed out only when the
// processor and the operating system run AVX2.
#include <cstdint>
#include <cstring>

#include "ephemeris/sine_series_kernels.hpp"
#include "ephemeris/vector_units.hpp"
#include "numerics_guard.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#define LUNARI_SINE_TARGET __attribute__((target("avx2")))

namespace lunari {
namespace {

typedef double Vector __attribute__((vector_size(32)));

#include "ephemeris/sine_kernels.inc"

constexpr SineSeriesKernels kKernels = kernel_set<Vector>("avx2");

}  // namespace

const SineSeriesKernels* avx2_sine_kernels() { return vector_units().avx2 ? &kKernels : nullptr; }

}  // namespace lunari

#else

namespace lunari {
const SineSeriesKernels* avx2_sine_kernels() { return nullptr; }
}  // namespace lunari

#endif
