// SPDX-License-Identifier: MIT
// The shared root finders, polynomials and vectors: each finder on
// functions whose roots and minima are known in closed form (a steep
// root, a flat one, a root at a bracket's end, a kink), the stopping
// rules the searches rely on (the NaN of a refused secant, a bracket not
// found, a maximum where a minimum was asked for), and the interpolating
// polynomials exact on polynomials of their degree.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astronomical_constants.hpp"
#include "numerics/polynomial.hpp"
#include "numerics/root_finding.hpp"
#include "numerics/vector3.hpp"

namespace {

using lunari::Bracket;
using lunari::Extremum;
using lunari::Quartic;
using lunari::ValueAndSlope;
using lunari::Vector3;

// Functions with one known root in [lo, hi], the sign below it negative.
struct RootCase {
    const char* name;
    double (*f)(double);
    double (*slope)(double);
    double lo, hi, root;
};

double cubic(double x) { return (x - 0.3) * (x * x + 1.0); }
double cubic_slope(double x) { return 3.0 * x * x - 0.6 * x + 1.0; }
double steep(double x) { return std::tanh(50.0 * (x - 0.123)); }
double steep_slope(double x) {
    const double c = std::cosh(50.0 * (x - 0.123));
    return 50.0 / (c * c);
}
double cosine(double x) { return -std::cos(x); }  // root pi/2 in [0, 3]
double cosine_slope(double x) { return std::sin(x); }
double flat(double x) { return std::cbrt(x - 1.0); }  // infinite slope at the root
double flat_slope(double) { return 0.0; }             // not known
double offset_exp(double x) { return std::exp(x) - 2.0; }

const RootCase kRoots[] = {
    {"cubic", cubic, cubic_slope, -1.0, 2.0, 0.3},
    {"steep tanh", steep, steep_slope, -1.0, 1.0, 0.123},
    {"cosine", cosine, cosine_slope, 0.0, 3.0, lunari::kPi / 2.0},
    {"cube root", flat, flat_slope, 0.0, 3.0, 1.0},
    {"exponential", offset_exp, std::exp, 0.0, 5.0, 0.6931471805599453},
};

TEST(BracketedRoot, FindsTheRootOfEveryShapeWithinTheTolerance) {
    for (const RootCase& c : kRoots) {
        const auto g = [&](double x) { return ValueAndSlope{c.f(x), c.slope(x)}; };
        for (const double start : {c.lo, 0.5 * (c.lo + c.hi), c.hi, c.lo + 0.01}) {
            const double x =
                lunari::bracketed_root(g, c.lo, c.f(c.lo), c.hi, c.f(c.hi), start, 1e-12, 200);
            EXPECT_NEAR(x, c.root, 1e-9) << c.name << " from " << start;
            EXPECT_GT(x, c.lo) << c.name;
            EXPECT_LT(x, c.hi) << c.name;
        }
    }
}

TEST(NewtonInBracket, StaysInTheBracketInEitherOrder) {
    for (const RootCase& c : kRoots) {
        EXPECT_NEAR(lunari::newton_in_bracket(c.f, c.lo, c.hi, 1e-7, 1e-12, 200), c.root, 1e-9)
            << c.name;
        // The bracket the other way round: f >= 0 at hi, given first.
        const auto neg = [&](double x) { return -c.f(x); };
        EXPECT_NEAR(lunari::newton_in_bracket(neg, c.hi, c.lo, 1e-7, 1e-12, 200), c.root, 1e-9)
            << c.name << " reversed";
    }
}

TEST(NewtonRoot, ConvergesFromNearAndStopsOnAZeroSlope) {
    for (const RootCase& c : kRoots) {
        if (c.f == flat) continue;  // Newton diverges on the cube root, as it must
        EXPECT_NEAR(lunari::newton_root(c.f, c.root + 0.005, 1e-6, 1e-13, 50), c.root, 1e-9)
            << c.name;
    }
    // At an extremum of f the slope is zero: the start comes back.
    const auto parabola = [](double x) { return x * x + 1.0; };
    EXPECT_EQ(lunari::newton_root(parabola, 0.0, 1e-3, 1e-12, 10), 0.0);
}

TEST(NewtonSteps, QuadraticConvergenceInSixSteps) {
    const auto g = [](double x) { return ValueAndSlope{x * x - 2.0, 2.0 * x}; };
    EXPECT_DOUBLE_EQ(lunari::newton_steps(g, 1.5, 6), std::sqrt(2.0));
    EXPECT_EQ(lunari::newton_steps(g, 1.5, 0), 1.5);
}

TEST(SecantRoot, RootOrNaN) {
    const auto accept_all = [](double) { return true; };
    EXPECT_NEAR(lunari::secant_root(cubic, 0.0, 0.5, 1e-13, 30, accept_all), 0.3, 1e-12);
    // A refused step, equal values and a start that is not finite: NaN.
    const auto refuse = [](double x) { return x > 10.0; };
    EXPECT_TRUE(std::isnan(lunari::secant_root(cubic, 0.0, 0.5, 1e-13, 30, refuse)));
    const auto constant = [](double) { return 1.0; };
    EXPECT_TRUE(std::isnan(lunari::secant_root(constant, 0.0, 0.5, 1e-13, 30, accept_all)));
    EXPECT_TRUE(std::isnan(lunari::secant_root(cubic, std::nan(""), 0.5, 1e-13, 30, accept_all)));
    // Too few steps to converge: NaN, not a point short of the root.
    EXPECT_TRUE(std::isnan(lunari::secant_root(steep, -0.9, 0.9, 1e-13, 2, accept_all)));
}

TEST(NewtonMinimum, MinimumCurvatureAndTheBoundedStep) {
    // (x - 2)^2 (x^2 + 1): f'' at 2 is 2 (4 + 1) = 10.
    const auto f = [](double x) { return (x - 2.0) * (x - 2.0) * (x * x + 1.0); };
    const Extremum m = lunari::newton_minimum(f, 1.7, 1e-4, 1.0, 1e-12, 20);
    EXPECT_NEAR(m.x, 2.0, 1e-7);
    EXPECT_NEAR(m.curvature, 10.0, 1e-3);
    // Each step at most 0.01: three steps from 1.5 reach no farther than
    // 1.53, where the unbounded first step would go to 4.
    const Extremum slow = lunari::newton_minimum(f, 1.5, 1e-4, 0.01, 1e-12, 3);
    EXPECT_NEAR(slow.x, 1.53, 1e-12);
    // At a maximum the curvature is negative: no step is taken.
    const auto cap = [](double x) { return -x * x; };
    const Extremum none = lunari::newton_minimum(cap, 0.25, 1e-3, 1.0, 1e-12, 20);
    EXPECT_EQ(none.x, 0.25);
    EXPECT_LT(none.curvature, 0.0);
}

TEST(StepOutAndBisect, BracketThenHalve) {
    const auto past = [](double x) { return x > 1.234; };
    const Bracket up = lunari::step_out(past, 0.0, 1.0, 0.5, 10);
    ASSERT_TRUE(up.found);
    EXPECT_EQ(up.inside, 1.0);
    EXPECT_EQ(up.outside, 1.5);
    const auto before = [](double x) { return !(x > 1.234); };
    EXPECT_NEAR(lunari::bisect(before, up.inside, up.outside, 50), 1.234, 1e-14);
    // Downwards, and not found within the steps allowed.
    const auto below = [](double x) { return x < -0.7; };
    const Bracket down = lunari::step_out(below, 0.0, -1.0, 0.25, 10);
    ASSERT_TRUE(down.found);
    EXPECT_EQ(down.outside, -0.75);
    const Bracket missed = lunari::step_out(below, 0.0, -1.0, 0.25, 2);
    EXPECT_FALSE(missed.found);
    EXPECT_EQ(missed.inside, -0.5);
}

TEST(Polynomial, InterpolationExactOnItsDegree) {
    // A quartic through five samples of a quartic is that quartic; a
    // parabola through three samples of a parabola, in node units and in
    // the units of the step.
    const auto p4 = [](double u) {
        return 3.0 - 2.0 * u + 0.5 * u * u - 0.25 * u * u * u + 0.125 * u * u * u * u;
    };
    const double f5[5] = {p4(-2), p4(-1), p4(0), p4(1), p4(2)};
    const Quartic q = lunari::quartic_through(f5);
    const double expected[5] = {3.0, -2.0, 0.5, -0.25, 0.125};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(q.c[i], expected[i]) << i;
    for (const double u : {-2.5, -0.3, 0.0, 1.7}) {
        EXPECT_NEAR(lunari::value(q, u), p4(u), 1e-12) << u;
        const double d = -2.0 + u - 0.75 * u * u + 0.5 * u * u * u;
        EXPECT_NEAR(lunari::slope(q, u), d, 1e-12) << u;
    }
    const auto p2 = [](double t) { return 1.0 + 4.0 * t - 3.0 * t * t; };
    const double f3[3] = {p2(-1), p2(0), p2(1)};
    const double h = 0.125;
    const Quartic nodes = lunari::parabola_through(f3);
    const Quartic days = lunari::parabola_through(p2(-h), p2(0), p2(h), h);
    for (const double t : {-0.2, 0.05, 0.3}) {
        EXPECT_NEAR(lunari::value(nodes, t), p2(t), 1e-13) << t;
        EXPECT_NEAR(lunari::value(days, t), p2(t), 1e-13) << t;
        EXPECT_NEAR(lunari::slope(days, t), 4.0 - 6.0 * t, 1e-12) << t;
    }
}

TEST(Vector3, ProductsAnglesAndTurns) {
    const Vector3 a{1.0, 2.0, 3.0}, b{-2.0, 0.5, 4.0};
    const Vector3 c = lunari::cross(a, b);
    EXPECT_EQ(lunari::dot(c, a), 0.0);
    EXPECT_EQ(lunari::dot(c, b), 0.0);
    EXPECT_EQ(c.x, 6.5);
    EXPECT_EQ(lunari::norm(Vector3{3.0, 4.0, 12.0}), 13.0);
    const Vector3 s = a + 2.0 * b - a;
    EXPECT_EQ(s.x, -4.0);
    EXPECT_EQ(s.z, 8.0);
    // The angle between directions, good near 0 where acos is not.
    // (acos of the dot product gives 0 here: the dot rounds to 1.)
    const double tiny = (0.3 + 1e-9) - 0.3;
    EXPECT_NEAR(
        lunari::angle_between(lunari::unit_vector(0.3, 0.2), lunari::unit_vector(0.3 + tiny, 0.2)),
        tiny * std::cos(0.2), 1e-15);
    EXPECT_NEAR(
        lunari::angle_between(lunari::unit_vector(0.0, 0.0), lunari::unit_vector(lunari::kPi, 0.0)),
        lunari::kPi, 1e-15);
    const Vector3 t = lunari::rotated_z(Vector3{1.0, 0.0, 5.0}, lunari::kPi / 2.0);
    EXPECT_NEAR(t.x, 0.0, 1e-16);
    EXPECT_NEAR(t.y, 1.0, 1e-16);
    EXPECT_EQ(t.z, 5.0);
}

}  // namespace
