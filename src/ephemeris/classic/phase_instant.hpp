// SPDX-License-Identifier: MIT
// phase_instant: Julian day of the lunar phase named by a lunation number.
//
// The classical lunar-phase series of Jean Meeus: a mean-lunation polynomial
// in the lunation number k, a short series of periodic terms in the Sun's
// mean anomaly M, the Moon's mean anomaly M' and the Moon's argument of
// latitude F, and a small extra adjustment for the two quarters.
//
// k counts mean lunations from the new moon at the start of 1900 (k = 0).
// Whole numbers are new moons, whole + 0.25 first quarters, + 0.5 full
// moons, + 0.75 third quarters; for negative k the phase is read from the
// fraction with the sign of k (-0.25 third quarter, -0.5 full moon,
// -0.75 first quarter).
//
// The result is a Julian day in dynamical time, days beginning at noon. The
// series is accurate to minutes near the present and degrades slowly with
// distance from 1900; it increases with k (one step of 0.25 is about 7.4
// days) for |k| up to kPhaseInstantMonotoneLimit, far beyond any year the
// command accepts.
//
// Every coefficient, term and order of evaluation is fixed: the function is
// straight-line IEEE double arithmetic, without FMA contraction
// (numerics_guard.hpp) or fast-math, so that every printed second is
// reproducible.
#ifndef LUNARI_EPHEMERIS_CLASSIC_PHASE_INSTANT_HPP
#define LUNARI_EPHEMERIS_CLASSIC_PHASE_INSTANT_HPP

namespace lunari {

// |k| below this keeps consecutive quarter phases in order (about 1.2
// million years either side of 1900).
inline constexpr double kPhaseInstantMonotoneLimit = 15.0e6;

// The series' own mean lunation: the mean new moon of k = 0 (1900 January,
// TT) and the synodic month, days. Part of the option-less listing, so
// kept as the series has them; inverting the series takes them too.
inline constexpr double kClassicMeanNewMoonTt = 2415020.75933;
inline constexpr double kClassicSynodicMonthDays = 29.53058868;

// Pure. Precondition: k is a multiple of 0.25 with |k| < kPhaseInstantMonotoneLimit.
double phase_instant(double k);

// The phase a lunation number names: 0 new moon, 1 first quarter, 2 full
// moon, 3 third quarter (PhaseKind, lunari/vocabulary.hpp), by the convention
// above. Pure. Precondition: k is a multiple of 0.25.
int phase_kind_of(double k);

}  // namespace lunari

#endif
