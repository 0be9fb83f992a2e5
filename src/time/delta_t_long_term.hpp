// SPDX-License-Identifier: MIT
// delta_t_long_term: Delta T in seconds before the measured values.
//
// The polynomial expressions of F. Espenak and J. Meeus, "Five Millennium
// Canon of Solar Eclipses: -1999 to +3000", NASA/TP-2006-214141, also given
// on the NASA eclipse web site ("Polynomial expressions for Delta T", 2006).
// They fit the values of L. V. Morrison and F. R. Stephenson (2004), derived
// from ancient and medieval eclipses with a lunar tidal acceleration of
// -26 arcsec/cy^2, and the long-term parabola -20 + 32 u^2 (u in centuries
// from 1820) before -500:
//   before -500   -20 + 32 u^2,                    u = (y - 1820) / 100
//   -500 to 500   degree-6 polynomial in           u = y / 100
//   500 to 1600   degree-6 polynomial in           u = (y - 1000) / 100
//   1600 to 1700  cubic in                         t = y - 1600
// The published pieces differ by up to 0.24 s where they meet; here each
// pair is cross-faded over the 20 years around the boundary, so the result
// is continuous with a continuous rate.
//
// Uncertainty (Morrison and Stephenson): about 20 s around 1600, 1 minute at
// 1000, 4 minutes at 0, 7 minutes at -500, and growing as the square of the
// time before that (some 20 minutes at -2000).
#ifndef LUNARI_TIME_DELTA_T_LONG_TERM_HPP
#define LUNARI_TIME_DELTA_T_LONG_TERM_HPP

namespace lunari {

// Pure. year: Julian year of TT. Stated for years up to 1700 (used up to
// 1667); any finite year gives a finite result.
double delta_t_long_term(double year);

}  // namespace lunari

#endif
