// SPDX-License-Identifier: MIT
// svg_instant: an instant as the iso format writes it (RFC 3339): the
// proleptic Gregorian date and the clock of the zone with its offset, or
// UTC with "Z" without a zone and where the offset has seconds (RFC 3339
// offsets are whole minutes); years outside 0000-9999 expanded to a sign
// and six digits.
#include "calendar/civil_calendar.hpp"
#include "lunari/posix_time.hpp"
#include "numerics_guard.hpp"
#include "picture/svg_picture.hpp"

namespace lunari {

namespace {}  // namespace

std::string svg_instant(long long utc_seconds, long offset, bool zoned) {
    const bool with_offset = zoned && offset % 60 == 0;
    const long long clock = utc_seconds + (with_offset ? offset : 0);
    const PosixDay posix = posix_day(clock);
    const long long second_of_day = posix.second;
    int year = 0, month = 0, day_of_month = 0;
    date_of_day(posix.day, Calendar::kProlepticGregorian, &year, &month, &day_of_month);
    std::string text;
    text.reserve(32);
    SvgWriter out(text);
    out.year(year);
    out.character('-');
    out.integer(month, 2);
    out.character('-');
    out.integer(day_of_month, 2);
    out.character('T');
    out.integer(second_of_day / 3600, 2);
    out.character(':');
    out.integer(second_of_day / 60 % 60, 2);
    out.character(':');
    out.integer(second_of_day % 60, 2);
    if (!with_offset) {
        out.character('Z');
    } else {
        const long magnitude = offset < 0 ? -offset : offset;
        out.character(offset < 0 ? '-' : '+');
        out.integer(magnitude / 3600, 2);
        out.character(':');
        out.integer(magnitude / 60 % 60, 2);
    }
    out.flush();
    return text;
}

}  // namespace lunari
