// SPDX-License-Identifier: MIT
// The Moon at an instant, written out: the classic block and the JSON
// object of --now and --at.
//
// classic  the instant and the phase's name in the listing's line format,
//          then the illuminated fraction, the age, the distance and the
//          apparent diameter, and the principal phases either side, e.g.
//              3/14/2025  6:58:00 UT  Full moon
//             Illuminated:  100.0 %
//             Age:          14 days 14 hours
//             Distance:     362,998 km, diameter 32.9'
//             Libration:    -1.23 in longitude, +4.20 in latitude; axis +15.08 degrees
//             Previous:      3/06/2025 16:31:51 UT  First quarter
//             Next:          3/22/2025 11:29:38 UT  Third quarter
// json     one object on one line (RFC 8259): time, jd, scale[, zone,
//          utc_offset], phase, illuminated_fraction, phase_angle_deg,
//          elongation_deg, longitude_difference_deg, age_days,
//          distance_km, diameter_arcmin, bright_limb_deg, waxing,
//          libration_longitude_deg, libration_latitude_deg,
//          axis_position_angle_deg, previous and next ({phase, time,
//          jd}); with a place, then place
//          ({latitude_deg, longitude_deg, height_m}), altitude_deg,
//          apparent_altitude_deg, azimuth_deg, topocentric_distance_km,
//          parallactic_angle_deg, bright_limb_zenith_deg,
//          topocentric_libration_longitude_deg,
//          topocentric_libration_latitude_deg,
//          topocentric_axis_position_angle_deg, above_horizon,
//          rise, transit and set (lists of {time, jd}) and always ("up",
//          "down" or null), then the Sun's sun_altitude_deg,
//          sun_apparent_altitude_deg, sun_azimuth_deg and sky ("day",
//          "civil_twilight", "nautical_twilight", "astronomical_twilight"
//          or "night"); numbers in the shortest form that reads back as
//          the same double.
// With a place the classic block adds the same in words:
//             Place:        52.5200 N, 13.4000 E, 34 m
//             Altitude:     12.4 degrees (apparent 12.5), azimuth 180.0
//             Horizon:      above (upper limb over -34'), 368211 km away
//             Turned:       parallactic angle 0.0, bright limb 245.3 from the zenith
//             Rise:          8:58   Transit: 12:38   Set: 16:26
//             Libration:    -4.56 in longitude, +6.66 in latitude; axis -12.18 degrees
//                           (from the place), on one line
//             Sun:          altitude -8.1 degrees (apparent -8.1), azimuth 250.3, nautical twilight
// In the Earth's shadow, the classic block says so after the distance, and
// JSON adds after "waxing" an "eclipse" object: kind ("lunar"), type (the
// eclipse's), now ("penumbral", "partial" or "total": how deep the Moon is
// at the instant), umbral_magnitude and penumbral_magnitude at the
// instant, axis_position_angle_deg (the shadow axis from the Moon's
// centre, geocentric, from north through east), axis_distance_moon_radii
// and umbra_radius_moon_radii, and saros:
//             Eclipse:      total lunar eclipse, now total: umbral magnitude 1.3619
#ifndef LUNARI_OUTPUT_MOON_REPORT_HPP
#define LUNARI_OUTPUT_MOON_REPORT_HPP

#include <optional>
#include <vector>

#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "lunari/sun.hpp"
#include "output/formats.hpp"
#include "output/output.hpp"

namespace lunari {

// The Moon in a place's sky, and the day's events as shown.
struct MoonSkyReport {
    MoonSky sky;
    SunSky sun;                                  // the Sun in the same sky at the same instant
    std::vector<MonthPhase> rise, transit, set;  // the instants of sky's, as shown
};

struct MoonReport {
    Moon moon;
    const MoonSkyReport* sky = nullptr;  // with a place, else nullptr
    MonthPhase instant;                  // the instant as shown (its kind, k and lunation unused)
    MonthPhase previous;  // the principal phases either side, dated as the listing dates them
    MonthPhase next;
    std::optional<MoonInShadow> shadow;  // in the Earth's shadow, else nullopt
};

void write_moon_classic(Output& out, const MoonReport& report, const FormatContext& context);
void write_moon_json(Output& out, const MoonReport& report, const FormatContext& context);

}  // namespace lunari

#endif
