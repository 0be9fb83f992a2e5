// SPDX-License-Identifier: MIT
#include "listing/phase_listing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calendar/calendar_of.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "support/listing_checks.hpp"
#include "support/reference_calendar.hpp"

namespace {

using lunari::calendar_of;
using lunari::list_phases;
using lunari::phase_instant;
using lunari::PhaseListing;

std::vector<checks::Line> lines_of(const PhaseListing& listing) {
    std::vector<checks::Line> lines;
    for (int i = 0; i < listing.count; ++i) {
        lines.push_back({listing.phases[i].when, static_cast<int>(listing.phases[i].kind)});
    }
    return lines;
}

std::string show(const std::vector<checks::Line>& lines) {
    std::string s;
    for (const checks::Line& l : lines) {
        const lunari::CivilTime& c = l.when;
        s += std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + std::to_string(c.year) +
             " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
             std::to_string(c.second) + " " + std::to_string(l.kind) + "\n";
    }
    return s;
}

// The listing by definition, independent of the walk's first guess: every
// phase by the classical series from two lunations before the first month,
// kept when its date lies in the requested months, until the first phase
// dated after them. The start counts mean synodic months (29.530588861
// days) from the new moon of 1 January 1900, 13:50 (day number 2415021,
// 0.58 of the day on as the reference calendar counts). Between 1900 and
// 2941 the listing as first designed (starting at its rounded mean-year
// estimate and comparing month numbers only) gave these lines, and the
// listing must give them too, line for line.
std::vector<checks::Line> listing_by_definition(int mm, int yyyy, int n) {
    const long long first = yyyy * 12LL + (mm - 1);
    const long long end = first + n;
    const double days = static_cast<double>(reference::civil_day_number(yyyy, mm, 1)) - 2415021.58;
    std::vector<checks::Line> lines;
    for (double k = std::floor(days / 29.530588861) - 2;; k += 0.25) {
        const lunari::CivilTime c = calendar_of(phase_instant(k));
        const long long index = c.year * 12LL + (c.month - 1);
        if (index >= end) break;
        const double f = k - std::trunc(k);
        if (index >= first) lines.push_back({c, static_cast<int>((f + 1) * 4) % 4});
    }
    return lines;
}

TEST(PhaseListing, SameAsTheListingByDefinitionFrom1900To2941) {
    int failures = 0;
    for (int year = 1900; year <= 2941 && failures < 5; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int count = 0; count <= 9; ++count) {
                const std::vector<checks::Line> want = listing_by_definition(month, year, count);
                const std::vector<checks::Line> got = lines_of(list_phases(month, year, count));
                if (show(got) != show(want)) {
                    ADD_FAILURE() << month << " " << year << " " << count << "\ngot:\n"
                                  << show(got) << "want:\n"
                                  << show(want);
                    ++failures;
                }
            }
        }
    }
}

// Where the estimate has drifted by a phase or more, the listing still
// holds exactly the requested months.
TEST(PhaseListing, MendedEdges) {
    // 3/2942: the third quarter of 3/01 comes first.
    const PhaseListing march_2942 = list_phases(3, 2942, 1);
    ASSERT_GE(march_2942.count, 2);
    EXPECT_EQ(march_2942.phases[0].kind, lunari::PhaseKind::kThirdQuarter);
    EXPECT_EQ(march_2942.phases[0].when.day, 1);
    EXPECT_EQ(march_2942.phases[1].kind, lunari::PhaseKind::kNewMoon);
    EXPECT_EQ(march_2942.phases[1].when.day, 8);
    // 1/9999: four phases, from the third quarter of 1/03.
    const PhaseListing january_9999 = list_phases(1, 9999, 1);
    ASSERT_EQ(january_9999.count, 4);
    EXPECT_EQ(january_9999.phases[0].kind, lunari::PhaseKind::kThirdQuarter);
    EXPECT_EQ(january_9999.phases[0].when.day, 3);
}

// The edge check itself. 12/2024 begins with a new moon six hours after
// midnight of 12/01; without it, the next line is 7.6 days into the month,
// closer to the edge than two phases can ever be apart, yet the listing is
// short of a phase. Dropping the first or the last line of every listing of
// 1583-9999 must be caught, wherever the dropped phase lay.
TEST(ListingChecks, CatchAMissingEdgePhase) {
    const std::vector<checks::Line> december_2024 = lines_of(list_phases(12, 2024, 1));
    ASSERT_EQ(checks::listing_fault(december_2024, 12, 2024, 1), "");
    ASSERT_EQ(december_2024.front().when.day, 1);
    EXPECT_NE(checks::listing_fault({december_2024.begin() + 1, december_2024.end()}, 12, 2024, 1),
              "");

    int failures = 0;
    for (int year = 1583; year <= 9999 && failures < 5; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int count : {1, 9}) {
                const std::vector<checks::Line> lines = lines_of(list_phases(month, year, count));
                ASSERT_GE(lines.size(), 2U);
                const std::vector<checks::Line> without_first(lines.begin() + 1, lines.end());
                const std::vector<checks::Line> without_last(lines.begin(), lines.end() - 1);
                if (checks::listing_fault(without_first, month, year, count).empty()) {
                    ADD_FAILURE() << month << " " << year << " " << count
                                  << ": the first phase dropped, not caught\n"
                                  << show(lines);
                    ++failures;
                }
                if (checks::listing_fault(without_last, month, year, count).empty()) {
                    ADD_FAILURE() << month << " " << year << " " << count
                                  << ": the last phase dropped, not caught\n"
                                  << show(lines);
                    ++failures;
                }
            }
        }
    }
}

// A line that is not the source's phase at that instant, or a phase
// dropped between two lines, is caught as well.
TEST(ListingChecks, CatchAWrongOrMissingInnerLine) {
    const std::vector<checks::Line> lines = lines_of(list_phases(1, 2000, 9));
    ASSERT_EQ(checks::listing_fault(lines, 1, 2000, 9), "");
    std::vector<checks::Line> moved = lines;
    moved.front().when.second = (moved.front().when.second + 1) % 60;
    EXPECT_NE(checks::listing_fault(moved, 1, 2000, 9), "");
    moved = lines;
    moved.back().when.minute = (moved.back().when.minute + 1) % 60;
    EXPECT_NE(checks::listing_fault(moved, 1, 2000, 9), "");
    std::vector<checks::Line> gap = lines;
    gap.erase(gap.begin() + 10, gap.begin() + 14);  // a whole lunation, in cyclic order
    EXPECT_NE(checks::listing_fault(gap, 1, 2000, 9), "");
}

struct SweepRange {
    int first_year;
    int last_year;
    int year_step;
};

void PrintTo(const SweepRange& r, std::ostream* os) {
    *os << r.first_year << ".." << r.last_year << " every " << r.year_step;
}

class PhaseListingSweep : public ::testing::TestWithParam<SweepRange> {};

// Every start month of the range, with counts 0, 1 and 9.
TEST_P(PhaseListingSweep, EveryListingIsSound) {
    const SweepRange range = GetParam();
    int failures = 0;
    for (int year = range.first_year; year <= range.last_year && failures < 5;
         year += range.year_step) {
        for (int month = 1; month <= 12; ++month) {
            for (int count : {0, 1, 9}) {
                const std::vector<checks::Line> lines = lines_of(list_phases(month, year, count));
                const std::string fault = checks::listing_fault(lines, month, year, count);
                if (!fault.empty()) {
                    ADD_FAILURE() << month << " " << year << " " << count << ": " << fault << "\n"
                                  << show(lines);
                    ++failures;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Years, PhaseListingSweep,
    ::testing::Values(SweepRange{1583, 2999, 1}, SweepRange{3000, 4999, 1},
                      SweepRange{5000, 6999, 1}, SweepRange{7000, 8499, 1},
                      SweepRange{8500, 9999, 1}, SweepRange{-4712, 1582, 7},
                      SweepRange{-999999, -4713, 997}, SweepRange{-999999, -999990, 1}),
    [](const ::testing::TestParamInfo<SweepRange>& param_info) {
        auto name = [](int y) { return y < 0 ? "minus" + std::to_string(-y) : std::to_string(y); };
        return name(param_info.param.first_year) + "_to_" + name(param_info.param.last_year);
    });

}  // namespace
