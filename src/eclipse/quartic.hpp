// SPDX-License-Identifier: MIT
// Quartic: the polynomial of degree four through five equally spaced
// values, at u = -2, -1, 0, 1 and 2 (Lagrange's formula in the power basis
// of u). The eclipses join the places of the Moon and the Sun, sampled a
// few hours apart, by it; over the few hours of an eclipse the places are
// smooth enough that it adds less than a metre.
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

// The value at u (node units from the middle node). Pure.
inline double value(const Quartic& q, double u) {
    return (((q.c[4] * u + q.c[3]) * u + q.c[2]) * u + q.c[1]) * u + q.c[0];
}

}  // namespace lunari

#endif
