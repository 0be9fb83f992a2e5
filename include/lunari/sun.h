/* SPDX-License-Identifier: MIT */
/* sun.h: the equinoxes and solstices, the 24 solar terms, and sunrise,
 * noon, sunset and the twilights at a place, from C. Included by
 * lunari/lunari.h; the definitions and the accuracy are those of
 * lunari/sun.hpp. Space is handled as lunari_phases handles it: *count is
 * the number found; when it exceeds capacity the first capacity are
 * written and LUNARI_ESPACE returned. */
#ifndef LUNARI_SUN_H
#define LUNARI_SUN_H

#include <stddef.h>

#include "lunari/export.h"
#include "lunari/observer.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A solar term: the instant the Sun's apparent geocentric ecliptic
 * longitude of date reaches longitude_deg = 15 * index (0: the March
 * equinox; 90, 180, 270: the June solstice, September equinox, December
 * solstice). principal: 1 for a multiple of 30 degrees (zhongqi). */
typedef struct lunari_solar_term {
    int index; /* 0 .. 23 */
    double longitude_deg;
    int principal;
    double jd_tt;
    double jd_ut;
    double jd_utc;
} lunari_solar_term;

/* Every solar term with from_jd_ut <= jd_ut < to_jd_ut (judged in TT), in
 * time order; with seasons_only, only the equinoxes and solstices.
 * LUNARI_EINVAL for to < from or a null count, LUNARI_ERANGE unless both
 * ends lie within the years -1000 to 3000. */
LUNARI_API int lunari_solar_terms(double from_jd_ut, double to_jd_ut, int seasons_only,
                                  lunari_solar_term* out, size_t capacity, size_t* count);

/* The term's pinyin ("Lichun") and English name ("Start of Spring"),
 * index 0 .. 23; "" otherwise. Static strings. */
LUNARI_API const char* lunari_solar_term_pinyin(int index);
LUNARI_API const char* lunari_solar_term_name(int index);

/* The limit an event crosses: sunrise and sunset (the upper limb at
 * -34'), civil, nautical, astronomical twilight (the centre at -6, -12,
 * -18 degrees). */
#define LUNARI_LIMIT_SUNRISE 0
#define LUNARI_LIMIT_CIVIL 1
#define LUNARI_LIMIT_NAUTICAL 2
#define LUNARI_LIMIT_ASTRONOMICAL 3
#define LUNARI_LIMIT_COUNT 4

/* A sunrise (kind LUNARI_RISE, limit LUNARI_LIMIT_SUNRISE), a dawn
 * (LUNARI_RISE with a twilight's limit), noon (LUNARI_TRANSIT), a sunset
 * or a dusk (LUNARI_SET). */
typedef struct lunari_sun_event {
    int kind;  /* LUNARI_RISE, LUNARI_TRANSIT or LUNARI_SET */
    int limit; /* LUNARI_LIMIT_... */
    double jd_tt;
    double jd_ut;
    double jd_utc;
    double azimuth_deg;
    double altitude_deg; /* of the centre, geometric, topocentric */
} lunari_sun_event;

/* Every event at the place with from_jd_ut <= jd_ut < to_jd_ut (judged
 * in TT), in time order. above_at_start (when not null) receives
 * LUNARI_LIMIT_COUNT flags: 1 where the limit's point stood above its
 * altitude at from_jd_ut. Errors as lunari_moon_events. */
LUNARI_API int lunari_sun_events(double from_jd_ut, double to_jd_ut, const lunari_place* place,
                                 lunari_sun_event* out, size_t capacity, size_t* count,
                                 int* above_at_start);

/* "astronomical_dawn", ..., "noon", ..., "astronomical_dusk" for an
 * event's kind and limit; "" otherwise. A static string. */
LUNARI_API const char* lunari_sun_event_name(int kind, int limit);

/* The sky's state by the Sun (lunari/sun.hpp's SkyState). */
#define LUNARI_SKY_DAY 0
#define LUNARI_SKY_CIVIL_TWILIGHT 1
#define LUNARI_SKY_NAUTICAL_TWILIGHT 2
#define LUNARI_SKY_ASTRONOMICAL_TWILIGHT 3
#define LUNARI_SKY_NIGHT 4

/* The Sun in a place's sky at an instant. */
typedef struct lunari_sun_sky {
    double altitude_deg;          /* of the centre, geometric, topocentric */
    double apparent_altitude_deg; /* with lunari_moon_sky's refraction */
    double azimuth_deg;           /* from north through east */
    int sky;                      /* LUNARI_SKY_... */
} lunari_sun_sky;

/* The Sun at jd_ut seen from the place. Errors as lunari_sun_events. */
LUNARI_API int lunari_sun(double jd_ut, const lunari_place* place, lunari_sun_sky* out);

/* "day", "civil_twilight", "nautical_twilight", "astronomical_twilight",
 * "night"; "" otherwise. A static string. */
LUNARI_API const char* lunari_sky_name(int sky);

/* What begins or ends a dark interval: the Sun's centre crossing -18
 * degrees, the Moon's upper limb crossing -34', or the window's end. */
#define LUNARI_DARK_SUN 0
#define LUNARI_DARK_MOON 1
#define LUNARI_DARK_WINDOW 2

/* An interval with the Sun's centre below -18 degrees and the Moon's upper
 * limb below -34' (lunari/sun.hpp's dark_hours). */
typedef struct lunari_dark_interval {
    double start_jd_tt;
    double start_jd_ut;
    double start_jd_utc;
    double end_jd_tt;
    double end_jd_ut;
    double end_jd_utc;
    int start_edge; /* LUNARI_DARK_... */
    int end_edge;
    double duration_s; /* seconds of TT */
} lunari_dark_interval;

/* The dark intervals at the place within [from_jd_ut, to_jd_ut) (judged
 * in TT), in time order; total_s (when not null) receives their durations
 * summed, of all found. Errors as lunari_sun_events. */
LUNARI_API int lunari_dark_hours(double from_jd_ut, double to_jd_ut, const lunari_place* place,
                                 lunari_dark_interval* out, size_t capacity, size_t* count,
                                 double* total_s);

#ifdef __cplusplus
}
#endif

#endif
