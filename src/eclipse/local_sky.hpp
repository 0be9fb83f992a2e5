// SPDX-License-Identifier: MIT
// local_sky: the Moon and the Sun as a place on the Earth sees them over
// the few hours of an eclipse, for its local circumstances.
//
// The geocentric apparent places of both bodies (ephemeris/apparent_place:
// ELP/MPP02 and VSOP87B, true equator and equinox of date) and Greenwich
// apparent sidereal time are taken at five nodes and joined by quartics
// (quartic.hpp); at any instant between them the place's geocentric
// position, rotated by the sidereal time, is taken from both, which gives
// the topocentric apparent places, and the horizon of the place gives
// their altitudes (geometric, above the plane at right angles to the
// ellipsoid's normal) and azimuths (from north through east).
//
// The place stands on the WGS 84 ellipsoid (a = 6378.137 km, f =
// 1/298.257223563) at its height; polar motion is left out (a few metres).
//
// Limits: with nodes two hours apart the interpolation adds less than a
// metre to either place over the four nodes' span and a little beyond it,
// so less than a milliarcsecond at the Moon; the places are those of
// apparent_place (years -1000 to 3000).
#ifndef LUNARI_ECLIPSE_LOCAL_SKY_HPP
#define LUNARI_ECLIPSE_LOCAL_SKY_HPP

#include "eclipse/quartic.hpp"

namespace lunari {

// A place: geodetic latitude and longitude (east positive), radians, and
// the height above the ellipsoid, metres.
struct SkySite {
    double latitude;
    double longitude;
    double height_m;
};

struct LocalSky {
    double middle_tt;  // TT Julian day of the middle node
    double step_days;  // between nodes
    Quartic moon[3];   // geocentric apparent, equatorial of date, km
    Quartic sun[3];
    Quartic sidereal;  // Greenwich apparent sidereal time, radians, made continuous
    double site[3];    // the place, Earth-fixed, km
    double up[3];      // its vertical, north and east, Earth-fixed unit vectors
    double north[3];
    double east[3];
};

// The sky of `site` about TT Julian day `middle_tt`, nodes `step_days`
// apart; delta_t_s = TT - UT1 (taken as constant over the span). Pure.
// Preconditions: middle_tt in the years -1000..3000; step_days a few hours.
LocalSky local_sky(double middle_tt, double step_days, double delta_t_s, const SkySite& site);

// The node units of TT Julian day tt, and back. Pure.
inline double sky_units(const LocalSky& sky, double tt) {
    return (tt - sky.middle_tt) / sky.step_days;
}
inline double sky_tt(const LocalSky& sky, double u) { return sky.middle_tt + u * sky.step_days; }

// The topocentric apparent places of the Moon and the Sun at u, as
// rectangular vectors on the true equator and equinox of date, km. Pure.
struct TopocentricPair {
    double moon[3];
    double sun[3];
    double sidereal;  // Greenwich apparent sidereal time, radians
};
TopocentricPair topocentric_pair(const LocalSky& sky, double u);

// The altitude and azimuth of a topocentric vector (equatorial of date)
// at sidereal time `sidereal`, radians: altitude geometric, azimuth from
// north through east in [0, 2 pi). Pure.
struct Horizontal {
    double altitude;
    double azimuth;
};
Horizontal horizontal_of(const LocalSky& sky, const double vector[3], double sidereal);

}  // namespace lunari

#endif
