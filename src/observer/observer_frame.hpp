// SPDX-License-Identifier: MIT
// observer_frame: where a place on the Earth stands relative to the Earth's
// centre, for the parallax, and the sines and cosines of its latitude, for
// the horizon.
//
// Source: the WGS 84 ellipsoid (kEarthEquatorialRadiusKm, kEarthFlattening:
// a = 6378.137 km, 1/f = 298.257223563); the geocentric coordinates of a geodetic place
// as Meeus gives them (Astronomical Algorithms, 2nd ed., chapter 11, there
// for the IAU 1976 ellipsoid): with C = 1 / sqrt(cos^2 phi + (1 - f)^2
// sin^2 phi) and S = (1 - f)^2 C, the distance from the axis (a C + h) cos
// phi and from the equator's plane (a S + h) sin phi. Exact for the
// ellipsoid; polar motion (under 15 m) is left out.
#ifndef LUNARI_OBSERVER_OBSERVER_FRAME_HPP
#define LUNARI_OBSERVER_OBSERVER_FRAME_HPP

#include "lunari/place.hpp"

namespace lunari {

struct ObserverFrame {
    double latitude;   // geodetic, radians: the horizon is normal to it
    double longitude;  // east positive, radians
    double sin_latitude, cos_latitude;
    double axis_distance_km;     // from the Earth's axis, rho cos phi' in km
    double equator_distance_km;  // from the equator's plane, north positive, rho sin phi'
};

// Pure. Precondition: valid_place(place).
ObserverFrame observer_frame(const Place& place);

}  // namespace lunari

#endif
