// SPDX-License-Identifier: MIT
// The phase listing: which phases fall in the requested months.
//
// list_phases walks the lunation numbers a quarter lunation at a time,
// starting on the last new moon before the first requested month, and keeps
// every phase whose calendar date lies in one of the requested months,
// counted from the first month across year ends (year and month compared
// together). It stops at the first phase dated at or after the month that
// follows the last requested month. The walk is a few dozen phases for
// every accepted start, however far from 1900.
//
// The same walk serves every mode. A ListingRule says where the instants
// come from (the classic series or the precise theory), in which time scale
// they are dated, in which zone, and in which calendar; the dates the
// window is judged by are the dates that will be printed.
#ifndef LUNARI_LISTING_PHASE_LISTING_HPP
#define LUNARI_LISTING_PHASE_LISTING_HPP

#include "calendar/calendar_of.hpp"
#include "calendar/civil_calendar.hpp"
#include "eclipse/syzygy_eclipse.hpp"
#include "lunari/vocabulary.hpp"  // Model, Scale, Calendar, ZoneRule, EclipseMarks, ShadowRule

namespace lunari {

inline constexpr int kMinMonth = 1;
inline constexpr int kMaxMonth = 12;
inline constexpr int kMinYear = -999999;  // the series stays sound well beyond
inline constexpr int kMaxYear = 9999;
inline constexpr int kMinMonthCount = 0;  // 0 lists nothing
inline constexpr int kMaxMonthCount = 9;
// Months a machine-readable listing may cover: a century.
inline constexpr int kMaxMachineMonthCount = 1200;

// Nine consecutive months span at most 275 days and consecutive phases are
// more than 5.5 days apart at every accepted year, so at most 50 phases.
inline constexpr int kMaxListedPhases = 56;

// Room enough for the phases of `month_count` months (five a month, and a
// few more), for sizing the buffer list_phases fills.
constexpr int listed_phase_capacity(int month_count) { return 5 * month_count + 8; }

struct ListingRule {
    Model model;
    Scale scale;
    const ZoneRule* zone;  // nullptr: the time scale's own clock; else called with whole
                           // seconds of the scale's clock (POSIX seconds in UTC)
    Calendar calendar;
    EclipseMarks eclipses = EclipseMarks::kNone;  // kMark and kOnly: years -1000..3000 only
    ShadowRule shadow_rule = ShadowRule::kDanjon;
};

// The classic listing: classical series in its own TT, no zone, Julian
// calendar before 15 October 1582.
inline constexpr ListingRule kClassicRule{Model::kClassic, Scale::kTerrestrial, nullptr,
                                          Calendar::kJulianGregorian};

// A phase's eclipse, with its greatest instant dated as the phase is.
struct EclipseMark {
    SyzygyEclipse eclipse;     // not found: no eclipse (or none looked for)
    CivilTime greatest_when;   // in the rule's zone and calendar
    double greatest_jd;        // in the rule's time scale, before any zone
    long greatest_utc_offset;  // seconds added to reach greatest_when
    char greatest_zone_abbreviation[kUtcOffsetAbbreviationSize];
};

struct ListedPhase {
    CivilTime when;  // the date and time printed: in the rule's zone and calendar
    PhaseKind kind;
    bool utc;         // jd is UTC (a kUtc rule, from 1972); else the rule's scale, or UT
    double k;         // lunation number
    double jd;        // Julian day of the instant in the rule's time scale, before any zone
    long utc_offset;  // seconds added to reach `when`; 0 without a zone
    char zone_abbreviation[kUtcOffsetAbbreviationSize];  // "" without a zone
    EclipseMark eclipse;
};

struct PhaseListing {
    int count;
    ListedPhase phases[kMaxListedPhases];
};

// One phase dated under a rule: the date and time printed, in the rule's
// zone and calendar; the Julian day in the rule's time scale; whether that
// is UTC; the zone's offset (0 and "" without a zone).
struct DatedPhase {
    CivilTime when;
    double jd;
    bool utc;
    UtcOffset offset;
    double tt;  // the instant, TT
};

// The phase of lunation number k (a multiple of 0.25) as the listing under
// `rule` dates it. Pure when the rule's offset function is. Precondition:
// the precise model only within its years.
DatedPhase date_phase(double k, const ListingRule& rule);

// The instant tt (TT Julian day) as the listing under `rule` dates it.
// Pure when the rule's offset function is.
DatedPhase date_instant(double tt, const ListingRule& rule);

// The first guess of the starting lunation: a whole lunation number near the
// middle of the month before `month`/`year`, from a mean-year estimate.
// It drifts against the calendar away from 1900 (by a lunation within
// about a thousand years, by centuries at the earliest accepted years).
// Pure. Preconditions: kMinMonth <= month <= kMaxMonth, kMinYear <= year <= kMaxYear.
double estimated_start_lunation(int month, int year);

// The phases of `month_count` months from `month`/`year` under `rule`,
// written to phases[0..n) in time order; returns n. Stops, without
// overflowing, at `capacity`.
// Pure when the rule's offset function is. Preconditions: month and year
// within the limits above, 0 <= month_count <= kMaxMachineMonthCount, the
// precise model only within its years, capacity >= listed_phase_capacity(month_count).
int list_phases(int month, int year, int month_count, const ListingRule& rule, ListedPhase* phases,
                int capacity);

// The phase of lunation number k (a multiple of 0.25) dated under `rule`
// exactly as list_phases dates it. Pure when the rule's offset function is.
// Precondition: as list_phases, for the year of that phase.
ListedPhase dated_phase(double k, const ListingRule& rule);

// The classic listing. Pure. Preconditions: month, year and month_count
// within the limits above (month_count at most kMaxMonthCount).
PhaseListing list_phases(int month, int year, int month_count);

}  // namespace lunari

#endif
