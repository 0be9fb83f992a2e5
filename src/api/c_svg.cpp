// SPDX-License-Identifier: MIT
// lunari_calendar_svg and lunari_moon_svg: the SVG pictures for C, over
// calendar_svg and moon_svg. The caller's zone callback becomes a ZoneRule;
// the document is copied into the caller's buffer. std::bad_alloc, the one
// exception the pictures may raise, becomes LUNARI_ENOMEM.
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "lunari/lunari.h"
#include "lunari/lunari.hpp"
#include "lunari/observer.h"
#include "lunari/svg.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

// There are two contexts here: the ZoneRule's is the caller's lunari_zone itself, and that struct
// holds the one the caller's own callback expects.
UtcOffset offset_of(long long utc_seconds, const void* context) {
    const lunari_zone& zone = *static_cast<const lunari_zone*>(context);
    return UtcOffset{zone.utc_offset(utc_seconds, zone.context), ""};
}

// The options' zone as a ZoneRule (nullptr without one) and place (nullptr
// without one); false for options the pictures cannot take.
bool read_options(const lunari_svg_options* options, ZoneRule* rule, const ZoneRule** zone,
                  const char** label, bool* eclipses, ShadowRule* shadow_rule, Place* place_storage,
                  const Place** place) {
    *zone = nullptr;
    *place = nullptr;
    *label = nullptr;
    *eclipses = false;
    *shadow_rule = ShadowRule::kDanjon;
    // Null options are valid and mean the defaults just written: no zone, place or label, eclipses
    // off and the Danjon rule.
    if (options == nullptr) return true;
    // An unknown number has to be refused here, because the mapping further down would turn
    // anything but Chauvenet into Danjon.
    if (options->shadow_rule != LUNARI_SHADOW_DANJON &&
        options->shadow_rule != LUNARI_SHADOW_CHAUVENET) {
        return false;
    }
    if (options->zone != nullptr) {
        // A zone without a callback is refused, since offset_of calls it without a test. The rule
        // keeps a pointer to the caller's zone, which must stay alive while the picture is drawn.
        if (options->zone->utc_offset == nullptr) return false;
        *rule = ZoneRule{offset_of, options->zone};
        *zone = rule;
    }
    if (options->place != nullptr) {
        *place_storage = Place{options->place->latitude_deg, options->place->longitude_deg,
                               options->place->height_m};
        *place = place_storage;
    }
    *label = options->zone_label;
    *eclipses = options->eclipses != 0;
    *shadow_rule = options->shadow_rule == LUNARI_SHADOW_CHAUVENET ? ShadowRule::kChauvenet
                                                                   : ShadowRule::kDanjon;
    return true;
}

// *length is the size without the closing null, and is set before the room is tested, so a call
// with a null out still learns it. A failed picture leaves *length as it was.
int copy_out(const Result<std::string>& svg, char* out, size_t capacity, size_t* length) {
    if (!svg) return static_cast<int>(svg.status);
    *length = svg.value.size();
    // One more byte than the text is needed: a document of 5000 bytes does not fit in capacity
    // 5000 but does in 5001. Nothing is written when it is too small.
    if (out == nullptr || capacity <= svg.value.size()) return LUNARI_ESPACE;
    std::memcpy(out, svg.value.c_str(), svg.value.size() + 1);
    return LUNARI_OK;
}

}  // namespace

}  // namespace lunari

int lunari_calendar_svg(int month, int year, int count, const lunari_svg_options* options,
                        char* out, size_t capacity, size_t* length) {
    using namespace lunari;
    if (length == nullptr) return LUNARI_EINVAL;
    // read_options leaves pointers to rule and place in o, so both must live until the picture is
    // drawn.
    ZoneRule rule{};
    Place place{};
    CalendarSvgOptions o;
    if (!read_options(options, &rule, &o.zone, &o.zone_label, &o.eclipses, &o.shadow_rule, &place,
                      &o.place)) {
        return LUNARI_EINVAL;
    }
    try {
        return copy_out(calendar_svg(month, year, count, o), out, capacity, length);
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

namespace {

// The Moon at `at` as an SVG document into the caller's buffer.
int moon_svg_at(const lunari::Result<lunari::Instant>& at, const lunari_svg_options* options,
                char* out, size_t capacity, size_t* length) {
    using namespace lunari;
    if (length == nullptr) return LUNARI_EINVAL;
    ZoneRule rule{};
    Place place{};
    MoonSvgOptions o;
    // Read only to satisfy read_options; the Moon's picture takes neither. An unknown shadow_rule
    // still fails the call.
    bool eclipses = false;
    ShadowRule shadow_rule = ShadowRule::kDanjon;
    if (!read_options(options, &rule, &o.zone, &o.zone_label, &eclipses, &shadow_rule, &place,
                      &o.place)) {
        return LUNARI_EINVAL;
    }
    // Tested after the options, so bad options give LUNARI_EINVAL even when the conversion of the
    // date failed too.
    if (!at) return static_cast<int>(at.status);
    try {
        return copy_out(moon_svg(at.value, o), out, capacity, length);
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

}  // namespace

int lunari_moon_svg(double jd_utc, const lunari_svg_options* options, char* out, size_t capacity,
                    size_t* length) {
    // With a null length this test is passed over, so that moon_svg_at can answer LUNARI_EINVAL,
    // which takes precedence over a bad date.
    if (length != nullptr && !std::isfinite(jd_utc)) return LUNARI_ERANGE;
    // A date that is not finite gets this far only with a null length; the conditional still keeps
    // it out of from_utc.
    const lunari::Result<lunari::Instant> at =
        std::isfinite(jd_utc) ? lunari::Instant::from_utc(jd_utc)
                              : lunari::Result<lunari::Instant>{lunari::Status::kOutOfRange, {}};
    return moon_svg_at(at, options, out, capacity, length);
}

// As lunari_moon_svg, with the same order of checks, but the date is read as UT.
int lunari_moon_svg_ut(double jd_ut, const lunari_svg_options* options, char* out, size_t capacity,
                       size_t* length) {
    if (length != nullptr && !std::isfinite(jd_ut)) return LUNARI_ERANGE;
    const lunari::Result<lunari::Instant> at =
        std::isfinite(jd_ut) ? lunari::Instant::from_ut(jd_ut)
                             : lunari::Result<lunari::Instant>{lunari::Status::kOutOfRange, {}};
    return moon_svg_at(at, options, out, capacity, length);
}
