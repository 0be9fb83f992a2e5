/* SPDX-License-Identifier: MIT */
/* calendars.h: the months of the Moon's calendars, the date in one, and
 * the feasts they set, from C. Included by lunari/lunari.h; the rules,
 * ranges and limits are those of lunari/calendars.hpp. Days are day
 * numbers, floor(JD + 0.5) (2440588 is 1970-01-01). Space is handled as
 * lunari_phases handles it: *count is the number found; when it exceeds
 * capacity the first capacity are written and LUNARI_ESPACE returned. */
#ifndef LUNARI_CALENDARS_H
#define LUNARI_CALENDARS_H

#include <stddef.h>

#include "lunari/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The calendars, in the order of lunari::LunarCalendar. */
#define LUNARI_CALENDAR_CHINESE 0
#define LUNARI_CALENDAR_HIJRI 1       /* the Umm al-Qura rule, computed */
#define LUNARI_CALENDAR_HIJRI_CIVIL 2 /* the tabular Islamic calendar */
#define LUNARI_CALENDAR_HEBREW 3

/* A month. The strings are static UTF-8. */
typedef struct lunari_lunar_month {
    int calendar; /* LUNARI_CALENDAR_... */
    int year;
    int month;
    int leap;         /* 1 for a leap month (Hebrew Adar I, a Chinese run month) */
    const char* name; /* "Tevet", "Adar I", "Ramadan", "Run Liuyue" */
    long long first_day;
    int days;
    int has_molad; /* Hebrew: molad_parts below */
    long long molad_parts;
    int has_new_moon; /* Chinese, hijri: the new moon below */
    double new_moon_jd_tt;
    double new_moon_jd_utc;
    int cycle_year; /* Chinese: 1 .. 60 */
    double margin_s;
    int uncertain;
} lunari_lunar_month;

/* The months whose first day lies in first_day .. last_day. LUNARI_ERANGE
 * outside the calendar's range, LUNARI_EINVAL for an unknown calendar, a
 * null count, last_day < first_day or a window over 120 years. */
LUNARI_API int lunari_calendar_months(int calendar, long long first_day, long long last_day,
                                      lunari_lunar_month* out, size_t capacity, size_t* count);

typedef struct lunari_lunar_date {
    int calendar;
    int year;
    int month;
    int leap;
    const char* name;
    int day;
    int cycle_year; /* Chinese: 1 .. 60 */
} lunari_lunar_date;

/* The date of day number `day`. LUNARI_ERANGE outside the calendar's
 * range, LUNARI_EINVAL for an unknown calendar or a null out. */
LUNARI_API int lunari_calendar_date(int calendar, long long day, lunari_lunar_date* out);

typedef struct lunari_feast_day {
    int feast;            /* the order of lunari::Feast: 0 Western Easter ... */
    const char* name;     /* "western easter", as lunari::feast_name */
    const char* calendar; /* "gregorian", "julian", "hebrew", "hijri", ... */
    long long day;
    int differs_from_western; /* the astronomical Easter */
    int differs_from_orthodox;
} lunari_feast_day;

/* The feasts on first_day .. last_day in date order, the Islamic ones by
 * hijri_rule (LUNARI_CALENDAR_HIJRI or LUNARI_CALENDAR_HIJRI_CIVIL).
 * Errors as lunari_calendar_months; the window lies in 326 .. 9999. */
LUNARI_API int lunari_feasts(long long first_day, long long last_day, int hijri_rule,
                             lunari_feast_day* out, size_t capacity, size_t* count);

#ifdef __cplusplus
}
#endif

#endif
