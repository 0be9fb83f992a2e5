// SPDX-License-Identifier: MIT
// The first crescent: for each new moon, the evenings after it at a place
// with the figures the published visibility criteria take, and the
// criteria's verdicts. Included by lunari/lunari.hpp.
//
// An evening, from the day of the conjunction (the geocentric new moon, as
// phases gives it) and on, until the first on which the chosen criterion
// says the crescent is seen by the naked eye, three at the most:
//   sunset, moonset  as sun_events and moon_events find them (the upper
//                limb at a geometric topocentric altitude of -34'); the
//                moonset nearest the sunset;
//   lag          moonset - sunset;
//   best time    T_b = sunset + 4/9 lag (Yallop);
//   at T_b       the Moon's age since the conjunction; the airless
//                (geometric) altitudes and azimuths of the centres of the
//                Moon and the Sun, topocentric, and geocentric (the
//                geocentric places on the place's horizon); ARCL, their
//                angular distance; ARCV, the Moon's altitude less the Sun's;
//                DAZ, the Sun's azimuth less the Moon's, in (-180, 180];
//                W = SD' (1 - cos ARCL'), the crescent's width, from the
//                Moon's topocentric semidiameter SD' (mean radius 1737.4 km)
//                and the topocentric ARCL';
//   criteria     Yallop's q from the geocentric ARCV, Odeh's V from the
//                topocentric ARCV, both with W (crescent_criteria: the
//                formulas, zones and sources).
// The evening is dated by its sunset's civil date in the zone (UTC without
// one). Where the conjunction comes after the sunset, or the Moon sets
// first, or the Sun or the Moon does not set that day, no criterion is
// applied and the evening says why.
#ifndef LUNARI_CRESCENT_HPP
#define LUNARI_CRESCENT_HPP

#include <vector>

#include "lunari/instant.hpp"
#include "lunari/place.hpp"
#include "lunari/vocabulary.hpp"

namespace lunari {

// Which criterion decides "seen by the naked eye": Odeh's zone A, or
// Yallop's zones A and B.
enum class CrescentCriterion { kOdeh, kYallop };

// "odeh", "yallop". A static string.
LUNARI_API const char* crescent_criterion_name(CrescentCriterion criterion);

// Why an evening has no criterion's figures, or kJudged.
enum class CrescentState {
    kJudged,                  // the figures and both criteria
    kConjunctionAfterSunset,  // the new moon comes after the evening's sunset
    kMoonSetsFirst,           // the Moon sets before the Sun (lag <= 0)
    kNoSunset,                // the Sun does not set that day (polar day or night)
    kNoMoonset,               // the Moon does not set near the sunset
};

// "judged", "conjunction after sunset", "moon sets first", "no sunset",
// "no moonset". A static string.
LUNARI_API const char* crescent_state_name(CrescentState state);

struct CrescentEvening {
    Instant conjunction;  // the new moon the evening follows
    long long day = 0;    // the evening's civil day number (2440588 is 1970-01-01), by its
                          // sunset (or, without one, the day searched)
    CrescentState state = CrescentState::kJudged;
    Instant sunset;      // kJudged, kConjunctionAfterSunset, kMoonSetsFirst, kNoMoonset
    Instant moonset;     // kJudged, kMoonSetsFirst
    double lag_min = 0;  // moonset - sunset, minutes: kJudged, kMoonSetsFirst
    // The rest: kJudged only.
    Instant best_time;
    double age_h = 0;                                    // best time - conjunction, hours
    double moon_altitude_deg = 0, sun_altitude_deg = 0;  // topocentric, airless, centres
    double moon_azimuth_deg = 0, sun_azimuth_deg = 0;    // topocentric, from north through east
    double arcl_geocentric_deg = 0, arcl_topocentric_deg = 0;
    double daz_geocentric_deg = 0, daz_topocentric_deg = 0;
    double arcv_geocentric_deg = 0, arcv_topocentric_deg = 0;
    double width_arcmin = 0;  // W, topocentric
    double yallop_q = 0;
    char yallop_zone = 'F';  // 'A' .. 'F'
    double odeh_v = 0;
    char odeh_zone = 'D';            // 'A' .. 'D'
    bool visible_naked_eye = false;  // by the criterion asked for
};

// The evenings after every new moon with from <= time < to (in UTC, by
// TT), at the place, the evenings dated in `zone` (nullptr: UTC).
// kInvalidArgument for a place outside valid_place or to < from;
// kOutOfRange unless the window lies five days inside the precise
// theories' years.
LUNARI_API Result<std::vector<CrescentEvening>> crescent_evenings(
    const Instant& from, const Instant& to, const Place& place,
    CrescentCriterion criterion = CrescentCriterion::kOdeh, const ZoneRule* zone = nullptr);

}  // namespace lunari

#endif
