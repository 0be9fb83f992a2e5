// SPDX-License-Identifier: MIT
// Properties every listing must have, checked against the independent
// calendar: each line lies in the requested months, the phases come in
// their cyclic order a quarter lunation apart, and none is missing at either
// edge of the window. The edges are checked exactly: each line must be the
// phase its instant source dates at that date and time, the phase before the
// first line must be dated before the window and the phase after the last
// line at or after its end, both by the same source in the same time scale,
// zone and calendar as the listing (the listing's ListingRule).
#ifndef LUNARI_TESTS_SUPPORT_LISTING_CHECKS_HPP
#define LUNARI_TESTS_SUPPORT_LISTING_CHECKS_HPP

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/calendar_of.hpp"
#include "listing/phase_listing.hpp"
#include "support/reference_calendar.hpp"

namespace checks {

// The classic listing's names of the phases, by PhaseKind, as a reader
// of the listing expects them.
inline const char* const kPhaseNames[4] = {"New moon", "First quarter", "Full moon",
                                           "Third quarter"};

// Consecutive phases are 5 to 10 days apart in every accepted year.
constexpr double kMinGapDays = 5.0;
constexpr double kMaxGapDays = 10.0;

struct Line {
    lunari::CivilTime when;
    int kind;  // 0 new moon .. 3 third quarter
};

// Which calendar the dates of a listing are in.
enum class Dates { kCivil, kProlepticGregorian };

inline Dates dates_of(const lunari::ListingRule& rule) {
    return rule.calendar == lunari::Calendar::kProlepticGregorian ? Dates::kProlepticGregorian
                                                                  : Dates::kCivil;
}

inline long long day_number_of(const lunari::CivilTime& c, Dates dates) {
    return dates == Dates::kCivil ? reference::civil_day_number(c.year, c.month, c.day)
                                  : reference::day_number(c.year, c.month, c.day, true);
}

inline double instant_of(const lunari::CivilTime& c, Dates dates = Dates::kCivil) {
    return static_cast<double>(day_number_of(c, dates)) +
           (c.hour * 3600 + c.minute * 60 + c.second) / 86400.0;
}

// Reads one printed phase line (without its newline). True only when the
// line has exactly the listing format: " %2d/%02d/%d %2d:%02d:%02d UT  NAME",
// with `label` (UT, TT or a zone abbreviation) where UT stands; an empty
// label accepts any abbreviation of letters, digits, '+' and '-'.
inline bool parse_phase_line(const std::string& text, Line* line, const char* label = "UT") {
    lunari::CivilTime c{};
    char seen[32] = {};
    char name[32] = {};
    char rest[32] = {};
    if (std::sscanf(text.c_str(), " %d/%d/%d %d:%d:%d %31[A-Za-z0-9+-]  %31[A-Za-z ]%31s", &c.month,
                    &c.day, &c.year, &c.hour, &c.minute, &c.second, seen, name, rest) != 8) {
        return false;
    }
    if (label[0] != '\0' && std::strcmp(seen, label) != 0) return false;
    for (int kind = 0; kind < 4; ++kind) {
        if (std::strcmp(name, kPhaseNames[kind]) != 0) continue;
        char again[128];
        std::snprintf(again, sizeof again, " %2d/%02d/%d %2d:%02d:%02d %s  %s", c.month, c.day,
                      c.year, c.hour, c.minute, c.second, seen, kPhaseNames[kind]);
        *line = Line{c, kind};
        return text == again;
    }
    return false;
}

inline bool same_instant(const lunari::CivilTime& a, const lunari::CivilTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

inline long month_index(const lunari::CivilTime& c) { return c.year * 12L + (c.month - 1); }

// The lunation number of a line's phase under `rule`: the first guess from
// the mean synodic month (29.530588861 days) counted from the new moon of
// 6 January 2000 at 18:14 (2451550.76 as instant_of counts), then whole lunations
// until the source dates the phase of the line's kind within half a
// lunation of the line. Whether the source dates it at the line's exact
// date and time is for the caller to check.
inline double lunation_of(const Line& line, const lunari::ListingRule& rule) {
    constexpr double kMeanLunationDays = 29.530588861;
    constexpr double kNewMoonDay = 2451550.76;
    const Dates dates = dates_of(rule);
    const double at = instant_of(line.when, dates);
    const double quarter = 0.25 * line.kind;
    double k = std::nearbyint((at - kNewMoonDay) / kMeanLunationDays - quarter) + quarter;
    for (int step = 0; step < 16; ++step) {
        const double off = at - instant_of(lunari::date_phase(k, rule).when, dates);
        const double lunations = std::nearbyint(off / kMeanLunationDays);
        if (lunations == 0) break;
        k += lunations;
    }
    return k;
}

// Empty when the lines are a sound listing of `count` months from
// month/year under `rule`; otherwise what is wrong.
inline std::string listing_fault(const std::vector<Line>& lines, int month, int year, int count,
                                 const lunari::ListingRule& rule = lunari::kClassicRule) {
    std::ostringstream why;
    const Dates dates = dates_of(rule);
    const long long first = year * 12LL + (month - 1);
    const long long end = first + count;
    if (count == 0 && !lines.empty()) why << "a count of 0 listed " << lines.size() << " lines; ";
    if (count > 0 && lines.empty()) why << "nothing listed; ";
    for (size_t i = 0; i < lines.size(); ++i) {
        const lunari::CivilTime& c = lines[i].when;
        const bool exists = dates == Dates::kCivil
                                ? reference::exists(c.year, c.month, c.day)
                                : c.month >= 1 && c.month <= 12 && c.day >= 1 &&
                                      c.day <= reference::month_length(c.year, c.month, true);
        if (!exists) why << "line " << i << ": no such date; ";
        const long long index = c.year * 12LL + (c.month - 1);
        if (index < first || index >= end) why << "line " << i << " outside the months; ";
        if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 ||
            c.second > 59) {
            why << "line " << i << ": bad time; ";
        }
        if (i > 0) {
            if (lines[i].kind != (lines[i - 1].kind + 1) % 4)
                why << "line " << i << " out of order; ";
            const double gap = instant_of(c, dates) - instant_of(lines[i - 1].when, dates);
            if (gap < kMinGapDays || gap > kMaxGapDays) {
                why << "line " << i << ": " << gap << " days after the previous; ";
            }
        }
    }
    if (lines.empty() || !why.str().empty()) return why.str();

    // The edges: the first and last lines are the source's phases, as many
    // quarters apart as there are lines between them, and their neighbours
    // are dated outside the window.
    const double k_first = lunation_of(lines.front(), rule);
    const double k_last = lunation_of(lines.back(), rule);
    if (!same_instant(lunari::date_phase(k_first, rule).when, lines.front().when)) {
        why << "the first line is not the phase its source dates there; ";
    }
    if (!same_instant(lunari::date_phase(k_last, rule).when, lines.back().when)) {
        why << "the last line is not the phase its source dates there; ";
    }
    if (k_last - k_first != 0.25 * static_cast<double>(lines.size() - 1)) {
        why << "a phase is missing between the lines; ";
    }
    if (month_index(lunari::date_phase(k_first - 0.25, rule).when) >= first) {
        why << "the phase before the first line falls inside the window (a phase is missing); ";
    }
    if (month_index(lunari::date_phase(k_last + 0.25, rule).when) < end) {
        why << "the phase after the last line falls inside the window (a phase is missing); ";
    }
    return why.str();
}

// Empty when `text`, the output after the banner, is newline-ended phase
// lines of the listing format that make a sound listing of `count` months
// from month/year; otherwise what is wrong.
inline std::string printed_listing_fault(const std::string& text, int month, int year, int count,
                                         const char* label = "UT",
                                         const lunari::ListingRule& rule = lunari::kClassicRule) {
    std::vector<Line> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) return "unterminated line";
        Line phase{};
        if (!parse_phase_line(text.substr(at, end - at), &phase, label)) {
            return "not a phase line: '" + text.substr(at, end - at) + "'";
        }
        lines.push_back(phase);
        at = end + 1;
    }
    return listing_fault(lines, month, year, count, rule);
}

}  // namespace checks

#endif
