// SPDX-License-Identifier: MIT
// The command's choice of model, scale and years for every combination of
// the options that choose (src/cli/listing_policy.hpp).
#include "cli/listing_policy.hpp"

#include <gtest/gtest.h>

namespace {

using lunari::Model;
using lunari::Scale;

struct ChoiceCase {
    const char* what;
    lunari::ListingFlags flags;  // machine, precise, classic, tt, zoned
    Model model;
    Scale scale;
    bool unconverted;
    int first_year, last_year;  // 0, 0 for no limit
};

TEST(ListingPolicy, ModelScaleAndYearsOfEveryCommandLine) {
    constexpr Model P = Model::kPrecise, C = Model::kClassic;
    const ChoiceCase kCases[] = {
        {"classic format, nothing asked",
         {false, false, false, false, false},
         C,
         Scale::kTerrestrial,
         true,
         0,
         0},
        {"classic format --precise: UT1",
         {false, true, false, false, false},
         P,
         Scale::kUniversal,
         false,
         -1000,
         3000},
        {"classic format --classic: UT1",
         {false, false, true, false, false},
         C,
         Scale::kUniversal,
         false,
         -1999,
         3100},
        {"classic format --tt",
         {false, false, false, true, false},
         C,
         Scale::kTerrestrial,
         false,
         0,
         0},
        {"classic format, zone",
         {false, false, false, false, true},
         C,
         Scale::kUtc,
         false,
         -1999,
         3100},
        {"classic format --precise, zone",
         {false, true, false, false, true},
         P,
         Scale::kUtc,
         false,
         -1000,
         3000},
        {"machine format: precise UTC",
         {true, false, false, false, false},
         P,
         Scale::kUtc,
         false,
         -1000,
         3000},
        {"machine format --tt: precise TT",
         {true, false, false, true, false},
         P,
         Scale::kTerrestrial,
         false,
         -1000,
         3000},
        {"machine format --classic: UTC",
         {true, false, true, false, false},
         C,
         Scale::kUtc,
         false,
         -1999,
         3100},
        {"machine format --classic --tt",
         {true, false, true, true, false},
         C,
         Scale::kTerrestrial,
         false,
         0,
         0},
        {"machine format --classic, zone",
         {true, false, true, false, true},
         C,
         Scale::kUtc,
         false,
         -1999,
         3100},
    };
    for (const ChoiceCase& c : kCases) {
        const lunari::ListingChoice got = lunari::listing_choice(c.flags);
        EXPECT_EQ(got.model, c.model) << c.what;
        EXPECT_EQ(got.scale, c.scale) << c.what;
        EXPECT_EQ(got.unconverted, c.unconverted) << c.what;
        const lunari::YearRange years = got.years;
        if (c.first_year == 0) {
            EXPECT_LE(years.first, lunari::kListingFirstYear) << c.what;
            EXPECT_GT(years.last, lunari::kListingLastYear + 100) << c.what;
        } else {
            EXPECT_EQ(years.first, c.first_year) << c.what;
            EXPECT_EQ(years.last, c.last_year) << c.what;
        }
    }
}

}  // namespace
