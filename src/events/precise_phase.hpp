// SPDX-License-Identifier: MIT
// precise_phase: the instant of a true lunar phase, from the Moon's and the
// Sun's apparent longitudes (ELP/MPP02 and VSOP87B).
//
// The phase named by lunation number k is the instant at which the
// elongation (elongation.hpp) is 0, 90, 180 or 270 degrees, the definition
// the almanacs use. The search starts from the classical series
// (phase_instant.hpp), takes kPreciseLeadingSteps Newton steps on the
// elongation of the leading terms, then kPreciseFullSteps Newton steps on
// the full truncated theory, each with the analytic rate. No scanning, no
// bisection, no test for convergence: always the same number of steps.
//
// Measured against the Swiss Ephemeris (bench/accuracy.cpp,
// tests/accuracy/precise_accuracy_test.cpp): for every phase of 1900-2100
// an RMS error of a few hundredths of a second, and at most a few seconds
// in the first years of the centuries from -1000 to 3000.
#ifndef LUNARI_EVENTS_PRECISE_PHASE_HPP
#define LUNARI_EVENTS_PRECISE_PHASE_HPP

namespace lunari {

// Years (astronomical numbering, of the instant) over which
// precise_phase_instant meets its accuracy goals.
inline constexpr int kPreciseFirstYear = -1000;
inline constexpr int kPreciseLastYear = 3000;

// Newton steps of the search.
inline constexpr int kPreciseLeadingSteps = 1;
inline constexpr int kPreciseFullSteps = 1;

// TT Julian day of the true phase named by lunation number k (the
// convention of phase_instant: k counts lunations from the new moon of
// January 1900, whole = new moon, +0.25 first quarter, +0.5 full moon,
// +0.75 third quarter; for negative k the kind is read from the fraction
// with the sign of k).
// Pure. Preconditions: k a multiple of 0.25; the phase lies within
// kPreciseFirstYear..kPreciseLastYear (a year's margin either side holds).
double precise_phase_instant(double k);

// The same from the classical series' instant of k, phase_instant(k), when
// the caller has it already. Pure. Preconditions: as precise_phase_instant,
// series_tt == phase_instant(k).
double precise_phase_instant_from(double k, double series_tt);

}  // namespace lunari

#endif
