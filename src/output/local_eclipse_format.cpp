// SPDX-License-Identifier: MIT
// The eclipse seen from a place in each format: JSON's "local" object, the
// classic listing's indented lines (in the listing's clock: the zone's
// civil time with --zone, TT with --tt, UT otherwise), and the words the iCalendar DESCRIPTION adds
// (UTC, as the DESCRIPTION gives greatest eclipse).
#include <cmath>
#include <cstdio>

#include "output/formats.hpp"
#include "output/rise_set_format.hpp"

namespace lunari {

namespace {

// The instants of a local eclipse in order, with their names: the JSON
// key and the classic listing's word.
struct Moment {
    const char* key;
    const char* words;
    // Points into the LocalEclipse, so a Moment must not outlive it. The pointer itself is set for
    // every entry; whether the contact took place is told by the optional.
    const std::optional<EclipseContact>* contact;
};

constexpr int kSolarMoments = 5;
// The larger of the two counts, so an array of this size serves for solar and lunar eclipses
// alike.
constexpr int kLunarMoments = 7;

// Fills five entries in order of time. The second and third contacts are worded by the type, where
// anything but annular reads as total; the words matter only if those contacts are present.
void solar_moments(const LocalEclipse& l, Moment* m) {
    m[0] = {"c1", "partial begins", &l.c1};
    m[1] = {"c2", l.type == EclipseType::kAnnular ? "annular begins" : "total begins", &l.c2};
    m[2] = {"maximum", "maximum", &l.maximum};
    m[3] = {"c3", l.type == EclipseType::kAnnular ? "annular ends" : "total ends", &l.c3};
    m[4] = {"c4", "partial ends", &l.c4};
}

// Fills all seven entries, so the array must hold kLunarMoments. The same member, maximum, is
// worded "greatest" here and "maximum" for the Sun.
void lunar_moments(const LocalEclipse& l, Moment* m) {
    m[0] = {"p1", "penumbral begins", &l.p1};
    m[1] = {"u1", "partial begins", &l.u1};
    m[2] = {"u2", "total begins", &l.u2};
    m[3] = {"maximum", "greatest", &l.maximum};
    m[4] = {"u3", "total ends", &l.u3};
    m[5] = {"u4", "partial ends", &l.u4};
    m[6] = {"p4", "penumbral ends", &l.p4};
}

// The eclipse's instants, those it has or not; their number.
int moments_of(const LocalEclipse& l, bool solar, Moment* m) {
    if (solar) {
        solar_moments(l, m);
        return kSolarMoments;
    }
    lunar_moments(l, m);
    return kLunarMoments;
}

// The risings and settings within the eclipse.
struct HorizonMoment {
    const char* name;
    // Points into the LocalEclipse as well: one star gives the optional, two give the instant.
    const std::optional<Instant>* when;
};
constexpr int kHorizonMoments = 4;

// A fixed order by name, not by time: a sunset earlier than the sunrise is still listed after it.
// The entries are the same for both bodies, and the loops that use them skip the empty ones.
void horizon_moments(const LocalEclipse& l, HorizonMoment* h) {
    h[0] = {"sunrise", &l.sunrise};
    h[1] = {"sunset", &l.sunset};
    h[2] = {"moonrise", &l.moonrise};
    h[3] = {"moonset", &l.moonset};
}

// The instant dated as the listing dates its phases, save that the
// classic listing's unconverted series (its TT under the label UT) does
// not reach a place's view: what the place sees is dated in UT (UT1) there,
// as the label says.
bool dated(const Instant& t, const FormatContext& context, MonthPhase* out) {
    // Without the listing's options there is no clock to date by. On false the result is not
    // written, so callers must not use it.
    if (context.listing == nullptr) return false;
    // A copy, so that the change of scale on the next line does not reach the listing's own
    // options.
    ListingOptions options = *context.listing;
    if (context.unconverted) options.scale = Scale::kUniversal;
    const Result<MonthPhase> d = listed_instant(t, options);
    if (!d) return false;
    *out = d.value;
    return true;
}

// The type has a meaning only when the place sees an eclipse, so the flag is tested first.
const char* local_type_name(const LocalEclipse& l) {
    if (!l.eclipsed) return "none";
    return eclipse_type_name(l.type);
}

// "time":"...","jd":... of an instant, as the listing's JSON dates them.
void put_json_instant(Output& out, const Instant& t, const FormatContext& context) {
    MonthPhase d{};
    if (!dated(t, context, &d)) return;
    char instant[96], jd[32], text[192];
    format_iso_instant(d, context, instant, sizeof instant);
    format_json_number(d.jd, jd, sizeof jd);
    (void)std::snprintf(text, sizeof text, "\"time\":\"%s\",\"jd\":%s", instant, jd);
    put(out, text);
}

// The clock reading of an instant, as the classic listing prints a phase.
void put_classic_instant(Output& out, const Instant& t, const FormatContext& context) {
    MonthPhase d{};
    if (!dated(t, context, &d)) return;
    // Must agree with dated(), which turns an unconverted listing to UT: without the second test
    // such a time would be UT under the label TT.
    const bool terrestrial = context.scale == Scale::kTerrestrial && !context.unconverted;
    // The zone goes first: a zoned listing shows the zone's own abbreviation for this instant,
    // which can differ from the phase's if the clock changed in between.
    const char* label = context.zoned ? d.zone_abbreviation : terrestrial ? "TT" : "UT";
    const CivilTime& w = d.when;
    char text[96];
    (void)std::snprintf(text, sizeof text, "%2d/%02d/%d %2d:%02d:%02d %s", w.month, w.day, w.year,
                        w.hour, w.minute, w.second, label);
    put(out, text);
}

// "sunrise" or "sunset": where the visible maximum is.
const char* visible_maximum_horizon(const LocalEclipse& l) {
    // Call this only when visible_maximum is set, as it is read without a test. The comparison is
    // exact, so the answer is sunrise only when both instants have the very same TT; in all other
    // cases, also with no sunrise at all, it is sunset.
    const bool at_sunrise = l.sunrise && l.visible_maximum->time.tt() == l.sunrise->tt();
    return at_sunrise ? "sunrise" : "sunset";
}

}  // namespace

// Writes a member that begins with a comma, so it must follow another member inside an object that
// is still open. The object is written piece by piece through one buffer, which each piece reuses
// after the last has been put out.
void put_json_local(Output& out, const LocalEclipse& l, bool solar, const FormatContext& context) {
    char text[192];
    (void)std::snprintf(text, sizeof text, ",\"local\":{\"type\":\"%s\"", local_type_name(l));
    put(out, text);
    // These three figures are given for solar eclipses only, and not when the place has none,
    // where the type already reads "none".
    if (solar && l.eclipsed) {
        (void)std::snprintf(text, sizeof text,
                            ",\"magnitude\":%.4f,\"obscuration\":%.4f,\"diameter_ratio\":%.4f",
                            l.magnitude, l.obscuration, l.diameter_ratio);
        put(out, text);
    }
    Moment moments[kLunarMoments];
    const int n = moments_of(l, solar, moments);
    const char* body_name = solar ? "sun" : "moon";
    for (int i = 0; i < n; ++i) {
        const std::optional<EclipseContact>& c = *moments[i].contact;
        // A contact that did not take place has no key at all, rather than a null.
        if (!c) continue;
        (void)std::snprintf(text, sizeof text, ",\"%s\":{", moments[i].key);
        put(out, text);
        put_json_instant(out, c->time, context);
        (void)std::snprintf(text, sizeof text, ",\"%s_altitude_deg\":%.4f,\"%s_azimuth_deg\":%.4f}",
                            body_name, c->altitude_deg, body_name, c->azimuth_deg);
        put(out, text);
    }
    (void)std::snprintf(text, sizeof text, ",\"visible\":%s", l.visible ? "true" : "false");
    put(out, text);
    HorizonMoment horizon[kHorizonMoments];
    horizon_moments(l, horizon);
    for (const auto& h : horizon) {
        // The same rule as for the contacts: only risings and settings that fall within the
        // eclipse get a key.
        if (!*h.when) continue;
        (void)std::snprintf(text, sizeof text, ",\"%s\":{", h.name);
        put(out, text);
        put_json_instant(out, **h.when, context);
        put(out, "}");
    }
    // Its own magnitude and obscuration are given, since the ones further up belong to the maximum
    // of the eclipse itself.
    if (l.visible_maximum) {
        put(out, ",\"visible_maximum\":{");
        put_json_instant(out, l.visible_maximum->time, context);
        (void)std::snprintf(text, sizeof text, ",\"magnitude\":%.4f,\"obscuration\":%.4f}",
                            l.visible_maximum->magnitude, l.visible_maximum->obscuration);
        put(out, text);
    }
    // The key appears only when there is an estimate, in whole seconds.
    if (l.delta_t_uncertainty_s) {
        (void)std::snprintf(text, sizeof text, ",\"delta_t_uncertainty_s\":%.0f",
                            *l.delta_t_uncertainty_s);
        put(out, text);
    }
    put(out, "}");
}

// Writes the indented block below a phase: a heading with the place, then one line for each
// contact, each rising or setting, the visible maximum and the Delta T note, as far as they exist.
void put_classic_local(Output& out, const LocalEclipse& l, bool solar, const Place& place,
                       const FormatContext& context) {
    char text[256], where[96];
    format_place(place, where, sizeof where);
    (void)std::snprintf(text, sizeof text, "      at %s: ", where);
    put(out, text);
    // The heading has no line end yet, so each branch from here on finishes that line itself.
    if (!l.eclipsed) {
        put(out, "no eclipse\n");
        return;
    }
    if (solar) {
        (void)std::snprintf(text, sizeof text, "%s, magnitude %.4f, obscuration %.4f, %s\n",
                            eclipse_type_name(l.type), l.magnitude, l.obscuration,
                            l.visible ? "visible" : "not visible: the Sun is down");
    } else {
        (void)std::snprintf(text, sizeof text, "%s\n",
                            l.visible ? "visible" : "not visible: the Moon is down");
    }
    put(out, text);
    Moment moments[kLunarMoments];
    // Shares its table with the JSON and iCalendar writers, so an entry added there shows up in
    // all three formats.
    const int n = moments_of(l, solar, moments);
    for (int i = 0; i < n; ++i) {
        const std::optional<EclipseContact>& c = *moments[i].contact;
        // The names are padded to 17 columns so that the clock readings line up: "penumbral
        // begins" has 16 characters and still leaves one blank.
        if (!c) continue;
        (void)std::snprintf(text, sizeof text, "      %-17s", moments[i].words);
        put(out, text);
        put_classic_instant(out, c->time, context);
        (void)std::snprintf(text, sizeof text, "  %s altitude %5.1f, azimuth %5.1f\n",
                            solar ? "Sun" : "Moon", c->altitude_deg, c->azimuth_deg);
        put(out, text);
    }
    HorizonMoment horizon[kHorizonMoments];
    horizon_moments(l, horizon);
    for (const auto& h : horizon) {
        if (!*h.when) continue;
        (void)std::snprintf(text, sizeof text, "      %-17s", h.name);
        put(out, text);
        // The clock reading carries no line end, because contacts go on with the altitude and
        // azimuth; here nothing follows, so the line is ended at once.
        put_classic_instant(out, **h.when, context);
        put(out, "\n");
    }
    if (l.visible_maximum) {
        const LocalEclipse::VisibleMaximum& v = *l.visible_maximum;
        (void)std::snprintf(text, sizeof text, "      %-17s", "visible maximum");
        put(out, text);
        put_classic_instant(out, v.time, context);
        (void)std::snprintf(text, sizeof text, "  magnitude %.4f, obscuration %.4f, at %s\n",
                            v.magnitude, v.obscuration, visible_maximum_horizon(l));
        put(out, text);
    }
    // An uncertainty of 120 s prints as 120 * 0.25 / 60 = 0.50 degree of longitude.
    if (l.delta_t_uncertainty_s) {
        // A minute of Delta T turns the Earth by 0.25 degree under the shadow.
        (void)std::snprintf(text, sizeof text,
                            "      Delta T uncertain by about %.0f s: the track by about %.2f "
                            "degree of longitude\n",
                            *l.delta_t_uncertainty_s, *l.delta_t_uncertainty_s * 0.25 / 60.0);
        put(out, text);
    }
}

// Builds the words in the caller's buffer, each part with its own escaped comma in front, so they
// can be put straight after other text. A result of size or more means that the text was cut; what
// did fit still ends in a NUL.
int format_ics_local(const LocalEclipse& l, bool solar, const Place& place, char* text,
                     std::size_t size) {
    char escaped[128];
    // The place has a formatter of its own here, as a name's special characters must be escaped
    // for iCalendar, unlike in the classic listing.
    format_ics_place(place, escaped, sizeof escaped);
    int used = std::snprintf(text, size, "\\, at %s: %s", escaped, local_type_name(l));
    auto append = [&](const char* format, auto... values) {
        // snprintf returns the length it wanted, not the one it wrote, so used can pass size.
        // Stopping here keeps text + used inside the buffer and the size left from wrapping round
        // below zero.
        if (used < 0 || static_cast<std::size_t>(used) >= size) return;
        used +=
            std::snprintf(text + used, size - static_cast<std::size_t>(used), format, values...);
    };
    // With no eclipse at the place the text ends after "none", and not even the visibility is
    // added.
    if (!l.eclipsed) return used;
    if (solar) append("\\, magnitude %.4f\\, obscuration %.4f", l.magnitude, l.obscuration);
    Moment moments[kLunarMoments];
    const int n = moments_of(l, solar, moments);
    for (int i = 0; i < n; ++i) {
        const std::optional<EclipseContact>& c = *moments[i].contact;
        // The string made by iso8601() is a temporary that lives until the whole call ends, so its
        // pointer is good for append but must not be kept. These times do not pass through
        // dated(), so the listing's zone and scale have no effect on them.
        if (c) append("\\, %s %s", moments[i].words, c->time.iso8601().c_str());
    }
    HorizonMoment horizon[kHorizonMoments];
    horizon_moments(l, horizon);
    for (const auto& h : horizon) {
        if (*h.when) append("\\, %s %s", h.name, (*h.when)->iso8601().c_str());
    }
    // The set optional is also what visible_maximum_horizon needs before it may be called.
    if (l.visible_maximum) {
        append("\\, visible maximum %s at %s\\, magnitude %.4f\\, obscuration %.4f",
               l.visible_maximum->time.iso8601().c_str(), visible_maximum_horizon(l),
               l.visible_maximum->magnitude, l.visible_maximum->obscuration);
    }
    // Comes last, so it is the first part to be lost when the buffer is too small.
    append("\\, %s", l.visible ? "visible" : "not visible");
    return used;
}

}  // namespace lunari
