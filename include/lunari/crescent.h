/* SPDX-License-Identifier: MIT */
/* crescent.h: the first crescent after each new moon at a place, from C.
 * Included by lunari/lunari.h; the definitions, the criteria and their
 * sources are those of lunari/crescent.hpp. */
#ifndef LUNARI_CRESCENT_H
#define LUNARI_CRESCENT_H

#include <stddef.h>

#include "lunari/export.h"
#include "lunari/observer.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Which criterion decides "seen by the naked eye". */
#define LUNARI_CRESCENT_ODEH 0   /* Odeh's zone A */
#define LUNARI_CRESCENT_YALLOP 1 /* Yallop's zones A and B */

/* An evening's state: judged, or why not. */
#define LUNARI_CRESCENT_JUDGED 0
#define LUNARI_CRESCENT_CONJUNCTION_AFTER_SUNSET 1
#define LUNARI_CRESCENT_MOON_SETS_FIRST 2
#define LUNARI_CRESCENT_NO_SUNSET 3
#define LUNARI_CRESCENT_NO_MOONSET 4

/* One evening after a new moon: instants as Julian days of TT and UTC (UT
 * before 1972); the figures meaningful when state is
 * LUNARI_CRESCENT_JUDGED (sunset also unless LUNARI_CRESCENT_NO_SUNSET,
 * moonset and lag_min also with LUNARI_CRESCENT_MOON_SETS_FIRST). */
typedef struct lunari_crescent_evening {
    double conjunction_jd_tt, conjunction_jd_utc;
    long long day; /* the evening's civil day number (2440588 is 1970-01-01), in UTC */
    int state;
    double sunset_jd_tt, sunset_jd_utc;
    double moonset_jd_tt, moonset_jd_utc;
    double best_time_jd_tt, best_time_jd_utc;
    double lag_min, age_h;
    double moon_altitude_deg, sun_altitude_deg, moon_azimuth_deg, sun_azimuth_deg;
    double arcl_geocentric_deg, arcl_topocentric_deg;
    double daz_geocentric_deg, daz_topocentric_deg;
    double arcv_geocentric_deg, arcv_topocentric_deg;
    double width_arcmin, yallop_q, odeh_v;
    char yallop_zone; /* 'A' .. 'F' */
    char odeh_zone;   /* 'A' .. 'D' */
    int visible_naked_eye;
} lunari_crescent_evening;

/* The evenings after every new moon with from_jd_ut <= jd < to_jd_ut (in
 * UTC), dated in UTC, by the criterion; space handled as lunari_phases.
 * LUNARI_EINVAL for a null or bad place, an unknown criterion or to <
 * from; LUNARI_ERANGE unless the window lies five days inside the years
 * -1000 to 3000. */
LUNARI_API int lunari_crescent_evenings(double from_jd_ut, double to_jd_ut,
                                        const lunari_place* place, int criterion,
                                        lunari_crescent_evening* out, size_t capacity,
                                        size_t* count);

#ifdef __cplusplus
}
#endif

#endif
