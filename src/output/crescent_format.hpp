// SPDX-License-Identifier: MIT
// The first crescent written out: --crescent in its three forms.
//
// classic  a line naming the place, the criterion and the evenings' clock,
//          a line of column names, then for each new moon a line with its
//          instant and a row an evening: the date (M/DD/YYYY), sunset,
//          moonset and the best time to the nearest minute, the lag
//          (minutes) and the age (hours) to a tenth, the airless altitudes
//          of the Moon and the Sun, ARCL, ARCV and DAZ geocentric and
//          topocentric (') to a hundredth of a degree, W' to a thousandth
//          of an arc minute, Yallop's q (three decimals) and zone, Odeh's V
//          (two decimals) and zone, and "visible" where the criterion says
//          the naked eye sees the crescent; an evening without a judgement
//          says why after its sunset and moonset;
// json     JSON Lines, one object an evening: event "crescent", date,
//          new_moon, sunset, moonset and best_time as {time, jd}, scale[,
//          zone, utc_offset], state, and the figures named in snake_case
//          with their units (lag_min, age_h, moon_altitude_deg, ...,
//          width_arcmin, yallop_q, yallop_zone, odeh_v, odeh_zone),
//          criterion, visible_naked_eye; what an evening lacks is left out;
// iso      one line an evening: its date, its sunset's and best time's ISO
//          8601 instants, q and V with their zones, and the verdict or the
//          reason there is none.
#ifndef LUNARI_OUTPUT_CRESCENT_FORMAT_HPP
#define LUNARI_OUTPUT_CRESCENT_FORMAT_HPP

#include <vector>

#include "lunari/crescent.hpp"
#include "lunari/place.hpp"
#include "output/formats.hpp"
#include "output/output.hpp"

namespace lunari {

struct CrescentRow {
    CrescentEvening evening;
    CivilTime date;  // the evening's, in the form's calendar
    // The instants as shown, in the zone and the calendar (meaningful as
    // the evening's state says).
    MonthPhase new_moon, sunset, moonset, best_time;
};

struct CrescentReport {
    Place place;
    CrescentCriterion criterion;
    const char* zone_name;  // --zone's value, or nullptr
    std::vector<CrescentRow> rows;
};

void write_crescent_classic(Output& out, const CrescentReport& report,
                            const FormatContext& context);
void write_crescent_json(Output& out, const CrescentReport& report, const FormatContext& context);
void write_crescent_iso(Output& out, const CrescentReport& report, const FormatContext& context);

}  // namespace lunari

#endif
