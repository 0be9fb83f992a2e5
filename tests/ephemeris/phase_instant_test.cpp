// SPDX-License-Identifier: MIT
#include "ephemeris/classic/phase_instant.hpp"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/calendar_of.hpp"
#include "support/data_file.hpp"

namespace {

using lunari::calendar_of;
using lunari::phase_instant;

TEST(PhaseInstant, ReferenceValues) {
    const std::vector<std::string> lines =
        support::data_lines(LUNARI_TEST_DATA "/phase_instants.txt");
    ASSERT_FALSE(lines.empty()) << "cannot read phase_instants.txt";
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        double k;
        std::string jd, tolerance;
        int mo, d, y, h, mi, s;
        fields >> k >> jd >> tolerance >> mo >> d >> y >> h >> mi >> s;
        ASSERT_TRUE(fields) << "malformed line: " << line;
        const double got = phase_instant(k);
        if (jd != "-") {
            EXPECT_NEAR(got, std::stod(jd), std::stod(tolerance)) << "k = " << k;
        }
        const lunari::CivilTime c = calendar_of(got);
        EXPECT_EQ((std::array<int, 6>{c.month, c.day, c.year, c.hour, c.minute, c.second}),
                  (std::array<int, 6>{mo, d, y, h, mi, s}))
            << "k = " << k;
    }
}

// The quarters carry opposite adjustments of 0.0028 days; negative
// lunation numbers name their phase by the fraction with the sign of k,
// so -0.25 must be adjusted as a third quarter and -0.75 as a first
// quarter. Measured against the mean spacing of the surrounding new and
// full moons, a wrong choice moves a quarter by 0.0056 days.
struct QuarterExcess {
    double first_quarter;  // base + 0.25 against the mean of base and base + 0.5
    double third_quarter;  // base + 0.75 against the mean of base + 0.5 and base + 1
};

// Mean over the whole lunations base in [from, to). Averaged over many
// lunations the periodic terms cancel, leaving the adjustments: +0.0028
// for first quarters, -0.0028 for third quarters.
QuarterExcess mean_quarter_excess(double from, double to) {
    QuarterExcess sum{0, 0};
    int n = 0;
    for (int i = 0; from + i < to; ++i, ++n) {
        const double base = from + i;
        const double nm = phase_instant(base), fm = phase_instant(base + 0.5);
        const double nm2 = phase_instant(base + 1);
        sum.first_quarter += phase_instant(base + 0.25) - (nm + fm) / 2;
        sum.third_quarter += phase_instant(base + 0.75) - (fm + nm2) / 2;
    }
    return {sum.first_quarter / n, sum.third_quarter / n};
}

TEST(PhaseInstant, NegativeQuartersTakeTheAdjustmentOfTheirPhase) {
    const QuarterExcess around_1900 = mean_quarter_excess(-5000, 5000);
    EXPECT_NEAR(around_1900.first_quarter, 0.0028, 0.0015);
    EXPECT_NEAR(around_1900.third_quarter, -0.0028, 0.0015);

    // Negative k only: the first quarters end in .75, the third in .25.
    const QuarterExcess negative = mean_quarter_excess(-10000, -1);
    EXPECT_NEAR(negative.first_quarter, 0.0028, 0.0015);
    EXPECT_NEAR(negative.third_quarter, -0.0028, 0.0015);
}

// Consecutive phases stay in order, 5 to 10 days apart, from a million
// years before 1900 to beyond 10000.
TEST(PhaseInstant, PhasesStayInOrderOverTheWholeRange) {
    int failures = 0;
    for (double k = -12400000; k < 100000 && failures < 10; k += 997.25) {
        const double gap = phase_instant(k + 0.25) - phase_instant(k);
        if (!(gap > 5 && gap < 10)) {
            ADD_FAILURE() << "k = " << k << ": gap " << gap;
            ++failures;
        }
    }
}

}  // namespace
