// SPDX-License-Identifier: MIT
// solar_eclipse_at: whether a true new moon eclipses the Sun, and the
// circumstances of the eclipse as the eclipse canons list them.
//
// The geometry is that of the Besselian elements (the Explanatory
// Supplement to the Astronomical Almanac; Meeus, Elements of Solar
// Eclipses), computed from the apparent places of the Moon (ELP/MPP02) and
// the Sun (VSOP87B) and the apparent sidereal time (ephemeris/
// apparent_place.hpp); the constants are those of the Five Millennium
// Canon of Solar Eclipses (Espenak & Meeus, NASA TP-2006-214141), listed in
// solar_shadow.hpp with the definitions of every quantity below.
//
// A new moon far from the Moon's node is set aside by the Moon's mean
// arguments alone (solar_latitude_bound.hpp), one nearer by the axis'
// distance at the new moon (one place of each body); an eclipse costs five
// places and a few hundred evaluations of interpolating polynomials.
//
// Measured against the catalog of 2001-2100 (tests/eclipse/
// solar_catalog_test.cpp): gamma within 0.0001, magnitude within 0.0001,
// greatest eclipse within 0.6 s, the place within 0.12 degree, the central
// duration within 0.7 s, every type; against the Swiss Ephemeris over
// -1000..3000 (solar_eclipse_swe_test.cpp) no eclipse missed or invented
// and the type the same for 99.5 %, the others boundary cases.
#ifndef LUNARI_ECLIPSE_SOLAR_ECLIPSE_HPP
#define LUNARI_ECLIPSE_SOLAR_ECLIPSE_HPP

#include "lunari/vocabulary.hpp"  // EclipseType

namespace lunari {

struct SolarEclipse {
    EclipseType type;
    bool central;          // the shadow axis meets the Earth
    double gamma;          // axis from Earth's centre at greatest eclipse, equatorial radii,
                           // + north
    double magnitude;      // the canon's magnitude
    double greatest_tt;    // TT Julian day of greatest eclipse (axis closest to Earth's centre)
    double latitude_deg;   // where greatest eclipse is seen, north positive
    double longitude_deg;  // east positive
    double central_duration_s;  // duration of the central phase there; 0 when not central
};

struct SolarShadowSamples;  // solar_shadow.hpp

// Whether the true new moon at TT Julian day `new_moon_tt` eclipses the Sun;
// if so fills *out, and (solar_eclipse_sampled, when samples is not null)
// *samples with the places the circumstances were computed from. delta_t_s = TT - UT1 in seconds at
// that instant (for sidereal time and the place). Pure. Precondition: new_moon_tt a true new moon
// (events/precise_phase) in -1000..3000.
bool solar_eclipse_sampled(double new_moon_tt, double delta_t_s, SolarEclipse* out,
                           SolarShadowSamples* samples);
bool solar_eclipse_at(double new_moon_tt, double delta_t_s, SolarEclipse* out);

}  // namespace lunari

#endif
