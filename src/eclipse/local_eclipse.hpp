// SPDX-License-Identifier: MIT
// local_eclipse: a solar or a lunar eclipse as a place on the Earth sees
// it.
//
// The geocentric places are those the global eclipse was computed from
// (solar_shadow.hpp: five places of the Moon and the Sun 1.5 hours apart
// about the new moon, joined by quartics; lunar_eclipse.hpp: three places
// of the Moon three hours apart about the full moon, joined by parabolas,
// within an arcsecond); the place's view of them is the observer's
// (observer/sky_place.hpp: the topocentric place, altitude and azimuth,
// exact at each instant), and so are risings and settings
// (observer/horizon_events.hpp: the upper limb at -34' of geometric
// altitude), searched only where the body's heights and hour angles at
// the ends of the span leave room for one.
//
// Solar eclipses are judged on the topocentric apparent discs, with the
// constants of the global eclipses (solar_shadow.hpp, lunar_eclipse.hpp):
// the Moon's radius k = 0.2724880 Earth radii for the outer contacts, the
// magnitude and the obscuration, k = 0.2722810 for the inner contacts (the
// limb valleys), the Sun's semidiameter 959.63 arcseconds at 1 au; each
// semidiameter from the body's topocentric distance. With s the angle
// between the centres, S the Sun's semidiameter and m the Moon's:
//   c1, c4       s = S + m (k of the penumbra), before and after maximum;
//   c2, c3       s = |S - m| (k of the umbra), where the eclipse is central
//                at the place: total when m > S, annular when m < S;
//   maximum      the least s;
//   magnitude    (S + m - s) / (2 S) at maximum, the share of the Sun's
//                diameter covered (above 1 when total);
//   diameter ratio  m / S at maximum;
//   obscuration  the share of the Sun's disc covered at maximum, the area
//                of the discs' lens over pi S^2 (plane geometry: the
//                curvature of the sky changes it by 1e-5).
// The circumstances hold whatever the Sun's altitude: the Earth is taken
// as transparent. The eclipse is visible when the Sun is up (its upper
// limb above -34') at some instant between c1 and c4; when it is down at
// maximum, the visible maximum is the seen instant nearest the maximum
// (a sunrise after it or a sunset before it, the greater phase of the two
// where both are), with its magnitude and obscuration.
//
// Lunar eclipses: the contacts are the global ones (lunar_eclipse.hpp,
// the same for every place); the place adds the Moon's altitude and
// azimuth at each, and whether the Moon is up at some instant between U1
// and U4 (partial and total eclipses) or P1 and P4 (penumbral ones).
//
// Limits: those of the theories (years -1000 to 3000) and of Delta T,
// which turns the Earth under the shadow (a minute of Delta T moves the
// track by 0.25 degree of longitude); the instants are TT, solved to a
// millisecond of the places'.
#ifndef LUNARI_ECLIPSE_LOCAL_ECLIPSE_HPP
#define LUNARI_ECLIPSE_LOCAL_ECLIPSE_HPP

#include "eclipse/eclipse.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/solar_shadow.hpp"
#include "observer/observer_frame.hpp"

namespace lunari {

// An instant of an eclipse at the place: TT Julian day, and the body's
// (the Sun's for solar eclipses, the Moon's for lunar ones) geometric
// altitude and azimuth (from north through east), radians. A contact that
// does not occur has tt NaN.
struct LocalContact {
    double tt;
    double altitude;
    double azimuth;
};

struct LocalSolarEclipse {
    bool eclipsed;     // false: no eclipse at the place (the rest then zero)
    EclipseType type;  // kPartial, kAnnular or kTotal
    double magnitude;
    double obscuration;
    double diameter_ratio;                 // m / S at maximum
    LocalContact c1, c2, c3, c4, maximum;  // c2, c3 only where central
    bool visible;
    double sunrise_tt;  // the Sun rising between c1 and c4; NaN if it does not
    double sunset_tt;
    // Where the maximum comes with the Sun down (its upper limb below
    // -34') and the eclipse is visible: the greatest phase the place sees,
    // at the sunrise or the sunset nearest the maximum (the discs draw
    // apart on either side of it), with its magnitude and obscuration.
    // visible_maximum.tt NaN otherwise.
    LocalContact visible_maximum;
    double visible_magnitude;
    double visible_obscuration;
};

// The solar eclipse `eclipse`, computed from `samples` (solar_eclipse_at),
// seen from `observer`. Pure. Precondition: an eclipse in the years
// -1000..3000, two days inside them.
LocalSolarEclipse local_solar_eclipse(const SolarEclipse& eclipse,
                                      const SolarShadowSamples& samples,
                                      const ObserverFrame& observer);

struct LocalLunarEclipse {
    // p1, u1, u2, maximum, u3, u4, p4; those the eclipse lacks with tt NaN.
    LocalContact contacts[7];
    bool visible;
    double moonrise_tt;  // the Moon rising between p1 and p4; NaN if it does not
    double moonset_tt;
};

// The lunar eclipse `eclipse`, computed from `samples` (lunar_eclipse_at),
// seen from `observer`. Pure. Precondition: as local_solar_eclipse.
LocalLunarEclipse local_lunar_eclipse(const LunarEclipse& eclipse,
                                      const LunarShadowSamples& samples,
                                      const ObserverFrame& observer);

}  // namespace lunari

#endif
