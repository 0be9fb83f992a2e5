// SPDX-License-Identifier: MIT
// Eclipses: what a solar and a lunar eclipse carry, and the rules of
// Earth's shadow.
//
// Both kinds are found at the syzygies the phase search gives: a solar
// eclipse at a true new moon (solar_eclipse.hpp), a lunar eclipse at a true
// full moon (lunar_eclipse.hpp). The definitions follow the Five Millennium
// Canons of Solar and Lunar Eclipses (Espenak & Meeus, NASA TP-2006-214141
// and TP-2009-214172): gamma in Earth's equatorial radii, magnitudes as the
// fraction of a diameter covered, greatest eclipse as the instant the
// Moon's centre or shadow axis passes closest to the other body's axis.
#ifndef LUNARI_ECLIPSE_ECLIPSE_HPP
#define LUNARI_ECLIPSE_ECLIPSE_HPP

#include "eclipse/solar_eclipse.hpp"  // EclipseType, SolarEclipse, solar_eclipse_at
#include "lunari/vocabulary.hpp"      // ShadowRule, EclipseBody, EclipseType

namespace lunari {

struct LunarEclipse {
    EclipseType type;
    double gamma;                 // the Moon's centre from the shadow axis at greatest eclipse,
                                  // equatorial radii, + north
    double umbral_magnitude;      // the fraction of the Moon's diameter in the umbra (< 0: outside)
    double penumbral_magnitude;   // the fraction in the penumbra
    double greatest_tt;           // TT Julian day of greatest eclipse (centre closest to the axis)
    double penumbral_duration_s;  // first to last contact with the penumbra
    double partial_duration_s;    // with the umbra; 0 for a penumbral eclipse
    double total_duration_s;      // the Moon wholly in the umbra; 0 unless total
    double contact_tt[6];         // TT Julian days of P1, U1, U2, U3, U4 and P4; NaN for the
                                  // contacts of a phase that does not occur
};

// The names of the bodies, types and rules: eclipse_body_name,
// eclipse_type_name and shadow_rule_name of lunari/vocabulary.hpp.

}  // namespace lunari

#endif
