// SPDX-License-Identifier: MIT
#include "cli/rise_set_command.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/moon_command.hpp"
#include "cli/place_argument.hpp"
#include "lunari/listing.hpp"
#include "lunari/posix_time.hpp"
#include "output/rise_set_format.hpp"

namespace lunari {

namespace {

bool fail(CommandLine& line, const char* message) {
    line.action = Action::kError;
    (void)std::snprintf(line.error, sizeof line.error, "%s", message);
    return false;
}

}  // namespace

Instant day_start_instant(long long day, const ZoneRule* zone, bool terrestrial) {
    if (terrestrial) return Instant::from_tt(static_cast<double>(day) - 0.5).value;
    if (zone == nullptr) return Instant::from_utc(static_cast<double>(day) - 0.5).value;
    return Instant::from_utc(
               julian_day_of_posix_seconds(utc_of_clock(posix_seconds_of(day), *zone)))
        .value;
}

long long first_day_of_month(long month_index, Calendar calendar) {
    const long y = month_index >= 0 ? month_index / 12 : -((-month_index + 11) / 12);
    return day_number_of_date(static_cast<int>(y), static_cast<int>(month_index - y * 12) + 1, 1,
                              calendar);
}

MonthPhase shown_event(const Instant& t, const ListingOptions& options) {
    return listed_instant(t, options).value;
}

bool read_line_place(const CommandLine& line, const char* lunari_place, Place* place,
                     bool* has_place, char* message, std::size_t size) {
    *has_place = false;
    const bool from_option = line.place_given && line.place != nullptr;
    const bool from_environment =
        (line.place_given && line.place == nullptr) ||
        ((line.rise_set || line.sun || line.dark || line.crescent) && !line.place_given);
    if (!from_option && !from_environment) return false;
    const char* text = from_option ? line.place : lunari_place;
    if (text == nullptr || *text == '\0') {
        (void)std::snprintf(
            message, size, "%s",
            line.place_given ? "--place without a value reads LUNARI_PLACE, which is not set"
            : line.sun       ? "--sun needs a place: --place=LAT,LON[,HEIGHT] or "
                               "LUNARI_PLACE"
            : line.dark      ? "--dark needs a place: --place=LAT,LON[,HEIGHT] or LUNARI_PLACE"
            : line.crescent  ? "--crescent needs a place: --place=LAT,LON[,HEIGHT] or LUNARI_PLACE"
                             : "--rise-set needs a place: --place=LAT,LON[,HEIGHT] or "
                               "LUNARI_PLACE");
        return false;
    }
    const PlaceProblem problem = read_place_text(text, place);
    if (problem != PlaceProblem::kNone) {
        char quoted[kQuotedSize];
        quote_argument(text, quoted, sizeof quoted);
        (void)std::snprintf(message, size, "invalid place '%s' %s: %s", quoted,
                            from_option ? "for --place" : "in LUNARI_PLACE",
                            place_problem_text(problem));
        return false;
    }
    *has_place = true;
    return true;
}

void check_place_options(CommandLine& line) {
    const bool instant = line.now || line.at != nullptr;
    const bool marks_eclipses = line.eclipses != EclipseMarks::kNone;
    if (line.moon_names && line.place_given && line.place == nullptr && !line.rise_set) {
        (void)fail(line,
                   "--moon-names takes the hemisphere from --place=LAT,LON alone: it reads no "
                   "LUNARI_PLACE");
        return;
    }
    if (line.place_given && !line.rise_set && !line.sun && !line.dark && !line.crescent &&
        !instant && line.format != Format::kSvg && !marks_eclipses && !line.moon_names) {
        (void)fail(
            line,
            "--place needs --rise-set, --sun, --dark, --crescent, --now, --at, --format=svg, "
            "--eclipses, --eclipses-only or --moon-names: the phases are the same "
            "everywhere");
        return;
    }
    if (line.visible && !line.place_given) {
        (void)fail(line, "--visible needs --place: it keeps the eclipses the place can see");
        return;
    }
    if (line.visible && line.format == Format::kSvg) {
        (void)fail(line,
                   "--visible has no effect on --format=svg: the calendar marks every eclipse");
        return;
    }
    if (!line.rise_set) return;
    const struct {
        bool given;
        const char* name;
    } unused[] = {
        {line.now, "--now"},
        {line.at != nullptr, "--at"},
        {line.classic, "--classic"},
        {line.picture != PictureRequest::kNone, "--picture"},
        {line.eclipses == EclipseMarks::kMark, "--eclipses"},
        {line.eclipses == EclipseMarks::kOnly, "--eclipses-only"},
        {line.shadow_rule_given, "--shadow-rule"},
        {line.format == Format::kSvg, "--format=svg"},
        {line.visible, "--visible"},
        {line.supermoons != SupermoonRule::kNone, "--supermoons"},
        {line.moon_names, "--moon-names"},
    };
    for (const auto& option : unused) {
        if (!option.given) continue;
        line.action = Action::kError;
        (void)std::snprintf(line.error, sizeof line.error,
                            "%s has no effect with --rise-set: its days are the precise "
                            "theories' moonrise, transit and moonset at the place",
                            option.name);
        return;
    }
}

ListingOptions event_listing_options(const CommandLine& line, const ZoneRule* zone,
                                     Calendar calendar) {
    ListingOptions options;
    options.model = Model::kPrecise;
    options.scale = line.terrestrial ? Scale::kTerrestrial : Scale::kUtc;
    options.zone = zone;
    options.calendar = calendar;
    return options;
}

FormatContext event_format_context(const CommandLine& line, const ZoneRule* zone,
                                   long long dtstamp) {
    return FormatContext{line.terrestrial ? Scale::kTerrestrial : Scale::kUtc,
                         false,
                         zone != nullptr,
                         true,
                         dtstamp,
                         LUNARI_VERSION};
}

WindowDays window_days(const CommandLine& line, const ZoneRule* zone, Calendar calendar) {
    const long month_index = line.year * 12L + (line.month - 1);
    WindowDays out{first_day_of_month(month_index, calendar), {}};
    const long long end_day = first_day_of_month(month_index + line.month_count, calendar);
    if (end_day > out.first_day) {
        out.starts.reserve(static_cast<std::size_t>(end_day - out.first_day + 1));
        for (long long d = out.first_day; d <= end_day; ++d) {
            out.starts.push_back(day_start_instant(d, zone, line.terrestrial));
        }
    }
    return out;
}

bool write_rise_set(Output& out, const CommandLine& line, const Place& place, const ZoneRule* zone,
                    long long dtstamp, const char* banner, char* message, std::size_t size) {
    const Calendar calendar = line.format == Format::kClassic ? Calendar::kJulianGregorian
                                                              : Calendar::kProlepticGregorian;
    const WindowDays window = window_days(line, zone, calendar);
    const long long first_day = window.first_day;
    const std::vector<Instant>& starts = window.starts;

    RiseSetReport report{place, line.zone, {}};
    if (!starts.empty()) {
        const Result<MoonEvents> found = moon_events(starts.front(), starts.back(), place);
        if (!found) {
            (void)std::snprintf(message, size,
                                "--rise-set covers the years -1000 to 3000 (the precise "
                                "theories), less their first and last three days");
            return false;
        }
        const ListingOptions options = event_listing_options(line, zone, calendar);
        bool up = found.value.up_at_start;
        std::size_t next = 0;
        const std::vector<MoonEvent>& events = found.value.events;
        report.days.reserve(starts.size() - 1);
        for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
            RiseSetDay day{date_of_day_number(first_day + static_cast<long long>(k), calendar),
                           {},
                           MoonSky::Always::kNeither};
            const bool up_at_start = up;
            bool crossed = false;
            while (next < events.size() && events[next].time < starts[k + 1]) {
                const MoonEvent& e = events[next++];
                if (e.kind != MoonEvent::Kind::kTransit) {
                    crossed = true;
                    up = e.kind == MoonEvent::Kind::kRise;
                }
                day.events.push_back(RiseSetEvent{e, shown_event(e.time, options)});
            }
            if (!crossed) day.always = up_at_start ? MoonSky::Always::kUp : MoonSky::Always::kDown;
            report.days.push_back(std::move(day));
        }
    }
    const FormatContext context = event_format_context(line, zone, dtstamp);
    switch (line.format) {
        case Format::kClassic:
            put(out, banner);
            write_rise_set_classic(out, report, context);
            break;
        case Format::kJson: write_rise_set_json(out, report, context); break;
        case Format::kIso: write_rise_set_iso(out, report, context); break;
        case Format::kIcs: write_rise_set_ics(out, report, context); break;
        case Format::kSvg: break;  // refused by check_place_options
    }
    return true;
}

}  // namespace lunari
