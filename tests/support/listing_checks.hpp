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

inline double instant_of(const lunari::CalendarInstant& c) {
    return static_cast<double>(reference::civil_day_number(c.year, c.month, c.day)) +
           (c.hour * 3600 + c.minute * 60 + c.second) / 86400.0;
}

inline const char* const kPhaseNames[4] = {"New moon", "First quarter", "Full moon",
                                           "Third quarter"};

// Reads one printed phase line (without its newline). True only when the
// line has exactly the listing format: " %2d/%02d/%d %2d:%02d:%02d UT  NAME".
inline bool parse_phase_line(const std::string& text, Line* line) {
    lunari::CalendarInstant c{};
    char name[32] = {};
    char rest[32] = {};
    if (std::sscanf(text.c_str(), " %d/%d/%d %d:%d:%d UT  %31[A-Za-z ]%31s", &c.month, &c.day,
                    &c.year, &c.hour, &c.minute, &c.second, name, rest) != 7) {
        return false;
    }
    for (int kind = 0; kind < 4; ++kind) {
        if (std::strcmp(name, kPhaseNames[kind]) != 0) continue;
        char again[96];
        std::snprintf(again, sizeof again, " %2d/%02d/%d %2d:%02d:%02d UT  %s", c.month, c.day,
                      c.year, c.hour, c.minute, c.second, kPhaseNames[kind]);
        *line = Line{c, kind};
        return text == again;
    }
    return false;
}

// Empty when the lines are a sound listing of `count` months from
// month/year; otherwise what is wrong.
inline std::string listing_fault(const std::vector<Line>& lines, int month, int year, int count) {
    std::ostringstream why;
    const long long first = year * 12LL + (month - 1);
    const long long end = first + count;
    const double window_start = static_cast<double>(reference::civil_day_number(year, month, 1));
    const long long end_year = reference::floor_div(end, 12);
    const double window_end = static_cast<double>(
        reference::civil_day_number(end_year, static_cast<int>(end - end_year * 12) + 1, 1));
    if (count == 0 && !lines.empty()) why << "a count of 0 listed " << lines.size() << " lines; ";
    if (count > 0 && lines.empty()) why << "nothing listed; ";
    for (size_t i = 0; i < lines.size(); ++i) {
        const lunari::CalendarInstant& c = lines[i].when;
        if (!reference::exists(c.year, c.month, c.day)) why << "line " << i << ": no such date; ";
        const long long index = c.year * 12LL + (c.month - 1);
        if (index < first || index >= end) why << "line " << i << " outside the months; ";
        if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 ||
            c.second > 59) {
            why << "line " << i << ": bad time; ";
        }
        if (i > 0) {
            if (lines[i].kind != (lines[i - 1].kind + 1) % 4)
                why << "line " << i << " out of order; ";
            const double gap = instant_of(c) - instant_of(lines[i - 1].when);
            if (gap < kMinGapDays || gap > kMaxGapDays) {
                why << "line " << i << ": " << gap << " days after the previous; ";
            }
        }
    }
    if (!lines.empty()) {
        if (instant_of(lines.front().when) - window_start > kMaxEdgeDays) {
            why << "first line too late (a phase is missing); ";
        }
        if (window_end - instant_of(lines.back().when) > kMaxEdgeDays) {
            why << "last line too early (a phase is missing); ";
        }
    }
    return why.str();
}

// Empty when `text`, the output after the banner, is newline-ended phase
// lines of the listing format that make a sound listing of `count` months
// from month/year; otherwise what is wrong.
inline std::string printed_listing_fault(const std::string& text, int month, int year, int count) {
    std::vector<Line> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) return "unterminated line";
        Line phase{};
        if (!parse_phase_line(text.substr(at, end - at), &phase)) {
            return "not a phase line: '" + text.substr(at, end - at) + "'";
        }
        lines.push_back(phase);
        at = end + 1;
    }
    return listing_fault(lines, month, year, count);
}

}  // namespace checks

#endif
