/* SPDX-License-Identifier: MIT */
/* svg.h: the SVG pictures of the Moon from C, a calendar of months and the
 * disc at an instant. Included by lunari/lunari.h; what they draw and hold
 * is told in lunari/svg.hpp. Statuses are those of lunari/lunari.h. */
#ifndef LUNARI_SVG_H
#define LUNARI_SVG_H

#include <stddef.h>

#include "lunari/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Pictures: SVG documents of the Moon (see lunari/svg.hpp for what they
 * draw and hold).
 *
 * A zone for them is a callback: the offset from UTC in seconds (east
 * positive) in force at utc_seconds, POSIX seconds since 1970-01-01
 * 00:00:00 UTC; `context` is passed through. It is called from the calling
 * thread only, while the call runs. */
typedef struct lunari_zone {
    long (*utc_offset)(long long utc_seconds, void* context);
    void* context;
} lunari_zone;

/* What a picture is drawn for: zone NULL for UTC; zone_label how the
 * document names the zone's clock ("Europe/Berlin"; NULL: "UTC", or "local
 * time" with a zone); eclipses nonzero to ring the eclipses, lunar ones
 * judged by shadow_rule (LUNARI_SHADOW_DANJON or LUNARI_SHADOW_CHAUVENET);
 * place NULL for the discs as seen from the Earth's centre, north up and
 * east left, else as that place (lunari/observer.h) sees them, the zenith
 * up. A NULL options is UTC without eclipses, north up. */
struct lunari_place;
typedef struct lunari_svg_options {
    const lunari_zone* zone;
    const char* zone_label;
    int eclipses;
    int shadow_rule;
    const struct lunari_place* place;
} lunari_svg_options;

/* The SVG calendar of `count` months (0 to 1200) from month/year on (years
 * -1000 to 3000): what `lunari --format=svg MM YYYY N` prints, byte for
 * byte, with the same zone (-e: eclipses = 1). Writes the document and a
 * NUL to out and its length in bytes (without the NUL) to *length; when
 * capacity is not more than that length, *length is set, out is left as it
 * is and the status is LUNARI_ESPACE (out may be NULL with capacity 0, to
 * ask for the length). A year is about 150 kB. LUNARI_EINVAL for a month
 * outside 1..12, a count outside 0..1200, a null length, a shadow rule
 * unknown or a place outside the domain of lunari/observer.h;
 * LUNARI_ERANGE outside the years; LUNARI_ENOMEM. */
LUNARI_API int lunari_calendar_svg(int month, int year, int count,
                                   const lunari_svg_options* options, char* out, size_t capacity,
                                   size_t* length);

/* The disc at the instant jd_utc (UTC, UT before 1972, as --at reads it) as
 * an SVG document: what `lunari --picture=svg --at=...` prints. Space,
 * options and errors as lunari_calendar_svg (eclipses unused). */
LUNARI_API int lunari_moon_svg(double jd_utc, const lunari_svg_options* options, char* out,
                               size_t capacity, size_t* length);

/* The same at the instant jd_ut (UT1), as the other functions of the C
 * interface take their instants: LUNARI_ERANGE outside the years of
 * lunari_delta_t, else as lunari_moon_svg. */
LUNARI_API int lunari_moon_svg_ut(double jd_ut, const lunari_svg_options* options, char* out,
                                  size_t capacity, size_t* length);

#ifdef __cplusplus
}
#endif

#endif
