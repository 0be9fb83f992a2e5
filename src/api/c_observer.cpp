// SPDX-License-Identifier: MIT
// The C interface of the observer (lunari/observer.h, lunari/crescent.h)
// over moon_events, moon_sky and crescent_evenings: the same statuses,
// plain structs copied out, std::bad_alloc caught where a vector is made.
#include <cmath>
#include <new>

#include "lunari/crescent.hpp"
#include "lunari/lunari.h"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "numerics_guard.hpp"

namespace {

using lunari::Instant;
using lunari::MoonEvent;
using lunari::Result;
using lunari::Status;

int code(Status status) { return static_cast<int>(status); }

// Filled by position, with azimuth before altitude. The later copy_out overload is chosen by
// argument type.
lunari_moon_event copy_out(const MoonEvent& e) {
    return lunari_moon_event{
        static_cast<int>(e.kind), e.time.tt(),           e.time.ut(), e.time.utc(), e.azimuth_deg,
        e.altitude_deg,           e.illuminated_fraction};
}

// A place from C; false when null.
bool read_place(const lunari_place* place, lunari::Place* out) {
    // Null is the only thing refused here; the three coordinates are copied without a look at
    // their ranges.
    if (place == nullptr) return false;
    *out = lunari::Place{place->latitude_deg, place->longitude_deg, place->height_m};
    return true;
}

// Converts one UT day, refusing NaN and infinity before from_ut sees them. *out is written on
// success only, so callers must check the status before using the instant.
int instant_of(double jd_ut, Instant* out) {
    if (!std::isfinite(jd_ut)) return LUNARI_ERANGE;
    const Result<Instant> at = Instant::from_ut(jd_ut);
    if (!at) return code(at.status);
    *out = at.value;
    return LUNARI_OK;
}

// Fills a fixed array inside lunari_moon_sky, so out must have room for LUNARI_DAY_EVENTS entries.
// *count is the number written and not the number found: events past that limit are dropped
// without LUNARI_ESPACE, unlike in the functions that fill a caller's array.
void copy_kind(const std::vector<MoonEvent>& events, lunari_moon_event* out, size_t* count) {
    *count = 0;
    for (const MoonEvent& e : events) {
        if (*count == LUNARI_DAY_EVENTS) break;
        // Stores at the old count and then raises it, so the first event lands in out[0] and
        // *count ends one past the last entry written.
        out[(*count)++] = copy_out(e);
    }
}

// Pins two of the state numbers, so a state inserted ahead of either one in the C++ enum stops the
// build. The cast of e.state below depends on the numbers agreeing.
static_assert(static_cast<int>(lunari::CrescentState::kNoMoonset) == LUNARI_CRESCENT_NO_MOONSET &&
                  static_cast<int>(lunari::CrescentState::kConjunctionAfterSunset) ==
                      LUNARI_CRESCENT_CONJUNCTION_AFTER_SUNSET,
              "the C states are the C++ states' numbers");

// Each instant goes out twice, as TT and as UTC. Sunset, moonset and best time are copied whatever
// the state, so a caller has to look at state first: with LUNARI_CRESCENT_NO_MOONSET there is no
// moonset to read.
lunari_crescent_evening copy_out(const lunari::CrescentEvening& e) {
    lunari_crescent_evening r{};
    r.conjunction_jd_tt = e.conjunction.tt();
    r.conjunction_jd_utc = e.conjunction.utc();
    r.day = e.day;
    r.state = static_cast<int>(e.state);
    r.sunset_jd_tt = e.sunset.tt();
    r.sunset_jd_utc = e.sunset.utc();
    r.moonset_jd_tt = e.moonset.tt();
    r.moonset_jd_utc = e.moonset.utc();
    r.best_time_jd_tt = e.best_time.tt();
    r.best_time_jd_utc = e.best_time.utc();
    r.lag_min = e.lag_min;
    r.age_h = e.age_h;
    r.moon_altitude_deg = e.moon_altitude_deg;
    r.sun_altitude_deg = e.sun_altitude_deg;
    r.moon_azimuth_deg = e.moon_azimuth_deg;
    r.sun_azimuth_deg = e.sun_azimuth_deg;
    r.arcl_geocentric_deg = e.arcl_geocentric_deg;
    r.arcl_topocentric_deg = e.arcl_topocentric_deg;
    r.daz_geocentric_deg = e.daz_geocentric_deg;
    r.daz_topocentric_deg = e.daz_topocentric_deg;
    r.arcv_geocentric_deg = e.arcv_geocentric_deg;
    r.arcv_topocentric_deg = e.arcv_topocentric_deg;
    r.width_arcmin = e.width_arcmin;
    r.yallop_q = e.yallop_q;
    r.odeh_v = e.odeh_v;
    r.yallop_zone = e.yallop_zone;
    r.odeh_zone = e.odeh_zone;
    r.visible_naked_eye = e.visible_naked_eye ? 1 : 0;
    return r;
}

}  // namespace

int lunari_crescent_evenings(double from_jd_ut, double to_jd_ut, const lunari_place* place,
                             int criterion, lunari_crescent_evening* out, size_t capacity,
                             size_t* count) {
    if (count == nullptr || (out == nullptr && capacity > 0)) return LUNARI_EINVAL;
    *count = 0;
    lunari::Place p;
    if (!read_place(place, &p)) return LUNARI_EINVAL;
    // Unknown numbers must stop here, because the choice made further down treats everything but
    // Yallop's as Odeh's.
    if (criterion != LUNARI_CRESCENT_ODEH && criterion != LUNARI_CRESCENT_YALLOP) {
        return LUNARI_EINVAL;
    }
    Instant from, to;
    int status = instant_of(from_jd_ut, &from);
    // The end is converted only if the start succeeded, so the first failure is the one returned
    // and a good end cannot overwrite it.
    if (status == LUNARI_OK) status = instant_of(to_jd_ut, &to);
    if (status != LUNARI_OK) return status;
    try {
        const auto found = lunari::crescent_evenings(from, to, p,
                                                     criterion == LUNARI_CRESCENT_YALLOP
                                                         ? lunari::CrescentCriterion::kYallop
                                                         : lunari::CrescentCriterion::kOdeh);
        if (!found) return code(found.status);
        *count = found.value.size();
        // The caller's array may be shorter than the list. *count already holds the full number,
        // and the result then tells whether some evenings were left out.
        for (size_t i = 0; i < found.value.size() && i < capacity; ++i) {
            out[i] = copy_out(found.value[i]);
        }
        return found.value.size() > capacity ? LUNARI_ESPACE : LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

// up_at_start is optional and may be null, unlike count. It is written only after a successful
// search.
int lunari_moon_events(double from_jd_ut, double to_jd_ut, const lunari_place* place,
                       lunari_moon_event* out, size_t capacity, size_t* count, int* up_at_start) {
    if (count == nullptr || (out == nullptr && capacity > 0)) return LUNARI_EINVAL;
    *count = 0;
    lunari::Place p;
    if (!read_place(place, &p)) return LUNARI_EINVAL;
    Instant from, to;
    int status = instant_of(from_jd_ut, &from);
    if (status == LUNARI_OK) status = instant_of(to_jd_ut, &to);
    if (status != LUNARI_OK) return status;
    try {
        const Result<lunari::MoonEvents> found = lunari::moon_events(from, to, p);
        if (!found) return code(found.status);
        const std::vector<MoonEvent>& list = found.value.events;
        *count = list.size();
        // With three events and a capacity of 2, the first two are copied, *count is 3 and
        // LUNARI_ESPACE follows.
        for (size_t i = 0; i < list.size() && i < capacity; ++i) out[i] = copy_out(list[i]);
        // Set before the capacity is judged, so the answer is there even when the result is
        // LUNARI_ESPACE, and also for a call with capacity 0 that asks only for the count.
        if (up_at_start != nullptr) *up_at_start = found.value.up_at_start ? 1 : 0;
        return list.size() > capacity ? LUNARI_ESPACE : LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

// Takes three UT days: the moment for the position, and the two ends of the day handed to moon_sky
// with it. The moment is not compared with those ends here.
int lunari_moon_sky_at(double jd_ut, const lunari_place* place, double day_from_jd_ut,
                       double day_to_jd_ut, lunari_moon_sky* out) {
    lunari::Place p;
    if (out == nullptr || !read_place(place, &p)) return LUNARI_EINVAL;
    Instant at, from, to;
    int status = instant_of(jd_ut, &at);
    // The three conversions form a chain that stops at the first failure, whose status is
    // returned. All three instants are therefore set by the time moon_sky is called.
    if (status == LUNARI_OK) status = instant_of(day_from_jd_ut, &from);
    if (status == LUNARI_OK) status = instant_of(day_to_jd_ut, &to);
    if (status != LUNARI_OK) return status;
    try {
        const Result<lunari::MoonSky> found = lunari::moon_sky(at, p, from, to);
        if (!found) return code(found.status);
        const lunari::MoonSky& s = found.value;
        // The result is built in a local struct and assigned to *out at the end, so a failure
        // leaves the caller's struct as it was. The empty braces zero it, which also clears the
        // unused entries of the event arrays.
        lunari_moon_sky r{};
        r.jd_tt = s.at.tt();
        r.jd_ut = s.at.ut();
        r.altitude_deg = s.altitude_deg;
        r.apparent_altitude_deg = s.apparent_altitude_deg;
        r.azimuth_deg = s.azimuth_deg;
        r.topocentric_distance_km = s.topocentric_distance_km;
        r.right_ascension_deg = s.right_ascension_deg;
        r.declination_deg = s.declination_deg;
        r.hour_angle_deg = s.hour_angle_deg;
        r.parallactic_angle_deg = s.parallactic_angle_deg;
        r.bright_limb_deg = s.bright_limb_deg;
        r.bright_limb_zenith_deg = s.bright_limb_zenith_deg;
        r.semidiameter_deg = s.semidiameter_deg;
        r.libration_longitude_deg = s.libration_longitude_deg;
        r.libration_latitude_deg = s.libration_latitude_deg;
        r.axis_position_angle_deg = s.axis_position_angle_deg;
        r.above_horizon = s.above_horizon ? 1 : 0;
        // Mapped by name and not by a cast, so the C and C++ numbers need not agree. A value other
        // than kUp or kDown becomes LUNARI_ALWAYS_NEITHER.
        r.always = s.always == lunari::MoonSky::Always::kUp     ? LUNARI_ALWAYS_UP
                   : s.always == lunari::MoonSky::Always::kDown ? LUNARI_ALWAYS_DOWN
                                                                : LUNARI_ALWAYS_NEITHER;
        // The three kinds have an array and a count each. A day without a moonrise simply has a
        // rise_count of 0.
        copy_kind(s.rise, r.rise, &r.rise_count);
        copy_kind(s.transit, r.transit, &r.transit_count);
        copy_kind(s.set, r.set, &r.set_count);
        *out = r;
        return LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}
