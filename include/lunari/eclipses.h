/* SPDX-License-Identifier: MIT */
/* eclipses.h: the solar and lunar eclipses from C, with the figures of the
 * eclipse canons, and each as a place sees it. Included by
 * lunari/lunari.h; the definitions and the accuracy are those of
 * lunari/eclipses.hpp. Statuses are those of lunari/lunari.h. */
#ifndef LUNARI_ECLIPSES_H
#define LUNARI_ECLIPSES_H

#include <stddef.h>

#include "lunari/export.h"
#include "lunari/observer.h" /* lunari_place */

#ifdef __cplusplus
extern "C" {
#endif

/* Eclipses: bodies, types and shadow rules (lunari_eclipse's body, type and
 * shadow_rule). */
#define LUNARI_ECLIPSE_SOLAR 0
#define LUNARI_ECLIPSE_LUNAR 1
#define LUNARI_ECLIPSE_PARTIAL 0   /* solar or lunar */
#define LUNARI_ECLIPSE_ANNULAR 1   /* solar */
#define LUNARI_ECLIPSE_TOTAL 2     /* solar or lunar */
#define LUNARI_ECLIPSE_HYBRID 3    /* solar */
#define LUNARI_ECLIPSE_PENUMBRAL 4 /* lunar */
#define LUNARI_SHADOW_DANJON 0     /* Earth's radius enlarged by 1/85, as the canon */
#define LUNARI_SHADOW_CHAUVENET 1  /* the shadow's radii enlarged by 1/50 */

/* A solar or lunar eclipse at its greatest, as the eclipse canons list it
 * (see lunari::Eclipse in lunari.hpp for the definitions and accuracy).
 * greatest_jd_tt/_ut/_utc: the instant of greatest eclipse in TT, UT1 and
 * UTC (see lunari_utc_of_tt). magnitude: solar, the canon's; lunar, the
 * umbral one. gamma in Earth's equatorial radii, positive north. The
 * fields of the other body are 0. */
typedef struct lunari_eclipse {
    int body; /* LUNARI_ECLIPSE_SOLAR or LUNARI_ECLIPSE_LUNAR */
    int type; /* LUNARI_ECLIPSE_PARTIAL ... LUNARI_ECLIPSE_PENUMBRAL */
    double greatest_jd_tt;
    double greatest_jd_ut;
    double magnitude;
    double gamma;
    int saros;
    double greatest_jd_utc;
    double penumbral_magnitude;  /* lunar */
    int central;                 /* solar: 1 when the shadow axis meets the Earth */
    double latitude_deg;         /* solar: greatest eclipse, north positive */
    double longitude_deg;        /* solar: east positive */
    double central_duration_s;   /* solar: of the central phase there; 0 if not central */
    double penumbral_duration_s; /* lunar */
    double partial_duration_s;   /* lunar; 0 for a penumbral eclipse */
    double total_duration_s;     /* lunar; 0 unless total */
    int shadow_rule;             /* lunar: LUNARI_SHADOW_DANJON or LUNARI_SHADOW_CHAUVENET */
} lunari_eclipse;

/* The eclipses with greatest eclipse in [from_jd_ut, to_jd_ut), both kinds,
 * in time order, lunar ones under Danjon's rule; space handled as
 * lunari_phases. LUNARI_ERANGE unless both ends lie in the years of the
 * precise theory (-1000 to 3000), LUNARI_EINVAL when to < from. */
LUNARI_API int lunari_eclipses(double from_jd_ut, double to_jd_ut, lunari_eclipse* out,
                               size_t capacity, size_t* count);

/* As lunari_eclipses, with the lunar eclipses under shadow_rule
 * (LUNARI_SHADOW_DANJON or LUNARI_SHADOW_CHAUVENET; LUNARI_EINVAL for
 * another). */
LUNARI_API int lunari_eclipses_with_rule(double from_jd_ut, double to_jd_ut, int shadow_rule,
                                         lunari_eclipse* out, size_t capacity, size_t* count);

/* An instant of an eclipse seen from a place: present 0 where it does not
 * occur (the rest then zero); the body's (the Sun's for a solar eclipse,
 * the Moon's for a lunar one) geometric altitude and azimuth, degrees. */
typedef struct lunari_eclipse_contact {
    int present;
    double jd_tt;
    double jd_ut;
    double jd_utc;
    double altitude_deg;
    double azimuth_deg; /* from north through east */
} lunari_eclipse_contact;

/* An eclipse and the place's view of it, as the C++ Eclipse::local and the
 * command's --place give it. */
typedef struct lunari_local_eclipse {
    lunari_eclipse eclipse; /* the Earth's figures, as lunari_eclipses */
    int eclipsed;           /* solar: 0 when the discs do not meet at the place ("none") */
    int type;               /* solar: LUNARI_ECLIPSE_PARTIAL, _ANNULAR or _TOTAL at the place;
                               lunar: the eclipse's */
    double magnitude;       /* solar: the share of the Sun's diameter covered at maximum */
    double obscuration;     /* solar: the share of its disc */
    double diameter_ratio;  /* solar: the Moon's apparent diameter over the Sun's */
    lunari_eclipse_contact c1, c2, c3, c4;         /* solar */
    lunari_eclipse_contact p1, u1, u2, u3, u4, p4; /* lunar */
    lunari_eclipse_contact maximum;
    int visible; /* the body up at some instant of the eclipse (see the manual) */
    /* Risings and settings within the eclipse; their altitude and azimuth zero. */
    lunari_eclipse_contact sunrise, sunset, moonrise, moonset;
    double delta_t_uncertainty_s; /* before 1600; NaN where the model states none */
    /* Solar, when the eclipse is visible but its maximum comes with the Sun
     * down: the greatest phase the place sees, at the sunrise after the
     * maximum or the sunset before it (its altitude and azimuth zero), and
     * the magnitude and obscuration there; present 0 (the rest zero)
     * otherwise. */
    lunari_eclipse_contact visible_maximum;
    double visible_magnitude;
    double visible_obscuration;
} lunari_local_eclipse;

/* The eclipses of lunari_eclipses_with_rule, each as `place` sees it; space
 * handled as lunari_phases. LUNARI_EINVAL also for a null or invalid place. */
LUNARI_API int lunari_eclipses_at_place(double from_jd_ut, double to_jd_ut,
                                        const lunari_place* place, int shadow_rule,
                                        lunari_local_eclipse* out, size_t capacity, size_t* count);

#ifdef __cplusplus
}
#endif

#endif
