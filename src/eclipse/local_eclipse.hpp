// SPDX-License-Identifier: MIT
// local_eclipse: a solar or a lunar eclipse as a place on the Earth sees
// it, from its local sky (local_sky.hpp).
//
// Solar eclipses are judged on the topocentric apparent discs, with the
// constants of the global eclipses (solar_shadow.hpp, lunar_eclipse.hpp):
// the Moon's radius k = 0.2724880 Earth radii for the outer contacts, the
// magnitude and the obscuration, k = 0.2722810 for the inner contacts (the
// limb valleys), the Sun's semidiameter 959.63 arcseconds at 1 au; each
// semidiameter from the body's topocentric distance. With s the angle
// between the centres, S the Sun's semidiameter and m the Moon's:
//   c1, c4     s = S + m (k of the penumbra), before and after maximum;
//   c2, c3     s = |S - m| (k of the umbra), where the eclipse is central
//              at the place: total when m > S, annular when m < S;
//   maximum    the least s;
//   magnitude  (S + m - s) / (2 S) at maximum, the share of the Sun's
//              diameter covered (above 1 when total);
//   obscuration  the share of the Sun's disc covered at maximum, the area
//              of the two discs' lens over pi S^2 (plane geometry: the
//              discs' curvature on the sky changes it by 1e-5).
// The circumstances hold whatever the Sun's altitude: the Earth is taken
// as transparent. The Sun is up when its upper limb stands above -34
// arcminutes of geometric altitude (the standard refraction at the
// horizon, the rise and set convention); the eclipse is visible when it is
// up at some instant between c1 and c4.
//
// Lunar eclipses: the contacts are the global ones (lunar_eclipse.hpp,
// the same for every place); the place adds the Moon's topocentric
// altitude and azimuth at each, and whether its upper limb (mean radius
// 1737.4 km, at its topocentric distance) stands above -34 arcminutes at
// some instant between U1 and U4 (partial and total eclipses) or P1 and
// P4 (penumbral ones).
//
// Risings and settings within an eclipse are found on a grid of twelve
// minutes, each change of side refined by bisection to a millisecond; the
// upper culmination between two grid points is looked for too, so that a
// body that just shows itself between them is not lost.
//
// Limits: those of local_sky (years -1000 to 3000); the contacts to a
// millisecond of the places' own; the instants are TT.
#ifndef LUNARI_ECLIPSE_LOCAL_ECLIPSE_HPP
#define LUNARI_ECLIPSE_LOCAL_ECLIPSE_HPP

#include "eclipse/eclipse.hpp"
#include "eclipse/local_sky.hpp"

namespace lunari {

// An instant of an eclipse at the place: TT Julian day, and the body's
// (the Sun's for solar eclipses, the Moon's for lunar ones) geometric
// altitude and azimuth, radians. A contact that does not occur has tt NaN.
struct LocalContact {
    double tt;
    double altitude;
    double azimuth;
};

struct LocalSolarEclipse {
    bool eclipsed;          // false: no eclipse at the place (the rest then zero)
    SolarEclipseType type;  // kPartial, kAnnular or kTotal
    double magnitude;
    double obscuration;
    LocalContact c1, c2, c3, c4, maximum;  // c2, c3 only where central
    bool visible;
    double sunrise_tt;  // the Sun rising between c1 and c4; NaN if it does not
    double sunset_tt;
};

// The solar eclipse of global greatest eclipse `greatest_tt` seen from
// `site`; delta_t_s = TT - UT1 there. Pure. Precondition: greatest_tt that
// of a solar eclipse (solar_eclipse_at) in the years -1000..3000.
LocalSolarEclipse local_solar_eclipse(double greatest_tt, double delta_t_s, const SkySite& site);

struct LocalLunarEclipse {
    // p1, u1, u2, maximum, u3, u4, p4; those the eclipse lacks with tt NaN.
    LocalContact contacts[7];
    bool visible;
    double moonrise_tt;  // the Moon rising between p1 and p4; NaN if it does not
    double moonset_tt;
};

// The lunar eclipse `eclipse` (from lunar_eclipse_at) seen from `site`.
// Pure. Precondition: as local_solar_eclipse.
LocalLunarEclipse local_lunar_eclipse(const LunarEclipse& eclipse, double delta_t_s,
                                      const SkySite& site);

}  // namespace lunari

#endif
