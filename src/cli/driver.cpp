// SPDX-License-Identifier: MIT
#include "cli/driver.hpp"

#include <climits>
#include <cstring>
#include <memory>

#include "cli/arguments.hpp"
#include "cli/calendar_command.hpp"
#include "cli/command_line.hpp"
#include "cli/crescent_command.hpp"
#include "cli/moon_command.hpp"
#include "cli/orbit_command.hpp"
#include "cli/rise_set_command.hpp"
#include "cli/sun_command.hpp"
#include "cli/time_zone.hpp"
#include "lunari/lunari.hpp"
#include "lunari/svg.hpp"
#include "output/formats.hpp"
#include "output/output.hpp"

#ifndef LUNARI_VERSION
#error "LUNARI_VERSION must be defined by the build"
#endif

namespace lunari {

namespace {

const char kBanner[] = " Selenar\n";

const char kUsage[] =
    " Command line syntax:    lunari MM YYYY [N]\n"
    "    where:  MM is the first month to display (1=Jan, 12=Dec)\n"
    "            YYYY is the starting year\n"
    "            N is the number (1 to 9) of months to display (default 1)\n";

// With options: GNU's --help, and --version with the licence.
const char kHelp[] =
    "Usage: lunari [OPTION]... [MM YYYY [N]]\n"
    "List the moon's principal phases (new moon, first quarter, full moon, third\n"
    "quarter) in N calendar months from month MM of year YYYY; without MM and\n"
    "YYYY, in the current month.\n"
    "\n"
    "  -p, --precise        the true phase instants, from the lunar and solar\n"
    "                       theories, in Universal Time (years -1000 to 3000)\n"
    "      --classic        the classic series, converted to UT (iso, json and\n"
    "                       ics give the precise phases without it)\n"
    "      --tt             Terrestrial Time (TT) instead of UT\n"
    "  -z, --zone=ZONE      the civil time of a zone of the tz database under\n"
    "                       TZDIR or /usr/share/zoneinfo (Europe/Berlin, UTC), or\n"
    "                       'local': TZ (a zone, a POSIX rule such as JST-9, or a\n"
    "                       TZif file), else /etc/localtime\n"
    "  -f, --format=FORMAT  classic (the default), iso, json, ics or svg (a\n"
    "                       calendar of the months, a disc a day); a beginning\n"
    "                       that only one of them has will do (j, is)\n"
    "  -e, --eclipses       mark the new and full moons that eclipse\n"
    "                       (years -1000 to 3000)\n"
    "  -E, --eclipses-only  list only those, marked\n"
    "      --shadow-rule=RULE  Earth's shadow for lunar eclipses: danjon\n"
    "                       (the default) or chauvenet\n"
    "      --now            the Moon now: its phase, illuminated fraction, age,\n"
    "                       distance, libration and the principal phases either side\n"
    "      --at=INSTANT     the same at 2025-03-14T06:58Z, 2025-03-14T07:58+01:00,\n"
    "                       a date and time in --zone (else UTC), or @SECONDS\n"
    "      --picture[=ascii|svg]  with --now or --at: a picture of the disc\n"
    "      --rise-set       moonrise, transit and moonset for each day of the\n"
    "                       months at the place of --place or LUNARI_PLACE\n"
    "      --place[=LAT,LON[,HEIGHT]]  where: decimal degrees north and east\n"
    "                       (52.52,13.40 or 52.52N,13.40E), metres; without a\n"
    "                       value LUNARI_PLACE; with --now or --at, the Moon in\n"
    "                       the place's sky; with svg, the discs zenith up;\n"
    "                       with -e or -E, each eclipse as the place sees it\n"
    "      --visible        with --place: only the eclipses the place can see\n"
    "      --sun            sunrise, noon, sunset and the civil, nautical and\n"
    "                       astronomical twilights for each day of the months\n"
    "                       at the place of --place or LUNARI_PLACE\n"
    "      --dark           each night's dark hours at the place: the Sun below\n"
    "                       -18 degrees and the Moon below the horizon\n"
    "      --seasons        the equinoxes and solstices of the months\n"
    "      --solar-terms    the 24 solar terms of the months: the Sun's apparent\n"
    "                       longitude reaching each multiple of 15 degrees\n"
    "      --crescent       the evenings after each new moon of the months at\n"
    "                       the place of --place or LUNARI_PLACE until the\n"
    "                       crescent is seen, by Yallop's q and Odeh's V\n"
    "      --criterion=NAME  with --crescent, which decides the naked-eye\n"
    "                       verdict: odeh (the default) or yallop\n"
    "      --calendar=NAME  the months of a lunar calendar that begin in the\n"
    "                       months: chinese (1645 to 3000), hebrew,\n"
    "                       hijri (Umm al-Qura, 622 to 3000) or hijri-civil\n"
    "      --on=DATE        the date YYYY-MM-DD in --calendar's calendar, or in\n"
    "                       each\n"
    "      --feasts         Easter, Passover, Rosh Hashanah, Yom Kippur, Ramadan,\n"
    "                       the Eids and the Islamic New Year in the months\n"
    "      --apsides        each perigee and apogee in the months, with the\n"
    "                       Moon's distance from the Earth's centre\n"
    "      --nodes          each crossing of the ecliptic (ascending, descending)\n"
    "      --declination    each greatest northern and southern declination\n"
    "      --supermoons[=KM]  each new and full moon's distance at the true\n"
    "                       syzygy, marked supermoon (closeness to perigee at\n"
    "                       least 0.90) or micromoon (at most 0.10); with =KM\n"
    "                       a supermoon is any nearer than KM km\n"
    "      --moon-names     each full moon's traditional name (Wolf Moon ...,\n"
    "                       Harvest Moon), blue moons and black moons\n"
    "  -h, --help           display this help and exit\n"
    "      --version        output version information and exit\n"
    "\n"
    "MM is 1 to 12 or an English month name (jan, January), YYYY is -999999 to\n"
    "9999 (0 is the year before 1) and N is 0 to 1200 (1 when absent), the\n"
    "numbers in decimal digits with an optional sign and nothing else. Options\n"
    "may stand anywhere; '--' ends them, and a word that reads as a number (-44)\n"
    "is an operand.\n"
    "\n"
    "Without options, lunari MM YYYY [N] reads its numbers as it always has and\n"
    "lists 0 to 9 months; any other command line without options prints the\n"
    "usage text.\n";

const char kVersion[] = "lunari " LUNARI_VERSION
                        "\n"
                        "Copyright (C) 2026 The lunari developers.\n"
                        "License MIT: <https://opensource.org/license/mit>.\n"
                        "This is free software: you are free to change and redistribute it.\n"
                        "There is NO WARRANTY, to the extent permitted by law.\n";

const char kTryHelp[] = "Try 'lunari --help' for more information.\n";

// The status, or kExitWriteError and a message when `out` could not be
// written.
int finish_with(Output& out, std::FILE* err, int status) {
    if (finish(out)) return status;
    if (out.error != 0) {
        (void)std::fprintf(err, "lunari: write error: %s\n", std::strerror(out.error));
    } else {
        (void)std::fprintf(err, "lunari: write error\n");
    }
    (void)std::fflush(err);
    return kExitWriteError;
}

int reject(std::FILE* err, const char* message) {
    (void)std::fprintf(err, "lunari: %s\n%s", message, kTryHelp);
    (void)std::fflush(err);
    return kExitUsage;
}

// SOURCE_DATE_EPOCH: decimal digits only, at most the end of year 9999.
bool read_epoch(const char* text, long long* seconds) {
    constexpr long long kLastSecond = 253402300799LL;  // 9999-12-31T23:59:59Z
    if (text == nullptr || *text == '\0') return false;
    long long value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + (*p - '0');
        if (value > kLastSecond) return false;
    }
    *seconds = value;
    return true;
}

// --visible: the eclipses the place cannot see are dropped, their lines
// with -E, their marks with -e. The number of lines left.
int keep_visible(ListingPhase* phases, int count, EclipseMarks marks) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        ListingPhase& p = phases[i];
        const bool unseen = p.eclipsed && p.eclipse.local && !p.eclipse.local->visible;
        if (unseen) {
            if (marks == EclipseMarks::kOnly) continue;
            p.eclipsed = false;
            p.eclipse = Eclipse{};
        }
        if (kept != i) phases[kept] = p;
        ++kept;
    }
    return kept;
}

// The phases of the line's months through the library's month listing,
// written in the line's format.
int list(Output& out, std::FILE* err, const CommandLine& line, const ListingRequest& request,
         const FormatContext& context) {
    // Left uninitialised: month_listing writes every line it reports.
    const int capacity = month_listing_capacity(line.month_count);
    const std::unique_ptr<ListingPhase[]> phases(
        new ListingPhase[static_cast<std::size_t>(capacity)]);
    const Result<int> count =
        month_listing(line.month, line.year, line.month_count, request, phases.get(), capacity);
    if (!count) return reject(err, status_message(count.status));  // judged before: not reached
    const int listed =
        line.visible ? keep_visible(phases.get(), count.value, line.eclipses) : count.value;
    switch (line.format) {
        case Format::kClassic:
            put(out, kBanner);
            write_classic(out, phases.get(), listed, context);
            break;
        case Format::kIso: write_iso(out, phases.get(), listed, context); break;
        case Format::kJson: write_json(out, phases.get(), listed, context); break;
        case Format::kIcs: write_ics(out, phases.get(), listed, context); break;
        case Format::kSvg: break;  // drawn by draw_calendar
    }
    return finish_with(out, err, kExitSuccess);
}

// The line's months as an SVG calendar: the command's zone (its name as
// the clock's, but for 'local'), its eclipse marks and shadow rule, and its
// place (nullptr without --place: north up).
int draw_calendar(Output& out, std::FILE* err, const CommandLine& line, const ZoneRule* zone,
                  const Place* place) {
    CalendarSvgOptions options;
    options.zone = zone;
    options.place = place;
    options.zone_label =
        line.zone != nullptr && std::strcmp(line.zone, "local") != 0 ? line.zone : nullptr;
    options.eclipses = line.eclipses != EclipseMarks::kNone;
    options.shadow_rule = line.shadow_rule;
    const Result<std::string> svg = calendar_svg(line.month, line.year, line.month_count, options);
    if (!svg) return reject(err, status_message(svg.status));  // judged before: not reached
    put(out, svg.value.c_str());
    return finish_with(out, err, kExitSuccess);
}

// lunari 1.0's command line, judged: the listing or the usage text.
int run_classic(Output& out, std::FILE* err, const CommandLine& line) {
    put(out, kBanner);
    if (line.action != Action::kList) {
        put(out, kUsage);
        return finish_with(out, err, kExitUsage);
    }
    // At most nine months: the listing fits the short array, and nothing
    // is allocated.
    ListingPhase phases[kMaxShortListing];
    ListingRequest request;
    request.options =
        ListingOptions{Model::kClassic, Scale::kTerrestrial, nullptr, Calendar::kJulianGregorian};
    const Result<int> count =
        month_listing(line.month, line.year, line.month_count, request, phases, kMaxShortListing);
    const FormatContext context{Scale::kTerrestrial, true, false, false, 0, LUNARI_VERSION};
    write_classic(out, phases, count.value, context);
    return finish_with(out, err, kExitSuccess);
}

// Opens --zone's zone; a message naming the zone (TZ's value for 'local')
// when it cannot be.
bool open_zone(const char* zone, const Environment& environment, char* message, std::size_t size) {
    const ZoneStatus status = open_time_zone(zone, environment.tz, environment.tzdir);
    if (status == ZoneStatus::kOk) return true;
    const bool from_tz = std::strcmp(zone, "local") == 0 && environment.tz != nullptr;
    char quoted[kQuotedSize];
    quote_argument(from_tz ? environment.tz : zone, quoted, sizeof quoted);
    (void)std::snprintf(
        message, size, "%s '%s'%s",
        status == ZoneStatus::kBadName ? "invalid time zone name" : "unknown time zone", quoted,
        from_tz ? " (from TZ)" : "");
    return false;
}

// The month and year of the instant `now` in the zone's civil time (UTC
// without one), in the Gregorian calendar.
void month_of(long long now, const ZoneRule* zone, int* month, int* year) {
    const long long local =
        now + (zone != nullptr ? zone->offset_at(now, zone->context).seconds : 0);
    const CivilTime date = date_of_day_number(posix_day(local).day, Calendar::kProlepticGregorian);
    *month = date.month;
    *year = date.year;
}

// An event mode's window, read for the precise theories' years (without
// operands the current month in the zone), and its iCalendar DTSTAMP (now,
// or SOURCE_DATE_EPOCH with --format=ics). The fault's message, or
// nullptr.
const char* read_event_window(CommandLine& line, const Environment& environment,
                              const ZoneRule* zone, long long* stamp) {
    int current_month = 1, current_year = 1970;
    if (line.operand_count == 0) month_of(environment.now, zone, &current_month, &current_year);
    line.precise = true;  // the precise theories' years
    read_operands(line, current_month, current_year);
    if (line.action != Action::kList) return line.error;
    *stamp = environment.now;
    if (line.format == Format::kIcs && environment.source_date_epoch != nullptr &&
        !read_epoch(environment.source_date_epoch, stamp)) {
        return "SOURCE_DATE_EPOCH is not a count of seconds since 1970";
    }
    return nullptr;
}

}  // namespace

int run_lunari(int argc, const char* const argv[], std::FILE* out_stream, std::FILE* err,
               const Environment& environment) {
    Output out{out_stream, true};
    CommandLine line = read_command_line(argc, argv);
    if (!line.has_options) return run_classic(out, err, line);

    if (line.action == Action::kHelp || line.action == Action::kVersion) {
        put(out, line.action == Action::kHelp ? kHelp : kVersion);
        return finish_with(out, err, kExitSuccess);
    }
    if (line.action != Action::kList) return reject(err, line.error);
    // The crescent and a Sun mode refuse the other modes first, so that none
    // of them runs beside them.
    check_crescent_options(line);
    if (line.action != Action::kList) return reject(err, line.error);
    check_sun_options(line);
    if (line.action != Action::kList) return reject(err, line.error);

    if (asks_for_calendars(line)) {
        if (!check_calendar_options(line)) return reject(err, line.error);
        int current_month = 1, current_year = 1970;
        if (line.operand_count == 0) {
            month_of(environment.now, nullptr, &current_month, &current_year);
        }
        if (line.on == nullptr) read_operands(line, current_month, current_year);
        if (line.action != Action::kList) return reject(err, line.error);
        long long stamp = environment.now;
        if (line.format == Format::kIcs && environment.source_date_epoch != nullptr &&
            !read_epoch(environment.source_date_epoch, &stamp)) {
            return reject(err, "SOURCE_DATE_EPOCH is not a count of seconds since 1970");
        }
        char message[kCommandLineErrorSize];
        if (!write_calendars(out, line, stamp, kBanner, message, sizeof message)) {
            return reject(err, message);
        }
        return finish_with(out, err, kExitSuccess);
    }

    // The zone is an option's value too: judged before the operands.
    ZoneRule zone_rule{};
    if (line.zone != nullptr) {
        char message[kCommandLineErrorSize];
        if (!open_zone(line.zone, environment, message, sizeof message)) {
            return reject(err, message);
        }
        zone_rule = time_zone_rule();
    }
    const ZoneRule* zone = line.zone != nullptr ? &zone_rule : nullptr;

    if (line.orbit != OrbitMode::kNone) {
        check_orbit_options(line);
        if (line.action != Action::kList) return reject(err, line.error);
        long long stamp = 0;
        if (const char* fault = read_event_window(line, environment, zone, &stamp)) {
            return reject(err, fault);
        }
        write_orbit(out, line, zone, stamp, kBanner);
        return finish_with(out, err, kExitSuccess);
    }

    // The place is an option's value too; then the options of a place
    // together.
    Place place{};
    bool has_place = false;
    {
        char message[kCommandLineErrorSize] = "";
        if (!read_line_place(line, environment.lunari_place, &place, &has_place, message,
                             sizeof message) &&
            message[0] != '\0') {
            return reject(err, message);
        }
    }
    check_place_options(line);
    if (line.action != Action::kList) return reject(err, line.error);

    if (line.crescent) {
        long long stamp = 0;
        if (const char* fault = read_event_window(line, environment, zone, &stamp)) {
            return reject(err, fault);
        }
        char message[kCommandLineErrorSize];
        if (!write_crescent(out, line, place, zone, kBanner, message, sizeof message)) {
            return reject(err, message);
        }
        return finish_with(out, err, kExitSuccess);
    }

    if (sun_mode_name(line) != nullptr) {
        long long stamp = 0;
        if (const char* fault = read_event_window(line, environment, zone, &stamp)) {
            return reject(err, fault);
        }
        char message[kCommandLineErrorSize];
        const bool written =
            line.sun
                ? write_sun_days(out, line, place, zone, stamp, kBanner, message, sizeof message)
            : line.dark
                ? write_dark_nights(out, line, place, zone, stamp, kBanner, message, sizeof message)
                : write_solar_terms(out, line, zone, stamp, kBanner, message, sizeof message);
        if (!written) return reject(err, message);
        return finish_with(out, err, kExitSuccess);
    }

    if (line.rise_set) {
        long long stamp = 0;
        if (const char* fault = read_event_window(line, environment, zone, &stamp)) {
            return reject(err, fault);
        }
        char message[kCommandLineErrorSize];
        if (!write_rise_set(out, line, place, zone, stamp, kBanner, message, sizeof message)) {
            return reject(err, message);
        }
        return finish_with(out, err, kExitSuccess);
    }

    if (asks_for_the_moon(line)) {
        line = check_moon_command(line, line.operand_count, line.operands);
        if (line.action != Action::kList) return reject(err, line.error);
        char message[kCommandLineErrorSize];
        if (!write_the_moon(out, line, zone, has_place ? &place : nullptr, environment, kBanner,
                            message, sizeof message)) {
            return reject(err, message);
        }
        return finish_with(out, err, kExitSuccess);
    }

    int current_month = 1, current_year = 1970;
    if (line.operand_count == 0) month_of(environment.now, zone, &current_month, &current_year);
    read_operands(line, current_month, current_year);
    if (line.action != Action::kList) return reject(err, line.error);

    long long dtstamp = environment.now;
    if (line.format == Format::kIcs && environment.source_date_epoch != nullptr &&
        !read_epoch(environment.source_date_epoch, &dtstamp)) {
        return reject(err, "SOURCE_DATE_EPOCH is not a count of seconds since 1970");
    }

    if (line.format == Format::kSvg) {
        return draw_calendar(out, err, line, zone, has_place ? &place : nullptr);
    }

    ListingRequest request{listing_options_of(line, zone), line.eclipses, line.shadow_rule};
    request.supermoons = line.supermoons;
    request.supermoon_km = line.supermoon_km;
    request.moon_names = line.moon_names;
    request.southern = line.moon_names && has_place && place.latitude_deg < 0.0;
    if (has_place) request.place = place;
    const ListingChoice choice = listing_choice(listing_flags_of(line));
    FormatContext context{choice.scale,    choice.unconverted,
                          zone != nullptr, choice.model == Model::kPrecise,
                          dtstamp,         LUNARI_VERSION};
    context.listing = &request.options;
    if (request.place) context.place = &*request.place;
    return list(out, err, line, request, context);
}

}  // namespace lunari
