// SPDX-License-Identifier: MIT
#include "listing/phase_listing.hpp"

#include <cmath>
#include <cstring>

#include "astronomical_constants.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "events/precise_phase.hpp"
#include "lunari/posix_time.hpp"
#include "numerics_guard.hpp"
#include "time/delta_t.hpp"
#include "time/utc.hpp"

namespace lunari {

namespace {

// Day of the year (0 = start of the year) of the middle of each month: the
// value of a common year, and how much of the leap day has passed by then.
struct MidMonthDay {
    double common_year;
    double leap_share;
};
constexpr MidMonthDay kMidMonthDays[12] = {
    {15.5, 0},  {45, 0.5},  {74.5, 1}, {105, 1},   {135.5, 1}, {166, 1},
    {196.5, 1}, {227.5, 1}, {258, 1},  {288.5, 1}, {319, 1},   {349.5, 1},
};

// Months counted from January of year 0, so that months compare across
// year ends.
long month_index(const CivilTime& when) { return when.year * 12L + (when.month - 1); }

long month_index_of_lunation(double k, const ListingRule& rule) {
    return month_index(date_phase(k, rule).when);
}

// How far the classic series may lie from the precise instant, days: at
// most 0.9 hour measured over the years of the precise model; six hours
// taken. A phase whose series instant is farther than this outside the
// window lies outside it under either model.
constexpr double kSeriesMarginDays = 0.25;

// Mean lunations per calendar month: 30.436875 days (the mean Gregorian
// month) over kMeanSynodicMonthDays, to the seven decimals the walk has
// always taken (it only sizes the coarse steps below).
constexpr double kLunationsPerMonth = 1.0306898;
static_assert(kLunationsPerMonth - 30.436875 / kMeanSynodicMonthDays < 1e-7 &&
                  30.436875 / kMeanSynodicMonthDays - kLunationsPerMonth < 1e-7,
              "the ratio of the mean month and the mean lunation");

// Bounds on the searches below. The coarse step brings the new moon within
// a month or two of its target from any first guess of an accepted year; the
// bounds only make termination evident.
constexpr int kMaxCoarseSteps = 16;
constexpr int kMaxFineSteps = 16;
// Phases looked at by the walk: the month before plus the months listed
// plus the first phase after, at most five phases a month, with room to spare.
constexpr int max_walk_steps(int month_count) { return 4 * 16 + 5 * (month_count + 2); }

// The instant in the rule's time scale.
CivilInstant scaled_instant(double tt, Scale scale) {
    switch (scale) {
        case Scale::kUniversal: return CivilInstant{ut_of_tt(tt), false, 0};
        case Scale::kUtc: return utc_of_tt(tt);
        case Scale::kTerrestrial: break;
    }
    return CivilInstant{tt, false, 0};
}

}  // namespace

DatedPhase date_instant(double tt, const ListingRule& rule) {
    const CivilInstant scaled = scaled_instant(tt, rule.scale);
    const double jd = scaled.jd;
    DatedPhase dated{rule.calendar == Calendar::kProlepticGregorian ? gregorian_calendar_of(jd)
                                                                    : calendar_of(jd),
                     jd, scaled.utc, UtcOffset{0, ""}, tt};
    if (rule.zone != nullptr) {
        // Whole seconds of the scale's clock, as printed (POSIX seconds in
        // UTC): the zone moves the printed clock by whole seconds, so a
        // zone never changes the seconds digit.
        const CivilTime& w = dated.when;
        const long long day = day_number_of(jd);
        const long long clock_seconds =
            posix_seconds_of(day, w.hour * 3600LL + w.minute * 60LL + w.second);
        dated.offset = rule.zone->offset_at(clock_seconds, rule.zone->context);
        dated.when = shifted_instant(w, day, dated.offset.seconds, rule.calendar);
    }
    // Inside an inserted leap second the clock reads 23:59:60 (jd, and so
    // the clock above, lie in the second before it; a zone moves the clock
    // by whole minutes since 1972, never its seconds).
    if (scaled.leap_second_end != 0) dated.when.second = 60;
    return dated;
}

DatedPhase date_phase(double k, const ListingRule& rule) {
    return date_instant(rule.model == Model::kPrecise ? precise_phase_instant(k) : phase_instant(k),
                        rule);
}

namespace {

// The kind of the phase of lunation number k.
PhaseKind listed_kind_of(double k) { return static_cast<PhaseKind>(phase_kind_of(k)); }

// The eclipse of the phase of lunation number k, looked for at new and
// full moons when the rule asks for eclipses; `dated` is the phase as the
// rule dates it (its instant is the true syzygy under the precise model).
EclipseMark eclipse_mark(double k, PhaseKind kind, const DatedPhase& dated,
                         const ListingRule& rule) {
    EclipseMark mark{};
    mark.eclipse.found = false;
    if (rule.eclipses == EclipseMarks::kNone ||
        (kind != PhaseKind::kNewMoon && kind != PhaseKind::kFullMoon)) {
        return mark;
    }
    mark.eclipse = syzygy_eclipse(k, rule.shadow_rule,
                                  rule.model == Model::kPrecise ? dated.tt : std::nan(""));
    if (!mark.eclipse.found) return mark;
    const DatedPhase greatest = date_instant(mark.eclipse.greatest_tt, rule);
    mark.greatest_when = greatest.when;
    mark.greatest_jd = greatest.jd;
    mark.greatest_utc_offset = greatest.offset.seconds;
    std::memcpy(mark.greatest_zone_abbreviation, greatest.offset.abbreviation,
                sizeof mark.greatest_zone_abbreviation);
    return mark;
}

}  // namespace

double estimated_start_lunation(int month, int year) {
    const int month_before = (month + 10) % 12 + 1;
    const double year_before = month_before == 12 ? year - 1.0 : static_cast<double>(year);
    // The leap flag is that of the requested year, also for a December
    // that belongs to the year before.
    const int leap = (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 1 : 0;
    const MidMonthDay& mid = kMidMonthDays[month_before - 1];
    const double D = mid.common_year + mid.leap_share * leap;
    const double k0 = ((year_before - 1900) + D / 365.2421875) * 12.3685;
    // Nearest whole lunation, halves going up (a new moon).
    const double fraction = k0 - std::floor(k0);
    return fraction >= 0.5 ? std::ceil(k0) : std::floor(k0);
}

int list_phases(int month, int year, int month_count, const ListingRule& rule, ListedPhase* phases,
                int capacity) {
    int count = 0;
    const long first = year * 12L + (month - 1);
    const long end = first + month_count;  // first month not listed

    // Correct the first guess until its new moon falls just before the
    // first requested month: coarse steps by whole months' worth of
    // lunations, then single lunations. The search dates the phases by the
    // classic series, which is cheap and within a day of the precise
    // instants: the walk then starts at most a lunation early, never late.
    const ListingRule search{Model::kClassic, rule.scale,          rule.zone,
                             rule.calendar,   EclipseMarks::kNone, rule.shadow_rule};
    double k = estimated_start_lunation(month, year);  // whole: a new moon
    for (int step = 0; step < kMaxCoarseSteps; ++step) {
        const long off = (first - 1) - month_index_of_lunation(k, search);
        if (off >= -1 && off <= 1) break;
        k += std::nearbyint(static_cast<double>(off) * kLunationsPerMonth);
    }
    for (int step = 0; step < kMaxFineSteps && month_index_of_lunation(k, search) >= first;
         ++step) {
        k -= 1;
    }
    for (int step = 0; step < kMaxFineSteps && month_index_of_lunation(k + 1, search) < first;
         ++step) {
        k += 1;
    }

    // Quarter steps from that new moon; start + 0.25 * step is exact.
    const double start = k;
    const int steps = max_walk_steps(month_count);
    const bool precise = rule.model == Model::kPrecise;
    bool before_window = precise;
    long last_index = first - 1;  // of the last phase dated
    for (int step = 0; step < steps; ++step) {
        k = start + 0.25 * step;
        // Listing only eclipses: the quarters and the syzygies far from a
        // node cannot be listed, so they are not dated. The walk still ends
        // at the first syzygy that may eclipse past the window, or at its
        // bound of steps.
        if (rule.eclipses == EclipseMarks::kOnly) {
            const PhaseKind kind = listed_kind_of(k);
            if ((kind != PhaseKind::kNewMoon && kind != PhaseKind::kFullMoon) || !may_eclipse(k))
                continue;
        }
        // Under the precise model the series instant tells first whether
        // the phase can fall in the window at all: the phases before it and
        // the first one past it (judged so once the walk is in the last
        // month) are never computed precisely.
        double series_tt = 0.0;
        if (precise) {
            series_tt = phase_instant(k);
            if (before_window &&
                month_index(date_instant(series_tt + kSeriesMarginDays, search).when) < first) {
                continue;
            }
            before_window = false;
            if ((last_index >= end - 1 || rule.eclipses == EclipseMarks::kOnly) &&
                month_index(date_instant(series_tt - kSeriesMarginDays, search).when) >= end) {
                break;
            }
        }
        const DatedPhase dated = precise
                                     ? date_instant(precise_phase_instant_from(k, series_tt), rule)
                                     : date_phase(k, rule);
        const long index = month_index(dated.when);
        last_index = index;
        if (index >= end) break;
        if (index >= first && count < capacity) {
            const PhaseKind kind = listed_kind_of(k);
            const EclipseMark mark = eclipse_mark(k, kind, dated, rule);
            if (rule.eclipses == EclipseMarks::kOnly && !mark.eclipse.found) {
                continue;
            }
            ListedPhase& listed = phases[count++];
            listed.when = dated.when;
            listed.kind = kind;
            listed.k = k;
            listed.jd = dated.jd;
            listed.utc = dated.utc;
            listed.utc_offset = dated.offset.seconds;
            std::memcpy(listed.zone_abbreviation, dated.offset.abbreviation,
                        sizeof listed.zone_abbreviation);
            listed.eclipse = mark;
        }
    }
    return count;
}

ListedPhase dated_phase(double k, const ListingRule& rule) {
    const DatedPhase dated = date_phase(k, rule);
    ListedPhase listed{};
    listed.when = dated.when;
    listed.kind = listed_kind_of(k);
    listed.k = k;
    listed.jd = dated.jd;
    listed.utc = dated.utc;
    listed.utc_offset = dated.offset.seconds;
    std::memcpy(listed.zone_abbreviation, dated.offset.abbreviation,
                sizeof listed.zone_abbreviation);
    return listed;
}

PhaseListing list_phases(int month, int year, int month_count) {
    PhaseListing listing;  // the walk writes every field of the phases it lists
    listing.count =
        list_phases(month, year, month_count, kClassicRule, listing.phases, kMaxListedPhases);
    return listing;
}

}  // namespace lunari
