// SPDX-License-Identifier: MIT
// sky_place: a body as a place on the Earth sees it: the topocentric
// apparent right ascension, declination and distance, the local hour
// angle, the geometric altitude and azimuth, and the parallactic angle; for
// the Moon and the Sun at an instant, and for any geocentric place given.
//
// From the geocentric apparent places of apparent_place.hpp (true equator
// and equinox of date) and the local apparent sidereal time (Greenwich
// apparent sidereal time of sidereal_time.hpp plus the east longitude):
//   topocentric  the body's geocentric vector minus the observer's
//                (observer_frame.hpp), both on the true equator of date,
//                the observer's at the local sidereal time: exact for the
//                ellipsoid, no series in the parallax;
//   hour angle   local sidereal time minus the topocentric right ascension;
//   horizon      the plane normal to the geodetic vertical (the geodetic
//                latitude), Meeus, Astronomical Algorithms, 2nd ed., eqs.
//                13.5 and 13.6, with the azimuth counted from north
//                through east;
//   parallactic  the angle at the body between the directions to the
//                celestial pole and to the zenith, positive when the
//                zenith lies east of north on the sky (west of the
//                meridian), Meeus eq. 14.1 in a form without tan(phi).
// Left out: the diurnal aberration (at most 0.32 arcsecond, moving a
// moonrise by about 0.02 s), polar motion, the deflection of the vertical.
// Refraction is not applied here; apparent_altitude adds the standard one.
//
// Limits: those of the apparent places (years -1000 to 3000); UT as good
// as Delta T (15 arcseconds of hour angle per second of UT).
#ifndef LUNARI_OBSERVER_SKY_PLACE_HPP
#define LUNARI_OBSERVER_SKY_PLACE_HPP

#include "ephemeris/sun/sun_position.hpp"
#include "observer/observer_frame.hpp"

namespace lunari {

struct ApparentPlace;  // ephemeris/apparent_place.hpp

// The Sun's radius, km: the IAU 2015 nominal solar radius (Resolution B3).
inline constexpr double kSunNominalRadiusKm = 695700.0;

// A body's place on the true equator and equinox of date, as seen from the
// Earth's centre or from the observer.
struct EquatorialPlace {
    double right_ascension;  // radians, [0, 2 pi)
    double declination;      // radians
    double distance_km;      // centre of the body from the Earth's centre or the observer
};

struct SkyPlace {
    EquatorialPlace topocentric;  // seen from the observer
    double hour_angle;            // local, of the topocentric place, radians in (-pi, pi]
    double altitude;              // geometric, of the centre, above the horizon plane, radians
    double azimuth;               // from north through east, radians in [0, 2 pi)
    double parallactic_angle;     // radians in (-pi, pi]
};

// The local apparent sidereal time, radians in [0, 2 pi): ut (UT1) and tt
// (TT) Julian days of one instant. Pure.
double local_apparent_sidereal_time(double ut, double tt, const ObserverFrame& observer);

// The place `geocentric` as the observer sees it at local apparent
// sidereal time `lst`. Pure. Precondition: the body outside the Earth.
SkyPlace sky_place(const EquatorialPlace& geocentric, double lst, const ObserverFrame& observer);

// The Moon and the Sun at one instant, tt (TT) and ut (UT1 = TT - Delta T)
// Julian days. Pure. Precondition: tt within the years -1000 to 3000.
SkyPlace moon_sky_place(double tt, double ut, const ObserverFrame& observer);
// The Sun's from the table `series` names (sun_position.hpp).
SkyPlace sun_sky_place(double tt, double ut, const ObserverFrame& observer,
                       SunSeries series = SunSeries::kPhase);

struct SkyPlaces {
    SkyPlace moon;
    SkyPlace sun;
};
// Both, with the precession, the nutation and the sidereal time computed
// once: the same bits as the two calls above.
SkyPlaces moon_and_sun_sky_places(double tt, double ut, const ObserverFrame& observer);

// The angular radius, radians, of a sphere of radius_km at distance_km.
// Pure. Precondition: distance_km > radius_km > 0.
double semidiameter(double radius_km, double distance_km);

// The position angle of the midpoint of the bright limb of a body lit by a
// source, from north through east, radians in [0, 2 pi), from their right
// ascensions and declinations (Meeus eq. 48.5). Pure.
double bright_limb_angle(const EquatorialPlace& body, const EquatorialPlace& source);

// The Moon's illuminated fraction, (1 + cos i) / 2, from the geocentric
// vectors of the Moon and the Sun (any common frame and unit): the phase
// angle i from the elongation psi and the distances, tan i = R sin psi /
// (D - R cos psi) (Meeus eqs. 48.1 and 48.3). Pure.
double illuminated_fraction(const double moon[3], const double sun[3]);

// The apparent altitude, radians, of a body at geometric altitude
// `altitude` (radians), under the standard refraction at 10 degrees C and
// 1010 hPa: Saemundsson's formula (Sky and Telescope 72, 70, 1986; Meeus
// eq. 16.4), R = 1.02' / tan(h + 10.3 / (h + 5.11)) + 0.0019279', h in
// degrees (the constant makes R vanish at the zenith), within 0.1' of
// Bennett's table above the horizon. Below -1 degree, where no
// refraction is observed, R tapers linearly to 0 at -5 degrees (it is
// continuous there and below). Pure.
double apparent_altitude(double altitude);

// The direction of the Moon's bright limb as the place sees the disc, the
// zenith up: the position angle of the bright limb from the topocentric
// places of the Moon and the Sun, less the Moon's parallactic angle,
// radians, not reduced to one turn. Pure.
double bright_limb_from_zenith(const SkyPlace& moon, const SkyPlace& sun);

// The same from the geocentric apparent places of the Moon and the Sun at
// tt (TT) and ut (UT1) Julian days. Pure.
double bright_limb_from_zenith(const ApparentPlace& moon, const ApparentPlace& sun, double tt,
                               double ut, const ObserverFrame& observer);

}  // namespace lunari

#endif
