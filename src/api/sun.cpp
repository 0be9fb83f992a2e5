// SPDX-License-Identifier: MIT
// The Sun for the API: the solar terms and seasons (events/solar_term_search)
// and the sunrise, noon, sunset and twilights at a place
// (observer/horizon_events' horizon_crossings on the Sun's track from the
// whole series, SunSeries::kFull). Each instant made from its TT as
// Instant::from_tt makes it.
#include "lunari/sun.hpp"

#include <algorithm>
#include <cmath>

#include "api/observer_api.hpp"
#include "astronomical_constants.hpp"
#include "events/solar_term_search.hpp"
#include "lunari/observer.hpp"
#include "numerics_guard.hpp"
#include "observer/horizon_events.hpp"
#include "observer/sky_place.hpp"

namespace lunari {
namespace {

// The almanacs' radius of the Sun for sunrise and sunset, km (a
// semidiameter of 16' at 1 au, rounded).
constexpr double kSunAlmanacRadiusKm = 696000.0;

// Both pointers refer to string literals, so the name functions can hand them out without copying
// and no caller owns or frees them.
struct TermNames {
    const char* english;
    const char* pinyin;
};

// From the March equinox, 15 degrees apart.
constexpr TermNames kTermNames[kSolarTermCount] = {
    {"Spring Equinox", "Chunfen"},
    {"Clear and Bright", "Qingming"},
    {"Grain Rain", "Guyu"},
    {"Start of Summer", "Lixia"},
    {"Grain Full", "Xiaoman"},
    {"Grain in Ear", "Mangzhong"},
    {"Summer Solstice", "Xiazhi"},
    {"Minor Heat", "Xiaoshu"},
    {"Major Heat", "Dashu"},
    {"Start of Autumn", "Liqiu"},
    {"End of Heat", "Chushu"},
    {"White Dew", "Bailu"},
    {"Autumn Equinox", "Qiufen"},
    {"Cold Dew", "Hanlu"},
    {"Frost's Descent", "Shuangjiang"},
    {"Start of Winter", "Lidong"},
    {"Minor Snow", "Xiaoxue"},
    {"Major Snow", "Daxue"},
    {"Winter Solstice", "Dongzhi"},
    {"Minor Cold", "Xiaohan"},
    {"Major Cold", "Dahan"},
    {"Start of Spring", "Lichun"},
    {"Rain Water", "Yushui"},
    {"Awakening of Insects", "Jingzhe"},
};

// Shared by solar_terms and seasons, which call it before any search. An empty window (from equal
// to to) passes. The range test is the negation of "inside", so a NaN would be refused and not let
// through, and both ends are tested in TT, the scale the search runs in.
Status term_window_status(const Instant& from, const Instant& to) {
    if (to < from) return Status::kInvalidArgument;
    if (!(from.tt() >= kPreciseFirstJd && to.tt() <= kPreciseEndJd)) return Status::kOutOfRange;
    return Status::kOk;
}

// Relies on the HorizonLimit enumerators counting up from 0 in the order of search_rules, since a
// rule's index is turned into its limit by a bare cast.
HorizonLimit limit_of(int k) { return static_cast<HorizonLimit>(k); }

// The search's rule of each HorizonLimit, in their order.
std::vector<HorizonRule> search_rules() {
    // The order is part of the contract: sun_events turns an index into a limit, sun counts along
    // the list and dark_hours picks one entry by its enumerator. The first rule has a radius, so
    // it is the upper limb that meets the altitude there; a radius of 0 puts the twilight limits
    // on the Sun's centre.
    return {
        HorizonRule{kHorizonAltitude, kSunAlmanacRadiusKm},
        HorizonRule{-6.0 * kDegree, 0.0},
        HorizonRule{-12.0 * kDegree, 0.0},
        HorizonRule{-18.0 * kDegree, 0.0},
    };
}

}  // namespace

// An index outside 0 .. kSolarTermCount - 1 gives an empty string, never a null pointer. Index 6,
// for example, is 90 degrees from the March equinox: "Summer Solstice".
const char* solar_term_name(int index) {
    return index >= 0 && index < kSolarTermCount ? kTermNames[index].english : "";
}

const char* solar_term_pinyin(int index) {
    return index >= 0 && index < kSolarTermCount ? kTermNames[index].pinyin : "";
}

const char* season_name(SeasonKind kind) {
    switch (kind) {
        case SeasonKind::kMarchEquinox: return "march_equinox";
        case SeasonKind::kJuneSolstice: return "june_solstice";
        case SeasonKind::kSeptemberEquinox: return "september_equinox";
        case SeasonKind::kDecemberSolstice: return "december_solstice";
    }
    // Reached when the value matches no enumerator, such as an integer cast to SeasonKind.
    return "";
}

const char* horizon_limit_name(HorizonLimit limit) {
    switch (limit) {
        case HorizonLimit::kRiseSet: return "sunrise";
        case HorizonLimit::kCivil: return "civil";
        case HorizonLimit::kNautical: return "nautical";
        case HorizonLimit::kAstronomical: return "astronomical";
    }
    return "";
}

// The kind picks the table and the limit picks the entry: kSet with kCivil gives "civil_dusk". A
// transit is "noon" whatever its limit, but the limit is checked first, so it must still be a
// valid one.
const char* sun_event_name(const SunEvent& event) {
    static const char* const kDawn[kHorizonLimitCount] = {"sunrise", "civil_dawn", "nautical_dawn",
                                                          "astronomical_dawn"};
    static const char* const kDusk[kHorizonLimitCount] = {"sunset", "civil_dusk", "nautical_dusk",
                                                          "astronomical_dusk"};
    const int k = static_cast<int>(event.limit);
    if (k < 0 || k >= kHorizonLimitCount) return "";
    switch (event.kind) {
        case SunEvent::Kind::kRise: return kDawn[k];
        case SunEvent::Kind::kTransit: return "noon";
        case SunEvent::Kind::kSet: return kDusk[k];
    }
    return "";
}

Result<std::vector<SolarTerm>> solar_terms(const Instant& from, const Instant& to) {
    const Status status = term_window_status(from, to);
    if (status != Status::kOk) return {status, {}};
    std::vector<SolarTerm> out;
    for (const SolarTermCrossing& c : solar_term_crossings(from.tt(), to.tt())) {
        const Result<Instant> at = Instant::from_tt(c.tt);
        // One instant that cannot be made fails the whole call: the terms gathered so far are
        // dropped, so a caller never gets a partial list as a good one.
        if (!at) return {at.status, {}};
        // Index 3 gives 45 degrees and false, index 6 gives 90 degrees and true: the flag marks
        // the terms whose longitude is a multiple of 30 degrees.
        out.push_back(SolarTerm{at.value, c.index, 15.0 * c.index, c.index % 2 == 0});
    }
    return {Status::kOk, out};
}

Result<std::vector<Season>> seasons(const Instant& from, const Instant& to) {
    const Status status = term_window_status(from, to);
    if (status != Status::kOk) return {status, {}};
    std::vector<Season> out;
    // The step of 6 terms is 90 degrees, which leaves the equinoxes and solstices. Dividing the
    // index by 6 then numbers them 0 to 3 from the March equinox, so 18 becomes kDecemberSolstice;
    // SeasonKind must keep that order.
    for (const SolarTermCrossing& c : solar_term_crossings(from.tt(), to.tt(), 6)) {
        const Result<Instant> at = Instant::from_tt(c.tt);
        if (!at) return {at.status, {}};
        out.push_back(Season{static_cast<SeasonKind>(c.index / 6), at.value});
    }
    return {Status::kOk, out};
}

Result<SunEvents> sun_events(const Instant& from, const Instant& to, const Place& place) {
    const Status status = observer_window_status(from, to, place);
    if (status != Status::kOk) return {status, {}};
    const double tt_from = from.tt();
    const double tt_to = to.tt();
    // The track reaches past the window by the search margin at both ends, while the search itself
    // is given the bare window.
    const SkyTrack track(SkyBody::kSun, tt_from - kHorizonSearchMarginDays,
                         tt_to + kHorizonSearchMarginDays, observer_frame(place), SunSeries::kFull);
    const HorizonCrossings found = horizon_crossings(track, tt_from, tt_to, search_rules());
    SunEvents out;
    const auto append = [&out](const std::vector<HorizonEvent>& events, HorizonLimit limit) {
        for (const HorizonEvent& e : events) {
            SunEvent event;
            event.kind = e.kind;
            event.limit = limit;
            event.time = Instant::from_tt(e.tt).value;
            event.azimuth_deg = e.azimuth * kDegreesPerRadian;
            event.altitude_deg = e.altitude * kDegreesPerRadian;
            out.events.push_back(event);
        }
    };
    // A transit belongs to no limit and is filed under kRiseSet. Appending the transits first,
    // then the limits in order, is what settles ties below, because the stable sort keeps the
    // order of insertion for equal times.
    append(found.transits, HorizonLimit::kRiseSet);
    for (int k = 0; k < kHorizonLimitCount; ++k) {
        const LimitCrossings& c = found.limits[static_cast<std::size_t>(k)];
        // Kept apart from the events because a window may hold no crossing of a limit, as in polar
        // day or night; this flag then tells on which side of it the Sun stays.
        out.above_at_start[k] = c.above_at_start;
        append(c.events, limit_of(k));
    }
    // In time order; at one instant, noon before the crossings, and the
    // crossings in the order of HorizonLimit.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const SunEvent& a, const SunEvent& b) { return a.time < b.time; });
    return {Status::kOk, out};
}

const char* sky_state_name(SkyState state) {
    switch (state) {
        case SkyState::kDay: return "day";
        case SkyState::kCivilTwilight: return "civil_twilight";
        case SkyState::kNauticalTwilight: return "nautical_twilight";
        case SkyState::kAstronomicalTwilight: return "astronomical_twilight";
        case SkyState::kNight: return "night";
    }
    return "";
}

Result<SunSky> sun(const Instant& at, const Place& place) {
    // A single instant is checked as a window of zero length, so it meets the same conditions as
    // the searches.
    const Status status = observer_window_status(at, at, place);
    if (status != Status::kOk) return {status, {}};
    const SkyPlace p = sun_sky_place(at.tt(), at.ut(), observer_frame(place), SunSeries::kFull);
    SunSky out;
    out.at = at;
    out.place = place;
    out.altitude_deg = p.altitude * kDegreesPerRadian;
    out.apparent_altitude_deg = apparent_altitude(p.altitude) * kDegreesPerRadian;
    out.azimuth_deg = p.azimuth * kDegreesPerRadian;
    // The limits in the order of HorizonLimit, each point of the disc
    // against its altitude as the search sets them.
    const std::vector<HorizonRule> rules = search_rules();
    int above = 0;
    // Counts the limits the Sun has sunk below, from the highest down, and stops at the first one
    // it is still above. With the centre at -8 degrees the horizon and -6 are passed and -12 is
    // not, so the count is 2, kNauticalTwilight; all four passed gives kNight. SkyState must
    // therefore run from day to night in steps of one limit.
    while (above < kHorizonLimitCount) {
        const HorizonRule& r = rules[static_cast<std::size_t>(above)];
        const double lift =
            r.radius_km > 0.0 ? semidiameter(r.radius_km, p.topocentric.distance_km) : 0.0;
        // A strict comparison: a Sun exactly on a limit counts as below it.
        if (p.altitude + lift > r.altitude) break;
        ++above;
    }
    out.sky = static_cast<SkyState>(above);
    return {Status::kOk, out};
}

// Finds when the Sun is below the astronomical limit and the Moon is down at once. The two lists
// of crossings, each taken to be in time order, are merged into one sequence; each crossing flips
// one of two flags, and an interval runs for as long as both are false.
Result<DarkHours> dark_hours(const Instant& from, const Instant& to, const Place& place) {
    const Status status = observer_window_status(from, to, place);
    if (status != Status::kOk) return {status, {}};
    const double tt_from = from.tt();
    const double tt_to = to.tt();
    const ObserverFrame observer = observer_frame(place);
    // The astronomical limit alone, on the track sun_events makes: its
    // crossings are the same bits.
    const SkyTrack track(SkyBody::kSun, tt_from - kHorizonSearchMarginDays,
                         tt_to + kHorizonSearchMarginDays, observer, SunSeries::kFull);
    const std::size_t astronomical = static_cast<std::size_t>(HorizonLimit::kAstronomical);
    const HorizonCrossings found =
        horizon_crossings(track, tt_from, tt_to, {search_rules()[astronomical]});
    // One rule was passed in, so its crossings are the first and sole entry.
    const LimitCrossings& night = found.limits.front();
    const MoonEvents moon = observer_moon_events(tt_from, tt_to, observer);

    DarkHours out;
    // Here "up" means above the astronomical limit, so this flag stays true through the brighter
    // twilights after sunset.
    bool sun_up = night.above_at_start;
    bool moon_up = moon.up_at_start;
    DarkInterval open;
    // Covers a window that begins in the dark. If it begins in light, this value is replaced when
    // darkness starts, before anything is closed.
    open.start = from;
    const auto close = [&out, &open](const Instant& end, DarkEdge edge) {
        open.end = end;
        open.end_edge = edge;
        // Taken from TT, so a leap second inside the interval is counted.
        open.duration_s = (end.tt() - open.start.tt()) * kSecondsPerDay;
        // Drops empty intervals, such as the one left when the Moon rises at the very instant the
        // Sun passes its limit.
        if (open.duration_s > 0) {
            out.total_s += open.duration_s;
            out.intervals.push_back(open);
        }
    };
    std::size_t s = 0, m = 0;
    const std::vector<HorizonEvent>& twilight = night.events;
    const std::vector<MoonEvent>& horizon = moon.events;
    for (;;) {
        while (m < horizon.size() && horizon[m].kind == MoonEvent::Kind::kTransit) ++m;
        const bool sun_left = s < twilight.size();
        const bool moon_left = m < horizon.size();
        if (!sun_left && !moon_left) break;
        const bool was_dark = !sun_up && !moon_up;
        Instant at;
        DarkEdge edge;
        // The earlier crossing goes first, and the Sun's at a tie. The test of moon_left must come
        // before horizon[m] is read, as m may already be at the end.
        if (sun_left && (!moon_left || twilight[s].tt <= horizon[m].time.tt())) {
            at = Instant::from_tt(twilight[s].tt).value;
            sun_up = twilight[s].kind == HorizonEvent::Kind::kRise;
            edge = DarkEdge::kSun;
            ++s;
        } else {
            at = horizon[m].time;
            moon_up = horizon[m].kind == MoonEvent::Kind::kRise;
            edge = DarkEdge::kMoon;
            ++m;
        }
        const bool dark = !sun_up && !moon_up;
        // With the Sun passing the limit at hour 2, the Moon setting at hour 5 and the Sun back at
        // hour 10, nothing opens at 2; the interval opens at 5 with edge kMoon and closes at 10
        // with edge kSun, 18000 s long.
        if (was_dark && !dark) close(at, edge);
        if (!was_dark && dark) {
            open = DarkInterval{};
            open.start = at;
            open.start_edge = edge;
        }
    }
    // Darkness that outlasts the last crossing is cut at the window's end. A window dark
    // throughout, with no crossings, gives one interval from `from` to `to`.
    if (!sun_up && !moon_up) close(to, DarkEdge::kWindow);
    return {Status::kOk, out};
}

}  // namespace lunari
