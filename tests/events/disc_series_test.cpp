// SPDX-License-Identifier: MIT
// The calendar's interpolated discs against the discs of the full apparent
// places: over -1000..3000, every 0.37 day across spans of a few months
// spread over the four millennia, the illuminated fraction within 1e-6 and
// the bright limb within 1e-3 degrees where the elongation exceeds a degree.
#include "events/disc_series.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"

namespace lunari {
namespace {

TEST(DiscSeries, InterpolationWithinItsGoal) {
    double worst_fraction = 0, worst_limb = 0;
    int samples = 0;
    // Spans of 120 days starting every 40.3 years from -1000 to 3000.
    for (double year = -1000.0; year <= 2999.0; year += 40.3) {
        const double first = kJ2000 + (year - 2000.0) * kDaysPerJulianYear;
        const double last = first + 120.0;
        const DiscSeries series = disc_series(first, last);
        for (double tt = first; tt <= last; tt += 0.37) {
            const ApparentPlaces places = moon_and_sun_apparent_places(tt);
            const DiscGeometry full = disc_geometry(places.moon, places.sun);
            const DiscGeometry fast = disc_at(series, tt);
            worst_fraction = std::fmax(
                worst_fraction, std::fabs(fast.illuminated_fraction - full.illuminated_fraction));
            if (full.elongation > kDegree) {
                double d = std::fabs(fast.bright_limb - full.bright_limb);
                d = std::fmin(d, kTwoPi - d);
                worst_limb = std::fmax(worst_limb, d * kDegreesPerRadian);
            }
            ++samples;
        }
    }
    std::printf("%d instants: fraction within %.3g, bright limb within %.3g degrees\n", samples,
                worst_fraction, worst_limb);
    EXPECT_LE(worst_fraction, 1e-6);
    EXPECT_LE(worst_limb, 1e-3);
}

}  // namespace
}  // namespace lunari
