// SPDX-License-Identifier: MIT
#include "cli/crescent_command.hpp"

#include <algorithm>
#include <cstdio>

#include "cli/arguments.hpp"
#include "cli/rise_set_command.hpp"
#include "lunari/listing.hpp"
#include "output/crescent_format.hpp"

namespace lunari {

namespace {

// The criteria, as match_keyword reads them, in the order of CrescentCriterion.
const char* const kCriterionNames[] = {"odeh", "yallop"};
// Goes to match_keyword beside the array, so it must equal the number of names; a name added to
// one without the other leaves the two out of step.
constexpr int kCriterionCount = 2;

// The format must hold exactly one %s, which name fills; a message longer than line.error is cut
// by snprintf, not overrun. The result is false in every case, and the callers here discard it:
// the fault travels in line.action.
bool fail(CommandLine& line, const char* format, const char* name) {
    line.action = Action::kError;
    (void)std::snprintf(line.error, sizeof line.error, format, name);
    return false;
}

// The criterion the line names (odeh without --criterion). Precondition:
// check_crescent_options passed.
CrescentCriterion criterion_of(const CommandLine& line) {
    // nullptr means the option did not stand, which is not an error, so it is settled before
    // match_keyword sees the pointer.
    if (line.criterion == nullptr) return CrescentCriterion::kOdeh;
    // The match is an index into kCriterionNames: 1 is yallop, and every other result, a failed
    // match included, ends as odeh. That is why an unknown name must have been refused earlier.
    return match_keyword(line.criterion, kCriterionNames, kCriterionCount) == 1
               ? CrescentCriterion::kYallop
               : CrescentCriterion::kOdeh;
}

}  // namespace

// A fault is reported through line.action and line.error, and the first one found ends the check.
// When all is well the line is left untouched, so the caller tests whether action is still kList.
void check_crescent_options(CommandLine& line) {
    if (!line.crescent) {
        if (line.criterion != nullptr) {
            (void)fail(line, "%s needs --crescent: it chooses the criterion of its verdicts",
                       "--criterion");
        }
        return;
    }
    if (line.criterion != nullptr) {
        const int chosen = match_keyword(line.criterion, kCriterionNames, kCriterionCount);
        // A negative result is the kind of failure, which keyword_failure receives to word the
        // message in line.error. It does not go through fail, so the action is set by hand.
        if (chosen < 0) {
            keyword_failure(chosen, line.criterion, "criterion", kCriterionNames, kCriterionCount,
                            line.error, sizeof line.error);
            line.action = Action::kError;
            return;
        }
    }
    // The order of the rows decides which option is named when several stand: --now with --sun is
    // refused as --now. An option missing from the table is accepted silently, as --tt and --zone
    // are. For kNone orbit_option_name gives "", but that row is then not given and its name is
    // not printed.
    const struct {
        bool given;
        const char* name;
    } unused[] = {
        {line.classic, "--classic"},
        {line.eclipses == EclipseMarks::kMark, "--eclipses"},
        {line.eclipses == EclipseMarks::kOnly, "--eclipses-only"},
        {line.shadow_rule_given, "--shadow-rule"},
        {line.visible, "--visible"},
        {line.picture != PictureRequest::kNone, "--picture"},
        {line.now, "--now"},
        {line.at != nullptr, "--at"},
        {line.rise_set, "--rise-set"},
        {line.sun, "--sun"},
        {line.dark, "--dark"},
        {line.seasons, "--seasons"},
        {line.solar_terms, "--solar-terms"},
        {line.orbit != OrbitMode::kNone, orbit_option_name(line.orbit)},
        {line.supermoons != SupermoonRule::kNone, "--supermoons"},
        {line.moon_names, "--moon-names"},
        {line.calendar != nullptr, "--calendar"},
        {line.on != nullptr, "--on"},
        {line.feasts, "--feasts"},
        {line.format == Format::kIcs, "--format=ics"},
        {line.format == Format::kSvg, "--format=svg"},
    };
    for (const auto& option : unused) {
        if (!option.given) continue;
        (void)fail(line,
                   "%s has no effect with --crescent: it lists the evenings after each new moon "
                   "at the place, from the precise theories",
                   option.name);
        return;
    }
}

// The window is computed and searched before the first put, so a false return leaves the output
// untouched and the caller can still reject the line.
bool write_crescent(Output& out, const CommandLine& line, const Place& place, const ZoneRule* zone,
                    const char* banner, char* message, std::size_t size) {
    // The one calendar serves the window, the rows' dates and the shown instants, so the months
    // asked for and the dates printed agree.
    const Calendar calendar = line.format == Format::kClassic ? Calendar::kJulianGregorian
                                                              : Calendar::kProlepticGregorian;
    const WindowDays days = window_days(line, zone, calendar);
    const CrescentCriterion criterion = criterion_of(line);
    CrescentReport report{place, criterion, line.zone, {}};
    // The first and last starts bound the search. With fewer than two there is no span to search,
    // and the report is written without rows.
    if (days.starts.size() > 1) {
        // The evenings are dated in the zone, or by UTC's days (also with --tt).
        const Result<std::vector<CrescentEvening>> found =
            crescent_evenings(days.starts.front(), days.starts.back(), place, criterion, zone);
        if (!found) {
            (void)std::snprintf(message, size,
                                "--crescent covers the years -1000 to 3000 (the precise "
                                "theories), less their first and last five days");
            return false;
        }
        const ListingOptions options = event_listing_options(line, zone, calendar);
        report.rows.reserve(found.value.size());
        for (const CrescentEvening& e : found.value) {
            // The evening and its date are set here; the four empty members are the shown
            // instants, filled next with the line's zone and scale.
            CrescentRow row{e, date_of_day_number(e.day, calendar), {}, {}, {}, {}};
            row.new_moon = shown_event(e.conjunction, options);
            row.sunset = shown_event(e.sunset, options);
            row.moonset = shown_event(e.moonset, options);
            row.best_time = shown_event(e.best_time, options);
            report.rows.push_back(row);
        }
    }
    const FormatContext context = event_format_context(line, zone, 0);
    // The banner belongs to the classic text alone; in front of JSON it would break the document.
    switch (line.format) {
        case Format::kClassic:
            put(out, banner);
            write_crescent_classic(out, report, context);
            break;
        case Format::kJson: write_crescent_json(out, report, context); break;
        case Format::kIso: write_crescent_iso(out, report, context); break;
        case Format::kIcs:
        case Format::kSvg: break;  // refused by check_crescent_options
    }
    return true;
}

}  // namespace lunari
