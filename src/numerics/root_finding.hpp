// SPDX-License-Identifier: MIT
// Root finders and extremum searches for smooth functions of one variable
// (an instant, in days or node units), the searches of the eclipses, the
// horizon and whatever else looks for when something happens:
//
// - newton_steps: a fixed number of Newton steps with a given slope.
// - newton_root: Newton's method with the slope by central difference,
//   to a tolerance on the step.
// - newton_minimum: the least value of f near a start, by Newton's method
//   on f' with f' and f'' by central differences, each step bounded.
// - step_out: steps of fixed length from a point until a predicate holds,
//   giving the bracket of the change.
// - bisect: halvings of a bracket of a predicate's change, a fixed count.
// - newton_in_bracket: Newton's method kept within a bracket of a change
//   of sign, bisection where a step would leave it.
// - secant_root: the secant method from two points, each new point checked
//   by the caller (NaN when it strays or does not converge).
// - bracketed_root: a root bracketed by a change of sign: a Newton step
//   where the slope is known, then secant steps, each kept inside the
//   bracket that every evaluation narrows, the Illinois false position
//   wherever a step would leave it.
//
// Methods: Newton, the secant method, bisection and the Illinois variant of
// regula falsi (Dowell and Jarratt, BIT 11, 1971), as in any text on
// numerical analysis. All are templates on the function, so that each
// search is compiled with its function inline and gives the bits of the
// loop it replaces. Limits: none checks that f is smooth; a function with
// several roots in a bracket gives one of them; the tolerances are the
// caller's and apply to the step, not to f. A search that cannot meet its
// tolerance stops after `max_steps` with its latest point.
#ifndef LUNARI_NUMERICS_ROOT_FINDING_HPP
#define LUNARI_NUMERICS_ROOT_FINDING_HPP

#include <cmath>

#include "numerics_guard.hpp"

namespace lunari {

// A function's value and slope at a point (slope 0 when not known).
struct ValueAndSlope {
    double value;
    double slope;
};

// `steps` Newton steps x -= g(x).value / g(x).slope from x. G returns a
// ValueAndSlope. For a start close enough that the count is known to
// converge (quadratically: six steps from within a tenth of the root's
// basin reach the last bit).
template <class G>
double newton_steps(const G& g, double x, int steps) {
    for (int step = 0; step < steps; ++step) {
        const ValueAndSlope at = g(x);
        x -= at.value / at.slope;
    }
    return x;
}

// Newton's method on f from x, the slope (f(x + h) - f(x - h)) / 2h;
// stops when a step is shorter than `tolerance`, when the slope is zero
// (at that point) or after `max_steps`.
template <class F>
double newton_root(const F& f, double x, double h, double tolerance, int max_steps) {
    for (int step = 0; step < max_steps; ++step) {
        const double here = f(x);
        const double rate = (f(x + h) - f(x - h)) / (2.0 * h);
        if (rate == 0.0) break;
        const double change = here / rate;
        x -= change;
        if (std::fabs(change) < tolerance) break;
    }
    return x;
}

// A minimum of f and f'' there.
struct Extremum {
    double x;
    double curvature;
};

// The minimum of f near x: Newton's method on f', f' and f'' by central
// differences of step h, each step at most `max_change` long; stops when a
// step is shorter than `tolerance`, after `max_steps`, or where f'' is not
// positive (no minimum near: x is the last point reached). For a maximum,
// pass -f (the curvature returned is then -f'').
template <class F>
Extremum newton_minimum(const F& f, double x, double h, double max_change, double tolerance,
                        int max_steps) {
    Extremum m{x, 0.0};
    for (int step = 0; step < max_steps; ++step) {
        const double before = f(m.x - h);
        const double here = f(m.x);
        const double after = f(m.x + h);
        m.curvature = (after - 2.0 * here + before) / (h * h);
        if (!(m.curvature > 0.0)) break;
        const double change = std::fmax(
            -max_change, std::fmin(max_change, (after - before) / (2.0 * h) / m.curvature));
        m.x -= change;
        if (std::fabs(change) < tolerance) break;
    }
    return m;
}

// Where a predicate changes: `inside` where it does not hold yet,
// `outside` the first point where it does; `found` false when it did not
// within the steps allowed (then both are the last point tried).
struct Bracket {
    double inside;
    double outside;
    bool found;
};

// From `from` (where `reached` is taken not to hold), steps of `step`
// towards `direction` (+1 or -1) until `reached` holds, at most
// `max_steps` of them.
template <class P>
Bracket step_out(const P& reached, double from, double direction, double step, int max_steps) {
    double inside = from;
    for (int n = 0; n < max_steps; ++n) {
        const double outside = inside + direction * step;
        if (reached(outside)) return {inside, outside, true};
        inside = outside;
    }
    return {inside, inside, false};
}

// `halvings` bisections of [inside, outside] (in either order), `holds`
// true at inside and false at outside; the last point where it holds.
template <class P>
double bisect(const P& holds, double inside, double outside, int halvings) {
    for (int n = 0; n < halvings; ++n) {
        const double middle = 0.5 * (inside + outside);
        if (holds(middle)) {
            inside = middle;
        } else {
            outside = middle;
        }
    }
    return inside;
}

// The root of f between lo (f < 0) and hi (f >= 0), in either order:
// Newton's method from the middle, the slope by central difference of
// step h, each step kept within the bracket that every evaluation narrows
// (bisection where a step would leave it); stops when a step is shorter
// than `tolerance`, or after `max_steps` with the latest point.
template <class F>
double newton_in_bracket(const F& f, double lo, double hi, double h, double tolerance,
                         int max_steps) {
    double t = 0.5 * (lo + hi);
    for (int n = 0; n < max_steps; ++n) {
        const double here = f(t);
        if (here < 0.0) {
            lo = t;
        } else {
            hi = t;
        }
        const double rate = (f(t + h) - f(t - h)) / (2.0 * h);
        double next = rate != 0.0 ? t - here / rate : 0.5 * (lo + hi);
        if (!(next > std::fmin(lo, hi) && next < std::fmax(lo, hi))) next = 0.5 * (lo + hi);
        if (std::fabs(next - t) < tolerance) return next;
        t = next;
    }
    return t;
}

// The secant method on f from a and b: each new point is offered to
// `accept` first; NaN when a point is refused, when two values are equal,
// a start is not finite or `max_steps` pass without a step shorter than
// `tolerance`; otherwise the last point.
template <class F, class A>
double secant_root(const F& f, double a, double b, double tolerance, int max_steps,
                   const A& accept) {
    double fa = f(a), fb = f(b);
    for (int n = 0; n < max_steps && std::isfinite(a) && fb != fa; ++n) {
        const double next = b - fb * (b - a) / (fb - fa);
        if (!accept(next)) break;
        a = b;
        fa = fb;
        b = next;
        if (std::fabs(b - a) < tolerance) return b;
        fb = f(b);
    }
    return std::nan("");
}

// The root of g in [a, b], a < b, g(a) = fa and g(b) = fb of opposite
// signs, from x inside: Newton's step where g's slope is given, then
// secant steps, each kept inside the bracket, which every evaluation
// narrows; the Illinois step (the false position, with the retained end's
// value halved when the same end is kept twice) wherever a step would
// leave it. G returns a ValueAndSlope. Stops when a step or the bracket is
// shorter than `tolerance`, or after `max_steps` with the latest point.
template <class G>
double bracketed_root(const G& g, double a, double fa, double b, double fb, double x,
                      double tolerance, int max_steps) {
    double px = 0, pf = 0;
    bool have_previous = false;
    int side = 0;
    for (int step = 0; step < max_steps; ++step) {
        if (!(x > a && x < b)) x = (a * fb - b * fa) / (fb - fa);
        const ValueAndSlope at = g(x);
        const double fx = at.value;
        if (fx == 0.0) return x;
        if ((fx < 0) == (fa < 0)) {
            a = x;
            fa = fx;
            if (side == 1) fb /= 2;
            side = 1;
        } else {
            b = x;
            fb = fx;
            if (side == -1) fa /= 2;
            side = -1;
        }
        double next;
        if (have_previous && fx != pf) {
            next = x - fx * (x - px) / (fx - pf);
        } else if (at.slope != 0.0) {
            next = x - fx / at.slope;
        } else {
            next = (a * fb - b * fa) / (fb - fa);
        }
        if (std::fabs(next - x) < tolerance || b - a < tolerance) {
            return next > a && next < b ? next : x;
        }
        px = x;
        pf = fx;
        have_previous = true;
        x = next;
    }
    return x;
}

}  // namespace lunari

#endif
