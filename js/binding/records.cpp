// SPDX-License-Identifier: MIT
// The JavaScript module's records (see records.hpp): instants to and from
// a Date's milliseconds, phases and eclipses as rows of doubles.
#include "records.hpp"

#include <emscripten/emscripten.h>

#include <cmath>
#include <utility>

#include "numerics_guard.hpp"

// The module's zone: the offset (s east) at UT seconds since 1970, its
// abbreviation written to `abbreviation` (NUL-terminated, at most size
// bytes).
EM_JS(double, lunari_js_zone_offset, (double ut_seconds, char* abbreviation, int size),
      { return Module.lunariZone(ut_seconds, abbreviation, size); });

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

double ms_of(const lunari::Instant& t) { return ms_of_jd(t.utc()); }

double ms_of_jd(double jd_utc) {
    const double days = jd_utc - kUnixEpochJd;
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

namespace {

lunari::UtcOffset zone_offset(long long ut_seconds, const void*) {
    lunari::UtcOffset offset{0, ""};
    offset.seconds = static_cast<long>(lunari_js_zone_offset(
        static_cast<double>(ut_seconds), offset.abbreviation, lunari::kUtcOffsetAbbreviationSize));
    return offset;
}

}  // namespace

const lunari::ZoneRule& module_zone() {
    static constexpr lunari::ZoneRule kZone{zone_offset, nullptr};
    return kZone;
}

void set_text_result(std::string text) { text_slot() = std::move(text); }

const std::string& text_result() { return text_slot(); }

#define LUNARI_JS_VALUE(name, value) value,

void append_phase_core(std::vector<double>& out, const lunari::Phase& r) {
    out.insert(out.end(), {LUNARI_JS_PHASE(LUNARI_JS_VALUE)});
}

void append_eclipse(std::vector<double>& out, const lunari::Eclipse& r) {
    out.insert(out.end(), {LUNARI_JS_ECLIPSE(LUNARI_JS_VALUE)});
}

void append_event(std::vector<double>& out, const lunari::MoonEvent& r) {
    out.insert(out.end(), {LUNARI_JS_EVENT(LUNARI_JS_VALUE)});
}

void append_moon(std::vector<double>& out, const lunari::Moon& r) {
    out.insert(out.end(), {LUNARI_JS_MOON(LUNARI_JS_VALUE)});
}

void append_sky(std::vector<double>& out, const lunari::MoonSky& r) {
    out.insert(out.end(), {LUNARI_JS_SKY(LUNARI_JS_VALUE)});
}

void append_marked(std::vector<double>& out, const lunari::ListingPhase& r) {
    out.insert(out.end(), {LUNARI_JS_MARKED(LUNARI_JS_VALUE)});
}

void append_local(std::vector<double>& out, const lunari::LocalEclipse& r) {
    out.insert(out.end(), {LUNARI_JS_LOCAL(LUNARI_JS_VALUE)});
}

void append_crescent(std::vector<double>& out, const lunari::CrescentEvening& r) {
    out.insert(out.end(), {LUNARI_JS_CRESCENT(LUNARI_JS_VALUE)});
}

void append_syzygy(std::vector<double>& out, const lunari::ListingPhase& r) {
    out.insert(out.end(), {LUNARI_JS_SYZYGY(LUNARI_JS_VALUE)});
}

void append_instant(std::vector<double>& out, const std::optional<lunari::Instant>& t) {
    if (!t) {
        out.insert(out.end(), kInstantFields, 0.0);
        return;
    }
    const lunari::Instant& r = *t;
    out.insert(out.end(), {LUNARI_JS_INSTANT(LUNARI_JS_VALUE)});
}

void append_contact(std::vector<double>& out, const std::optional<lunari::EclipseContact>& c) {
    if (!c) {
        out.insert(out.end(), kContactFields, 0.0);
        return;
    }
    const lunari::EclipseContact& r = *c;
    out.insert(out.end(), {LUNARI_JS_CONTACT(LUNARI_JS_VALUE)});
}

void append_visible_maximum(std::vector<double>& out,
                            const std::optional<lunari::LocalEclipse::VisibleMaximum>& v) {
    if (!v) {
        out.insert(out.end(), kVisibleMaximumFields, 0.0);
        return;
    }
    const lunari::LocalEclipse::VisibleMaximum& r = *v;
    out.insert(out.end(), {LUNARI_JS_VISIBLE_MAXIMUM(LUNARI_JS_VALUE)});
}

#undef LUNARI_JS_VALUE

#define LUNARI_JS_NAME(name, value) #name ","
#define LUNARI_JS_MEMBER(name) #name ","
#define LUNARI_JS_PAIR(name, member) #name ","

const char* layout_names() {
    return "phase:" LUNARI_JS_PHASE(LUNARI_JS_NAME) ";eclipse:" LUNARI_JS_ECLIPSE(
        LUNARI_JS_NAME) ";event:" LUNARI_JS_EVENT(LUNARI_JS_NAME) ";moon:"
        LUNARI_JS_MOON(LUNARI_JS_NAME) ";sky:" LUNARI_JS_SKY(LUNARI_JS_NAME) ";local:"
        LUNARI_JS_LOCAL(LUNARI_JS_NAME) ";instant:" LUNARI_JS_INSTANT(LUNARI_JS_NAME) ";contact:"
        LUNARI_JS_CONTACT(LUNARI_JS_NAME) ";visible:" LUNARI_JS_VISIBLE_MAXIMUM(
            LUNARI_JS_NAME) ";crescent:" LUNARI_JS_CRESCENT(LUNARI_JS_NAME) ";syzygy:" LUNARI_JS_SYZYGY(LUNARI_JS_NAME) ";crescentInstants:"
            LUNARI_JS_CRESCENT_INSTANTS(LUNARI_JS_PAIR) ";contacts:" LUNARI_JS_CONTACTS(LUNARI_JS_MEMBER)
        ";risings:" LUNARI_JS_RISINGS(LUNARI_JS_MEMBER) ";marked:" LUNARI_JS_MARKED(LUNARI_JS_NAME)
        // The Sun's records.
        ";sunEvent:" LUNARI_JS_SUN_EVENT(LUNARI_JS_NAME) ";solarTerm:" LUNARI_JS_SOLAR_TERM(
            LUNARI_JS_NAME) ";season:" LUNARI_JS_SEASON(LUNARI_JS_NAME) ";dark:"
            LUNARI_JS_DARK(LUNARI_JS_NAME) ";sunSky:" LUNARI_JS_SUN_SKY(LUNARI_JS_NAME);
}

#undef LUNARI_JS_PAIR
#undef LUNARI_JS_MEMBER
#undef LUNARI_JS_NAME

}  // namespace lunari_js
