// SPDX-License-Identifier: MIT
// lunar_eclipse: the lunar eclipse of a true full moon, if it has one.
//
// Method (Explanatory Supplement to the Astronomical Almanac, ch. 8; the
// key of the Five Millennium Canon of Lunar Eclipses, Espenak & Meeus, NASA
// TP-2009-214172): the axis of Earth's shadow points away from the
// apparent Sun; the Moon's centre is taken at its apparent place; sigma is
// the angle between the two as seen from Earth's centre. Greatest eclipse is
// the instant of least sigma. At the Moon's distance the shadow's angular
// radii are, with Pm and Ps the equatorial horizontal parallaxes of the
// Moon and the Sun and Ss the Sun's semidiameter,
//   Danjon (1951), Earth's radius enlarged by 1/85, as the canon takes it:
//     penumbra  Rp = 1.01 Pm + Ss + Ps,     umbra  Ru = 1.01 Pm - Ss + Ps;
//   Chauvenet (1891), the radii enlarged by 1/50, with Earth's radius at
//   latitude 45 degrees (0.998340 Pm, a flattening of about 1/300), as the
//   Astronomical Almanac takes it:
//     penumbra  Rp = 1.02 (0.998340 Pm + Ss + Ps),
//     umbra     Ru = 1.02 (0.998340 Pm - Ss + Ps).
// With Sm the Moon's semidiameter, the magnitudes are (R + Sm - sigma) /
// (2 Sm) for R = Rp and Ru; the eclipse is total when the umbral magnitude
// is at least 1, partial when it is positive, penumbral when the penumbral
// one is. Contacts are the instants sigma = Rp + Sm (penumbral), Ru + Sm
// (partial) and Ru - Sm (total). Gamma is the Moon's distance from the axis
// at greatest eclipse, d sin(sigma), in Earth's equatorial radii, positive
// when the Moon passes north of the axis (towards the celestial north pole).
//
// Constants (astronomical_constants.hpp):
//   Earth's equatorial radius   6378.137 km (WGS 84; IERS Conventions 2010)
//   the Moon's radius           the canon's k, 0.2724880 Earth radii, of the
//                               Explanatory Supplement (1961) for lunar
//                               eclipses (measured: it meets the catalog's
//                               magnitudes slightly better than the IAU's
//                               mean radius 0.2725076)
//   the Sun's semidiameter      959.63 arcseconds at 1 au (Auwers 1891, as
//                               the canons take it)
//   the astronomical unit       149 597 870.700 km (IAU 2012 B2)
//
// Accuracy, from the Swiss Ephemeris' DE431 positions through this method
// against the catalog of 2001-2100 (Chauvenet's rule): gamma within 0.0008,
// magnitudes within 0.0011, every type right; see tests/accuracy.
#ifndef LUNARI_ECLIPSE_LUNAR_ECLIPSE_HPP
#define LUNARI_ECLIPSE_LUNAR_ECLIPSE_HPP

#include "astronomical_constants.hpp"
#include "eclipse/eclipse.hpp"

namespace lunari {

// The geocentric apparent places of the Moon and the Sun on the true
// equator and equinox of date, at one instant.
struct ShadowPlaces {
    double moon_right_ascension;  // radians
    double moon_declination;      // radians
    double moon_distance_km;
    double sun_right_ascension;  // radians
    double sun_declination;      // radians
    double sun_distance_km;
};

// The angular radii at the Moon's distance of the penumbra and the umbra
// under `rule`, the Moon's semidiameter and its horizontal parallax,
// radians, from the two distances (km). Nearer bodies give larger radii.
struct ShadowRadii {
    double penumbra;  // Rp
    double umbra;     // Ru
    double moon;      // Sm
    double parallax;  // Pm
};

// Pure. Precondition: distances of the Moon and the Sun (any positive
// values above the Earth's radius).
ShadowRadii shadow_radii(double moon_distance_km, double sun_distance_km, ShadowRule rule);

// The first test of lunar_eclipse_with: true when a full moon whose Moon
// lies `sigma` radians from the shadow axis has no eclipse, whatever the
// Moon's path near it, under the radii given. Pure.
bool clear_of_penumbra(double sigma, const ShadowRadii& radii);

// Where the places come from: a pure function of TT (Julian day).
using ShadowPlacesAt = ShadowPlaces (*)(double tt);

// The places an eclipse was computed from: at middle_tt + (i - 1) *
// step_days, i = 0..2.
struct LunarShadowSamples {
    double middle_tt;
    double step_days;
    ShadowPlaces places[3];
};

// Whether the full moon at TT Julian day `full_moon_tt` is eclipsed; if so
// fills *out, and *samples when not null. Places from `places`; a full moon whose Moon is plainly
// clear of the penumbra costs one call of it, an eclipse about a dozen. Pure when `places` is.
// Precondition: full_moon_tt within a few hours of a true full moon.
bool lunar_eclipse_with(double full_moon_tt, ShadowRule rule, ShadowPlacesAt places,
                        LunarEclipse* out, LunarShadowSamples* samples = nullptr);

// The same from the apparent places of the lunar and solar theories
// (ephemeris/apparent_place.hpp). A full moon whose Moon the leading terms
// of the latitude and distance series place surely clear of the penumbra
// (their largest errors added to the side of an eclipse) costs no place:
// the same answer as the test on the places, for a hundredth of the work.
// Pure. Precondition: full_moon_tt a true full moon (events/precise_phase)
// in the years -1000..3000.
bool lunar_eclipse_at(double full_moon_tt, ShadowRule rule, LunarEclipse* out,
                      LunarShadowSamples* samples = nullptr);

}  // namespace lunari

#endif
