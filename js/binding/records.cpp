// SPDX-License-Identifier: MIT
// The JavaScript module's records (see records.hpp): instants to and from
// a Date's milliseconds, phases and eclipses as rows of doubles.
#include "records.hpp"

#include <cmath>
#include <utility>

#include "numerics_guard.hpp"

namespace lunari_js {

namespace {

using lunari::kUnixEpochJd;
constexpr double kMsPerDay = 86400000.0;

}  // namespace

lunari::Result<lunari::Instant> instant_of_ms(double ms) {
    if (!std::isfinite(ms)) return {lunari::Status::kOutOfRange, {}};
    // As the command reads --at: a whole second gives the command's bits.
    return lunari::Instant::from_utc(kUnixEpochJd + ms / kMsPerDay);
}

lunari::Result<Window> window_of_ms(double from_ms, double to_ms) {
    const lunari::Result<lunari::Instant> from = instant_of_ms(from_ms);
    if (!from) return {from.status, {}};
    const lunari::Result<lunari::Instant> to = instant_of_ms(to_ms);
    if (!to) return {to.status, {}};
    return {lunari::Status::kOk, Window{from.value, to.value}};
}

lunari::Place place_of(double latitude, double longitude, double height) {
    lunari::Place place;
    place.latitude_deg = latitude;
    place.longitude_deg = longitude;
    place.height_m = height;
    return place;
}

double ms_of(const lunari::Instant& t) {
    const double days = t.utc() - kUnixEpochJd;
    const double whole = std::floor(days);
    return whole * kMsPerDay + std::round((days - whole) * kMsPerDay);
}

std::vector<double>& result() {
    static std::vector<double> buffer;
    return buffer;
}

namespace {

std::string& text_slot() {
    static std::string text;
    return text;
}

}  // namespace

void set_text_result(std::string text) { text_slot() = std::move(text); }

const std::string& text_result() { return text_slot(); }

void append_phase_core(std::vector<double>& out, const lunari::Phase& p) {
    out.insert(out.end(), {static_cast<double>(p.kind), ms_of(p.time), p.time.tt(), p.time.ut(),
                           p.time.utc(), static_cast<double>(p.lunation), p.k});
}

void append_eclipse(std::vector<double>& out, const lunari::Eclipse& e) {
    out.insert(out.end(),
               {static_cast<double>(e.body), static_cast<double>(e.type), e.central ? 1.0 : 0.0,
                e.gamma, e.magnitude, e.penumbral_magnitude, ms_of(e.greatest), e.greatest.tt(),
                e.greatest.ut(), e.greatest.utc(), static_cast<double>(e.saros), e.latitude_deg,
                e.longitude_deg, e.central_duration_s, e.penumbral_duration_s, e.partial_duration_s,
                e.total_duration_s, static_cast<double>(e.shadow_rule)});
}

void append_event(std::vector<double>& out, const lunari::MoonEvent& e) {
    out.insert(out.end(), {static_cast<double>(e.kind), ms_of(e.time), e.time.tt(), e.time.ut(),
                           e.time.utc(), e.azimuth_deg, e.altitude_deg, e.illuminated_fraction});
}

}  // namespace lunari_js
