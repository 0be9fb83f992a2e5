// SPDX-License-Identifier: MIT
// orbit_search: the turning points and the zero crossings of a smooth
// function of time, found by a scan of a cheap approximation at a fixed
// step and refined on the function itself.
//
// The scan samples the approximation at first - 2 step, first - step, ...
// up to past end. A local extremum lies near a sample above both its
// neighbours (a maximum) or below both (a minimum); a zero between two
// samples of opposite signs. The step must be well below the shortest
// interval between two turning points (or two zeros), and the
// approximation close enough that it has the same turning points (or
// zeros), each shifted by much less than a step.
//
// Refinement (numerics/root_finding.hpp): a turning point by
// newton_minimum on the approximation from the vertex of the parabola
// through the three samples, then on the function (Newton's method on the central difference of the
// function, kDerivativeHalfStep days wide, whose zero lies within h^2
// f'''/(6 f'') of the true turning point: below a millisecond for the
// Moon's distance and declination); a zero by bracketed_root on the
// approximation, then the secant method on the function (Newton's where
// the secant strays more than a day beyond the bracket).
#ifndef LUNARI_ORBIT_ORBIT_SEARCH_HPP
#define LUNARI_ORBIT_ORBIT_SEARCH_HPP

#include <cmath>

#include "numerics/polynomial.hpp"
#include "numerics/root_finding.hpp"
#include "numerics_guard.hpp"

namespace lunari {

// Newton's method stops after a step shorter than this: it converges
// quadratically, so the point reached lies within about d^2 f'''/(2 f'')
// of the zero sought, d the last step: under 1e-10 day for these curves.
inline constexpr double kRefineToleranceDays = 1e-5;
inline constexpr double kDerivativeHalfStep = 1e-3;  // days
inline constexpr int kRefineMaxSteps = 12;
inline constexpr double kScanEpoch = 2451545.0;  // J2000: the scans' grid

// The zero of the central difference of f near x by Newton's method with
// a fixed slope, the curvature of an approximation of f there: each step
// costs two values of f instead of three, and converges by the relative
// error of that curvature in each step: after a step shorter than
// kRefineToleranceDays (where it stops) the point lies within that error
// times the step, 1e-8 day for an error of a thousandth.
template <class F>
double central_difference(F f, double t) {
    return (f(t + kDerivativeHalfStep) - f(t - kDerivativeHalfStep)) / (2.0 * kDerivativeHalfStep);
}

template <class F>
double slope_zero(F f, double x, double curvature, double max_change) {
    if (!(curvature > 0.0)) return x;
    for (int n = 0; n < kRefineMaxSteps; ++n) {
        const double rate = central_difference(f, x);
        const double change = std::fmax(-max_change, std::fmin(max_change, rate / curvature));
        x -= change;
        if (std::fabs(change) < kRefineToleranceDays) break;
    }
    return x;
}

// Every turning point of f whose instant falls in [first, end), found on
// the scan of `approximate`: take(t, maximum) in time order, maximum true
// for a maximum. With curvature_from_approximation the last steps take
// the approximation's curvature (slope_zero: for an approximation whose
// curvature is within a thousandth of f's). Pure when f and approximate
// are.
template <class A, class F, class Take>
void each_turning_point(A approximate, F f, double first, double end, double step,
                        bool curvature_from_approximation, Take take) {
    // The samples lie on a grid fixed to kScanEpoch, whatever the window:
    // an event is refined from the same samples, to the same bits, in
    // every window that holds it.
    const double i0 = std::floor((first - kScanEpoch) / step) - 2.0;
    const auto at = [i0, step](int i) { return kScanEpoch + (i0 + i) * step; };
    double f0 = approximate(at(0));
    double f1 = approximate(at(1));
    for (int i = 2;; ++i) {
        const double t1 = at(i - 1);
        if (t1 - step >= end + 2.0 * step) break;
        const double f2 = approximate(at(i));
        const bool maximum = f1 > f0 && f1 >= f2;
        const bool minimum = f1 < f0 && f1 <= f2;
        if (maximum || minimum) {
            const Quartic p = parabola_through(f0, f1, f2, step);
            const double u = p.c[2] != 0.0 ? -p.c[1] / (2.0 * p.c[2]) : 0.0;
            const double guess = t1 + std::fmax(-step, std::fmin(step, u));
            const double sign = maximum ? -1.0 : 1.0;
            const auto rough = [&approximate, sign](double t) { return sign * approximate(t); };
            const auto g = [&f, sign](double t) { return sign * f(t); };
            const Extremum near = newton_minimum(rough, guess, kDerivativeHalfStep, step,
                                                 kRefineToleranceDays, kRefineMaxSteps);
            const double t = curvature_from_approximation
                                 ? slope_zero(g, near.x, near.curvature, step)
                                 : newton_minimum(g, near.x, kDerivativeHalfStep, step,
                                                  kRefineToleranceDays, kRefineMaxSteps)
                                       .x;
            if (t >= first && t < end) take(t, maximum);
        }
        f0 = f1;
        f1 = f2;
    }
}

// Every zero of g whose instant falls in [first, end), found on the scan
// of `approximate`: take(t, rising) in time order, rising true where g
// goes from negative to positive. Pure when g and approximate are.
template <class A, class G, class Take>
void each_zero(A approximate, G g, double first, double end, double step, Take take) {
    const double i0 = std::floor((first - kScanEpoch) / step) - 2.0;
    const auto at = [i0, step](int i) { return kScanEpoch + (i0 + i) * step; };
    double a = at(0);
    double ga = approximate(a);
    for (int i = 1;; ++i) {
        if (a >= end + step) break;
        const double b = at(i);
        const double gb = approximate(b);
        if ((ga < 0.0) != (gb < 0.0)) {
            const auto without_slope = [&approximate](double t) {
                return ValueAndSlope{approximate(t), 0.0};
            };
            const double near =
                gb == 0.0 ? b
                          : bracketed_root(without_slope, a, ga, b, gb, a, 1e-5, kRefineMaxSteps);
            const auto inside = [a, b](double t) { return t > a - 1.0 && t < b + 1.0; };
            double t = secant_root(g, near, near + kDerivativeHalfStep, kRefineToleranceDays,
                                   kRefineMaxSteps, inside);
            if (std::isnan(t))
                t = newton_root(g, near, 1e-4, kRefineToleranceDays, kRefineMaxSteps);
            if (t >= first && t < end) take(t, ga < 0.0);
        }
        a = b;
        ga = gb;
    }
}

}  // namespace lunari

#endif
