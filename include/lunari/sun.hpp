// SPDX-License-Identifier: MIT
// The Sun: the year's equinoxes and solstices, the 24 solar terms, and at
// a place sunrise, noon, sunset and the twilights. Included by
// lunari/lunari.hpp.
//
// Definitions:
//   solar term   the instant the Sun's apparent geocentric ecliptic
//                longitude of date (light time, aberration and nutation
//                included) reaches a multiple of 15 degrees; those of 0,
//                90, 180 and 270 degrees are the March equinox, the June
//                solstice, the September equinox and the December
//                solstice. The multiples of 30 degrees are the principal
//                terms (zhongqi), the others the sectional ones (jieqi);
//   sunrise, sunset  the almanacs' convention: the upper limb at a
//                geometric topocentric altitude of -34' (the standard
//                refraction at the horizon), the semidiameter from the
//                Sun's radius 696,000 km and the topocentric distance; no
//                dip, the height only in the parallax (as moon_events);
//   twilights    dawn and dusk, civil, nautical and astronomical: the
//                centre at a geometric topocentric altitude of -6, -12 and
//                -18 degrees;
//   noon         the upper transit: local apparent hour angle 0.
// From VSOP87B with every term of the Earth's longitude (the phases and
// the Moon's features keep the shorter table of the phase search), the
// IAU 2006 precession, the IAU 2000B nutation and lunari's Delta T.
#ifndef LUNARI_SUN_HPP
#define LUNARI_SUN_HPP

#include <vector>

#include "lunari/instant.hpp"
#include "lunari/place.hpp"

namespace lunari {

// One of the 24 solar terms: longitude_deg = 15 * index.
struct SolarTerm {
    Instant time;
    int index = 0;             // 0 .. 23; 0 is the March equinox (Chunfen)
    double longitude_deg = 0;  // apparent geocentric ecliptic longitude of date
    bool principal = false;    // a multiple of 30 degrees (zhongqi); else a jieqi
};

// The term's English name ("Spring Equinox", "Clear and Bright", ...) and
// its pinyin ("Chunfen", "Qingming", ...), index 0 .. 23 (else ""). Static strings.
LUNARI_API const char* solar_term_name(int index);
LUNARI_API const char* solar_term_pinyin(int index);

// The equinoxes and solstices: the terms of 0, 90, 180 and 270 degrees.
enum class SeasonKind { kMarchEquinox, kJuneSolstice, kSeptemberEquinox, kDecemberSolstice };

struct Season {
    SeasonKind kind = SeasonKind::kMarchEquinox;
    Instant time;
};

// "march_equinox", "june_solstice", "september_equinox",
// "december_solstice". Static strings.
LUNARI_API const char* season_name(SeasonKind kind);

// Every solar term (or equinox and solstice) with from <= time < to (by
// TT), in time order. kInvalidArgument when to < from; kOutOfRange unless
// both ends lie within the precise theories' years (kPreciseFirstJd ..
// kPreciseEndJd).
LUNARI_API Result<std::vector<SolarTerm>> solar_terms(const Instant& from, const Instant& to);
LUNARI_API Result<std::vector<Season>> seasons(const Instant& from, const Instant& to);

// The altitude a horizon event crosses: the Sun's rise and set (the upper
// limb at -34'; for the Moon its own rise and set), or a twilight's (the
// centre at -6, -12, -18 degrees).
enum class HorizonLimit { kRiseSet, kCivil, kNautical, kAstronomical };
inline constexpr int kHorizonLimitCount = 4;

// "sunrise", "civil", "nautical", "astronomical". A static string.
LUNARI_API const char* horizon_limit_name(HorizonLimit limit);

// A sunrise, noon or sunset, or a dawn or dusk: kind kRise with limit
// kCivil is civil dawn, kSet with kAstronomical astronomical dusk; noon is
// kTransit (its limit kRiseSet).
struct SunEvent {
    using Kind = HorizonEventKind;
    Kind kind = Kind::kRise;
    HorizonLimit limit = HorizonLimit::kRiseSet;
    Instant time;
    double azimuth_deg = 0;   // from north through east, [0, 360)
    double altitude_deg = 0;  // of the centre, geometric, topocentric
};

// "astronomical_dawn", "nautical_dawn", "civil_dawn", "sunrise", "noon",
// "sunset", "civil_dusk", "nautical_dusk", "astronomical_dusk". A static string.
LUNARI_API const char* sun_event_name(const SunEvent& event);

struct SunEvents {
    std::vector<SunEvent> events;  // from <= time < to (by TT), in time order
    // Whether the limit's point stood above its altitude at `from`, by
    // HorizonLimit: with no event of a limit in a day, whether that day is
    // all above it (polar day; for a twilight, a white night) or all below.
    bool above_at_start[kHorizonLimitCount] = {false, false, false, false};
};

// Every sunrise, noon, sunset and twilight at the place in [from, to).
// Errors as moon_events: kInvalidArgument for a place outside valid_place
// or to < from; kOutOfRange unless from and to lie three days inside the
// precise theories' years.
LUNARI_API Result<SunEvents> sun_events(const Instant& from, const Instant& to, const Place& place);

// The state of the sky by the Sun at an instant: kDay from sunrise to
// sunset (the upper limb above -34'), then the twilights by the centre
// above -6 (civil), -12 (nautical) and -18 degrees (astronomical), and
// kNight below -18 degrees: the rules of sun_events' limits.
enum class SkyState { kDay, kCivilTwilight, kNauticalTwilight, kAstronomicalTwilight, kNight };

// "day", "civil_twilight", "nautical_twilight", "astronomical_twilight",
// "night". A static string.
LUNARI_API const char* sky_state_name(SkyState state);

// The Sun in the place's sky at an instant.
struct SunSky {
    Instant at;
    Place place;
    double altitude_deg = 0;           // of the centre, geometric, topocentric
    double apparent_altitude_deg = 0;  // with moon_sky's refraction (Saemundsson's formula at
                                       // 10 C and 1010 hPa; none below -5 degrees)
    double azimuth_deg = 0;            // from north through east, [0, 360)
    SkyState sky = SkyState::kNight;
};

// The Sun at `at` seen from the place, from the whole series as
// sun_events. Errors as sun_events, for the instant.
LUNARI_API Result<SunSky> sun(const Instant& at, const Place& place);

// The dark hours: the sky with the Sun's centre below -18 degrees (after
// astronomical dusk, before astronomical dawn) and the Moon's upper limb
// below -34' (moon_events' rule), both geometric and topocentric.
// What begins or ends an interval: the Sun's centre crossing -18 degrees,
// the Moon's upper limb crossing -34', or an end of the window (dark
// there already, or still).
enum class DarkEdge { kSun, kMoon, kWindow };

struct DarkInterval {
    Instant start;  // an astronomical dusk, a moonset, or the window's start
    Instant end;    // an astronomical dawn, a moonrise, or the window's end
    DarkEdge start_edge = DarkEdge::kWindow;
    DarkEdge end_edge = DarkEdge::kWindow;
    double duration_s = 0;  // end - start, seconds of TT
};

struct DarkHours {
    std::vector<DarkInterval> intervals;  // within [from, to), in time order
    double total_s = 0;                   // their durations summed
};

// The dark intervals of [from, to) at the place. Each start and end that
// is an event is, bit for bit, the instant sun_events gives for the
// astronomical dusk or dawn or moon_events for the moonset or moonrise.
// Errors as sun_events.
LUNARI_API Result<DarkHours> dark_hours(const Instant& from, const Instant& to, const Place& place);

}  // namespace lunari

#endif
