// SPDX-License-Identifier: MIT
// Polynomials of degree four or less in the power basis, and the
// interpolating polynomial through equally spaced values by Lagrange's
// formula: through five values at u = -2..2 (degree four), or three at
// u = -1..1 (degree two), u in node units from the middle node; or three
// values a step h apart, in the units of h (u in days for a step in days).
// The eclipses join the places of the Moon and the Sun, sampled an hour or
// two apart, by these: over the hours of an eclipse the quartic adds less
// than a metre, the parabola an arcsecond, to them.
//
// Evaluation is Horner's rule from the highest coefficient; a polynomial
// whose higher coefficients are zero gives the same bits as the shorter
// Horner sum. Limits: interpolation beyond the outer nodes grows the
// error quickly; no check is made.
#ifndef LUNARI_NUMERICS_POLYNOMIAL_HPP
#define LUNARI_NUMERICS_POLYNOMIAL_HPP

#include "numerics_guard.hpp"

namespace lunari {

// c[0] + c[1] u + ... + c[4] u^4.
struct Quartic {
    double c[5];
};

// Through f[0..4] at u = -2, -1, 0, 1, 2. Pure.
inline Quartic quartic_through(const double f[5]) {
    Quartic q{};
    q.c[0] = f[2];
    q.c[1] = (f[0] - 8.0 * f[1] + 8.0 * f[3] - f[4]) / 12.0;
    q.c[2] = (-f[0] + 16.0 * f[1] - 30.0 * f[2] + 16.0 * f[3] - f[4]) / 24.0;
    q.c[3] = (-f[0] + 2.0 * f[1] - 2.0 * f[3] + f[4]) / 12.0;
    q.c[4] = (f[0] - 4.0 * f[1] + 6.0 * f[2] - 4.0 * f[3] + f[4]) / 24.0;
    return q;
}

// Through f[0..2] at u = -1, 0, 1. Pure.
inline Quartic parabola_through(const double f[3]) {
    return Quartic{{f[1], (f[2] - f[0]) / 2.0, (f[2] - 2.0 * f[1] + f[0]) / 2.0, 0.0, 0.0}};
}

// Through `before`, `middle` and `after` at u = -h, 0 and h. Pure.
inline Quartic parabola_through(double before, double middle, double after, double h) {
    return Quartic{{middle, (after - before) / (2.0 * h),
                    (after - 2.0 * middle + before) / (2.0 * h * h), 0.0, 0.0}};
}

// The value at u. Pure.
inline double value(const Quartic& q, double u) {
    return (((q.c[4] * u + q.c[3]) * u + q.c[2]) * u + q.c[1]) * u + q.c[0];
}

// The derivative at u, per unit of u. Pure.
inline double slope(const Quartic& q, double u) {
    return ((4.0 * q.c[4] * u + 3.0 * q.c[3]) * u + 2.0 * q.c[2]) * u + q.c[1];
}

}  // namespace lunari

#endif
