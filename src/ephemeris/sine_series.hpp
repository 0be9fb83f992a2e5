// sine_series: sums of A sin(phi(t)) over a table of terms, the inner loop of
// the lunar and solar theories.
//
// Each sum runs over `count` terms stored as separate arrays (amplitude,
// then the coefficients of the argument phi(t) in powers of t), four terms at
// a time. The sine is this file's own: the argument is reduced by multiples
// of pi with a two-part pi (Cody and Waite), then a Taylor polynomial of
// degree 15 on [-pi/2, pi/2] (truncation error below 6e-12, relative), the
// sign taken from the parity of the multiple. Only IEEE additions,
// multiplications and bit operations in a fixed order: the result is the
// same on every machine and at every optimisation level (no FMA contraction).
//
// Limits: |phi| < 2^51 (the rounding trick of the reduction) and, for an
// exact reduction, |phi| < 2^22 pi (about 1.3e7 rad), far above the
// arguments of the theories within 10,000 years of J2000. The arrays need
// not be aligned; count must be a multiple of 4.
#ifndef LUNARI_EPHEMERIS_SINE_SERIES_HPP
#define LUNARI_EPHEMERIS_SINE_SERIES_HPP

namespace lunari {

// Sum of a[i] sin(c0[i] + c1[i] t), i < count.
// Pure. Precondition: count % 4 == 0, arrays of count elements.
double sum_sines_linear(const double* a, const double* c0, const double* c1, int count, double t);

// Sum of a[i] sin(c0[i] + c1[i] t + c2[i] t^2 + c3[i] t^3 + c4[i] t^4), i < count.
// Pure. Precondition: count % 4 == 0, arrays of count elements.
double sum_sines_quartic(const double* a, const double* const c[5], int count, double t);

// Derivative in t of sum_sines_quartic: sum of a[i] cos(phi_i(t)) phi_i'(t).
// Pure. Precondition: as sum_sines_quartic.
double sum_sines_quartic_rate(const double* a, const double* const c[5], int count, double t);

// sin(x) by the method above, for one argument. Pure. Precondition: |x| < 1.3e7.
double series_sine(double x);

}  // namespace lunari

#endif
