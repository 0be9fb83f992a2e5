// SPDX-License-Identifier: MIT
// Eclipses: every solar and lunar eclipse of a window, with the figures of
// the eclipse canons, and each as a place sees it.
#ifndef LUNARI_ECLIPSES_HPP
#define LUNARI_ECLIPSES_HPP

#include <optional>
#include <string>
#include <vector>

#include "lunari/export.h"
#include "lunari/instant.hpp"
#include "lunari/place.hpp"
#include "lunari/vocabulary.hpp"

namespace lunari {

// An instant of an eclipse seen from a place, with the body's place in
// that sky: the Sun's for a solar eclipse, the Moon's for a lunar one.
struct EclipseContact {
    Instant time;
    double altitude_deg = 0;  // geometric (no refraction), of the centre, topocentric
    double azimuth_deg = 0;   // from north through east, [0, 360)
};

// An eclipse as a place on the Earth sees it (Eclipse::local, from
// eclipses(from, to, place) and the listing with a place): Eclipse's
// figures are the Earth's, these the place's.
//
// Solar eclipses are judged on the topocentric apparent discs, with the
// radii of the global eclipses: the Moon's k = 0.2724880 Earth radii for
// c1, c4, the magnitude and the obscuration, k = 0.2722810 for c2 and c3,
// the Sun's 959.63 arcseconds at 1 au. The circumstances hold whatever
// the Sun's altitude, the Earth taken as transparent. Lunar eclipses keep
// their global contacts; the place adds the Moon's altitude and azimuth.
// Up and down follow the rise and set rule: the upper limb at -34' of
// geometric altitude.
//
// Against the Swiss Ephemeris' topocentric places with the same radii,
// 1901-2100 (5,400 solar and 2,736 lunar eclipse-places): contacts within
// 2 s but where the discs graze (there within 0.25" of separation),
// maximum within 0.6 s, magnitude and obscuration within 0.0001, the
// Sun's and the Moon's altitudes within 0.001 degree, the type and the
// visibility right at every place.
struct LocalEclipse {
    // Solar: false when the discs do not meet at the place (type "none").
    // Lunar: always true.
    bool eclipsed = false;
    // Solar: kPartial, kAnnular or kTotal at the place. Lunar: the
    // eclipse's own type.
    EclipseType type = EclipseType::kPartial;
    double magnitude = 0;       // solar: the share of the Sun's diameter covered at maximum
                                // (above 1 when total)
    double obscuration = 0;     // solar: the share of the Sun's disc covered at maximum
    double diameter_ratio = 0;  // solar: the Moon's apparent diameter over the Sun's there, at
                                // maximum (the canon's magnitude of a central eclipse)
    // Solar contacts; c2 and c3 only where the eclipse is central at the
    // place.
    std::optional<EclipseContact> c1, c2, c3, c4;
    // Lunar contacts under the eclipse's shadow rule, those it has.
    std::optional<EclipseContact> p1, u1, u2, u3, u4, p4;
    std::optional<EclipseContact> maximum;  // solar: the least separation; lunar: greatest
    // The body up at some instant between c1 and c4 (solar), between U1
    // and U4 (partial and total lunar) or P1 and P4 (penumbral).
    bool visible = false;
    // The Sun rising or setting between c1 and c4; the Moon between p1
    // and p4.
    std::optional<Instant> sunrise, sunset, moonrise, moonset;
    // The standard error of Delta T at greatest eclipse, where the model
    // states one (before 1600): a minute of it moves the track by about
    // 0.25 degree of longitude.
    std::optional<double> delta_t_uncertainty_s;
    // Solar, when the eclipse is visible but its maximum comes with the Sun
    // down: the greatest phase the place sees, at the sunrise after the
    // maximum or the sunset before it, with the magnitude and obscuration
    // there (magnitude and obscuration above are the maximum's).
    struct VisibleMaximum {
        Instant time;
        double magnitude = 0;
        double obscuration = 0;
    };
    std::optional<VisibleMaximum> visible_maximum;
};

// An eclipse, solar or lunar, at its greatest: what the eclipse canons
// list (the Five Millennium Canons of Solar and Lunar Eclipses, Espenak and
// Meeus, NASA TP-2006-214141 and TP-2009-214172), from the precise theories
// whatever model dates the phases. A solar eclipse is that of a true new
// moon, a lunar one that of a true full moon.
//
// Accuracy against the catalog of 2001-2100: solar gamma and magnitude
// within 0.0001, greatest eclipse within 0.6 s, the place within 0.12
// degree, the central duration within 0.7 s; lunar gamma within 0.0008,
// magnitudes within 0.0011 (under the catalog's Chauvenet rule), phase
// durations within a minute; every type and saros of the catalog.
struct Eclipse {
    EclipseBody body = EclipseBody::kSolar;
    EclipseType type = EclipseType::kPartial;
    Instant greatest;                 // the instant of greatest eclipse: the shadow axis closest to
                                      // Earth's centre (solar), the Moon's centre closest to the
                                      // shadow's axis (lunar)
    double magnitude = 0;             // solar: the fraction of the Sun's diameter covered at
                                      // greatest eclipse (for a central eclipse the ratio of the
                                      // apparent diameters); lunar: the umbral magnitude, the
                                      // fraction of the Moon's diameter in the umbra (< 0: outside)
    double gamma = 0;                 // least distance of the shadow axis from Earth's centre
                                      // (solar) or of the Moon's centre from the axis (lunar), in
                                      // Earth's equatorial radii, positive north
    int saros = 0;                    // the saros series, numbered as the canons number them
    double penumbral_magnitude = 0;   // lunar: the fraction of the Moon's diameter in the
                                      // penumbra; 0 for a solar eclipse
    bool central = false;             // solar: the shadow axis meets the Earth
    double latitude_deg = 0;          // solar: where greatest eclipse is seen, north positive
    double longitude_deg = 0;         // solar: east positive
    double central_duration_s = 0;    // solar: the central phase there, seconds; 0 when not
                                      // central
    double penumbral_duration_s = 0;  // lunar: first to last contact with the penumbra, s
    double partial_duration_s = 0;    // lunar: with the umbra; 0 for a penumbral eclipse
    double total_duration_s = 0;      // lunar: the Moon wholly in the umbra; 0 unless total
    ShadowRule shadow_rule = ShadowRule::kDanjon;  // lunar: the rule the figures follow
    std::optional<LocalEclipse> local;             // with a place: the eclipse seen from it
};

// Every eclipse, solar and lunar, whose greatest eclipse falls in
// [from, to), in time order (instants compare as Instants do, by TT).
// The eclipses and their figures are those the command prints with
// --eclipses-only and the same --shadow-rule, bit for bit. kOutOfRange
// unless from and to lie within kPreciseFirstJd..kPreciseEndJd (TT: the
// years -1000 to 3000); kInvalidArgument when to < from.
// Cost: about 9 ms a century (some 450 eclipses among 2,474 syzygies).
LUNARI_API Result<std::vector<Eclipse>> eclipses(const Instant& from, const Instant& to,
                                                 ShadowRule shadow_rule = ShadowRule::kDanjon);

// The same eclipses, each with `local`: the eclipse as `place` sees it.
// kInvalidArgument also for a place outside valid_place. Cost: a few tens
// of microseconds more an eclipse, a few hundred where the Sun or the Moon
// may rise or set during it.
LUNARI_API Result<std::vector<Eclipse>> eclipses(const Instant& from, const Instant& to,
                                                 const Place& place,
                                                 ShadowRule shadow_rule = ShadowRule::kDanjon);

}  // namespace lunari

#endif
