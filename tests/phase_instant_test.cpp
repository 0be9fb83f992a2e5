#include "ephemeris/phase_instant.hpp"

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
        const lunari::CalendarInstant c = calendar_of(got);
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
TEST(PhaseInstant, NegativeQuartersTakeTheAdjustmentOfTheirPhase) {
    double first_quarter_excess = 0, third_quarter_excess = 0;
    int n = 0;
    for (double base = -5000; base < 5000; base += 1, ++n) {
        const double nm = phase_instant(base), fm = phase_instant(base + 0.5);
        const double nm2 = phase_instant(base + 1);
        first_quarter_excess += phase_instant(base + 0.25) - (nm + fm) / 2;
        third_quarter_excess += phase_instant(base + 0.75) - (fm + nm2) / 2;
    }
    // Averaged over many lunations the periodic terms cancel, leaving the
    // adjustments: +0.0028 for first quarters, -0.0028 for third quarters.
    EXPECT_NEAR(first_quarter_excess / n, 0.0028, 0.0015);
    EXPECT_NEAR(third_quarter_excess / n, -0.0028, 0.0015);

    double negative_first = 0, negative_third = 0;
    n = 0;
    for (double base = -10000; base < -1; base += 1, ++n) {
        const double nm = phase_instant(base), fm = phase_instant(base + 0.5);
        const double nm2 = phase_instant(base + 1);
        negative_first += phase_instant(base + 0.25) - (nm + fm) / 2;   // k ends in .75
        negative_third += phase_instant(base + 0.75) - (fm + nm2) / 2;  // k ends in .25
    }
    EXPECT_NEAR(negative_first / n, 0.0028, 0.0015);
    EXPECT_NEAR(negative_third / n, -0.0028, 0.0015);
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
