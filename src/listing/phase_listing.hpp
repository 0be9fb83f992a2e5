// The phase listing: which phases fall in the requested months.
//
// list_phases walks the lunation numbers a quarter lunation at a time,
// starting on the last new moon before the first requested month, and keeps
// every phase whose calendar date lies in one of the requested months,
// counted from the first month across year ends (year and month compared
// together). It stops at the first phase dated at or after the month that
// follows the last requested month. The walk is a few dozen phases for
// every accepted start, however far from 1900.
#ifndef LUNARI_LISTING_PHASE_LISTING_HPP
#define LUNARI_LISTING_PHASE_LISTING_HPP

#include "calendar/calendar_of.hpp"

namespace lunari {

inline constexpr int kMinMonth = 1;
inline constexpr int kMaxMonth = 12;
inline constexpr int kMinYear = -999999;  // the series stays sound well beyond
inline constexpr int kMaxYear = 9999;
inline constexpr int kMinMonthCount = 0;  // 0 lists nothing
inline constexpr int kMaxMonthCount = 9;

// Nine consecutive months span at most 275 days and consecutive phases are
// more than 5.5 days apart at every accepted year, so at most 50 phases.
inline constexpr int kMaxListedPhases = 56;

enum PhaseKind { kNewMoon = 0, kFirstQuarter = 1, kFullMoon = 2, kThirdQuarter = 3 };

// Names by PhaseKind.
extern const char* const kPhaseNames[4];

struct ListedPhase {
    CalendarInstant when;
    int kind;  // PhaseKind
};

struct PhaseListing {
    int count;
    ListedPhase phases[kMaxListedPhases];
};

// The first guess of the starting lunation: a whole lunation number near the
// middle of the month before `month`/`year`, from a mean-year estimate.
// It drifts against the calendar away from 1900 (by a lunation within
// about a thousand years, by centuries at the earliest accepted years).
// Pure. Preconditions: kMinMonth <= month <= kMaxMonth, kMinYear <= year <= kMaxYear.
double estimated_start_lunation(int month, int year);

// The phase kind of a lunation number that is a multiple of 0.25.
int phase_kind_of(double k);

// Pure. Preconditions: month, year and month_count within the limits above.
PhaseListing list_phases(int month, int year, int month_count);

}  // namespace lunari

#endif
