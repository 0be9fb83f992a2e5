/* SPDX-License-Identifier: MIT */
/* The next full moon and the year's eclipses, from liblunari's C API.
 *   next_full_moon [YYYY-MM-DD]   (from that day's 00:00 UTC; from now without it) */
#include <lunari/lunari.h>
#include <math.h>
#include <stdio.h>
#include <time.h>

/* The Julian day of UT (UT1), which the C API's windows are given in, of a
 * UTC date and time: TT from lunari_tt_of_utc (leap seconds included), then
 * UT = TT - Delta T. */
static int ut_of_utc(int year, int month, int day, int hour, int minute, double second,
                     double* jd_ut) {
    double jd_tt = 0.0, delta_t = 0.0;
    int status = lunari_tt_of_utc(year, month, day, hour, minute, second, &jd_tt);
    if (status == LUNARI_OK) status = lunari_delta_t(jd_tt, &delta_t);
    if (status == LUNARI_OK) *jd_ut = jd_tt - delta_t / 86400.0;
    return status;
}

/* ISO 8601 text of a Julian day of UTC, seconds truncated. */
static void iso8601(double jd, char* text, size_t size) {
    time_t t = (time_t)floor((jd - 2440587.5) * 86400.0);
    struct tm tm;
    gmtime_r(&t, &tm);
    strftime(text, size, "%Y-%m-%dT%H:%M:%SZ", &tm);
}

static int fail(int status) {
    fprintf(stderr, "next_full_moon: %s\n", lunari_strerror(status));
    return 1;
}

int main(int argc, char** argv) {
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (argc > 1) {
        if (sscanf(argv[1], "%d-%d-%d", &year, &month, &day) != 3) {
            fprintf(stderr, "usage: next_full_moon [YYYY-MM-DD]\n");
            return 2;
        }
    } else {
        time_t now = time(NULL);
        struct tm tm;
        gmtime_r(&now, &tm);
        year = tm.tm_year + 1900;
        month = tm.tm_mon + 1;
        day = tm.tm_mday;
        hour = tm.tm_hour;
        minute = tm.tm_min;
        second = tm.tm_sec;
    }
    double start = 0.0;
    int status = ut_of_utc(year, month, day, hour, minute, second, &start);
    if (status != LUNARI_OK) return fail(status);
    lunari_phase full;
    status = lunari_next_phase(start, LUNARI_FULL_MOON, &full);
    if (status != LUNARI_OK) return fail(status);
    char text[40];
    iso8601(full.jd_utc, text, sizeof text);
    printf("next full moon: %s (JD %.6f UT)\n", text, full.jd_ut);

    /* The eclipses of the start's year, from its first instant in UTC to
     * the next year's. */
    double from = 0.0, to = 0.0;
    status = ut_of_utc(year, 1, 1, 0, 0, 0, &from);
    if (status == LUNARI_OK) status = ut_of_utc(year + 1, 1, 1, 0, 0, 0, &to);
    if (status != LUNARI_OK) return fail(status);
    lunari_eclipse eclipses[16];
    size_t count = 0;
    status = lunari_eclipses(from, to, eclipses, 16, &count);
    if (status != LUNARI_OK) return fail(status);
    printf("eclipses of %d:\n", year);
    for (size_t i = 0; i < count; ++i) {
        static const char* const types[] = {"partial", "annular", "total", "hybrid", "penumbral"};
        const lunari_eclipse* e = &eclipses[i];
        iso8601(e->greatest_jd_utc, text, sizeof text);
        printf("  %s %s %s eclipse, magnitude %.4f, gamma %.4f, saros %d\n", text,
               types[e->type], e->body == LUNARI_ECLIPSE_SOLAR ? "solar" : "lunar", e->magnitude,
               e->gamma, e->saros);
    }
    return 0;
}
