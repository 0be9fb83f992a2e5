// SPDX-License-Identifier: MIT
// syzygy_eclipse: the eclipse, solar or lunar, of the new or full moon of
// a lunation number, whatever model dates the phases.
//
// The geometry always comes from the true syzygy of the lunar and solar
// theories (events/precise_phase.hpp). Most syzygies are rejected before
// that: an eclipse needs the Moon near a node, and none occurs when the
// sine of the Moon's mean argument of latitude F at the mean syzygy
// exceeds 0.36 in absolute value (Meeus, Astronomical Algorithms, 2nd ed.,
// ch. 54; F from eq. 49.6), which leaves about a quarter of them to the
// theories.
#ifndef LUNARI_ECLIPSE_SYZYGY_ECLIPSE_HPP
#define LUNARI_ECLIPSE_SYZYGY_ECLIPSE_HPP

#include "eclipse/eclipse.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/solar_shadow.hpp"

namespace lunari {

struct SyzygyEclipse {
    bool found;  // false: no eclipse (the rest is then unset)
    EclipseBody body;
    int saros;
    double greatest_tt;  // TT Julian day of greatest eclipse
    SolarEclipse solar;  // when body is kSolar
    LunarEclipse lunar;  // when body is kLunar
    // The places the eclipse was computed from, for its local
    // circumstances.
    SolarShadowSamples solar_samples;
    LunarShadowSamples lunar_samples;
};

// Whether the mean argument of latitude of the syzygy of lunation number k
// leaves room for an eclipse (see above). Pure. Precondition: k a multiple
// of 0.5 (the listing's convention, from the new moon of 1900 January 1).
bool may_eclipse(double k);

// The eclipse of the syzygy of lunation number k (a whole k: the new moon,
// k + 0.5: the full moon); `found` false when there is none. `true_tt` is the
// syzygy's TT Julian day from precise_phase_instant(k) when the caller has
// it, else NaN (it is then computed for the syzygies that may eclipse).
// Pure. Precondition: k a multiple of 0.5 whose syzygy lies in the years
// -1000..3000.
SyzygyEclipse syzygy_eclipse(double k, ShadowRule rule, double true_tt);

}  // namespace lunari

#endif
