// SPDX-License-Identifier: MIT
#include "cli/orbit_command.hpp"

#include <algorithm>
#include <cstdio>

#include "cli/rise_set_command.hpp"
#include "lunari/listing.hpp"
#include "lunari/orbit.hpp"
#include "output/orbit_format.hpp"

namespace lunari {

namespace {

// What each mode lists, for its messages and its calendar's name.
const char* mode_purpose(OrbitMode mode) {
    // Each returned clause is spliced into the message of check_orbit_options after "has no effect
    // with ...:", so it must read on in lower case and carry no full stop.
    switch (mode) {
        case OrbitMode::kApsides: return "it lists the Moon's perigees and apogees";
        case OrbitMode::kNodes: return "it lists the Moon's crossings of the ecliptic";
        case OrbitMode::kDeclination:
            return "it lists the Moon's greatest northern and southern declinations";
        case OrbitMode::kNone: break;
    }
    // Reached for kNone, whose case only breaks out of the switch; the empty string keeps the
    // result printable with %s.
    return "";
}

// The events of [from, to) as the report's lines, dated under `options`.
OrbitReport report_of(OrbitMode mode, const Instant& from, const Instant& to,
                      const ListingOptions& options) {
    // The kind starts as kNone, meaning the lines carry no figure; a mode whose events have a
    // distance or a declination sets it below. For OrbitMode::kNone the report is returned as it
    // stands here, without name or lines.
    OrbitReport report{"", OrbitFigure::kNone, {}};
    // Every mode builds its lines through this lambda, so all events are dated by shown_event
    // under the same options as the window's limits.
    const auto line = [&options](const char* event, const char* title, const Instant& t,
                                 double figure) {
        return OrbitLine{event, title, shown_event(t, options), figure};
    };
    switch (mode) {
        case OrbitMode::kApsides: {
            report.calendar_name = "Perigee and apogee";
            report.kind = OrbitFigure::kDistance;
            // The three searches are read through .value without a test, so they rely on
            // write_orbit having cut the interval to the theories' years and put its start no
            // later than its end.
            for (const Apsis& a : apsides(from, to).value) {
                const bool perigee = a.kind == Apsis::Kind::kPerigee;
                report.lines.push_back(line(apsis_name(a.kind), perigee ? "Perigee" : "Apogee",
                                            a.time, a.distance_km));
            }
            break;
        }
        case OrbitMode::kNodes: {
            report.calendar_name = "The Moon's nodes";
            // The report's kind stays kNone here: a crossing has no figure, and the 0.0 given to
            // each line only fills the field.
            for (const NodeCrossing& n : nodes(from, to).value) {
                const bool ascending = n.kind == NodeCrossing::Kind::kAscending;
                report.lines.push_back(line(node_name(n.kind),
                                            ascending ? "Ascending node" : "Descending node",
                                            n.time, 0.0));
            }
            break;
        }
        case OrbitMode::kDeclination: {
            report.calendar_name = "The Moon's extremes of declination";
            // The kind tells the writers how to read the figure: degrees of declination here,
            // kilometres for the apsides. It must change together with the value passed to line()
            // in the loop.
            report.kind = OrbitFigure::kDeclination;
            for (const DeclinationExtreme& d : declination_extremes(from, to).value) {
                const bool north = d.kind == DeclinationExtreme::Kind::kNorthern;
                report.lines.push_back(line(declination_extreme_name(d.kind),
                                            north ? "Northern extreme" : "Southern extreme", d.time,
                                            d.declination_deg));
            }
            break;
        }
        case OrbitMode::kNone: break;
    }
    return report;
}

}  // namespace

// Leaves the line untouched when nothing conflicts. Otherwise it sets kError with one message and
// returns at once, so only the first conflict found is reported.
void check_orbit_options(CommandLine& line) {
    const char* name = orbit_option_name(line.orbit);
    // Tested before the table, because line.orbit holds a single mode and a message naming it
    // would hide that a second one was given.
    if (line.orbit_modes > 1) {
        line.action = Action::kError;
        (void)std::snprintf(line.error, sizeof line.error,
                            "--apsides, --nodes and --declination cannot be combined: "
                            "give one at a time");
        return;
    }
    // The order of the rows decides which option is named when several are given: --classic
    // together with --now reports --classic. An option that has no effect on the orbit modes needs
    // a row here, or it is silently accepted.
    const struct {
        bool given;
        const char* name;
    } unused[] = {
        {line.classic, "--classic"},
        {line.now, "--now"},
        {line.at != nullptr, "--at"},
        {line.picture != PictureRequest::kNone, "--picture"},
        {line.eclipses == EclipseMarks::kMark, "--eclipses"},
        {line.eclipses == EclipseMarks::kOnly, "--eclipses-only"},
        {line.shadow_rule_given, "--shadow-rule"},
        {line.rise_set, "--rise-set"},
        {line.place_given, "--place"},
        {line.visible, "--visible"},
        {line.format == Format::kSvg, "--format=svg"},
        {line.supermoons != SupermoonRule::kNone, "--supermoons"},
        {line.moon_names, "--moon-names"},
    };
    for (const auto& option : unused) {
        if (!option.given) continue;
        line.action = Action::kError;
        (void)std::snprintf(line.error, sizeof line.error,
                            "%s has no effect with %s: %s, seen from the Earth's centre, from "
                            "the precise theories",
                            option.name, name, mode_purpose(line.orbit));
        return;
    }
}

// Expects a line that check_orbit_options has passed, with its operands read. It turns the month
// window into an interval of instants, gathers the events with report_of and hands the report to
// the writer of the chosen format.
void write_orbit(Output& out, const CommandLine& line, const ZoneRule* zone, long long dtstamp,
                 const char* banner) {
    // The classic format reckons in the Julian and Gregorian calendars, the others in the
    // proleptic Gregorian. The same options.calendar sets the window's limits and the events'
    // dates, so an event cannot be dated outside the months that were asked for.
    const ListingOptions options =
        event_listing_options(line, zone,
                              line.format == Format::kClassic ? Calendar::kJulianGregorian
                                                              : Calendar::kProlepticGregorian);
    // Months are counted in one sequence so that a window may run over a year's end. March 2024
    // gives 2024 * 12 + 2 = 24290; with 11 months the window ends before 24301, which is February
    // 2025.
    const long month_index = line.year * 12L + (line.month - 1);
    // The window's days, within the theories' years (the first hours of
    // January -1000 in UT lie before them).
    const Instant first = Instant::from_tt(kPreciseFirstJd).value;
    const Instant end = Instant::from_tt(kPreciseEndJd).value;
    const Instant from =
        std::max(first, day_start_instant(first_day_of_month(month_index, options.calendar), zone,
                                          line.terrestrial));
    // The end is the start of the month after the window, so the last month is covered whole
    // without knowing its length.
    const Instant to = std::min(
        end, day_start_instant(first_day_of_month(month_index + line.month_count, options.calendar),
                               zone, line.terrestrial));
    // A window lying wholly beyond either limit comes out of the cuts with its end before its
    // start; the max turns that into an empty interval at `from`.
    const OrbitReport report = report_of(line.orbit, from, std::max(from, to), options);
    const FormatContext context = event_format_context(line, zone, dtstamp);
    switch (line.format) {
        case Format::kClassic:
            // Only the classic form takes the banner; the other formats hold nothing but what
            // their writer puts out.
            put(out, banner);
            write_orbit_classic(out, report, context);
            break;
        case Format::kJson: write_orbit_json(out, report, context); break;
        case Format::kIso: write_orbit_iso(out, report, context); break;
        case Format::kIcs: write_orbit_ics(out, report, context); break;
        case Format::kSvg: break;  // refused by check_orbit_options
    }
}

}  // namespace lunari
