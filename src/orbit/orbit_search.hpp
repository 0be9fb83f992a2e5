// SPDX-License-Identifier: MIT
// orbit_search: the turning points and the zero crossings of a smooth
// function of time, found by a scan at a fixed step and refined in the
// bracket the scan found.
//
// The scan samples f at first, first + step, ... up to past end. A local
// extremum lies between the neighbours of a sample above both of them (a
// maximum) or below both (a minimum); a zero between two samples of
// opposite signs. The step must be well below the shortest interval
// between two turning points (or two zeros) of f: then each lies in one
// bracket and none is missed.
//
// Refinement: a zero by numerics/root_finding.hpp's bracketed_root (the
// Illinois false position and secant steps kept within the bracket), to
// kRefineToleranceDays; a turning point as the zero of the
// central difference of f over kDerivativeHalfStep days, whose zero lies
// within h^2 f'''/(6 f'') of the true one: below a millisecond for the
// Moon's distance and declination (f'''/f'' about 2 pi / 27 per day).
#ifndef LUNARI_ORBIT_ORBIT_SEARCH_HPP
#define LUNARI_ORBIT_ORBIT_SEARCH_HPP

#include <cmath>

#include "numerics/root_finding.hpp"
#include "numerics_guard.hpp"

namespace lunari {

inline constexpr double kRefineToleranceDays = 1e-8;  // about a millisecond
inline constexpr double kDerivativeHalfStep = 1e-3;   // days
inline constexpr int kRefineMaxSteps = 60;

// The zero of g in [a, b], a < b, where g(a) = ga and g(b) = gb have
// opposite signs (or one is zero): numerics' bracketed_root without a
// slope, so the Illinois false position, then secant steps kept in the
// bracket. Pure when g is.
template <class G>
double zero_in_bracket(G g, double a, double b, double ga, double gb) {
    if (ga == 0.0) return a;
    if (gb == 0.0) return b;
    const auto without_slope = [&g](double t) { return ValueAndSlope{g(t), 0.0}; };
    return bracketed_root(without_slope, a, ga, b, gb, a, kRefineToleranceDays, kRefineMaxSteps);
}

// The central difference of f at t over kDerivativeHalfStep. Pure when f is.
template <class F>
double central_difference(F f, double t) {
    return (f(t + kDerivativeHalfStep) - f(t - kDerivativeHalfStep)) / (2.0 * kDerivativeHalfStep);
}

// Every turning point of f whose instant falls in [first, end): take(t,
// maximum) in time order, maximum true for a maximum. Pure when f is.
template <class F, class Take>
void each_turning_point(F f, double first, double end, double step, Take take) {
    const double margin = 2.0 * step;
    double t0 = first - margin;
    double f0 = f(t0);
    double t1 = t0 + step;
    double f1 = f(t1);
    for (int i = 2;; ++i) {
        const double t2 = first - margin + static_cast<double>(i) * step;
        if (t1 - step >= end + margin) break;
        const double f2 = f(t2);
        const bool maximum = f1 > f0 && f1 >= f2;
        const bool minimum = f1 < f0 && f1 <= f2;
        if (maximum || minimum) {
            const auto slope = [&f](double t) { return central_difference(f, t); };
            const double t = zero_in_bracket(slope, t0, t2, slope(t0), slope(t2));
            if (t >= first && t < end) take(t, maximum);
        }
        t0 = t1;
        f0 = f1;
        t1 = t2;
        f1 = f2;
    }
}

// Every zero of g whose instant falls in [first, end): take(t, rising) in
// time order, rising true where g goes from negative to positive. Pure
// when g is.
template <class G, class Take>
void each_zero(G g, double first, double end, double step, Take take) {
    double a = first - step;
    double ga = g(a);
    for (int i = 0;; ++i) {
        const double b = first + static_cast<double>(i) * step;
        if (a >= end) break;
        const double gb = g(b);
        if ((ga < 0.0 && gb >= 0.0) || (ga >= 0.0 && gb < 0.0)) {
            const double t = zero_in_bracket(g, a, b, ga, gb);
            if (t >= first && t < end) take(t, ga < 0.0);
        }
        a = b;
        ga = gb;
    }
}

}  // namespace lunari

#endif
