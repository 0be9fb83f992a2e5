// SPDX-License-Identifier: MIT
// apparent_place: the geocentric apparent places of the Moon and the Sun,
// the true obliquity of the ecliptic and Greenwich apparent sidereal time:
// the geometry of eclipses and of the Moon at an instant.
//
// Moon: moon_position (ELP/MPP02: longitude, latitude and the whole distance
// series, light time) on the ecliptic of J2000, then the IAU 2006 precession
// to the mean ecliptic and equinox of date (ecliptic_precession.hpp), then
// the nutation in longitude (IAU 2000B, nutation.hpp).
//
// Sun: sun_position (VSOP87B, the Earth's L, B and R; light time and annual
// aberration), then the same precession and nutation.
//
// Equatorial coordinates: from the true ecliptic and equinox of date by the
// true obliquity, the IAU 2006 mean obliquity plus the nutation in
// obliquity.
//
// Limits: years -1000 to 3000, where the theories are fitted. Measured
// against the Swiss Ephemeris (DE431) at the same TT by
// tests/accuracy/apparent_place_swe_test.cpp, largest errors in 1900-2100:
// the Moon 0.15" in longitude and right ascension, 0.04" in latitude, 0.08"
// in declination, 0.1 km in distance; the Sun 0.13", 0.03", 0.06" and 33 km.
// Both longitudes share about 0.08" of that, the offset between the
// equinox of the theories and the one the truth uses: the Moon's place
// relative to the Sun's is within 0.08" (0.024" RMS). Over -1000..3000:
// within 2" (the theories and the precession models part).
#ifndef LUNARI_EPHEMERIS_APPARENT_PLACE_HPP
#define LUNARI_EPHEMERIS_APPARENT_PLACE_HPP

#include "astronomical_constants.hpp"
#include "ephemeris/frames/sidereal_time.hpp"
#include "ephemeris/sun/sun_position.hpp"

namespace lunari {

// Geocentric apparent place of a body, at TT Julian day `tt` (TT taken as TDB).
struct ApparentPlace {
    double longitude;        // apparent ecliptic longitude, true ecliptic and equinox of date
                             // (nutation included), radians in [0, 2 pi)
    double latitude;         // apparent ecliptic latitude, radians
    double distance_km;      // geocentric distance, centre to centre, km
    double right_ascension;  // apparent, true equator and equinox of date, radians in [0, 2 pi)
    double declination;      // radians
};

// The Sun's apparent latitude stays below this over -1000..3000 (1.4
// arcseconds measured), radians.
inline constexpr double kSunLatitudeBound = 3.0 * kArcsecond;

// Pure. Precondition: tt within years -1000..3000 (meaningful), within
// 5000 years of J2000 (defined).
ApparentPlace moon_apparent_place(double tt);

// moon_apparent_place(tt)'s latitude and declination, the same bits,
// without the distance series (its distance_km is 0). Pure.
// Precondition: as moon_apparent_place.
ApparentPlace moon_apparent_direction(double tt);

// Pure. Precondition: as moon_apparent_place. `series`: the table of the
// Earth's longitude (sun_position.hpp).
ApparentPlace sun_apparent_place(double tt, SunSeries series = SunSeries::kPhase);

// Both places at one instant: the same bits as the two calls above, with
// the precession and the nutation computed once (a tenth less work).
struct ApparentPlaces {
    ApparentPlace moon;
    ApparentPlace sun;
    double nutation_longitude;  // delta psi at tt, radians: for the sidereal time
    double obliquity;           // the true obliquity at tt, radians (as true_obliquity)
};

// Pure. Precondition: as moon_apparent_place.
ApparentPlaces moon_and_sun_apparent_places(double tt);

// One body's place with the nutation in longitude it used: the same bits
// as moon_apparent_place (or sun_apparent_place) and nutation(t).longitude,
// with the nutation computed once, for the sidereal time beside the place.
struct PlaceAndNutation {
    ApparentPlace place;
    double nutation_longitude;  // delta psi at tt, radians
};

// Pure. Precondition: as moon_apparent_place.
PlaceAndNutation moon_apparent_place_and_nutation(double tt);

// Pure. Precondition: as moon_apparent_place.
PlaceAndNutation sun_apparent_place_and_nutation(double tt, SunSeries series = SunSeries::kPhase);

// A place on the mean ecliptic and equinox of date, before the nutation in
// longitude: the apparent longitude is `longitude` + the nutation in
// longitude of the instant (the sum these functions' callers make is the
// one the apparent places above make, the same bits before their
// reduction to [0, 2 pi)).
struct PlaceOfDate {
    double longitude;  // radians, mean equinox of date, not reduced
    double latitude;   // radians
    double distance_km;
};

// The Moon's place of date without the nutation (and without computing it).
// Pure. Precondition: as moon_apparent_place.
PlaceOfDate moon_place_of_date(double tt);

// The Sun's place of date without the nutation, and the nutation in
// longitude and the true obliquity of the instant. Pure. Precondition: as
// moon_apparent_place.
struct SunPlaceAndNutation {
    PlaceOfDate sun;
    double nutation_longitude;  // delta psi, radians
    double obliquity;           // true, radians
};
SunPlaceAndNutation sun_place_and_nutation(double tt);

// The place of a body at true ecliptic longitude and latitude of date
// (radians), its equatorial coordinates by the true obliquity eps given by
// its cosine and sine. Pure.
ApparentPlace place_on_equator(double longitude, double latitude, double distance_km,
                               double cos_eps, double sin_eps);

// The true obliquity of the ecliptic, radians. Pure. Precondition: as
// moon_apparent_place.
double true_obliquity(double tt);

// greenwich_apparent_sidereal_time(ut, tt) comes from sidereal_time.hpp:
// radians in [0, 2 pi), ut = UT1 Julian day, tt = TT Julian day.

}  // namespace lunari

#endif
