// SPDX-License-Identifier: MIT
// sine_series: sums of A sin(phi(t)) over a table of terms, the inner loop of
// the lunar and solar theories.
//
// Each sum runs over `count` terms stored as separate arrays (amplitude,
// then the coefficients of the argument phi(t) in powers of t), eight terms
// at a time, with the widest vectors the processor has (SSE2, AVX2 or
// AVX-512F; the bits are the same on each). The sine is this file's own:
// the argument is reduced by the nearest multiple n of pi (the product n pi
// rounds by no more than the argument itself is known to, half an ulp of
// it), then a Taylor polynomial on [-pi/2, pi/2], the sign taken from the
// parity of n. Degree 15 (truncation error below 6e-12 of the amplitude)
// for the large terms, degree 9 (below 3.6e-6) in the sum_small_ routines,
// for terms of an arcsecond and less. Only IEEE additions, multiplications
// and bit operations in a fixed order: the result is the same on every
// machine and at every optimisation level (no FMA contraction, whatever the
// flags: see numerics_guard.hpp).
//
// Limits: |phi| < 2^51 (the rounding trick of the reduction); an argument
// of 1e6 rad is known to 1e-10 rad. The arrays need not be aligned; count
// must be a multiple of 8.
#ifndef LUNARI_EPHEMERIS_SERIES_SINE_SERIES_HPP
#define LUNARI_EPHEMERIS_SERIES_SINE_SERIES_HPP

namespace lunari {

// Sum of a[i] sin(c0[i] + c1[i] t), i < count.
// Pure. Precondition: count % 8 == 0, arrays of count elements.
double sum_sines_linear(const double* a, const double* c0, const double* c1, int count, double t);

// Sum of a[i] sin(c0[i] + c1[i] t + c2[i] t^2 + c3[i] t^3 + c4[i] t^4), i < count.
// Pure. Precondition: count % 8 == 0, arrays of count elements.
double sum_sines_quartic(const double* a, const double* const c[5], int count, double t);

// As sum_sines_linear, with the degree-9 sine. Pure. Precondition: as sum_sines_linear.
double sum_small_sines_linear(const double* a, const double* c0, const double* c1, int count,
                              double t);

// As sum_sines_quartic, with the degree-9 sine. Pure. Precondition: as sum_sines_quartic.
double sum_small_sines_quartic(const double* a, const double* const c[5], int count, double t);

// As sum_small_sines_quartic without the t^3 and t^4 terms of the argument
// (c[3], c[4] unread): for terms small enough that those, below 0.01 rad
// within 3,000 years of J2000, do not matter. Pure. Precondition: as sum_sines_quartic.
double sum_small_sines_quadratic(const double* a, const double* const c[5], int count, double t);

// Derivative in t of sum_sines_quartic: sum of a[i] cos(phi_i(t)) phi_i'(t).
// Pure. Precondition: as sum_sines_quartic.
double sum_sines_quartic_rate(const double* a, const double* const c[5], int count, double t);

// sin(x) by the method above (degree 15), for one argument. Pure. Precondition: |x| < 1e6.
double series_sine(double x);

// out[i] = series_sine(x[i]) for i < count, bit for bit, several at a time.
// Precondition: count % 8 == 0, |x[i]| < 1e6; out does not overlap x.
void series_sines(const double* x, double* out, int count);

}  // namespace lunari

#endif
