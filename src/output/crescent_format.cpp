// SPDX-License-Identifier: MIT
#include "output/crescent_format.hpp"

#include <cstdio>

#include "output/classic_time.hpp"
#include "output/rise_set_format.hpp"
#include "output/text_line.hpp"

namespace lunari {

namespace {

using Line = TextLine<2048>;

// The classic table's columns, right-aligned in these widths.
constexpr int kDateWidth = 11, kSunsetWidth = 7, kMoonsetWidth = 8, kLagWidth = 6, kBestWidth = 7,
              kAgeWidth = 6, kAngleWidth = 7, kCriterionWidth = 8;

// These three predicates say which instants and figures of a row mean something. The writers ask
// them before reading a field, so the three forms agree on what an evening lacks.
bool judged(const CrescentEvening& e) { return e.state == CrescentState::kJudged; }
bool has_sunset(const CrescentEvening& e) { return e.state != CrescentState::kNoSunset; }
// A moonset is shown for a judged evening and for one where the Moon sets first. When the
// conjunction comes after sunset it counts as absent, though the sunset is still shown.
bool has_moonset(const CrescentEvening& e) {
    return judged(e) || e.state == CrescentState::kMoonSetsFirst;
}

const char* criterion_title(CrescentCriterion c) {
    return c == CrescentCriterion::kYallop ? "Yallop's" : "Odeh's";
}

// Why an evening has no judgement, as the classic and ISO forms say it.
const char* state_phrase(CrescentState state) {
    // The switch has no default, so a compiler that checks enum switches can point out a state
    // added later; the return after it covers a value outside the enumeration.
    switch (state) {
        case CrescentState::kJudged: return "";
        case CrescentState::kConjunctionAfterSunset: return "the new moon comes after sunset";
        case CrescentState::kMoonSetsFirst: return "the Moon sets first";
        case CrescentState::kNoSunset: return "the Sun does not set";
        case CrescentState::kNoMoonset: return "no moonset near sunset";
    }
    return "";
}

// JSON's state: the phrase's words in snake case.
const char* state_key(CrescentState state) {
    // A judged evening has a key here although its phrase is empty, because JSON writes the state
    // for every row.
    switch (state) {
        case CrescentState::kJudged: return "judged";
        case CrescentState::kConjunctionAfterSunset: return "conjunction_after_sunset";
        case CrescentState::kMoonSetsFirst: return "moon_sets_first";
        case CrescentState::kNoSunset: return "no_sunset";
        case CrescentState::kNoMoonset: return "no_moonset";
    }
    return "";
}

// Text right-aligned in width (counted in characters; "—" is one).
void put_fixed_text(Line& line, const char* text, int width) {
    int shown = 0;
    // A UTF-8 continuation byte has the top bits 10 and is not counted. The dash is three bytes
    // but one character, so in a width of 7 it gets six blanks before it. Text longer than the
    // width is written whole.
    for (const char* p = text; *p != '\0'; ++p) shown += (*p & 0xC0) != 0x80 ? 1 : 0;
    for (int i = shown; i < width; ++i) line.put(' ');
    line.put(text);
}

void put_date(Line& line, const CivilTime& d) {
    // The eight characters taken off are "/DD/" and a four-digit year, which leaves three for the
    // month: "  3/05/2030" fills the 11. A year of another length shifts the rest of the row.
    line.put(d.month, kDateWidth - 8, ' ');
    line.put('/');
    line.put(d.day, 2, '0');
    line.put('/');
    line.put(d.year, 0, ' ');
}

// HH:MM, rounded as --rise-set rounds its events, right-aligned in width.
void put_minute(Line& line, const MonthPhase& shown, int width) {
    int hour = 0, minute = 0;
    rounded_minute(shown.when, &hour, &minute);
    // Three characters of the width go to ":MM", so a width of 7 leaves four for the hour: "
    // 18:05".
    line.put(hour, width - 3, ' ');
    line.put(':');
    line.put(minute, 2, '0');
}

void put_fixed(Line& line, double value, int width, int decimals) {
    char piece[48];
    (void)std::snprintf(piece, sizeof piece, "%*.*f", width, decimals, value);
    line.put(piece);
}

// As put_fixed, but a positive value carries its plus sign, which takes one place of the width:
// 0.3 in 8 with three decimals is "  +0.300". A width of 0 gives the bare number, as the ISO form
// wants it.
void put_signed(Line& line, double value, int width, int decimals) {
    char piece[48];
    (void)std::snprintf(piece, sizeof piece, "%+*.*f", width, decimals, value);
    line.put(piece);
}

// Writes one evening of the table. Its columns have to keep the order and widths of the heading in
// write_crescent_classic, since nothing else ties the two together.
void put_classic_row(Output& out, const CrescentRow& row) {
    const CrescentEvening& e = row.evening;
    Line line;
    put_date(line, row.date);
    if (has_sunset(e)) {
        put_minute(line, row.sunset, kSunsetWidth);
    } else {
        put_fixed_text(line, "—", kSunsetWidth);
    }
    if (has_moonset(e)) {
        put_minute(line, row.moonset, kMoonsetWidth);
        put_fixed(line, e.lag_min, kLagWidth, 1);
    } else {
        // The lag goes with the moonset, so both are missing together; a dash in each keeps the
        // columns in place.
        put_fixed_text(line, "—", kMoonsetWidth);
        put_fixed_text(line, "—", kLagWidth);
    }
    // The reason stands in place of all the remaining columns, so it needs no alignment. Without a
    // sunset the row is the date, three dashes and the phrase.
    if (!judged(e)) {
        line.put("  ");
        line.put(state_phrase(e.state));
    } else {
        put_minute(line, row.best_time, kBestWidth);
        put_fixed(line, e.age_h, kAgeWidth, 1);
        // The order is that of the heading's names from "Moon" to "DAZ'"; W' follows apart from
        // the loop because it has three decimals.
        const double angles[] = {e.moon_altitude_deg,   e.sun_altitude_deg,
                                 e.arcl_geocentric_deg, e.arcl_topocentric_deg,
                                 e.arcv_geocentric_deg, e.arcv_topocentric_deg,
                                 e.daz_geocentric_deg,  e.daz_topocentric_deg};
        for (double a : angles) put_fixed(line, a, kAngleWidth, 2);
        put_fixed(line, e.width_arcmin, kAngleWidth, 3);
        put_signed(line, e.yallop_q, kCriterionWidth, 3);
        // A blank and the zone letter take two places between q and V, which the heading matches
        // with two blanks.
        line.put(' ');
        line.put(e.yallop_zone);
        put_signed(line, e.odeh_v, kCriterionWidth, 2);
        line.put(' ');
        line.put(e.odeh_zone);
        if (e.visible_naked_eye) line.put("  visible");
    }
    line.put('\n');
    put(out, line.c_str());
}

// ,"key":{"time":"...","jd":...}
void put_json_instant(Line& line, const char* key, const MonthPhase& shown,
                      const FormatContext& context) {
    // 96 bytes is the least size format_iso_instant accepts.
    char instant[96];
    format_iso_instant(shown, context, instant, sizeof instant);
    // The piece opens with a comma, as those of the next two helpers do, so an earlier field must
    // already stand in the object.
    line.put(",\"");
    line.put(key);
    line.put("\":{\"time\":\"");
    line.put(instant);
    line.put("\",\"jd\":");
    line.put_shortest(shown.jd);
    line.put('}');
}

void put_json_number(Line& line, const char* key, double value) {
    line.put(",\"");
    line.put(key);
    line.put("\":");
    line.put_shortest(value);
}

// The letter goes between the quotes as it is, so it has to be a character that JSON needs no
// escape for.
void put_json_zone_letter(Line& line, const char* key, char zone) {
    line.put(",\"");
    line.put(key);
    line.put("\":\"");
    line.put(zone);
    line.put('"');
}

}  // namespace

void write_crescent_classic(Output& out, const CrescentReport& report,
                            const FormatContext& context) {
    char place[96];
    format_place(report.place, place, sizeof place);
    // The clock named here is the one the evenings are counted in: a zone goes before TT, and UTC
    // is what remains. A zoned report without a zone name still gets a wording.
    const char* clock = "UTC";
    if (context.zoned) {
        clock = report.zone_name != nullptr ? report.zone_name : "the zone";
    } else if (context.scale == Scale::kTerrestrial) {
        clock = "TT";
    }
    Line head;
    head.put(" The first crescent at ");
    head.put(place);
    head.put(" by ");
    head.put(criterion_title(report.criterion));
    head.put(" criterion; evenings and times of ");
    head.put(clock);
    head.put('\n');
    put(out, head.c_str());
    Line heading;
    put_fixed_text(heading, "Date", kDateWidth);
    put_fixed_text(heading, "Sunset", kSunsetWidth);
    put_fixed_text(heading, "Moonset", kMoonsetWidth);
    put_fixed_text(heading, "Lag", kLagWidth);
    put_fixed_text(heading, "Best", kBestWidth);
    put_fixed_text(heading, "Age", kAgeWidth);
    // The names share one width and stand in the order in which put_classic_row writes the eight
    // angles and W'.
    for (const char* name :
         {"Moon", "Sun", "ARCL", "ARCL'", "ARCV", "ARCV'", "DAZ", "DAZ'", "W'"}) {
        put_fixed_text(heading, name, kAngleWidth);
    }
    put_fixed_text(heading, "q", kCriterionWidth);
    heading.put("  ");
    put_fixed_text(heading, "V", kCriterionWidth);
    heading.put('\n');
    put(out, heading.c_str());
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        const CrescentRow& row = report.rows[i];
        // A new moon's line is written when the conjunction differs from the row before, so the
        // rows of one new moon have to be consecutive. Rows with conjunctions A, A, B get a line
        // before the first and the third. The test of i comes first because row 0 has no
        // predecessor.
        if (i == 0 || !(report.rows[i - 1].evening.conjunction == row.evening.conjunction)) {
            const CivilTime& w = row.new_moon.when;
            Line line;
            line.put(" New moon");
            put_classic_time(line, w);
            line.put(' ');
            line.put(event_scale_label(row.new_moon, context));
            line.put('\n');
            put(out, line.c_str());
        }
        put_classic_row(out, row);
    }
}

// Each object is written in two pieces with the zone's fields between them. Instants and figures
// an evening lacks are left out rather than written as null, so a reader has to test for the key.
void write_crescent_json(Output& out, const CrescentReport& report, const FormatContext& context) {
    for (const CrescentRow& row : report.rows) {
        const CrescentEvening& e = row.evening;
        Line line;
        char date[16];
        format_iso_date(row.date, date, sizeof date);
        line.put("{\"event\":\"crescent\",\"date\":\"");
        line.put(date);
        line.put('"');
        put_json_instant(line, "new_moon", row.new_moon, context);
        if (has_sunset(e)) put_json_instant(line, "sunset", row.sunset, context);
        if (has_moonset(e)) put_json_instant(line, "moonset", row.moonset, context);
        if (judged(e)) put_json_instant(line, "best_time", row.best_time, context);
        line.put(",\"scale\":\"");
        // The scale is taken from the new moon, the one instant written for every row whatever its
        // state.
        line.put(json_scale_name(row.new_moon, context));
        line.put('"');
        // put_json_zone writes straight to the output, so what the line holds has to go out first
        // or the zone would land before the opening brace. Setting the length to zero then empties
        // the buffer for the rest of the object.
        put(out, line.c_str());
        line.length = 0;
        if (context.zoned) {
            // A zone's offset can change between the new moon and the evening, so the sunset's is
            // preferred; the new moon's serves when the Sun does not set.
            const MonthPhase& zoned = has_sunset(e) ? row.sunset : row.new_moon;
            put_json_zone(out, zoned.zone_abbreviation, zoned.utc_offset);
        }
        line.put(",\"state\":\"");
        line.put(state_key(e.state));
        line.put('"');
        // The lag needs only a moonset, so it is also given when the Moon sets first; the figures
        // below need a judgement.
        if (has_moonset(e)) put_json_number(line, "lag_min", e.lag_min);
        if (judged(e)) {
            put_json_number(line, "age_h", e.age_h);
            put_json_number(line, "moon_altitude_deg", e.moon_altitude_deg);
            put_json_number(line, "sun_altitude_deg", e.sun_altitude_deg);
            put_json_number(line, "moon_azimuth_deg", e.moon_azimuth_deg);
            put_json_number(line, "sun_azimuth_deg", e.sun_azimuth_deg);
            put_json_number(line, "arcl_geocentric_deg", e.arcl_geocentric_deg);
            put_json_number(line, "arcl_topocentric_deg", e.arcl_topocentric_deg);
            put_json_number(line, "daz_geocentric_deg", e.daz_geocentric_deg);
            put_json_number(line, "daz_topocentric_deg", e.daz_topocentric_deg);
            put_json_number(line, "arcv_geocentric_deg", e.arcv_geocentric_deg);
            put_json_number(line, "arcv_topocentric_deg", e.arcv_topocentric_deg);
            put_json_number(line, "width_arcmin", e.width_arcmin);
            put_json_number(line, "yallop_q", e.yallop_q);
            put_json_zone_letter(line, "yallop_zone", e.yallop_zone);
            put_json_number(line, "odeh_v", e.odeh_v);
            put_json_zone_letter(line, "odeh_zone", e.odeh_zone);
        }
        // The criterion and the verdict close every object, so visible_naked_eye is read even for
        // an evening without a judgement.
        line.put(",\"criterion\":\"");
        line.put(crescent_criterion_name(report.criterion));
        line.put("\",\"visible_naked_eye\":");
        line.put(e.visible_naked_eye ? "true" : "false");
        line.put("}\n");
        put(out, line.c_str());
    }
}

// Writes one line an evening without padding. The moonset does not appear in this form, even where
// the evening has one.
void write_crescent_iso(Output& out, const CrescentReport& report, const FormatContext& context) {
    for (const CrescentRow& row : report.rows) {
        const CrescentEvening& e = row.evening;
        Line line;
        char date[16];
        format_iso_date(row.date, date, sizeof date);
        line.put(date);
        if (has_sunset(e)) {
            char instant[96];
            format_iso_instant(row.sunset, context, instant, sizeof instant);
            line.put(" sunset ");
            line.put(instant);
        }
        if (judged(e)) {
            char instant[96];
            format_iso_instant(row.best_time, context, instant, sizeof instant);
            line.put(" best ");
            line.put(instant);
            line.put(" q ");
            put_signed(line, e.yallop_q, 0, 3);
            line.put(' ');
            line.put(e.yallop_zone);
            line.put(" V ");
            put_signed(line, e.odeh_v, 0, 2);
            line.put(' ');
            line.put(e.odeh_zone);
            // Both verdicts are spelled out here, where the classic row marks only a visible
            // crescent.
            line.put(e.visible_naked_eye ? " visible" : " not visible");
        } else {
            // An evening without a judgement ends with its reason, after the sunset if there is
            // one.
            line.put(' ');
            line.put(state_phrase(e.state));
        }
        line.put('\n');
        put(out, line.c_str());
    }
}

}  // namespace lunari
