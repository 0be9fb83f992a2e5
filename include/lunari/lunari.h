/* SPDX-License-Identifier: MIT */
/* lunari.h: the moon's principal phases, from C or any language with a C
 * foreign-function interface.
 *
 * Every function returns a status: LUNARI_OK (0) or one of the LUNARI_E*
 * codes below, which lunari_strerror names. Results are written through
 * out-pointers only on success (the counts of lunari_phases and
 * lunari_eclipses always, and their arrays as far as they hold). No function keeps state between
 * calls, allocates memory the caller must free, or reads the environment; all may be called from
 * many threads at once.
 *
 * Instants are Julian days: jd_tt in Terrestrial Time, jd_ut in Universal
 * Time (UT1), UT = TT - Delta T with lunari's Delta T model. Days begin at
 * noon; JD 2451545.0 is 2000-01-01 12:00 TT. lunari_utc_of_tt gives the
 * Julian day in UTC, which the system clock and ISO 8601's "Z" count.
 *
 * Phase kinds: 0 new moon, 1 first quarter, 2 full moon, 3 third quarter,
 * and -1 (LUNARI_ANY_PHASE) for any of them where a function takes a kind.
 *
 * ABI. This C interface is the stable ABI of liblunari.so.2: its structs
 * and functions keep their layout and meaning while the SONAME stands,
 * whatever compiler built the caller (the C++ interface of lunari.hpp holds
 * only for the same toolchain).
 *
 * Accuracy of the precise theory (ELP/MPP02 for the Moon, VSOP87 for the
 * Earth): a few hundredths of a second RMS for the phases of 1900-2100
 * against the Swiss Ephemeris, at most a few seconds from -1000 to 3000;
 * UT adds the uncertainty of Delta T (hundredths of a second since 1974,
 * about a second in the 19th century, minutes before 1600). */
#ifndef LUNARI_LUNARI_H
#define LUNARI_LUNARI_H

#include <stddef.h>

#include "lunari/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Status codes. */
#define LUNARI_OK 0
#define LUNARI_ERANGE 1    /* an instant or a window outside the years served */
#define LUNARI_EINVAL 2    /* an argument out of its domain (a kind, a null pointer, ...) */
#define LUNARI_ENOTAVAIL 3 /* not computed by this build of the library yet */
#define LUNARI_ESPACE 4    /* the caller's array is too small; *count says how many */
#define LUNARI_ENOMEM 5    /* memory ran out */

/* Phase kinds. */
#define LUNARI_ANY_PHASE (-1)
#define LUNARI_NEW_MOON 0
#define LUNARI_FIRST_QUARTER 1
#define LUNARI_FULL_MOON 2
#define LUNARI_THIRD_QUARTER 3

/* Julian days (TT) of the first and of the end of the years the precise
 * theory serves: Julian years -1000.0 to 3001.0 of TT, as
 * 2000 + (jd - 2451545) / 365.25 counts them. */
#define LUNARI_PRECISE_FIRST_JD 1355795.0
#define LUNARI_PRECISE_END_JD 2817160.25

/* The Unix epoch, 1970-01-01 00:00:00 UTC: its day number and the Julian
 * day of its midnight (lunari/posix_time.hpp has the POSIX clock's
 * arithmetic for C++). */
#define LUNARI_UNIX_EPOCH_DAY 2440588LL
#define LUNARI_UNIX_EPOCH_JD 2440587.5

/* A principal phase: its instant in TT, UT1 and UTC (see lunari_utc_of_tt).
 * lunation is Brown's lunation number (1 began with the new moon of 1923
 * January 17), the same for the four phases that follow a new moon. */
typedef struct lunari_phase {
    int kind;
    double jd_tt;
    double jd_ut;
    int lunation;
    double jd_utc;
} lunari_phase;

/* The lunar phase by name, in lunari_moon's `name`. A principal name holds
 * within 12 hours of its phase's instant. */
#define LUNARI_MOON_NEW 0
#define LUNARI_MOON_WAXING_CRESCENT 1
#define LUNARI_MOON_FIRST_QUARTER 2
#define LUNARI_MOON_WAXING_GIBBOUS 3
#define LUNARI_MOON_FULL 4
#define LUNARI_MOON_WANING_GIBBOUS 5
#define LUNARI_MOON_THIRD_QUARTER 6
#define LUNARI_MOON_WANING_CRESCENT 7

/* How the Moon looks from the Earth's centre at an instant, from the
 * geocentric apparent places of the Moon and the Sun of date. Angles in
 * degrees. */
typedef struct lunari_moon {
    double jd_tt;
    double jd_ut;
    int name;                        /* LUNARI_MOON_NEW ... LUNARI_MOON_WANING_CRESCENT */
    double illuminated_fraction;     /* [0, 1] */
    double phase_angle_deg;          /* Sun-Moon-Earth, [0, 180] */
    double elongation_deg;           /* the arc Moon-Sun, [0, 180] */
    double longitude_difference_deg; /* the Moon's longitude minus the Sun's, [0, 360) */
    double age_days;                 /* since the last true new moon, days of TT */
    double distance_km;              /* centre to centre */
    double diameter_arcmin;          /* apparent */
    double bright_limb_deg;          /* position angle, north through east, [0, 360) */
    int waxing;                      /* 1 waxing, 0 waning */
    lunari_phase previous;           /* the last principal phase at or before the instant */
    lunari_phase next;               /* the first after it */
    /* Meeus' chapter 53, optical plus physical, geocentric (lunari::Moon) */
    double libration_longitude_deg; /* east positive */
    double libration_latitude_deg;  /* north positive */
    double axis_position_angle_deg; /* the Moon's north pole, north through east */
} lunari_moon;

/* The library's version, "2.0.0". A static string. */
LUNARI_API const char* lunari_version(void);

/* A short English text for a status code; "unknown status" for others.
 * A static string. */
LUNARI_API const char* lunari_strerror(int status);

/* The vocabulary's words, one table each, the words in the order of the
 * numbers of the table's constants, as the JSON and the pictures write
 * them. lunari_name(LUNARI_NAMES_MOON, LUNARI_MOON_WAXING_GIBBOUS) is
 * "waxing gibbous", a static string; NULL for a table or a number outside
 * (so that a binding may read a table from 0 until NULL).
 * lunari_named(table, text) is the number of the word `text` (exact), -1
 * for another text, a null one or an unknown table. */
#define LUNARI_NAMES_PHASE_KIND 0   /* "new moon", ..., "third quarter": LUNARI_NEW_MOON ... */
#define LUNARI_NAMES_MOON 1         /* "new moon", "waxing crescent", ...: LUNARI_MOON_NEW ... */
#define LUNARI_NAMES_MOON_TITLE 2   /* "New moon", "Waxing crescent", ...: as the tables print */
#define LUNARI_NAMES_ECLIPSE_BODY 3 /* "solar", "lunar": LUNARI_ECLIPSE_SOLAR ... */
#define LUNARI_NAMES_ECLIPSE_TYPE 4 /* "partial", ..., "penumbral": LUNARI_ECLIPSE_PARTIAL ... */
#define LUNARI_NAMES_SHADOW_RULE 5  /* "danjon", "chauvenet": LUNARI_SHADOW_DANJON ... */
#define LUNARI_NAMES_MOON_EVENT 6   /* "rise", "transit", "set": LUNARI_RISE ... */
LUNARI_API const char* lunari_name(int table, int number);
LUNARI_API int lunari_named(int table, const char* text);

/* The first phase of `kind` (or of any kind, -1) strictly after the instant
 * jd_ut (UT), from the precise theory. LUNARI_ERANGE when jd_ut or the phase
 * lies outside the precise theory's years, LUNARI_EINVAL for a bad kind or
 * a null out. */
LUNARI_API int lunari_next_phase(double jd_ut, int kind, lunari_phase* out);

/* The last phase of `kind` (or of any kind, -1) strictly before jd_ut (UT),
 * from the precise theory. Errors as lunari_next_phase. */
LUNARI_API int lunari_previous_phase(double jd_ut, int kind, lunari_phase* out);

/* Every phase with from_jd_ut <= jd_ut < to_jd_ut, in time order, from the
 * precise theory (precise != 0) or the classical series (precise == 0).
 * Writes at most `capacity` phases to out and their number to *count; when
 * more phases fall in the window, *count is how many and the status is
 * LUNARI_ESPACE (out then holds the first `capacity`). out may be null when
 * capacity is 0, to ask for the count. */
LUNARI_API int lunari_phases(double from_jd_ut, double to_jd_ut, int precise, lunari_phase* out,
                             size_t capacity, size_t* count);

/* Delta T = TT - UT in seconds at the instant jd_tt (TT). LUNARI_ERANGE
 * outside the Julian years -1999 to 3100 of the model. */
LUNARI_API int lunari_delta_t(double jd_tt, double* seconds);

/* The Moon at the instant jd_ut (UT), from the precise theories.
 * LUNARI_ERANGE outside their years, LUNARI_EINVAL for a null out. */
LUNARI_API int lunari_moon_at(double jd_ut, lunari_moon* out);

/* The Julian day in UTC of the instant jd_tt (TT): from 1972 on
 * TT - 32.184 s - (TAI - UTC) from the leap-second table, counted in days
 * of 86400 s as POSIX time counts them (an instant inside a leap second
 * falls in the second before it); before 1972, UT. LUNARI_ERANGE outside
 * the years of lunari_delta_t, LUNARI_EINVAL for a null out. */
LUNARI_API int lunari_utc_of_tt(double jd_tt, double* jd_utc);

/* The other way: the Julian day of TT of a UTC date and time, in the
 * proleptic Gregorian calendar with astronomical years (0 is 1 BC), as
 * lunari --at reads it: second in [0, 61), 60 and above only within an
 * inserted leap second (2016-12-31 23:59:60 is the second between 23:59:59
 * and 2017-01-01 00:00:00, one second of TT from each). Whole seconds give
 * the instant of --at bit for bit; a fraction is added in TT. Before 1972
 * the clock is UT. LUNARI_EINVAL for a field outside its domain (second 60
 * where UTC has no leap second among them) or a null out, LUNARI_ERANGE
 * outside the years of lunari_delta_t. */
LUNARI_API int lunari_tt_of_utc(int year, int month, int day, int hour, int minute, double second,
                                double* jd_tt);

#ifdef __cplusplus
}
#endif

/* The concepts beside: the eclipses, and as a place sees them; moonrise,
 * transit and moonset at a place and the Moon in its sky; SVG pictures. */
#include "lunari/eclipses.h"
#include "lunari/observer.h"
#include "lunari/svg.h"

/* The seasons, the solar terms, and the Sun's rising, noon, setting and
 * twilights at a place. */
#include "lunari/sun.h"

/* The Moon's perigees and apogees, nodes and extremes of declination. */
#include "lunari/orbit.h"

/* The first crescent after each new moon at a place. */
#include "lunari/crescent.h"

/* The months of the Moon's calendars, the date in one, and the feasts. */
#include "lunari/calendars.h"

#endif
