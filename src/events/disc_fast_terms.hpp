// SPDX-License-Identifier: MIT
// disc_fast_terms: the terms of the Moon's series (ELP/MPP02, the tables of
// moon_position) that the interpolation of disc_series cannot follow, and
// their sum at an instant.
//
// disc_series interpolates the apparent places between nodes
// kDiscNodeSpacingDays apart by the Lagrange polynomial through the
// kDiscNodeCount nodes about the instant. For a term A sin(phi(t)) of rate
// omega (radians a day), the error of that polynomial within the middle
// interval is at most A (omega h)^n / n! max |prod (x - j)| (the remainder
// of the Lagrange interpolation, h the spacing, n the node count, x and j
// in units of h; for a fast term, A times 1 plus the sum of the weights'
// magnitudes bounds it instead). The terms whose bound exceeds 0.01
// arcsecond (the longitude and the latitude) or 1 km (the distance, which
// moves the fraction by 3e-9 a kilometre at most) are
// taken out of the nodes and added back, computed, at the instant (with
// nodes 3 days apart, 12 of them: 153, 121 and 14 terms of the 2 112,
// 1 096 and 984): what is interpolated is the place less these terms,
// whose remaining spectrum the polynomial follows. The Poisson terms (A t^k sin phi) count with |t|
// = 30 centuries, their most within the years -1000..3000.
//
// The sum need not be as exact as the theory: only the same function at the
// nodes and at the instant. Terms under 100 arcseconds (and the distance's)
// take the shorter sine (error under 3.6e-6 of the amplitude: 0.0004
// arcsecond at most), the larger ones the longer; the arguments are whole
// (t^0 .. t^4), the time is TT without the light time (the light time's
// effect on these terms, smooth and under 0.002 arcsecond, is left to the
// nodes).
#ifndef LUNARI_EVENTS_DISC_FAST_TERMS_HPP
#define LUNARI_EVENTS_DISC_FAST_TERMS_HPP

namespace lunari {

struct FastTermsSum {
    double longitude;    // radians
    double latitude;     // radians
    double distance_km;  // km
};

// The sum of the fast terms at tt (TT Julian day). Pure (the terms are
// chosen once, on the first call, from constant tables). Precondition:
// tt within years -1000..3000.
FastTermsSum disc_fast_terms(double tt);

}  // namespace lunari

#endif
