// SPDX-License-Identifier: MIT
// crescent_criteria: the published criteria of the young crescent's
// visibility, as pure functions of the figures measured at the best time.
//
// Both criteria compare the arc of vision ARCV (the Moon's airless altitude
// less the Sun's, degrees) with a cubic in the crescent's width W (arc
// minutes), the cubic fitted to recorded sightings and failures to see:
//   Yallop, B. D., "A Method for Predicting the First Sighting of the New
//     Crescent Moon", NAO Technical Note 69 (HM Nautical Almanac Office,
//     1997; revised 1998):
//       q = (ARCV - (11.8371 - 6.3226 W + 0.7319 W^2 - 0.1018 W^3)) / 10,
//     ARCV geocentric, W topocentric; zones A (q > +0.216, easily visible
//     to the naked eye), B (q > -0.014, visible in perfect conditions),
//     C (q > -0.160, optical aid may be needed to find the crescent),
//     D (q > -0.232, only with optical aid), E (q > -0.293, not visible
//     with a telescope), F (not visible; below the Danjon limit).
//   Odeh, M. Sh., "New Criterion for Lunar Crescent Visibility",
//     Experimental Astronomy 18, 39-64 (2004, published 2006):
//       V = ARCV - (-0.1018 W^3 + 0.7319 W^2 - 6.3226 W + 7.1651),
//     ARCV and W topocentric; zones A (V >= 5.65, visible by naked eye),
//     B (V >= 2.00, visible by optical aid, could be seen by naked eye),
//     C (V >= -0.96, visible by optical aid only), D (not visible even
//     with optical aid).
// Limits: each criterion is a prediction fitted to past sightings, not a
// sighting: the weather, the observer's eye and the sky's clarity decide
// the evening.
#ifndef LUNARI_CRESCENT_CRESCENT_CRITERIA_HPP
#define LUNARI_CRESCENT_CRESCENT_CRITERIA_HPP

namespace lunari {

// Yallop's q from the geocentric ARCV (degrees) and the topocentric width
// (arc minutes). Pure.
double yallop_q(double arcv_geocentric_deg, double width_arcmin);

// Odeh's V from the topocentric ARCV (degrees) and width (arc minutes). Pure.
double odeh_v(double arcv_topocentric_deg, double width_arcmin);

// The zones' letters: 'A' .. 'F' for Yallop, 'A' .. 'D' for Odeh. Pure.
char yallop_zone(double q);
char odeh_zone(double v);

// The zone's edge nearest the value, for how near the value is to the edge
// that decides naked-eye visibility: Yallop's B/C edge (-0.014) and Odeh's
// A/B edge (5.65).
inline constexpr double kYallopNakedEyeEdge = -0.014;
inline constexpr double kOdehNakedEyeEdge = 5.65;

// Whether the zone counts as seen by the naked eye: Yallop A or B, Odeh A.
// Pure.
bool yallop_naked_eye(char zone);
bool odeh_naked_eye(char zone);

}  // namespace lunari

#endif
