// SPDX-License-Identifier: MIT
// Quartic: the interpolating polynomial through equally spaced values, in
// the power basis of u (node units from the middle node): through five
// values at u = -2..2 (degree four) or three at u = -1..1 (degree two;
// its higher coefficients zero), by Lagrange's formula. The eclipses join
// the places of the Moon and the Sun, sampled an hour or two apart, by
// it: over the hours of an eclipse it adds less than a metre (solar) or
// an arcsecond (lunar) to them.
#ifndef LUNARI_ECLIPSE_QUARTIC_HPP
#define LUNARI_ECLIPSE_QUARTIC_HPP

namespace lunari {

struct Quartic {
    double c[5];
};

// Pure.
inline Quartic quartic_through(const double f[5]) {
    Quartic q{};
    q.c[0] = f[2];
    q.c[1] = (f[0] - 8.0 * f[1] + 8.0 * f[3] - f[4]) / 12.0;
    q.c[2] = (-f[0] + 16.0 * f[1] - 30.0 * f[2] + 16.0 * f[3] - f[4]) / 24.0;
    q.c[3] = (-f[0] + 2.0 * f[1] - 2.0 * f[3] + f[4]) / 12.0;
    q.c[4] = (f[0] - 4.0 * f[1] + 6.0 * f[2] - 4.0 * f[3] + f[4]) / 24.0;
    return q;
}

// Pure.
inline Quartic parabola_through(const double f[3]) {
    return Quartic{{f[1], (f[2] - f[0]) / 2.0, (f[2] - 2.0 * f[1] + f[0]) / 2.0, 0.0, 0.0}};
}

// The value at u. Pure.
inline double value(const Quartic& q, double u) {
    return (((q.c[4] * u + q.c[3]) * u + q.c[2]) * u + q.c[1]) * u + q.c[0];
}

}  // namespace lunari

#endif
