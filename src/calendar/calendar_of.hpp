// SPDX-License-Identifier: MIT
// calendar_of: calendar date and clock time of a Julian day.
//
// The day-count method with the constants 365.25 and 30.6001. Day numbers
// (floor(JD + 0.5)) below kGregorianFirstDay are converted to the proleptic
// Julian calendar, day numbers from kGregorianFirstDay on (15 October 1582)
// to the Gregorian calendar, with the exact Gregorian century rule.
//
// Years are numbered astronomically: 0 is the year before 1, negative
// years before that. The clock time is that of the instant as given (the
// phase series gives dynamical time); seconds are truncated, never rounded,
// so a time is never carried into the next minute.
//
// Valid for |JD| < kCalendarJulianDayLimit (about ±2.7 million years), where
// every intermediate value is an exact whole number or carries at least
// millisecond resolution.
#ifndef LUNARI_CALENDAR_CALENDAR_OF_HPP
#define LUNARI_CALENDAR_CALENDAR_OF_HPP

#include "lunari/vocabulary.hpp"  // CivilTime

namespace lunari {

inline constexpr double kGregorianFirstDay = 2299161.0;  // 15 October 1582
inline constexpr double kCalendarJulianDayLimit = 1.0e9;

// Pure. Precondition: |jd| < kCalendarJulianDayLimit.
CivilTime calendar_of(double jd);

}  // namespace lunari

#endif
