// SPDX-License-Identifier: MIT
// sine_series_kernels: the loops behind sine_series.hpp, one set per
// instruction set, and the set this processor runs. All sets return the same
// bits for the same arguments (see sine_kernels.inc); the wider ones are only
// faster.
#ifndef LUNARI_EPHEMERIS_SERIES_SINE_SERIES_KERNELS_HPP
#define LUNARI_EPHEMERIS_SERIES_SINE_SERIES_KERNELS_HPP

namespace lunari {

struct SineSeriesKernels {
    const char* name;
    double (*linear)(const double* a, const double* c0, const double* c1, int count, double t);
    double (*small_linear)(const double* a, const double* c0, const double* c1, int count,
                           double t);
    double (*quartic)(const double* a, const double* const c[5], int count, double t);
    double (*small_quartic)(const double* a, const double* const c[5], int count, double t);
    double (*small_quadratic)(const double* a, const double* const c[5], int count, double t);
    double (*quartic_rate)(const double* a, const double* const c[5], int count, double t);
    void (*sines)(const double* x, double* out, int count);
};

// Two lanes (SSE2 on x86-64; plain scalar code elsewhere): runs everywhere.
const SineSeriesKernels& portable_sine_kernels();

// Four lanes (AVX2), or nullptr where this processor or build lacks them.
const SineSeriesKernels* avx2_sine_kernels();

// Eight lanes (AVX-512F), or nullptr where this processor or build lacks them.
const SineSeriesKernels* avx512_sine_kernels();

// The set the sums of sine_series.hpp run with: the widest this processor
// runs, chosen at the first call, unless use_sine_kernels chose another.
const SineSeriesKernels& active_sine_kernels();

// Makes `kernels` the active set from now on, so that a test can run the
// whole computation with each width in turn. Not to be called while another
// thread sums. Precondition: the processor runs `kernels`.
void use_sine_kernels(const SineSeriesKernels& kernels);

}  // namespace lunari

#endif
