// SPDX-License-Identifier: MIT
// The C interface of the Sun (lunari/sun.h) over solar_terms, seasons,
// sun_events and dark_hours: the same statuses, plain structs copied out, std::bad_alloc
// caught where a vector is made.
#include <cmath>
#include <new>
#include <vector>

#include "lunari/lunari.h"
#include "lunari/sun.hpp"
#include "numerics_guard.hpp"

namespace {

using lunari::Instant;
using lunari::Result;
using lunari::Status;

// Status and the LUNARI_ codes must share their numbers, since a plain cast carries success and
// failure alike across to C.
int code(Status status) { return static_cast<int>(status); }

// Writes *out only on success, so callers can convert two dates in a row and return the first
// failure.
int instant_of(double jd_ut, Instant* out) {
    // NaN and the infinities are turned away as out of range before from_ut sees them.
    if (!std::isfinite(jd_ut)) return LUNARI_ERANGE;
    const Result<Instant> at = Instant::from_ut(jd_ut);
    if (!at) return code(at.status);
    *out = at.value;
    return LUNARI_OK;
}

lunari_solar_term copy_out(const lunari::SolarTerm& t) {
    // Filled by position, so the order must follow the fields of the C struct. The flag becomes 1
    // or 0, and the one instant is given in three time scales.
    return lunari_solar_term{t.index,     t.longitude_deg, t.principal ? 1 : 0,
                             t.time.tt(), t.time.ut(),     t.time.utc()};
}

}  // namespace

extern "C" {

// *count receives the number found, not the number written. A caller can pass a null out with
// capacity 0 to learn the size, then call again with room; the first call returns LUNARI_ESPACE
// unless nothing was found, when it returns LUNARI_OK.
int lunari_solar_terms(double from_jd_ut, double to_jd_ut, int seasons_only, lunari_solar_term* out,
                       size_t capacity, size_t* count) {
    if (count == nullptr || (out == nullptr && capacity > 0)) return LUNARI_EINVAL;
    *count = 0;
    // *count is already 0 here, so a bad date or a failed search leaves it at 0.
    Instant from, to;
    int status = instant_of(from_jd_ut, &from);
    if (status == LUNARI_OK) status = instant_of(to_jd_ut, &to);
    if (status != LUNARI_OK) return status;
    // A C caller cannot handle a C++ exception, so the work that builds lists stands inside the
    // try.
    try {
        std::vector<lunari::SolarTerm> list;
        if (seasons_only != 0) {
            const Result<std::vector<lunari::Season>> found = lunari::seasons(from, to);
            if (!found) return code(found.status);
            for (const lunari::Season& s : found.value) {
                // The seasons are every sixth solar term: kind 1 gives index 6 and 15.0 * 6 = 90
                // degrees, kind 3 gives index 18 and 270 degrees. Multiples of 90 degrees are
                // principal terms, hence the constant true.
                const int index = 6 * static_cast<int>(s.kind);
                list.push_back(lunari::SolarTerm{s.time, index, 15.0 * index, true});
            }
        } else {
            const Result<std::vector<lunari::SolarTerm>> found = lunari::solar_terms(from, to);
            if (!found) return code(found.status);
            list = found.value;
        }
        *count = list.size();
        // Stops at the end of the list or of the room, whichever comes first. With 24 terms and
        // capacity 10, ten are written, *count says 24 and the status is LUNARI_ESPACE.
        for (size_t i = 0; i < list.size() && i < capacity; ++i) out[i] = copy_out(list[i]);
        return list.size() > capacity ? LUNARI_ESPACE : LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

const char* lunari_solar_term_pinyin(int index) { return lunari::solar_term_pinyin(index); }

const char* lunari_solar_term_name(int index) { return lunari::solar_term_name(index); }

// Counts and truncates as lunari_solar_terms does. above_at_start may be null; otherwise it must
// have room for LUNARI_LIMIT_COUNT ints.
int lunari_sun_events(double from_jd_ut, double to_jd_ut, const lunari_place* place,
                      lunari_sun_event* out, size_t capacity, size_t* count, int* above_at_start) {
    if (count == nullptr || (out == nullptr && capacity > 0) || place == nullptr) {
        return LUNARI_EINVAL;
    }
    *count = 0;
    const lunari::Place p{place->latitude_deg, place->longitude_deg, place->height_m};
    Instant from, to;
    int status = instant_of(from_jd_ut, &from);
    if (status == LUNARI_OK) status = instant_of(to_jd_ut, &to);
    if (status != LUNARI_OK) return status;
    try {
        const Result<lunari::SunEvents> found = lunari::sun_events(from, to, p);
        if (!found) return code(found.status);
        // A reference into found, so it must not be used beyond this block.
        const std::vector<lunari::SunEvent>& list = found.value.events;
        *count = list.size();
        for (size_t i = 0; i < list.size() && i < capacity; ++i) {
            const lunari::SunEvent& e = list[i];
            out[i] = lunari_sun_event{static_cast<int>(e.kind),
                                      static_cast<int>(e.limit),
                                      e.time.tt(),
                                      e.time.ut(),
                                      e.time.utc(),
                                      e.azimuth_deg,
                                      e.altitude_deg};
        }
        // Filled even when the events do not fit, so a sizing call with capacity 0 already gets
        // it. An error return before this point leaves the array untouched.
        if (above_at_start != nullptr) {
            for (int k = 0; k < LUNARI_LIMIT_COUNT; ++k) {
                above_at_start[k] = found.value.above_at_start[k] ? 1 : 0;
            }
        }
        return list.size() > capacity ? LUNARI_ESPACE : LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

const char* lunari_sun_event_name(int kind, int limit) {
    // The range is tested before the casts below, so no number outside the enumerations reaches
    // sun_event_name. Such a number gives an empty string, not null.
    if (kind < LUNARI_RISE || kind > LUNARI_SET || limit < 0 || limit >= LUNARI_LIMIT_COUNT) {
        return "";
    }
    // sun_event_name takes a whole event, but only kind and limit are set here.
    lunari::SunEvent e;
    e.kind = static_cast<lunari::SunEvent::Kind>(kind);
    e.limit = static_cast<lunari::HorizonLimit>(limit);
    return lunari::sun_event_name(e);
}

// The answer is one struct of fixed size, so there is no count or capacity. *out is written only
// when LUNARI_OK is returned.
int lunari_sun(double jd_ut, const lunari_place* place, lunari_sun_sky* out) {
    if (place == nullptr || out == nullptr) return LUNARI_EINVAL;
    Instant at;
    const int status = instant_of(jd_ut, &at);
    if (status != LUNARI_OK) return status;
    const lunari::Place p{place->latitude_deg, place->longitude_deg, place->height_m};
    const Result<lunari::SunSky> found = lunari::sun(at, p);
    if (!found) return code(found.status);
    *out = lunari_sun_sky{found.value.altitude_deg, found.value.apparent_altitude_deg,
                          found.value.azimuth_deg, static_cast<int>(found.value.sky)};
    return LUNARI_OK;
}

const char* lunari_sky_name(int sky) {
    // Both ends are included: LUNARI_SKY_DAY and LUNARI_SKY_NIGHT have names, and a number outside
    // them gives an empty string.
    if (sky < LUNARI_SKY_DAY || sky > LUNARI_SKY_NIGHT) return "";
    return lunari::sky_state_name(static_cast<lunari::SkyState>(sky));
}

int lunari_dark_hours(double from_jd_ut, double to_jd_ut, const lunari_place* place,
                      lunari_dark_interval* out, size_t capacity, size_t* count, double* total_s) {
    if (count == nullptr || (out == nullptr && capacity > 0) || place == nullptr) {
        return LUNARI_EINVAL;
    }
    *count = 0;
    const lunari::Place p{place->latitude_deg, place->longitude_deg, place->height_m};
    Instant from, to;
    int status = instant_of(from_jd_ut, &from);
    if (status == LUNARI_OK) status = instant_of(to_jd_ut, &to);
    if (status != LUNARI_OK) return status;
    try {
        const Result<lunari::DarkHours> found = lunari::dark_hours(from, to, p);
        if (!found) return code(found.status);
        const std::vector<lunari::DarkInterval>& list = found.value.intervals;
        *count = list.size();
        for (size_t i = 0; i < list.size() && i < capacity; ++i) {
            const lunari::DarkInterval& d = list[i];
            // The order must match the C struct: the start in three scales, the end in the same
            // three, the two edges, then the length in seconds.
            out[i] = lunari_dark_interval{d.start.tt(),
                                          d.start.ut(),
                                          d.start.utc(),
                                          d.end.tt(),
                                          d.end.ut(),
                                          d.end.utc(),
                                          static_cast<int>(d.start_edge),
                                          static_cast<int>(d.end_edge),
                                          d.duration_s};
        }
        // The total comes from the search, not from the copied intervals, so it does not shrink
        // when out is too small.
        if (total_s != nullptr) *total_s = found.value.total_s;
        return list.size() > capacity ? LUNARI_ESPACE : LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

}  // extern "C"
