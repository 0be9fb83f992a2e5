// SPDX-License-Identifier: MIT
// The C interface of the Moon's calendars (lunari/calendars.h) over
// calendar_months, calendar_date and feasts: the same statuses, plain
// structs copied out, std::bad_alloc caught where a vector is made.
#include <new>
#include <vector>

#include "lunari/calendars.hpp"
#include "lunari/lunari.h"

namespace {

using lunari::LunarCalendar;
using lunari::Result;

// Checks the number and casts it. This needs the C calendar numbers to run without gaps from
// LUNARI_CALENDAR_CHINESE to LUNARI_CALENDAR_HEBREW in the order of LunarCalendar. *out stays as
// it was on failure.
bool calendar_of(int calendar, LunarCalendar* out) {
    if (calendar < LUNARI_CALENDAR_CHINESE || calendar > LUNARI_CALENDAR_HEBREW) return false;
    *out = static_cast<LunarCalendar>(calendar);
    return true;
}

lunari_lunar_month copy_out(const lunari::LunarMonth& m) {
    lunari_lunar_month c{};
    c.calendar = static_cast<int>(m.calendar);
    c.year = m.year;
    c.month = m.month;
    c.leap = m.leap ? 1 : 0;
    c.name = m.name;
    c.first_day = m.first_day;
    c.days = m.days;
    // molad_parts is copied whatever this flag says, so callers should go by the flag and not by
    // the number.
    c.has_molad = m.has_molad ? 1 : 0;
    c.molad_parts = m.molad_parts;
    c.has_new_moon = m.has_new_moon ? 1 : 0;
    // The instant is read only when there is a new moon; otherwise both times are 0.0, and
    // has_new_moon is what tells that from a real value.
    c.new_moon_jd_tt = m.has_new_moon ? m.new_moon.tt() : 0.0;
    c.new_moon_jd_utc = m.has_new_moon ? m.new_moon.utc() : 0.0;
    c.cycle_year = m.cycle_year;
    c.margin_s = m.margin_s;
    c.uncertain = m.uncertain ? 1 : 0;
    return c;
}

}  // namespace

extern "C" {

// The days are integers, so there is no finiteness test as for Julian days given as doubles; a
// range that calendar_months refuses comes back as its status.
int lunari_calendar_months(int calendar, long long first_day, long long last_day,
                           lunari_lunar_month* out, size_t capacity, size_t* count) {
    LunarCalendar chosen{};
    if (count == nullptr || (out == nullptr && capacity > 0) || !calendar_of(calendar, &chosen)) {
        return LUNARI_EINVAL;
    }
    *count = 0;
    try {
        const Result<std::vector<lunari::LunarMonth>> found =
            lunari::calendar_months(chosen, first_day, last_day);
        if (!found) return static_cast<int>(found.status);
        *count = found.value.size();
        // With 13 months found and a capacity of 12, the first 12 are copied, *count is 13 and the
        // result is LUNARI_ESPACE.
        for (size_t i = 0; i < found.value.size() && i < capacity; ++i) {
            out[i] = copy_out(found.value[i]);
        }
        return found.value.size() > capacity ? LUNARI_ESPACE : LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

int lunari_calendar_date(int calendar, long long day, lunari_lunar_date* out) {
    LunarCalendar chosen{};
    if (out == nullptr || !calendar_of(calendar, &chosen)) return LUNARI_EINVAL;
    // The try keeps std::bad_alloc from crossing into C, although the result here is a single date
    // and not a list.
    try {
        const Result<lunari::LunarDate> found = lunari::calendar_date(chosen, day);
        if (!found) return static_cast<int>(found.status);
        // Filled by position below: day comes after name, and cycle_year is last.
        const lunari::LunarDate& d = found.value;
        *out = lunari_lunar_date{static_cast<int>(d.calendar),
                                 d.year,
                                 d.month,
                                 d.leap ? 1 : 0,
                                 d.name,
                                 d.day,
                                 d.cycle_year};
        return LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

int lunari_feasts(long long first_day, long long last_day, int hijri_rule, lunari_feast_day* out,
                  size_t capacity, size_t* count) {
    LunarCalendar rule{};
    // The Hijri rule is given as a calendar number. calendar_of tests only that it lies in the
    // range of calendars; if feasts refuses the rule, its status is returned.
    if (count == nullptr || (out == nullptr && capacity > 0) || !calendar_of(hijri_rule, &rule)) {
        return LUNARI_EINVAL;
    }
    *count = 0;
    try {
        const Result<std::vector<lunari::FeastDay>> found =
            lunari::feasts(first_day, last_day, rule);
        if (!found) return static_cast<int>(found.status);
        *count = found.value.size();
        for (size_t i = 0; i < found.value.size() && i < capacity; ++i) {
            const lunari::FeastDay& f = found.value[i];
            // The name comes from feast_name, looked up by feast, while the calendar, day and
            // flags belong to the entry found. A change in the order of the C struct's fields has
            // to be repeated here.
            out[i] = lunari_feast_day{
                static_cast<int>(f.feast),      lunari::feast_name(f.feast),    f.calendar, f.day,
                f.differs_from_western ? 1 : 0, f.differs_from_orthodox ? 1 : 0};
        }
        return found.value.size() > capacity ? LUNARI_ESPACE : LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

}  // extern "C"
