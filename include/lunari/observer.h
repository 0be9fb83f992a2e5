/* SPDX-License-Identifier: MIT */
/* observer.h: moonrise, transit and moonset at a place, and the Moon in the
 * place's sky, from C. Included by lunari/lunari.h; the definitions and
 * the accuracy are those of lunari/observer.hpp.
 *
 * A place is geodetic, on WGS 84: latitude strictly between -90 and 90
 * degrees (north positive), longitude -180 to 180 (east positive), height
 * -500 to 9000 m. Rise and set: the upper limb at -34' geometric; transit:
 * the upper culmination, hour angle 0. Altitudes geometric unless named
 * apparent; azimuths from north through east. */
#ifndef LUNARI_OBSERVER_H
#define LUNARI_OBSERVER_H

#include <stddef.h>

#include "lunari/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct lunari_place {
    double latitude_deg;
    double longitude_deg;
    double height_m;
} lunari_place;

/* Event kinds. */
#define LUNARI_RISE 0
#define LUNARI_TRANSIT 1
#define LUNARI_SET 2

/* A moonrise, transit or moonset: its instant in TT, UT1 and UTC (as
 * lunari_utc_of_tt), where the Moon stands (the centre, geometric) and its
 * illuminated fraction. */
typedef struct lunari_moon_event {
    int kind; /* LUNARI_RISE, LUNARI_TRANSIT or LUNARI_SET */
    double jd_tt;
    double jd_ut;
    double jd_utc;
    double azimuth_deg;
    double altitude_deg;
    double illuminated_fraction;
} lunari_moon_event;

/* Every event with from_jd_ut <= jd_ut < to_jd_ut (judged in TT), in time
 * order; space handled as lunari_phases. *up_at_start (when not null):
 * 1 when the upper limb stands above -34' at from_jd_ut. LUNARI_EINVAL for
 * a null or bad place or to < from, LUNARI_ERANGE unless the window lies
 * three days inside the years -1000 to 3000. */
LUNARI_API int lunari_moon_events(double from_jd_ut, double to_jd_ut, const lunari_place* place,
                                  lunari_moon_event* out, size_t capacity, size_t* count,
                                  int* up_at_start);

/* The most events of one kind in one day that lunari_moon_sky_at holds (two
 * are found near the poles, never more). */
#define LUNARI_DAY_EVENTS 4

/* lunari_moon_sky's always. */
#define LUNARI_ALWAYS_NEITHER 0
#define LUNARI_ALWAYS_UP 1
#define LUNARI_ALWAYS_DOWN 2

/* The Moon seen from a place at an instant (see lunari::MoonSky), with the
 * events of the day [day_from, day_to). */
typedef struct lunari_moon_sky {
    double jd_tt;
    double jd_ut;
    double altitude_deg;
    double apparent_altitude_deg;
    double azimuth_deg;
    double topocentric_distance_km;
    double right_ascension_deg;
    double declination_deg;
    double hour_angle_deg;
    double parallactic_angle_deg;
    double bright_limb_deg;
    double bright_limb_zenith_deg;
    double semidiameter_deg;
    int above_horizon; /* 1: the upper limb above -34' */
    int always;        /* LUNARI_ALWAYS_NEITHER, _UP or _DOWN */
    size_t rise_count, transit_count, set_count;
    lunari_moon_event rise[LUNARI_DAY_EVENTS];
    lunari_moon_event transit[LUNARI_DAY_EVENTS];
    lunari_moon_event set[LUNARI_DAY_EVENTS];
    double libration_longitude_deg; /* as lunari_moon's, topocentric */
    double libration_latitude_deg;
    double axis_position_angle_deg;
} lunari_moon_sky;

/* The Moon at jd_ut (UT1) from the place, and the events of the day
 * [day_from_jd_ut, day_to_jd_ut). Errors as lunari_moon_events; LUNARI_EINVAL
 * for a null out. */
LUNARI_API int lunari_moon_sky_at(double jd_ut, const lunari_place* place, double day_from_jd_ut,
                                  double day_to_jd_ut, lunari_moon_sky* out);

#ifdef __cplusplus
}
#endif

#endif
