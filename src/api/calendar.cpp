// SPDX-License-Identifier: MIT
// The calendar arithmetic of the listing, for the API's callers: the
// engine's own (calendar/civil_calendar.hpp), under the API's names.
#include "calendar/civil_calendar.hpp"
#include "lunari/listing.hpp"
#include "lunari/lunari.hpp"
#include "numerics_guard.hpp"

namespace lunari {

// Most of these functions hand straight over to the engine's calendar; utc_of_clock does its own
// work, inverting a zone's offset by trial.
CivilTime date_of_day_number(long long day, Calendar calendar) {
    CivilTime date{0, 1, 1, 0, 0, 0};
    date_of_day(day, calendar, &date.year, &date.month, &date.day);
    return date;
}

long long day_number_of_date(int year, int month, int day, Calendar calendar) {
    return day_of_date(year, month, day, calendar);
}

long long utc_of_clock(long long clock, const ZoneRule& zone) {
    // The offsets a day either side catch those in force before and after a nearby change.
    const long long probes[3] = {clock - 86400, clock, clock + 86400};
    long long best = 0;
    bool found = false;
    for (const long long probe : probes) {
        const long offset = zone.offset_at(probe, zone.context).seconds;
        const long long candidate = clock - offset;
        // A candidate counts only if its own offset is the one that produced it.
        if (zone.offset_at(candidate, zone.context).seconds != offset) continue;
        // If clocks fall from +7200 to +3600, a repeated reading fits both; clock - 7200 is
        // smaller and wins.
        if (!found || candidate < best) best = candidate;
        found = true;
    }
    return found ? best : clock - zone.offset_at(probes[0], zone.context).seconds;
}

CivilTime shifted_civil_time(const CivilTime& when, long long day, long seconds,
                             Calendar calendar) {
    return shifted_instant(when, day, seconds, calendar);
}

CivilTime gregorian_time_of(double jd) { return gregorian_calendar_of(jd); }

}  // namespace lunari
