// SPDX-License-Identifier: MIT
// A place on the Earth, where an observer stands: geodetic coordinates on
// the WGS 84 ellipsoid. A plain struct with nothing else, so that it can be
// named without the rest of the API.
#ifndef LUNARI_PLACE_HPP
#define LUNARI_PLACE_HPP

namespace lunari {

// Geodetic latitude and longitude on WGS 84 (a = 6378.137 km,
// 1/f = 298.257223563) and the height above the ellipsoid, taken as the
// height above sea level (the geoid's undulation, under 110 m, moves the
// Moon's parallax by under 0.04 arcseconds). The height moves only the
// observer, never the horizon: no dip.
struct Place {
    double latitude_deg = 0;   // north positive, strictly between -90 and 90
    double longitude_deg = 0;  // east positive, -180 to 180
    double height_m = 0;       // kPlaceLowestHeightM to kPlaceHighestHeightM
};

inline constexpr double kPlaceLowestHeightM = -500.0;
inline constexpr double kPlaceHighestHeightM = 9000.0;

// Whether the place lies in the domain above: finite, |latitude| < 90,
// |longitude| <= 180, the height within its range.
inline bool valid_place(const Place& p) {
    return p.latitude_deg > -90.0 && p.latitude_deg < 90.0 && p.longitude_deg >= -180.0 &&
           p.longitude_deg <= 180.0 && p.height_m >= kPlaceLowestHeightM &&
           p.height_m <= kPlaceHighestHeightM;
}

}  // namespace lunari

#endif
