// SPDX-License-Identifier: MIT
#include "calendar/calendar_of.hpp"

#include <cmath>

#include "numerics_guard.hpp"

namespace lunari {

CivilTime calendar_of(double jd) {
    const double J = jd + 0.5;  // days now begin at midnight
    const double Z = std::floor(J);
    // Fraction of the day since midnight, in [0, 1). For J >= 0 modf gives
    // J - Z exactly; below zero modf's fraction would carry the sign of J
    // and put the instant a day early, so the fraction is taken as J - Z.
    double Fd;
    if (J < 0.0) {
        Fd = J - Z;
    } else {
        double whole;
        Fd = std::modf(J, &whole);
    }

    // Gregorian correction: the days the Julian calendar has counted in
    // excess since its leap rule diverged (every century year not divisible
    // by 400 is a common year).
    double A = Z;
    if (Z >= kGregorianFirstDay) {
        const double alpha = std::floor((Z - 1867216.25) / 36524.25);
        A = Z + 1 + alpha - std::floor(alpha / 4);
    }

    const double C = std::floor((A + 1401.9) / 365.25);  // year count from -4716 March
    const double D = std::floor(C * 365.25);
    const double BmD = (A + 1524) - D;  // days since the start of that March year
    const double E = std::floor(BmD / 30.6001);
    const double day = (BmD - std::floor(30.6001 * E)) + Fd;
    const double month = E < 13.5 ? E - 1 : E - 13;
    const double year = month > 2.5 ? C - 4716 : C - 4715;

    double day_whole;
    const double day_fraction = std::modf(day, &day_whole);
    double hour_whole;
    const double hour_fraction = std::modf(day_fraction * 24, &hour_whole);
    double minute_whole;
    const double minute_fraction = std::modf(hour_fraction * 60, &minute_whole);
    const double seconds = minute_fraction * 60;

    return CivilTime{static_cast<int>(year),         static_cast<int>(month),
                     static_cast<int>(day_whole),    static_cast<int>(hour_whole),
                     static_cast<int>(minute_whole), static_cast<int>(seconds)};
}

}  // namespace lunari
