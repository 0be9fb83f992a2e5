// SPDX-License-Identifier: MIT
#include "time/delta_t.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "astronomical_constants.hpp"
#include "support/data_file.hpp"
#include "time/delta_t_table.hpp"

namespace {

using lunari::delta_t_seconds;

using lunari::kDaysPerJulianYear;
using lunari::kJ2000;

double at_year(double year) {
    return delta_t_seconds(kJ2000 + (year - 2000.0) * kDaysPerJulianYear);
}

TEST(DeltaT, ReferenceValues) {
    const std::vector<std::string> lines = support::data_lines(LUNARI_TEST_DATA "/delta_t.txt");
    ASSERT_FALSE(lines.empty()) << "cannot read delta_t.txt";
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        double jd, seconds, tolerance;
        fields >> jd >> seconds >> tolerance;
        ASSERT_TRUE(fields) << "malformed line: " << line;
        EXPECT_NEAR(delta_t_seconds(jd), seconds, tolerance) << "JD " << line;
    }
}

// The interpolation passes through the generated table: every value from
// 1955 on, half-yearly and monthly, within 0.1 s at its epoch (exactly, away
// from the fade between the two tables). This reads the table itself, so it
// checks the interpolation only; the values are checked against the Swiss
// Ephemeris' own Delta T by tests/accuracy/delta_t_swe_test.cpp.
TEST(DeltaT, InterpolationPassesThroughTheTableSince1955) {
    for (const lunari::SampledSeries* series :
         {&lunari::kHistoricDeltaT, &lunari::kMonthlyDeltaT}) {
        for (std::size_t i = 0; i < series->count; ++i) {
            if (series->years[i] < 1955.0) continue;
            EXPECT_NEAR(at_year(series->years[i]), series->seconds[i], 0.1)
                << "year " << series->years[i];
        }
    }
}

// Where two pieces of the model meet (years): the fades around the published
// boundaries of the long-term polynomials (-500, 500, 1600), the fade into the
// half-yearly values, the fade into the monthly ones, and the last measured
// month (2023-05-01), where the extrapolation takes over.
struct Join {
    double from, to;
};
constexpr Join kJoins[] = {{-510.0, -490.0}, {490.0, 510.0},   {1590.0, 1610.0},
                           {1657.0, 1667.0}, {1974.0, 1975.0}, {2023.33, 2023.33}};

// A day-by-day sweep over each join and a year either side: no step between
// neighbouring days may exceed 0.1 s (the steepest part, near -500, moves
// about 0.04 s a day), and the step may not change by more than a
// millisecond from one day to the next (a change of rate of 0.4 s a year),
// so the rate is continuous too.
TEST(DeltaT, ContinuousAcrossJoins) {
    constexpr double kDay = 1.0;
    for (const Join& join : kJoins) {
        const double first = kJ2000 + (join.from - 2001.0) * kDaysPerJulianYear;
        const double last = kJ2000 + (join.to - 1999.0) * kDaysPerJulianYear;
        double previous = delta_t_seconds(first);
        double previous_step = delta_t_seconds(first + kDay) - previous;
        for (double jd = first + kDay; jd <= last; jd += kDay) {
            const double value = delta_t_seconds(jd);
            const double step = value - previous;
            ASSERT_LT(std::fabs(step), 0.1) << "jump near year " << join.from << ", JD " << jd;
            ASSERT_LT(std::fabs(step - previous_step), 0.001)
                << "kink near year " << join.from << ", JD " << jd;
            previous = value;
            previous_step = step;
        }
    }
}

// Where Delta T is known to run one way: falling from antiquity to the 17th
// century (tidal braking dominates), rising from the end of the 1930s plateau to 2016, and
// rising again once the extrapolation's curvature takes over.
TEST(DeltaT, MonotonicWhereItHolds) {
    struct Stretch {
        double from, to;
        int sign;  // +1 rising, -1 falling
    };
    constexpr Stretch kStretches[] = {
        {-1999.0, 1650.0, -1}, {1945.0, 2016.0, +1}, {2045.0, 3100.0, +1}};
    for (const Stretch& s : kStretches) {
        double previous = at_year(s.from);
        for (double year = s.from + 0.5; year <= s.to; year += 0.5) {
            const double value = at_year(year);
            ASSERT_GT(s.sign * (value - previous), 0.0) << "at year " << year;
            previous = value;
        }
    }
}

}  // namespace
