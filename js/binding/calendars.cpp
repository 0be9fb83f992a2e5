// SPDX-License-Identifier: MIT
// The lunar calendars and their feasts (lunari/calendars.hpp) for the
// JavaScript module. lunari_js_calendar_months(c, first, last) writes a
// LUNARI_JS_LUNAR_MONTH row for each month of calendar c (LunarCalendar's
// number) met on the day numbers first ... last; lunari_js_calendar_date(c,
// day) one LUNARI_JS_LUNAR_DATE row; lunari_js_feasts(first, last) a
// LUNARI_JS_FEAST row for each feast. lunari_js_calendar_text(i) is the
// i-th name of the last call (a month's or a date's name; a feast's name,
// then its calendar's) and lunari_js_lunar_calendar_name(c) the calendar's
// name, static strings (0 past the end); lunari_js_calendar_layout names
// the rows' fields as lunari_js_layout does. Each call returns the status.
#include "lunari/calendars.hpp"

#include <emscripten/emscripten.h>

#include <cmath>
#include <vector>

#include "records.hpp"

namespace {

std::vector<const char*>& texts() {
    static std::vector<const char*> names;
    return names;
}

bool calendar_of(int c, lunari::LunarCalendar& calendar) {
    if (c < 0 || c > static_cast<int>(lunari::LunarCalendar::kHebrew)) return false;
    calendar = static_cast<lunari::LunarCalendar>(c);
    return true;
}

// Day numbers cross as doubles: whole ones within the calendars' reach.
bool day_of(double d, long long& day) {
    if (!(std::fabs(d) < 1e9) || std::floor(d) != d) return false;
    day = static_cast<long long>(d);
    return true;
}

#define LUNARI_JS_APPEND(name, value) out.push_back(value);

void append_month(std::vector<double>& out, const lunari::LunarMonth& r) {
    const lunari::Molad molad = r.has_molad ? lunari::molad_of(r.molad_parts) : lunari::Molad{};
    using lunari_js::ms_of;
    LUNARI_JS_LUNAR_MONTH(LUNARI_JS_APPEND)
}

void append_date(std::vector<double>& out, const lunari::LunarDate& r) {
    LUNARI_JS_LUNAR_DATE(LUNARI_JS_APPEND)
}

void append_feast(std::vector<double>& out, const lunari::FeastDay& r) {
    LUNARI_JS_FEAST(LUNARI_JS_APPEND)
}

#undef LUNARI_JS_APPEND

constexpr int kBadArgument = static_cast<int>(lunari::Status::kOutOfRange);

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_calendar_months(int c, double first, double last) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    texts().clear();
    lunari::LunarCalendar calendar{};
    long long from = 0;
    long long to = 0;
    if (!calendar_of(c, calendar) || !day_of(first, from) || !day_of(last, to)) {
        return kBadArgument;
    }
    const lunari::Result<std::vector<lunari::LunarMonth>> months =
        lunari::calendar_months(calendar, from, to);
    if (!months) return static_cast<int>(months.status);
    for (const lunari::LunarMonth& m : months.value) {
        append_month(out, m);
        texts().push_back(m.name);
    }
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_calendar_date(int c, double day) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    texts().clear();
    lunari::LunarCalendar calendar{};
    long long d = 0;
    if (!calendar_of(c, calendar) || !day_of(day, d)) return kBadArgument;
    const lunari::Result<lunari::LunarDate> date = lunari::calendar_date(calendar, d);
    if (!date) return static_cast<int>(date.status);
    append_date(out, date.value);
    texts().push_back(date.value.name);
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_feasts(double first, double last) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    texts().clear();
    long long from = 0;
    long long to = 0;
    if (!day_of(first, from) || !day_of(last, to)) return kBadArgument;
    const lunari::Result<std::vector<lunari::FeastDay>> found = lunari::feasts(from, to);
    if (!found) return static_cast<int>(found.status);
    for (const lunari::FeastDay& f : found.value) {
        append_feast(out, f);
        texts().push_back(lunari::feast_name(f.feast));
        texts().push_back(f.calendar);
    }
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lunari_js_calendar_text(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= texts().size()) return nullptr;
    return texts()[static_cast<std::size_t>(i)];
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lunari_js_lunar_calendar_name(int c) {
    lunari::LunarCalendar calendar{};
    if (!calendar_of(c, calendar)) return nullptr;
    return lunari::lunar_calendar_name(calendar);
}

#define LUNARI_JS_NAME(name, value) #name ","
extern "C" EMSCRIPTEN_KEEPALIVE const char* lunari_js_calendar_layout() {
    return "lunarMonth:" LUNARI_JS_LUNAR_MONTH(LUNARI_JS_NAME) ";lunarDate:" LUNARI_JS_LUNAR_DATE(
        LUNARI_JS_NAME) ";feast:" LUNARI_JS_FEAST(LUNARI_JS_NAME);
}
#undef LUNARI_JS_NAME
