// SPDX-License-Identifier: MIT
#include "ephemeris/classic/phase_instant.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

// One periodic term: sign × coefficient × sin(m·M + mp·M' + f·F).
// With at most two nonzero multiples per term, the sum below rounds exactly
// as the written argument (2F − M′ is 2F + (−1)M′ + 0), so a table keeps the
// values of the straight-line formulas.
struct PeriodicTerm {
    double coefficient;  // signed
    int m;
    int mp;
    int f;
};

// New moon and full moon, terms 2 to 13 (term 1 depends on T).
constexpr PeriodicTerm kNewFullTerms[] = {
    {+0.0021, 2, 0, 0},        // 2M
    {-0.4068, 0, 1, 0},        // M'
    {+0.0161, 0, 2, 0},        // 2M'
    {-0.0004, 0, 3, 0},        // 3M'
    {+0.0104, 0, 0, 2},        // 2F
    {-0.0051, 1, 1, 0},        // M + M'
    {-0.0074, 1, -1, 0},       // M - M'
    {+0.0004, 1, 0, 2},        // 2F + M
    {-0.0004, -1, 0, 2},       // 2F - M
    {-0.0006000001, 0, 1, 2},  // 2F + M' (the constant is 0.0006000001)
    {+0.001, 0, -1, 2},        // 2F - M'
    {+0.0005, 1, 2, 0},        // 2M' + M
};

// First and third quarters, terms 2 to 15.
constexpr PeriodicTerm kQuarterTerms[] = {
    {+0.0021, 2, 0, 0},        // 2M
    {-0.628, 0, 1, 0},         // M'
    {+0.0089, 0, 2, 0},        // 2M'
    {-0.0004, 0, 3, 0},        // 3M'
    {+0.0079, 0, 0, 2},        // 2F
    {-0.0119, 1, 1, 0},        // M + M'
    {-0.0047, 1, -1, 0},       // M - M'
    {+0.0003, 1, 0, 2},        // 2F + M
    {-0.0004, -1, 0, 2},       // 2F - M
    {-0.0006000001, 0, 1, 2},  // 2F + M'
    {+0.0021, 0, -1, 2},       // 2F - M'
    {+0.0003, 1, 2, 0},        // 2M' + M
    {+0.0004, 1, -2, 0},       // M - 2M'
    {-0.0003, 2, -1, 0},       // 2M - M' (this term is 2M - M', not 2M + M')
};

template <unsigned long N>
double add_terms(double jd, const PeriodicTerm (&terms)[N], double M, double Mp, double F) {
    for (const PeriodicTerm& t : terms) {
        const double argument = t.m * M + t.mp * Mp + t.f * F;
        jd = jd + t.coefficient * std::sin(argument);
    }
    return jd;
}

}  // namespace

int phase_kind_of(double k) {
    const double f = k - std::trunc(k);
    return static_cast<int>((f + 1) * 4) % 4;
}

double phase_instant(double k) {
    const double T = k / 1236.85;  // centuries from 1900
    const double T2 = T * T;
    const double T3 = (T * T) * T;
    const double rad = kDegree;

    // Mean anomalies and argument of latitude, in radians. fmod keeps the sign
    // of its dividend, so for negative k the angles are negative; they are
    // used as they are.
    const double M =
        std::fmod(29.10535608 * k + 359.2242 - 0.0000333 * T2 - 0.00000347 * T3, 360.0) * rad;
    const double Mp =
        std::fmod(385.81691806 * k + 306.0253 + 0.0107306 * T2 + 0.00001236 * T3, 360.0) * rad;
    const double F =
        std::fmod(390.67050646 * k + 21.2964 - 0.0016528 * T2 - 0.00000239 * T3, 360.0) * rad;

    // Mean phase. The sine argument is in radians and is not reduced.
    double jd =
        0.00033 * std::sin(rad * 166.56 + rad * T * 132.87 - rad * T2 * 0.009173) +
        (kClassicSynodicMonthDays * k + kClassicMeanNewMoonTt + 0.0001178 * T2 - 0.000000155 * T3);

    const double f = k - std::trunc(k);  // sign of k
    if (f == 0.0 || f == 0.5 || f == -0.5) {
        jd = (0.1734 - 0.000393 * T) * std::sin(M) + jd;
        jd = add_terms(jd, kNewFullTerms, M, Mp, F);
    } else {
        jd = (0.1721 - 0.0004 * T) * std::sin(M) + jd;
        jd = add_terms(jd, kQuarterTerms, M, Mp, F);
        if ((k >= 0.0 && f == 0.25) || (k < 0.0 && f == -0.75)) {  // first quarter
            jd = (jd + 0.0028) - 0.0004 * std::cos(M);
            jd = 0.0003 * std::cos(Mp) + jd;
        } else if ((k >= 0.0 && f == 0.75) || (k < 0.0 && f == -0.25)) {  // third quarter
            jd = (jd - 0.0028) + 0.0004 * std::cos(M);
            jd = jd - 0.0003 * std::cos(Mp);
        }
    }
    return jd;
}

}  // namespace lunari
