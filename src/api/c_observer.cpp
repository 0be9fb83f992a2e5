// SPDX-License-Identifier: MIT
// The C interface of the observer (lunari/observer.h) over moon_events and
// moon_sky: the same statuses, plain structs copied out, std::bad_alloc
// caught where a vector is made.
#include <cmath>
#include <new>

#include "lunari/lunari.h"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "numerics_guard.hpp"

namespace {

using lunari::Instant;
using lunari::MoonEvent;
using lunari::Result;
using lunari::Status;

// Both entry points take the same path: check the pointers, turn each Julian date into an Instant,
// call the C++ function, and copy its Result into the caller's plain structs. The first step that
// fails ends the call, and its status goes out through code() as the same number. The event call
// writes into the caller's array as far as it reaches, while the sky call fills a local struct and
// hands it over only on success.
int code(Status status) { return static_cast<int>(status); }

lunari_moon_event copy_out(const MoonEvent& e) {
    return lunari_moon_event{
        static_cast<int>(e.kind), e.time.tt(),           e.time.ut(), e.time.utc(), e.azimuth_deg,
        e.altitude_deg,           e.illuminated_fraction};
}

// A place from C; false when null.
bool read_place(const lunari_place* place, lunari::Place* out) {
    if (place == nullptr) return false;
    *out = lunari::Place{place->latitude_deg, place->longitude_deg, place->height_m};
    return true;
}

// NaN and infinities are turned away before from_ut sees them. On failure *out is left as it was.
int instant_of(double jd_ut, Instant* out) {
    if (!std::isfinite(jd_ut)) return LUNARI_ERANGE;
    const Result<Instant> at = Instant::from_ut(jd_ut);
    if (!at) return code(at.status);
    *out = at.value;
    return LUNARI_OK;
}

// Needs room for LUNARI_DAY_EVENTS entries at out; events past that number are dropped, and count
// tells how many entries were written.
void copy_kind(const std::vector<MoonEvent>& events, lunari_moon_event* out, size_t* count) {
    *count = 0;
    for (const MoonEvent& e : events) {
        if (*count == LUNARI_DAY_EVENTS) break;
        out[(*count)++] = copy_out(e);
    }
}

}  // namespace

int lunari_moon_events(double from_jd_ut, double to_jd_ut, const lunari_place* place,
                       lunari_moon_event* out, size_t capacity, size_t* count, int* up_at_start) {
    // A null out is accepted with capacity 0, which lets a caller ask for the count alone.
    if (count == nullptr || (out == nullptr && capacity > 0)) return LUNARI_EINVAL;
    *count = 0;
    lunari::Place p;
    if (!read_place(place, &p)) return LUNARI_EINVAL;
    Instant from, to;
    int status = instant_of(from_jd_ut, &from);
    // Runs only if the first date converted, so the status returned is that of the first date to
    // fail.
    if (status == LUNARI_OK) status = instant_of(to_jd_ut, &to);
    if (status != LUNARI_OK) return status;
    try {
        const Result<lunari::MoonEvents> found = lunari::moon_events(from, to, p);
        if (!found) return code(found.status);
        const std::vector<MoonEvent>& list = found.value.events;
        *count = list.size();
        // The count is the full number found, not the number written: with 5 events and capacity
        // 2, count is 5, two entries are filled and LUNARI_ESPACE is returned.
        for (size_t i = 0; i < list.size() && i < capacity; ++i) out[i] = copy_out(list[i]);
        if (up_at_start != nullptr) *up_at_start = found.value.up_at_start ? 1 : 0;
        return list.size() > capacity ? LUNARI_ESPACE : LUNARI_OK;
    } catch (const std::bad_alloc&) {
        // The count is still 0 here, since it is set only after the search has returned.
        return LUNARI_ENOMEM;
    }
}

int lunari_moon_sky_at(double jd_ut, const lunari_place* place, double day_from_jd_ut,
                       double day_to_jd_ut, lunari_moon_sky* out) {
    lunari::Place p;
    if (out == nullptr || !read_place(place, &p)) return LUNARI_EINVAL;
    Instant at, from, to;
    int status = instant_of(jd_ut, &at);
    if (status == LUNARI_OK) status = instant_of(day_from_jd_ut, &from);
    if (status == LUNARI_OK) status = instant_of(day_to_jd_ut, &to);
    if (status != LUNARI_OK) return status;
    try {
        const Result<lunari::MoonSky> found = lunari::moon_sky(at, p, from, to);
        if (!found) return code(found.status);
        const lunari::MoonSky& s = found.value;
        // Zeroed first, so the event slots past each count read as zeros.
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
        r.above_horizon = s.above_horizon ? 1 : 0;
        // Chosen by name, so the C constants need not share the numbers of the C++ enum.
        r.always = s.always == lunari::MoonSky::Always::kUp     ? LUNARI_ALWAYS_UP
                   : s.always == lunari::MoonSky::Always::kDown ? LUNARI_ALWAYS_DOWN
                                                                : LUNARI_ALWAYS_NEITHER;
        copy_kind(s.rise, r.rise, &r.rise_count);
        copy_kind(s.transit, r.transit, &r.transit_count);
        copy_kind(s.set, r.set, &r.set_count);
        *out = r;
        return LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}
