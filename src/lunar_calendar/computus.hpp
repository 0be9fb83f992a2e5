// SPDX-License-Identifier: MIT
// Easter Sunday by the two computus: the Gregorian (the Western churches'
// from 1583) and the Julian (the Orthodox churches', the rule of Nicaea
// reckoned with the Julian calendar and the 19-year Metonic cycle).
//
// The Gregorian: the anonymous algorithm of 1876 (Nature, 20 April 1876;
// Meeus, Astronomical Algorithms, ch. 8), the epact with its solar and
// lunar equations. The Julian: the algorithm Meeus gives in the same
// chapter. Both give the date in their own calendar, here as a day number
// (floor(JD + 0.5)).
#ifndef LUNARI_LUNAR_CALENDAR_COMPUTUS_HPP
#define LUNARI_LUNAR_CALENDAR_COMPUTUS_HPP

namespace lunari {

inline constexpr int kGregorianEasterFirstYear = 1583;
inline constexpr int kJulianEasterFirstYear = 326;
inline constexpr int kEasterLastYear = 9999;

// The day number of Easter Sunday of `year` (Gregorian). Pure.
// Precondition: year >= 1583.
long long gregorian_easter_day(int year);

// The day number of Easter Sunday of `year` by the Julian computus. Pure.
// Precondition: year >= 1.
long long julian_easter_day(int year);

}  // namespace lunari

#endif
