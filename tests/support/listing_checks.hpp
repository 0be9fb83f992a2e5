// SPDX-License-Identifier: MIT
// Properties every listing must have, checked against the independent
// calendar: each line lies in the requested months, the phases come in
// their cyclic order a quarter lunation apart, and none is missing at either
// edge of the window.
#ifndef LUNARI_TESTS_LISTING_CHECKS_HPP
#define LUNARI_TESTS_LISTING_CHECKS_HPP

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/calendar_of.hpp"
#include "support/reference_calendar.hpp"

namespace checks {

// Consecutive phases are 5 to 10 days apart in every accepted year, and
// the first and last listed phases lie within this many days of the
// window's edges.
constexpr double kMinGapDays = 5.0;
constexpr double kMaxGapDays = 10.0;
constexpr double kMaxEdgeDays = 9.0;

struct Line {
    lunari::CalendarInstant when;
    int kind;  // 0 new moon .. 3 third quarter
};

// Which calendar the dates of a listing are in.
enum class Dates { kCivil, kProlepticGregorian };

inline long long day_number_of(const lunari::CalendarInstant& c, Dates dates) {
    return dates == Dates::kCivil ? reference::civil_day_number(c.year, c.month, c.day)
                                  : reference::day_number(c.year, c.month, c.day, true);
}

inline double instant_of(const lunari::CalendarInstant& c, Dates dates = Dates::kCivil) {
    return static_cast<double>(day_number_of(c, dates)) +
           (c.hour * 3600 + c.minute * 60 + c.second) / 86400.0;
}

inline const char* const kPhaseNames[4] = {"New moon", "First quarter", "Full moon",
                                           "Third quarter"};

// Reads one printed phase line (without its newline). True only when the
// line has exactly the listing format: " %2d/%02d/%d %2d:%02d:%02d UT  NAME",
// with `label` (UT, TT or a zone abbreviation) where UT stands; an empty
// label accepts any abbreviation of letters, digits, '+' and '-'.
inline bool parse_phase_line(const std::string& text, Line* line, const char* label = "UT") {
    lunari::CalendarInstant c{};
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

// Empty when the lines are a sound listing of `count` months from
// month/year; otherwise what is wrong.
inline std::string listing_fault(const std::vector<Line>& lines, int month, int year, int count,
                                 Dates dates = Dates::kCivil) {
    std::ostringstream why;
    const long long first = year * 12LL + (month - 1);
    const long long end = first + count;
    const double window_start =
        static_cast<double>(day_number_of({month, 1, year, 0, 0, 0}, dates));
    const long long end_year = reference::floor_div(end, 12);
    const double window_end = static_cast<double>(day_number_of(
        {static_cast<int>(end - end_year * 12) + 1, 1, static_cast<int>(end_year), 0, 0, 0},
        dates));
    if (count == 0 && !lines.empty()) why << "a count of 0 listed " << lines.size() << " lines; ";
    if (count > 0 && lines.empty()) why << "nothing listed; ";
    for (size_t i = 0; i < lines.size(); ++i) {
        const lunari::CalendarInstant& c = lines[i].when;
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
    if (!lines.empty()) {
        if (instant_of(lines.front().when, dates) - window_start > kMaxEdgeDays) {
            why << "first line too late (a phase is missing); ";
        }
        if (window_end - instant_of(lines.back().when, dates) > kMaxEdgeDays) {
            why << "last line too early (a phase is missing); ";
        }
    }
    return why.str();
}

// Empty when `text`, the output after the banner, is newline-ended phase
// lines of the listing format that make a sound listing of `count` months
// from month/year; otherwise what is wrong.
inline std::string printed_listing_fault(const std::string& text, int month, int year, int count,
                                         const char* label = "UT") {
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
    return listing_fault(lines, month, year, count);
}

}  // namespace checks

#endif
