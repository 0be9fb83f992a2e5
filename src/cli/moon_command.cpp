// SPDX-License-Identifier: MIT
#include "cli/moon_command.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cli/instant_argument.hpp"
#include "cli/rise_set_command.hpp"
#include "lunari/listing.hpp"
#include "lunari/lunari.hpp"
#include "lunari/posix_time.hpp"
#include "lunari/svg.hpp"
#include "numerics_guard.hpp"
#include "output/formats.hpp"
#include "output/moon_picture.hpp"
#include "output/moon_report.hpp"

namespace lunari {

namespace {

constexpr double kFirstUtcJd = 2441317.5;  // 1972-01-01T00:00Z: UTC from here, UT before
// Room for the quoted argument: a message stays within kCommandLineErrorSize.
constexpr int kQuotedSize = 128;

CommandLine& fail(CommandLine& line, const char* message) {
    line.action = Action::kError;
    (void)std::snprintf(line.error, sizeof line.error, "%s", message);
    return line;
}

// "what 'ARGUMENT'why[reason]", the argument quoted as messages show it.
CommandLine& fail_on(CommandLine& line, const char* what, const char* argument, const char* why,
                     const char* reason = "") {
    line.action = Action::kError;
    char quoted[kQuotedSize];
    quote_argument(argument, quoted, sizeof quoted);
    (void)std::snprintf(line.error, sizeof line.error, "%s '%s'%s%s", what, quoted, why, reason);
    return line;
}

bool year_in_range(int year) {
    return year >= kPreciseListingFirstYear && year <= kPreciseListingLastYear;
}

// The instant as shown: `seconds` counts the shown scale's seconds since
// 1970 (UTC, or TT with --tt), the printed second truncated; `jd` is its
// Julian day in that scale.
struct ShownClock {
    double seconds;
    double jd;
    bool utc;          // UTC, from 1972
    bool leap_second;  // inside an inserted leap second: `seconds` counts the second before
};

// The message for second 60 where the scale has no leap second.
bool refuse_leap_second(const char* at, const char* scale, char* message, std::size_t size) {
    char quoted[kQuotedSize];
    quote_argument(at, quoted, sizeof quoted);
    (void)std::snprintf(message, size,
                        "invalid instant '%s' for --at: second 60 names a leap second, and %s",
                        quoted, scale);
    return false;
}

MonthPhase shown_instant(const ShownClock& shown_clock, const ZoneRule* zone, Calendar calendar) {
    const long long whole = static_cast<long long>(std::floor(shown_clock.seconds));
    const PosixDay posix = posix_day(whole);
    const long long day = posix.day;
    const long long clock = posix.second;
    MonthPhase shown{};
    shown.when = date_of_day_number(day, calendar);
    shown.when.hour = static_cast<int>(clock / 3600);
    shown.when.minute = static_cast<int>(clock / 60 % 60);
    shown.when.second = static_cast<int>(clock % 60);
    shown.jd = shown_clock.jd;
    shown.utc = shown_clock.utc;
    if (zone != nullptr) {
        const UtcOffset offset = zone->offset_at(whole, zone->context);
        shown.when = shifted_civil_time(shown.when, day, offset.seconds, calendar);
        shown.utc_offset = offset.seconds;
        std::memcpy(shown.zone_abbreviation, offset.abbreviation, sizeof shown.zone_abbreviation);
    }
    // A zone moves the clock by whole minutes since 1972: the leap second
    // is second 60 in it too.
    if (shown_clock.leap_second) shown.when.second = 60;
    return shown;
}

}  // namespace

bool asks_for_the_moon(const CommandLine& line) {
    return line.now || line.at != nullptr || line.picture != PictureRequest::kNone;
}

bool read_picture_request(const char* value, PictureRequest* picture) {
    if (value == nullptr) {
        *picture = PictureRequest::kLocale;
        return true;
    }
    if (std::strcmp(value, "ascii") == 0) {
        *picture = PictureRequest::kAscii;
        return true;
    }
    if (std::strcmp(value, "svg") == 0) {
        *picture = PictureRequest::kSvg;
        return true;
    }
    return false;
}

CommandLine check_moon_command(CommandLine line, int operand_count, const char* const operands[]) {
    if (!line.now && line.at == nullptr) {
        return fail(line, "--picture draws the Moon of --now or --at");
    }
    if (line.now && line.at != nullptr) return fail(line, "--now and --at cannot be combined");
    // The options of a listing of months, which the Moon at an instant
    // would silently ignore: it is always the precise Moon, without marks.
    const char* const instant_option = line.now ? "--now" : "--at";
    const struct {
        bool given;
        const char* name;
    } listing_only[] = {
        {line.precise, "--precise"},
        {line.classic, "--classic"},
        {line.eclipses == EclipseMarks::kMark, "--eclipses"},
        {line.eclipses == EclipseMarks::kOnly, "--eclipses-only"},
        {line.shadow_rule_given, "--shadow-rule"},
        {line.visible, "--visible"},
        {line.supermoons != SupermoonRule::kNone, "--supermoons"},
        {line.moon_names, "--moon-names"},
        {line.orbit != OrbitMode::kNone, orbit_option_name(line.orbit)},
    };
    for (const auto& option : listing_only) {
        if (!option.given) continue;
        line.action = Action::kError;
        (void)std::snprintf(line.error, sizeof line.error,
                            "%s needs a listing of months (MM YYYY), not %s: the Moon at an "
                            "instant is always the precise one, without eclipse marks",
                            option.name, instant_option);
        return line;
    }
    if (operand_count > 0) {
        return fail_on(line, "extra operand", operands[0], ": --now and --at take no operands");
    }
    if (line.format == Format::kSvg) {
        return fail(line,
                    "--format=svg draws a calendar of months: --picture=svg draws the Moon at an "
                    "instant");
    }
    if (line.format == Format::kIso || line.format == Format::kIcs) {
        return fail(line,
                    line.format == Format::kIso
                        ? "--format=iso cannot show the Moon at an instant: use classic or json"
                        : "--format=ics cannot show the Moon at an instant: use classic or json");
    }
    if (line.picture != PictureRequest::kNone && line.format != Format::kClassic) {
        return fail(line, "--picture draws only in the classic format");
    }
    if (line.zone != nullptr && line.terrestrial) {
        return fail(line, "--zone and --tt cannot be combined: TT is not a civil time");
    }
    if (line.picture == PictureRequest::kSvg && line.terrestrial) {
        return fail(line,
                    "--picture=svg cannot be combined with --tt: it shows UTC or a zone's time");
    }
    if (line.at != nullptr) {
        const InstantText instant = read_instant_text(line.at);
        if (instant.problem != InstantProblem::kNone) {
            return fail_on(line, "invalid instant", line.at,
                           " for --at: ", instant_problem_text(instant.problem));
        }
        if (!year_in_range(instant.year)) {
            return fail_on(line, "--at", line.at, " lies outside the years -1000 to 3000");
        }
    }
    return line;
}

namespace {

// The instant of the command line: `posix` its seconds since 1970 of UTC
// (POSIX seconds), or of TT for a clock reading under --tt.
struct ReadInstant {
    long long posix;
    bool read_as_tt;
    bool leap_second;  // --at names an inserted leap second (`posix` the one before)
};

// The instant --at names, or the system clock's with --now. False with a
// message for a leap second the scale has not, or a clock outside the years.
bool read_the_instant(const CommandLine& line, const ZoneRule* zone, const Environment& environment,
                      ReadInstant* read, char* message, std::size_t message_size) {
    *read = ReadInstant{environment.now, false, false};
    if (line.at == nullptr) {
        if (year_in_range(gregorian_year_of_seconds(environment.now))) return true;
        (void)std::snprintf(message, message_size,
                            "the system clock's year %d lies outside the years -1000 to 3000",
                            gregorian_year_of_seconds(environment.now));
        return false;
    }
    const InstantText instant = read_instant_text(line.at);
    long long whole = instant.seconds;
    if (instant.form == InstantForm::kClock && zone != nullptr) {
        whole = utc_of_clock(instant.seconds, *zone);
    }
    read->read_as_tt = instant.form == InstantForm::kClock && line.terrestrial;
    if (instant.leap_second) {
        // The UTC label decides, whatever offset or zone the clock was
        // read in: second 60 must be a leap second of UTC.
        if (read->read_as_tt)
            return refuse_leap_second(line.at, "TT has none", message, message_size);
        if (!Instant::from_utc_seconds(whole, true)) {
            return refuse_leap_second(line.at, "UTC has none there", message, message_size);
        }
        read->leap_second = true;
    }
    read->posix = whole;
    return true;
}

// The instant as shown: the clock read, or its TT with --tt.
ShownClock shown_clock_of(const ReadInstant& read, const Moon& m, bool terrestrial) {
    const double day_seconds = kSecondsPerDay;
    const double seconds = static_cast<double>(read.posix);
    const double jd = kUnixEpochJd + seconds / day_seconds;
    ShownClock shown{seconds, jd, !read.read_as_tt && jd >= kFirstUtcJd, read.leap_second};
    if (!terrestrial || read.read_as_tt) return shown;
    if (shown.utc)
        return ShownClock{(m.at.tt() - kUnixEpochJd) * day_seconds, m.at.tt(), false, false};
    // UT on the clock plus Delta T, found in one step from UT (exact to far
    // below a microsecond, Delta T changing by less than 1e-7 s a second):
    // the clock of TT.
    const double first = Instant::from_tt(jd).value.delta_t();
    const double tt_seconds = seconds + Instant::from_tt(jd + first / day_seconds).value.delta_t();
    return ShownClock{tt_seconds, kUnixEpochJd + tt_seconds / day_seconds, false, false};
}

// The Moon in the place's sky and the events of the instant's day (in the
// zone, UTC or TT, as shown) into `sky_report`. False with a message when
// the day cannot be searched.
bool find_the_sky(const MoonReport& report, const Place& place, const ZoneRule* zone,
                  bool terrestrial, const ListingOptions& options, MoonSkyReport* sky_report,
                  char* message, std::size_t message_size) {
    const CivilTime& w = report.instant.when;
    const long long day = day_number_of_date(w.year, w.month, w.day, options.calendar);
    const Result<MoonSky> sky =
        moon_sky(report.moon.at, place, day_start_instant(day, zone, terrestrial),
                 day_start_instant(day + 1, zone, terrestrial));
    if (!sky) {
        (void)std::snprintf(message, message_size, "the instant's day: %s",
                            status_message(sky.status));
        return false;
    }
    sky_report->sky = sky.value;
    const Result<SunSky> sun_sky = sun(report.moon.at, place);
    if (!sun_sky) {
        (void)std::snprintf(message, message_size, "the Sun at the instant: %s",
                            status_message(sun_sky.status));
        return false;
    }
    sky_report->sun = sun_sky.value;
    const auto show = [&](const std::vector<MoonEvent>& events, std::vector<MonthPhase>& into) {
        std::transform(events.begin(), events.end(), std::back_inserter(into),
                       [&](const MoonEvent& e) { return shown_event(e.time, options); });
    };
    show(sky_report->sky.rise, sky_report->rise);
    show(sky_report->sky.transit, sky_report->transit);
    show(sky_report->sky.set, sky_report->set);
    return true;
}

// The Moon as one SVG document, zenith up with a place. False with a
// message when the picture cannot be drawn.
bool write_moon_svg(Output& out, const CommandLine& line, const Moon& m, const ZoneRule* zone,
                    const Place* place, char* message, std::size_t message_size) {
    MoonSvgOptions svg_options;
    svg_options.zone = zone;
    svg_options.zone_label =
        line.zone != nullptr && std::strcmp(line.zone, "local") != 0 ? line.zone : nullptr;
    svg_options.place = place;
    const Result<std::string> svg = moon_svg(m.at, svg_options);
    if (!svg) {
        (void)std::snprintf(message, message_size, "the picture: %s", status_message(svg.status));
        return false;
    }
    put(out, svg.value.c_str());
    return true;
}

}  // namespace

bool write_the_moon(Output& out, const CommandLine& line, const ZoneRule* zone, const Place* place,
                    const Environment& environment, const char* banner, char* message,
                    std::size_t message_size) {
    ReadInstant read{};
    if (!read_the_instant(line, zone, environment, &read, message, message_size)) return false;
    // A leap second begins one second of TT after the 23:59:59 before it.
    const Result<Instant> at =
        read.read_as_tt
            ? Instant::from_tt(kUnixEpochJd + static_cast<double>(read.posix) / kSecondsPerDay)
            : Instant::from_utc_seconds(read.posix, read.leap_second);
    const Result<Moon> moon = at ? moon_at(at.value) : Result<Moon>{at.status, {}};
    if (!moon) {
        (void)std::snprintf(message, message_size, "the instant: %s", status_message(moon.status));
        return false;
    }
    const Moon& m = moon.value;

    ListingOptions options;
    options.model = Model::kPrecise;
    options.scale = line.terrestrial ? Scale::kTerrestrial : Scale::kUtc;
    options.zone = zone;
    options.calendar = line.format == Format::kClassic ? Calendar::kJulianGregorian
                                                       : Calendar::kProlepticGregorian;
    MoonReport report{};
    report.moon = m;
    report.instant =
        shown_instant(shown_clock_of(read, m, line.terrestrial), zone, options.calendar);
    report.previous = listed_phase(m.previous, options).value;
    report.next = listed_phase(m.next, options).value;
    const Result<std::optional<MoonInShadow>> shadow = moon_in_shadow(m.at);
    if (shadow) report.shadow = shadow.value;
    const FormatContext context{options.scale, false, zone != nullptr, true, 0, ""};

    MoonSkyReport sky_report{};
    if (place != nullptr) {
        if (!find_the_sky(report, *place, zone, line.terrestrial, options, &sky_report, message,
                          message_size)) {
            return false;
        }
        report.sky = &sky_report;
    }

    if (line.format == Format::kJson) {
        write_moon_json(out, report, context);
        return true;
    }
    if (line.picture == PictureRequest::kSvg) {
        return write_moon_svg(out, line, m, zone, place, message, message_size);
    }
    put(out, banner);
    write_moon_classic(out, report, context);
    if (line.picture != PictureRequest::kNone) {
        const bool unicode =
            line.picture == PictureRequest::kLocale &&
            locale_is_utf8(environment.lc_all, environment.lc_ctype, environment.lang);
        put(out, "\n");
        // Zenith up with a place, as the place sees it; else north up.
        const double limb =
            place != nullptr ? sky_report.sky.bright_limb_zenith_deg : m.bright_limb_deg;
        // The umbra in the same frame: its angle from the zenith with a place.
        PictureShadow umbra{};
        if (report.shadow) {
            const MoonInShadow& e = *report.shadow;
            const double turn = place != nullptr ? sky_report.sky.parallactic_angle_deg : 0.0;
            umbra =
                PictureShadow{e.axis_position_angle_deg - turn, e.axis_distance, e.umbra_radius};
        }
        write_moon_picture(out,
                           moon_picture(m.phase_angle_deg, limb, report.shadow ? &umbra : nullptr),
                           unicode ? PictureCharacters::kUnicode : PictureCharacters::kAscii);
    }
    return true;
}

}  // namespace lunari
