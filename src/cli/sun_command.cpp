// SPDX-License-Identifier: MIT
#include "cli/sun_command.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "cli/rise_set_command.hpp"
#include "lunari/listing.hpp"
#include "lunari/posix_time.hpp"
#include "lunari/sun.hpp"
#include "output/sun_format.hpp"

namespace lunari {

const char* sun_mode_name(const CommandLine& line) {
    if (line.sun) return "--sun";
    if (line.dark) return "--dark";
    if (line.seasons) return "--seasons";
    if (line.solar_terms) return "--solar-terms";
    return nullptr;
}

void check_sun_options(CommandLine& line) {
    const char* mode = sun_mode_name(line);
    if (mode == nullptr) return;
    // A second Sun mode is named after the first.
    const char* second = nullptr;
    const struct {
        bool given;
        const char* name;
    } modes[] = {{line.sun, "--sun"},
                 {line.dark, "--dark"},
                 {line.seasons, "--seasons"},
                 {line.solar_terms, "--solar-terms"}};
    int given = 0;
    for (const auto& m : modes) {
        if (m.given && ++given == 2) second = m.name;
    }
    const bool at_place = line.sun || line.dark;
    const struct {
        bool given;
        const char* name;
    } unused[] = {
        {second != nullptr, second},
        {line.rise_set, "--rise-set"},
        {line.orbit != OrbitMode::kNone, orbit_option_name(line.orbit)},
        {line.calendar != nullptr, "--calendar"},
        {line.on != nullptr, "--on"},
        {line.feasts, "--feasts"},
        {line.supermoons != SupermoonRule::kNone, "--supermoons"},
        {line.moon_names, "--moon-names"},
        {line.now, "--now"},
        {line.at != nullptr, "--at"},
        {line.classic, "--classic"},
        {line.picture != PictureRequest::kNone, "--picture"},
        {line.eclipses == EclipseMarks::kMark, "--eclipses"},
        {line.eclipses == EclipseMarks::kOnly, "--eclipses-only"},
        {line.shadow_rule_given, "--shadow-rule"},
        {line.place_given && !at_place, "--place"},
        {line.visible, "--visible"},
        {line.format == Format::kSvg, "--format=svg"},
    };
    for (const auto& option : unused) {
        if (!option.given) continue;
        line.action = Action::kError;
        (void)std::snprintf(
            line.error, sizeof line.error,
            line.sun    ? "%s has no effect with %s: its days are the precise "
                          "theories' sunrise, noon, sunset and twilights at the place"
            : line.dark ? "%s has no effect with %s: its nights are the precise theories' dark "
                          "hours at the place"
                        : "%s has no effect with %s: its instants are the Sun's, the "
                          "same everywhere, from the precise theories",
            option.name, mode);
        return;
    }
}

bool write_sun_days(Output& out, const CommandLine& line, const Place& place, const ZoneRule* zone,
                    long long dtstamp, const char* banner, char* message, std::size_t size) {
    const Calendar calendar = line.format == Format::kClassic ? Calendar::kJulianGregorian
                                                              : Calendar::kProlepticGregorian;
    const WindowDays window = window_days(line, zone, calendar);
    const long long first_day = window.first_day;
    const std::vector<Instant>& starts = window.starts;
    SunDayReport report{place, line.zone, {}};
    if (!starts.empty()) {
        const Result<SunEvents> found = sun_events(starts.front(), starts.back(), place);
        if (!found) {
            (void)std::snprintf(message, size,
                                "--sun covers the years -1000 to 3000 (the precise theories), "
                                "less their first and last three days");
            return false;
        }
        const ListingOptions options = event_listing_options(line, zone, calendar);
        bool above[kHorizonLimitCount];
        for (int k = 0; k < kHorizonLimitCount; ++k) above[k] = found.value.above_at_start[k];
        std::size_t next = 0;
        const std::vector<SunEvent>& events = found.value.events;
        report.days.reserve(starts.size() - 1);
        for (std::size_t d = 0; d + 1 < starts.size(); ++d) {
            SunDay day{};
            day.date = date_of_day_number(first_day + static_cast<long long>(d), calendar);
            bool crossed[kHorizonLimitCount] = {false, false, false, false};
            bool above_at_start[kHorizonLimitCount];
            for (int k = 0; k < kHorizonLimitCount; ++k) above_at_start[k] = above[k];
            while (next < events.size() && events[next].time < starts[d + 1]) {
                const SunEvent& e = events[next++];
                if (e.kind != SunEvent::Kind::kTransit) {
                    const int k = static_cast<int>(e.limit);
                    crossed[k] = true;
                    above[k] = e.kind == SunEvent::Kind::kRise;
                }
                day.events.push_back(SunDayEvent{e, shown_event(e.time, options)});
            }
            for (int k = 0; k < kHorizonLimitCount; ++k) {
                day.uncrossed[k] = !crossed[k];
                day.above[k] = above_at_start[k];
            }
            report.days.push_back(std::move(day));
        }
    }
    const FormatContext context = event_format_context(line, zone, dtstamp);
    switch (line.format) {
        case Format::kClassic:
            put(out, banner);
            write_sun_days_classic(out, report, context);
            break;
        case Format::kJson: write_sun_days_json(out, report, context); break;
        case Format::kIso: write_sun_days_iso(out, report, context); break;
        case Format::kIcs: write_sun_days_ics(out, report, context); break;
        case Format::kSvg: break;  // refused by check_sun_options
    }
    return true;
}

namespace {

// The instant of 12:00 on the day's clock: the zone's, UTC's or TT's.
Instant noon_instant(long long day, const ZoneRule* zone, bool terrestrial) {
    if (terrestrial) return Instant::from_tt(static_cast<double>(day)).value;
    if (zone == nullptr) return Instant::from_utc(static_cast<double>(day)).value;
    const long long noon = posix_seconds_of(day) + static_cast<long long>(kSecondsPerDay) / 2;
    return Instant::from_utc(julian_day_of_posix_seconds(utc_of_clock(noon, *zone))).value;
}

DarkInterval piece(const DarkInterval& whole, const Instant& start, DarkEdge start_edge,
                   const Instant& end, DarkEdge end_edge) {
    DarkInterval d = whole;
    d.start = start;
    d.start_edge = start_edge;
    d.end = end;
    d.end_edge = end_edge;
    d.duration_s = (end.tt() - start.tt()) * kSecondsPerDay;
    return d;
}

}  // namespace

bool write_dark_nights(Output& out, const CommandLine& line, const Place& place,
                       const ZoneRule* zone, long long dtstamp, const char* banner, char* message,
                       std::size_t size) {
    const Calendar calendar = line.format == Format::kClassic ? Calendar::kJulianGregorian
                                                              : Calendar::kProlepticGregorian;
    const WindowDays window = window_days(line, zone, calendar);
    const std::size_t nights = window.starts.empty() ? 0 : window.starts.size() - 1;
    DarkReport report{place, line.zone, {}};
    if (nights > 0) {
        std::vector<Instant> noons;
        noons.reserve(nights + 1);
        for (std::size_t d = 0; d <= nights; ++d) {
            noons.push_back(
                noon_instant(window.first_day + static_cast<long long>(d), zone, line.terrestrial));
        }
        const Result<DarkHours> found = dark_hours(noons.front(), noons.back(), place);
        if (!found) {
            (void)std::snprintf(message, size,
                                "--dark covers the years -1000 to 3000 (the precise theories), "
                                "less their first and last three days");
            return false;
        }
        const ListingOptions options = event_listing_options(line, zone, calendar);
        report.nights.resize(nights);
        for (std::size_t d = 0; d < nights; ++d) {
            report.nights[d].date =
                date_of_day_number(window.first_day + static_cast<long long>(d), calendar);
            report.nights[d].total_s = 0;
        }
        const auto add = [&](std::size_t d, const DarkInterval& i) {
            DarkNight& night = report.nights[d];
            night.intervals.push_back(
                DarkShown{i, shown_event(i.start, options), shown_event(i.end, options)});
            night.total_s += i.duration_s;
        };
        std::size_t d = 0;
        for (const DarkInterval& whole : found.value.intervals) {
            // An interval across a night's end (a noon) is cut there.
            DarkInterval rest = whole;
            for (;;) {
                while (d + 1 < nights && !(rest.start < noons[d + 1])) ++d;
                if (d + 1 >= nights || !(noons[d + 1] < rest.end)) {
                    add(d, rest);
                    break;
                }
                add(d, piece(rest, rest.start, rest.start_edge, noons[d + 1], DarkEdge::kWindow));
                rest = piece(rest, noons[d + 1], DarkEdge::kWindow, rest.end, rest.end_edge);
            }
        }
    }
    const FormatContext context = event_format_context(line, zone, dtstamp);
    switch (line.format) {
        case Format::kClassic:
            put(out, banner);
            write_dark_classic(out, report, context);
            break;
        case Format::kJson: write_dark_json(out, report, context); break;
        case Format::kIso: write_dark_iso(out, report, context); break;
        case Format::kIcs: write_dark_ics(out, report, context); break;
        case Format::kSvg: break;  // refused by check_sun_options
    }
    return true;
}

bool write_solar_terms(Output& out, const CommandLine& line, const ZoneRule* zone,
                       long long dtstamp, const char* banner, char* message, std::size_t size) {
    const Calendar calendar = line.format == Format::kClassic ? Calendar::kJulianGregorian
                                                              : Calendar::kProlepticGregorian;
    const long month_index = line.year * 12L + (line.month - 1);
    // The window's days, within the theories' years (the first hours of
    // January -1000 on a clock east of Greenwich lie before them).
    const Instant first = Instant::from_tt(kPreciseFirstJd).value;
    const Instant end = Instant::from_tt(kPreciseEndJd).value;
    const Instant from = std::max(
        first,
        day_start_instant(first_day_of_month(month_index, calendar), zone, line.terrestrial));
    const Instant to = std::max(
        from, std::min(end, day_start_instant(
                                first_day_of_month(month_index + line.month_count, calendar), zone,
                                line.terrestrial)));
    SolarTermReport report{line.seasons, {}};
    const ListingOptions options = event_listing_options(line, zone, calendar);
    if (line.seasons) {
        const Result<std::vector<Season>> found = seasons(from, to);
        if (!found) {
            (void)std::snprintf(message, size, "--seasons covers the years -1000 to 3000");
            return false;
        }
        for (const Season& s : found.value) {
            const int index = 6 * static_cast<int>(s.kind);
            const SolarTerm term{s.time, index, 15.0 * index, true};
            report.rows.push_back(SolarTermRow{term, shown_event(s.time, options)});
        }
    } else {
        const Result<std::vector<SolarTerm>> found = solar_terms(from, to);
        if (!found) {
            (void)std::snprintf(message, size, "--solar-terms covers the years -1000 to 3000");
            return false;
        }
        for (const SolarTerm& t : found.value) {
            report.rows.push_back(SolarTermRow{t, shown_event(t.time, options)});
        }
    }
    const FormatContext context = event_format_context(line, zone, dtstamp);
    switch (line.format) {
        case Format::kClassic:
            put(out, banner);
            write_solar_terms_classic(out, report, context);
            break;
        case Format::kJson: write_solar_terms_json(out, report, context); break;
        case Format::kIso: write_solar_terms_iso(out, report, context); break;
        case Format::kIcs: write_solar_terms_ics(out, report, context); break;
        case Format::kSvg: break;  // refused by check_sun_options
    }
    return true;
}

}  // namespace lunari
