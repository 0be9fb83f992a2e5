// SPDX-License-Identifier: MIT
// The one walk under the other rules: precise instants in UT or TT, zones
// and the proleptic Gregorian calendar. Whatever the rule, the listing must
// hold exactly the phases the rule dates inside the window: the phase
// before the first line and the phase after the last are dated outside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/precise_phase.hpp"
#include "listing/phase_listing.hpp"
#include "support/listing_checks.hpp"

namespace {

using lunari::Calendar;
using lunari::ListedPhase;
using lunari::ListingRule;
using lunari::Model;
using lunari::Scale;

long month_index(const lunari::CivilTime& c) { return c.year * 12L + (c.month - 1); }

// A fixed offset as a zone: far east or far west moves phases across the
// month edges.
lunari::UtcOffset fixed_offset(long long /*ut_seconds*/, const void* context) {
    return lunari::UtcOffset{*static_cast<const long*>(context), "FIX"};
}

// Lists the window, then the window widened by a month either side: the
// wide listing must hold the window's phases with their neighbours dated
// outside the window.
std::string edge_fault(int month, int year, int count, const ListingRule& rule) {
    const int capacity = lunari::listed_phase_capacity(count + 2);
    std::vector<ListedPhase> inside(static_cast<size_t>(capacity));
    const int n = lunari::list_phases(month, year, count, rule, inside.data(), capacity);
    if (n == 0) return count == 0 ? "" : "nothing listed";
    const long first = year * 12L + (month - 1);
    for (int i = 0; i < n; ++i) {
        const long index = month_index(inside[static_cast<size_t>(i)].when);
        if (index < first || index >= first + count) return "a line outside the months";
        if (i > 0 &&
            inside[static_cast<size_t>(i)].k != inside[static_cast<size_t>(i - 1)].k + 0.25)
            return "a phase skipped inside the window";
    }
    // The three months around the window, listed as one: the phases just
    // outside must be there, next to the window's first and last.
    const int before_month = month == 1 ? 12 : month - 1;
    const int before_year = month == 1 ? year - 1 : year;
    std::vector<ListedPhase> wide(static_cast<size_t>(capacity));
    const int m =
        lunari::list_phases(before_month, before_year, count + 2, rule, wide.data(), capacity);
    int at = -1;
    for (int i = 0; i < m; ++i) {
        if (wide[static_cast<size_t>(i)].k == inside[0].k) at = i;
    }
    if (at < 1) return "the first phase has no predecessor in the month before";
    if (month_index(wide[static_cast<size_t>(at - 1)].when) >= first) {
        return "the phase before the first line is inside the window";
    }
    if (at + n >= m) return "the last phase has no successor in the month after";
    if (month_index(wide[static_cast<size_t>(at + n)].when) < first + count) {
        return "the phase after the last line is inside the window";
    }
    // The shared check, which dates the neighbours itself.
    std::vector<checks::Line> lines;
    for (int i = 0; i < n; ++i) {
        lines.push_back({inside[static_cast<size_t>(i)].when,
                         static_cast<int>(inside[static_cast<size_t>(i)].kind)});
    }
    return checks::listing_fault(lines, month, year, count, rule);
}

struct RuleCase {
    const char* name;
    ListingRule rule;
};

TEST(PreciseListing, EdgesHoldUnderEveryRule) {
    static const long east = 14 * 3600;
    static const long west = -(11 * 3600 + 30 * 60);
    static const lunari::ZoneRule far_east{fixed_offset, &east};
    static const lunari::ZoneRule far_west{fixed_offset, &west};
    const RuleCase kRules[] = {
        {"precise UT", {Model::kPrecise, Scale::kUniversal, nullptr, Calendar::kJulianGregorian}},
        {"precise TT",
         {Model::kPrecise, Scale::kTerrestrial, nullptr, Calendar::kProlepticGregorian}},
        {"precise UT +14h",
         {Model::kPrecise, Scale::kUniversal, &far_east, Calendar::kJulianGregorian}},
        {"classic -11:30",
         {Model::kClassic, Scale::kTerrestrial, &far_west, Calendar::kProlepticGregorian}},
        {"precise UTC +14h",
         {Model::kPrecise, Scale::kUtc, &far_east, Calendar::kProlepticGregorian}},
        {"classic UTC -11:30",
         {Model::kClassic, Scale::kUtc, &far_west, Calendar::kJulianGregorian}},
    };
    int failures = 0;
    for (const RuleCase& r : kRules) {
        // Every 13th month of the precise years, so every calendar month
        // comes round; counts 1, 3 and 9.
        const int first_year = lunari::kPreciseFirstYear + 1;
        const int last_year = lunari::kPreciseLastYear - 1;
        for (long index = first_year * 12L; index < last_year * 12L && failures < 5; index += 13) {
            const long year_index = index >= 0 ? index / 12 : -((-index + 11) / 12);
            const int year = static_cast<int>(year_index);
            const int month = static_cast<int>(index - year_index * 12) + 1;
            for (const int count : {1, 3, 9}) {
                if (year * 12L + month - 1 + count > (last_year + 1) * 12L) continue;
                const std::string fault = edge_fault(month, year, count, r.rule);
                if (!fault.empty()) {
                    ADD_FAILURE() << r.name << " " << month << "/" << year << " N=" << count << ": "
                                  << fault;
                    ++failures;
                }
            }
        }
    }
}

}  // namespace
