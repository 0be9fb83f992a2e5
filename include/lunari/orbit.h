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
                                           lunari_orbit_event* out, size_t capacity,
                                           size_t* count);

#ifdef __cplusplus
}
#endif

#endif
