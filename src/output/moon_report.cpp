// SPDX-License-Identifier: MIT
#include "output/moon_report.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "output/rise_set_format.hpp"

namespace lunari {

namespace {

// " M/DD/YYYY HH:MM:SS UTC  Name", as the listing prints a phase, with the
// clock's own label: the zone's abbreviation, TT, UTC (the block's instants
// are UTC from 1972, as --at reads them), or UT before 1972.
void put_listing_line(Output& out, const MonthPhase& phase, const char* name,
                      const FormatContext& context) {
    const CivilTime& w = phase.when;
    const char* label = context.zoned                          ? phase.zone_abbreviation
                        : context.scale == Scale::kTerrestrial ? "TT"
                        : phase.utc                            ? "UTC"
                                                               : "UT";
    char line[160];
    const int length =
        std::snprintf(line, sizeof line, " %2d/%02d/%d %2d:%02d:%02d %s  %s\n", w.month, w.day,
                      w.year, w.hour, w.minute, w.second, label, name);
    if (length < 0 || static_cast<unsigned>(length) >= sizeof line) {
        out.ok = false;  // cannot happen for the values calendar_of gives
        return;
    }
    put(out, line);
}

// "14 days 10 hours": whole days and whole hours, truncated.
void format_age(double days, char* text, std::size_t size) {
    const double whole_days = std::floor(days);
    const int d = static_cast<int>(whole_days);
    int h = static_cast<int>(std::floor((days - whole_days) * 24.0));
    if (h > 23) h = 23;
    (void)std::snprintf(text, size, "%d day%s %d hour%s", d, d == 1 ? "" : "s", h,
                        h == 1 ? "" : "s");
}

void put_number_field(Output& out, const char* key, double value) {
    char number[40], field[80];
    format_json_number(value, number, sizeof number);
    (void)std::snprintf(field, sizeof field, ",\"%s\":%s", key, number);
    put(out, field);
}

void put_json_phase(Output& out, const char* key, const MonthPhase& phase,
                    const FormatContext& context) {
    char instant[96], jd[40], text[256];
    format_iso_instant(phase, context, instant, sizeof instant);
    format_json_number(phase.jd, jd, sizeof jd);
    (void)std::snprintf(text, sizeof text, ",\"%s\":{\"phase\":\"%s\",\"time\":\"%s\",\"jd\":%s}",
                        key, phase_name(phase.kind), instant, jd);
    put(out, text);
}

// "8:58" rounded as the rise/set rows round, or the dash; two joined.
void format_event_minutes(const std::vector<MonthPhase>& shown, char* text, std::size_t size) {
    std::size_t at = 0;
    text[0] = '\0';
    if (shown.empty()) {
        (void)std::snprintf(text, size, "\xE2\x80\x94");
        return;
    }
    for (std::size_t i = 0; i < shown.size() && at < size; ++i) {
        int hour = 0, minute = 0;
        rounded_minute(shown[i].when, &hour, &minute);
        const int n =
            std::snprintf(text + at, size - at, "%s%d:%02d", i > 0 ? ", " : "", hour, minute);
        if (n < 0) return;
        at += static_cast<std::size_t>(n);
    }
}

void put_json_events(Output& out, const char* key, const std::vector<MonthPhase>& shown,
                     const FormatContext& context) {
    char text[256];
    (void)std::snprintf(text, sizeof text, ",\"%s\":[", key);
    put(out, text);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        char instant[96], jd[40];
        format_iso_instant(shown[i], context, instant, sizeof instant);
        format_json_number(shown[i].jd, jd, sizeof jd);
        (void)std::snprintf(text, sizeof text, "%s{\"time\":\"%s\",\"jd\":%s}", i > 0 ? "," : "",
                            instant, jd);
        put(out, text);
    }
    put(out, "]");
}

// "   Libration:    -1.23 in longitude, +4.20 in latitude; axis +15.08 degrees".
void put_libration_line(Output& out, double longitude_deg, double latitude_deg, double axis_deg,
                        const char* whence) {
    char line[160];
    (void)std::snprintf(line, sizeof line,
                        "   Libration:    %+.2f in longitude, %+.2f in latitude; axis %+.2f "
                        "degrees%s\n",
                        longitude_deg, latitude_deg, axis_deg, whence);
    put(out, line);
}

void write_sky_classic(Output& out, const MoonSkyReport& r) {
    const MoonSky& s = r.sky;
    char place[96], rise[64], transit[64], set[64], line[768];
    format_place(s.place, place, sizeof place);
    format_event_minutes(r.rise, rise, sizeof rise);
    format_event_minutes(r.transit, transit, sizeof transit);
    format_event_minutes(r.set, set, sizeof set);
    (void)std::snprintf(
        line, sizeof line,
        "   Place:        %s\n"
        "   Altitude:     %.1f degrees (apparent %.1f), azimuth %.1f\n"
        "   Horizon:      %s (upper limb %s -34'), %.0f km away\n"
        "   Turned:       parallactic angle %.1f, bright limb %.1f from the zenith\n"
        "   Rise:         %s   Transit: %s   Set: %s%s\n",
        place, s.altitude_deg, s.apparent_altitude_deg, s.azimuth_deg,
        s.above_horizon ? "above" : "below", s.above_horizon ? "over" : "under",
        s.topocentric_distance_km, s.parallactic_angle_deg, s.bright_limb_zenith_deg, rise, transit,
        set,
        s.always == MoonSky::Always::kUp     ? "   (up all day)"
        : s.always == MoonSky::Always::kDown ? "   (down all day)"
                                             : "");
    put(out, line);
    put_libration_line(out, s.libration_longitude_deg, s.libration_latitude_deg,
                       s.axis_position_angle_deg, " (from the place)");
    const SunSky& star = r.sun;
    char state[32];
    (void)std::snprintf(state, sizeof state, "%s", sky_state_name(star.sky));
    for (char* c = state; *c != '\0'; ++c) {
        if (*c == '_') *c = ' ';
    }
    (void)std::snprintf(
        line, sizeof line,
        "   Sun:          altitude %.1f degrees (apparent %.1f), azimuth %.1f, %s\n",
        star.altitude_deg, star.apparent_altitude_deg, star.azimuth_deg, state);
    put(out, line);
}

void write_sky_json(Output& out, const MoonSkyReport& r, const FormatContext& context) {
    const MoonSky& s = r.sky;
    put(out, ",\"place\":{\"latitude_deg\":");
    char number[40];
    format_json_number(s.place.latitude_deg, number, sizeof number);
    put(out, number);
    put(out, ",\"longitude_deg\":");
    format_json_number(s.place.longitude_deg, number, sizeof number);
    put(out, number);
    put(out, ",\"height_m\":");
    format_json_number(s.place.height_m, number, sizeof number);
    put(out, number);
    put(out, "}");
    put_number_field(out, "altitude_deg", s.altitude_deg);
    put_number_field(out, "apparent_altitude_deg", s.apparent_altitude_deg);
    put_number_field(out, "azimuth_deg", s.azimuth_deg);
    put_number_field(out, "topocentric_distance_km", s.topocentric_distance_km);
    put_number_field(out, "right_ascension_deg", s.right_ascension_deg);
    put_number_field(out, "declination_deg", s.declination_deg);
    put_number_field(out, "hour_angle_deg", s.hour_angle_deg);
    put_number_field(out, "semidiameter_deg", s.semidiameter_deg);
    put_number_field(out, "parallactic_angle_deg", s.parallactic_angle_deg);
    put_number_field(out, "bright_limb_zenith_deg", s.bright_limb_zenith_deg);
    put_number_field(out, "topocentric_libration_longitude_deg", s.libration_longitude_deg);
    put_number_field(out, "topocentric_libration_latitude_deg", s.libration_latitude_deg);
    put_number_field(out, "topocentric_axis_position_angle_deg", s.axis_position_angle_deg);
    put(out, s.above_horizon ? ",\"above_horizon\":true" : ",\"above_horizon\":false");
    put_json_events(out, "rise", r.rise, context);
    put_json_events(out, "transit", r.transit, context);
    put_json_events(out, "set", r.set, context);
    put(out, s.always == MoonSky::Always::kUp     ? ",\"always\":\"up\""
             : s.always == MoonSky::Always::kDown ? ",\"always\":\"down\""
                                                  : ",\"always\":null");
    put_number_field(out, "sun_altitude_deg", r.sun.altitude_deg);
    put_number_field(out, "sun_apparent_altitude_deg", r.sun.apparent_altitude_deg);
    put_number_field(out, "sun_azimuth_deg", r.sun.azimuth_deg);
    put(out, ",\"sky\":\"");
    put(out, sky_state_name(r.sun.sky));
    put(out, "\"");
}

}  // namespace

void write_moon_classic(Output& out, const MoonReport& report, const FormatContext& context) {
    const Moon& s = report.moon;
    put_listing_line(out, report.instant, phase_title(s.name), context);
    char age[64], line[160];
    format_age(s.age_days, age, sizeof age);
    (void)std::snprintf(line, sizeof line,
                        "   Illuminated:  %.1f %%\n"
                        "   Age:          %s\n"
                        "   Distance:     %.0f km, diameter %.1f'\n",
                        100.0 * s.illuminated_fraction, age, s.distance_km, s.diameter_arcmin);
    put(out, line);
    put_libration_line(out, s.libration_longitude_deg, s.libration_latitude_deg,
                       s.axis_position_angle_deg, "");
    if (report.shadow) {
        const MoonInShadow& e = *report.shadow;
        const bool umbral = e.now != EclipseType::kPenumbral;
        (void)std::snprintf(
            line, sizeof line, "   Eclipse:      %s lunar eclipse, now %s: %s magnitude %.4f\n",
            eclipse_type_name(e.eclipse.type), eclipse_type_name(e.now),
            umbral ? "umbral" : "penumbral", umbral ? e.umbral_magnitude : e.penumbral_magnitude);
        put(out, line);
    }
    put(out, "   Previous:    ");
    put_listing_line(out, report.previous, phase_title(report.previous.kind), context);
    put(out, "   Next:        ");
    put_listing_line(out, report.next, phase_title(report.next.kind), context);
    if (report.sky != nullptr) write_sky_classic(out, *report.sky);
}

void write_moon_json(Output& out, const MoonReport& report, const FormatContext& context) {
    const Moon& s = report.moon;
    char instant[96], jd[40], head[256];
    format_iso_instant(report.instant, context, instant, sizeof instant);
    format_json_number(report.instant.jd, jd, sizeof jd);
    (void)std::snprintf(head, sizeof head, "{\"time\":\"%s\",\"jd\":%s,\"scale\":\"%s\"", instant,
                        jd,
                        context.scale == Scale::kTerrestrial ? "TT"
                        : report.instant.utc                 ? "UTC"
                                                             : "UT");
    put(out, head);
    if (context.zoned) {
        put_json_zone(out, report.instant.zone_abbreviation, report.instant.utc_offset);
    }
    put(out, ",\"phase\":\"");
    put(out, phase_name(s.name));
    put(out, "\"");
    put_number_field(out, "illuminated_fraction", s.illuminated_fraction);
    put_number_field(out, "phase_angle_deg", s.phase_angle_deg);
    put_number_field(out, "elongation_deg", s.elongation_deg);
    put_number_field(out, "longitude_difference_deg", s.longitude_difference_deg);
    put_number_field(out, "age_days", s.age_days);
    put_number_field(out, "distance_km", s.distance_km);
    put_number_field(out, "diameter_arcmin", s.diameter_arcmin);
    put_number_field(out, "bright_limb_deg", s.bright_limb_deg);
    put(out, s.waxing ? ",\"waxing\":true" : ",\"waxing\":false");
    put_number_field(out, "libration_longitude_deg", s.libration_longitude_deg);
    put_number_field(out, "libration_latitude_deg", s.libration_latitude_deg);
    put_number_field(out, "axis_position_angle_deg", s.axis_position_angle_deg);
    if (report.shadow) {
        const MoonInShadow& e = *report.shadow;
        (void)std::snprintf(head, sizeof head,
                            ",\"eclipse\":{\"kind\":\"lunar\",\"type\":\"%s\",\"now\":\"%s\"",
                            eclipse_type_name(e.eclipse.type), eclipse_type_name(e.now));
        put(out, head);
        put_number_field(out, "umbral_magnitude", e.umbral_magnitude);
        put_number_field(out, "penumbral_magnitude", e.penumbral_magnitude);
        put_number_field(out, "axis_position_angle_deg", e.axis_position_angle_deg);
        put_number_field(out, "axis_distance_moon_radii", e.axis_distance);
        put_number_field(out, "umbra_radius_moon_radii", e.umbra_radius);
        (void)std::snprintf(head, sizeof head, ",\"saros\":%d}", e.eclipse.saros);
        put(out, head);
    }
    put_json_phase(out, "previous", report.previous, context);
    put_json_phase(out, "next", report.next, context);
    if (report.sky != nullptr) write_sky_json(out, *report.sky, context);
    put(out, "}\n");
}

}  // namespace lunari
