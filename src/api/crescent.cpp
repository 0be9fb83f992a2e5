// SPDX-License-Identifier: MIT
// The first crescent for the API: the evenings after each new moon
// (phases), their sunsets (sun_events) and moonsets (moon_events), and at
// the best time the Moon and the Sun on the place's horizon, topocentric
// and geocentric, from one computation of their apparent places.
#include "lunari/crescent.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "astronomical_constants.hpp"
#include "crescent/crescent_criteria.hpp"
#include "ephemeris/apparent_place.hpp"
#include "events/moon_state.hpp"
#include "lunari/listing.hpp"
#include "lunari/observer.hpp"
#include "lunari/posix_time.hpp"
#include "lunari/sun.hpp"
#include "numerics/vector3.hpp"
#include "numerics_guard.hpp"
#include "observer/observer_frame.hpp"
#include "observer/sky_place.hpp"

namespace lunari {

namespace {

// Evenings judged after a new moon, at the most.
constexpr int kMaxEvenings = 3;
// Days kept inside the theories' years at both ends: three evenings after
// the last new moon, and the events' own margin.
constexpr double kCrescentMarginDays = 5.0;
// How far from the sunset a moonset is looked for, days.
constexpr double kMoonsetReachDays = 0.5;

long long utc_seconds_of(const Instant& t) {
    return static_cast<long long>(std::floor((t.utc() - kUnixEpochJd) * kSecondsPerDay));
}

// The civil day number holding t in the zone (UTC without one).
long long civil_day_of(const Instant& t, const ZoneRule* zone) {
    const long long utc = utc_seconds_of(t);
    const long long offset = zone != nullptr ? zone->offset_at(utc, zone->context).seconds : 0;
    return posix_day(utc + offset).day;
}

// The instant the civil day begins in the zone.
Instant civil_day_start(long long day, const ZoneRule* zone) {
    const long long clock = posix_seconds_of(day);
    const long long utc = zone != nullptr ? utc_of_clock(clock, *zone) : clock;
    return Instant::from_utc_seconds(utc).value;
}

double degrees(double radians) { return radians * kDegreesPerRadian; }

// (-180, 180]
double signed_degrees(double radians) {
    double d = std::remainder(radians, kTwoPi) * kDegreesPerRadian;
    if (d <= -180.0) d += 360.0;
    return d;
}

Vector3 direction(const EquatorialPlace& p) {
    return unit_vector(p.right_ascension, p.declination);
}

// The sunset of the day, if the Sun sets that day.
bool sunset_of_day(const Instant& start, const Instant& end, const Place& place, Instant* sunset) {
    const Result<SunEvents> day = sun_events(start, end, place);
    if (!day) return false;
    const std::vector<SunEvent>& events = day.value.events;
    const auto set = std::find_if(events.begin(), events.end(), [](const SunEvent& e) {
        return e.kind == SunEvent::Kind::kSet && e.limit == HorizonLimit::kRiseSet;
    });
    if (set == events.end()) return false;
    *sunset = set->time;
    return true;
}

// The moonset nearest the sunset, within kMoonsetReachDays of it.
bool moonset_near(const Instant& sunset, const Place& place, Instant* moonset) {
    const Result<Instant> from = Instant::from_tt(sunset.tt() - kMoonsetReachDays);
    const Result<Instant> to = Instant::from_tt(sunset.tt() + kMoonsetReachDays);
    const Result<MoonEvents> near = moon_events(from.value, to.value, place);
    if (!near) return false;
    bool found = false;
    double best = 0;
    for (const MoonEvent& e : near.value.events) {
        if (e.kind != MoonEvent::Kind::kSet) continue;
        const double gap = std::fabs(e.time.tt() - sunset.tt());
        if (!found || gap < best) {
            best = gap;
            *moonset = e.time;
            found = true;
        }
    }
    return found;
}

// The figures at the best time and both criteria's verdicts.
void judge(CrescentEvening& evening, const ObserverFrame& observer, CrescentCriterion criterion) {
    const double tt = evening.best_time.tt();
    const double ut = evening.best_time.ut();
    const ApparentPlaces apparent = moon_and_sun_apparent_places(tt);
    const double lst = local_apparent_sidereal_time(ut, tt, observer);
    const EquatorialPlace moon_place{apparent.moon.right_ascension, apparent.moon.declination,
                                     apparent.moon.distance_km};
    const EquatorialPlace sun_place{apparent.sun.right_ascension, apparent.sun.declination,
                                    apparent.sun.distance_km};
    // The geocentric places on the place's horizon: the same frame with
    // the observer at the Earth's centre.
    ObserverFrame centre = observer;
    centre.axis_distance_km = 0;
    centre.equator_distance_km = 0;
    const SkyPlace moon_topo = sky_place(moon_place, lst, observer);
    const SkyPlace sun_topo = sky_place(sun_place, lst, observer);
    const SkyPlace moon_geo = sky_place(moon_place, lst, centre);
    const SkyPlace sun_geo = sky_place(sun_place, lst, centre);

    evening.age_h = (tt - evening.conjunction.tt()) * 24.0;
    evening.moon_altitude_deg = degrees(moon_topo.altitude);
    evening.sun_altitude_deg = degrees(sun_topo.altitude);
    evening.moon_azimuth_deg = degrees(moon_topo.azimuth);
    evening.sun_azimuth_deg = degrees(sun_topo.azimuth);
    const double arcl_geo = angle_between(direction(moon_place), direction(sun_place));
    const double arcl_topo =
        angle_between(direction(moon_topo.topocentric), direction(sun_topo.topocentric));
    evening.arcl_geocentric_deg = degrees(arcl_geo);
    evening.arcl_topocentric_deg = degrees(arcl_topo);
    evening.daz_geocentric_deg = signed_degrees(sun_geo.azimuth - moon_geo.azimuth);
    evening.daz_topocentric_deg = signed_degrees(sun_topo.azimuth - moon_topo.azimuth);
    evening.arcv_geocentric_deg = degrees(moon_geo.altitude - sun_geo.altitude);
    evening.arcv_topocentric_deg = degrees(moon_topo.altitude - sun_topo.altitude);
    const double sd = semidiameter(kMoonMeanRadiusKm, moon_topo.topocentric.distance_km);
    evening.width_arcmin = degrees(sd * (1.0 - std::cos(arcl_topo))) * 60.0;
    evening.yallop_q = yallop_q(evening.arcv_geocentric_deg, evening.width_arcmin);
    evening.yallop_zone = yallop_zone(evening.yallop_q);
    evening.odeh_v = odeh_v(evening.arcv_topocentric_deg, evening.width_arcmin);
    evening.odeh_zone = odeh_zone(evening.odeh_v);
    evening.visible_naked_eye = criterion == CrescentCriterion::kOdeh
                                    ? odeh_naked_eye(evening.odeh_zone)
                                    : yallop_naked_eye(evening.yallop_zone);
}

// One evening of the new moon: the day's sunset, the moonset near it, and
// the figures when the crescent can be judged.
CrescentEvening evening_of(const Instant& conjunction, long long day, const Place& place,
                           const ObserverFrame& observer, CrescentCriterion criterion,
                           const ZoneRule* zone) {
    CrescentEvening evening;
    evening.conjunction = conjunction;
    evening.day = day;
    if (!sunset_of_day(civil_day_start(day, zone), civil_day_start(day + 1, zone), place,
                       &evening.sunset)) {
        evening.state = CrescentState::kNoSunset;
        return evening;
    }
    if (evening.sunset < conjunction) {
        evening.state = CrescentState::kConjunctionAfterSunset;
        return evening;
    }
    if (!moonset_near(evening.sunset, place, &evening.moonset)) {
        evening.state = CrescentState::kNoMoonset;
        return evening;
    }
    const double lag_days = evening.moonset.tt() - evening.sunset.tt();
    evening.lag_min = lag_days * 1440.0;
    if (lag_days <= 0) {
        evening.state = CrescentState::kMoonSetsFirst;
        return evening;
    }
    evening.best_time = Instant::from_tt(evening.sunset.tt() + 4.0 / 9.0 * lag_days).value;
    judge(evening, observer, criterion);
    return evening;
}

}  // namespace

const char* crescent_criterion_name(CrescentCriterion criterion) {
    return criterion == CrescentCriterion::kYallop ? "yallop" : "odeh";
}

const char* crescent_state_name(CrescentState state) {
    switch (state) {
        case CrescentState::kJudged: return "judged";
        case CrescentState::kConjunctionAfterSunset: return "conjunction after sunset";
        case CrescentState::kMoonSetsFirst: return "moon sets first";
        case CrescentState::kNoSunset: return "no sunset";
        case CrescentState::kNoMoonset: return "no moonset";
    }
    return "";
}

Result<std::vector<CrescentEvening>> crescent_evenings(const Instant& from, const Instant& to,
                                                       const Place& place,
                                                       CrescentCriterion criterion,
                                                       const ZoneRule* zone) {
    if (!valid_place(place) || to < from) return {Status::kInvalidArgument, {}};
    if (!(from.tt() >= kPreciseFirstJd + kCrescentMarginDays &&
          to.tt() <= kPreciseEndJd - kCrescentMarginDays)) {
        return {Status::kOutOfRange, {}};
    }
    const Result<std::vector<Phase>> found = phases(from, to);
    if (!found) return {found.status, {}};
    const ObserverFrame observer = observer_frame(place);
    std::vector<CrescentEvening> evenings;
    for (const Phase& p : found.value) {
        if (p.kind != Phase::Kind::kNewMoon) continue;
        const long long first = civil_day_of(p.time, zone);
        for (int i = 0; i < kMaxEvenings; ++i) {
            evenings.push_back(evening_of(p.time, first + i, place, observer, criterion, zone));
            if (evenings.back().visible_naked_eye) break;
        }
    }
    return {Status::kOk, std::move(evenings)};
}

}  // namespace lunari
