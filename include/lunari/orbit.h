/* SPDX-License-Identifier: MIT */
/* orbit.h: the Moon's perigees and apogees, its crossings of the ecliptic
 * and its greatest northern and southern declinations, from C (as
 * lunari/orbit.hpp and the command's --apsides, --nodes, --declination).
 *
 * Windows are Julian days of UT, [from_jd_ut, to_jd_ut), judged in TT;
 * the arrays are handled as lunari_phases handles them (*count is how many
 * there are; LUNARI_ESPACE when the array holds fewer). LUNARI_ERANGE
 * unless both ends lie in the years -1000 to 3000, LUNARI_EINVAL when
 * to < from or for a null count. */
#ifndef LUNARI_ORBIT_H
#define LUNARI_ORBIT_H

#include <stddef.h>

#include "lunari/export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LUNARI_PERIGEE 0
#define LUNARI_APOGEE 1
#define LUNARI_ASCENDING_NODE 2
#define LUNARI_DESCENDING_NODE 3
#define LUNARI_NORTHERN_EXTREME 4
#define LUNARI_SOUTHERN_EXTREME 5

typedef struct lunari_orbit_event {
    int kind; /* LUNARI_PERIGEE ... LUNARI_SOUTHERN_EXTREME */
    double jd_tt;
    double jd_ut;
    double jd_utc;
    double distance_km;     /* apsides: the geometric distance of the centres; else 0 */
    double declination_deg; /* extremes: the apparent declination; else 0 */
} lunari_orbit_event;

LUNARI_API int lunari_apsides(double from_jd_ut, double to_jd_ut, lunari_orbit_event* out,
                              size_t capacity, size_t* count);
LUNARI_API int lunari_nodes(double from_jd_ut, double to_jd_ut, lunari_orbit_event* out,
                            size_t capacity, size_t* count);
LUNARI_API int lunari_declination_extremes(double from_jd_ut, double to_jd_ut,
                                           lunari_orbit_event* out, size_t capacity, size_t* count);

/* The month listing's new and full moons with their distance and marks,
 * as `lunari --format=json --supermoons[=KM] --moon-names MM YYYY N`
 * gives them (the precise phases, UTC, the proleptic Gregorian calendar).
 * supermoons: LUNARI_SUPERMOONS_NONE, _CLOSENESS (the default rule: 0.90
 * and 0.10 of the way between the bracketing apogee and perigee) or
 * _DISTANCE (nearer than supermoon_km, no micromoons); moon_names != 0
 * names the full moons and marks the blue and black moons (southern != 0:
 * the March equinox decides the Harvest and Hunter's Moons). Every phase
 * of the months is written, first quarters and third quarters too (with
 * no distance and no marks). Arrays as lunari_phases; LUNARI_ERANGE
 * outside the years -1000 to 3000, LUNARI_EINVAL for a month outside
 * 1..12, months outside 0..1200, an unknown rule, a supermoon_km that is
 * not a positive number under _DISTANCE, or a null count. */
#define LUNARI_SUPERMOONS_NONE 0
#define LUNARI_SUPERMOONS_CLOSENESS 1
#define LUNARI_SUPERMOONS_DISTANCE 2

typedef struct lunari_marked_phase {
    int kind;                   /* LUNARI_NEW_MOON ... LUNARI_THIRD_QUARTER */
    double jd;                  /* the listed instant, UTC (UT before 1972): the JSON's jd */
    int has_distance;           /* 1: a new or full moon, with a rule */
    double distance_km;         /* the geometric distance of the centres at the true syzygy */
    double closeness;           /* the closeness rule's; NaN under the distance rule */
    int supermoon;              /* 1 or 0 */
    int micromoon;              /* 1 or 0 */
    const char* full_moon_name; /* "Wolf Moon", ...; NULL for other phases or without names */
    int monthly;                /* 1: a blue (full) or black (new) moon in the monthly sense */
    int seasonal;               /* 1: the same in the seasonal sense */
} lunari_marked_phase;

LUNARI_API int lunari_marked_phases(int month, int year, int months, int supermoons,
                                    double supermoon_km, int moon_names, int southern,
                                    lunari_marked_phase* out, size_t capacity, size_t* count);

#ifdef __cplusplus
}
#endif

#endif
