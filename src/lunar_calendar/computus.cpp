// SPDX-License-Identifier: MIT
#include "lunar_calendar/computus.hpp"

#include "calendar/civil_calendar.hpp"

namespace lunari {

long long gregorian_easter_day(int year) {
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    // The 32 keeps the sum from going negative, since h is at most 29 and k at most 3, so the
    // remainder stays in 0..6.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // m is 1 only for the latest dates and takes a week off: 1981 has h = 29, l = 6, m = 1, giving
    // 19 April instead of 26 April.
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return gregorian_day_number(year, month, day);
}

long long julian_easter_day(int year) {
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    // 114 is 3 * 31 + 21, so d + e = 0 gives 22 March; 2024 has d = 25 and e = 6, giving 22 April
    // (Julian).
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    return julian_day_number(year, month, day);
}

}  // namespace lunari
