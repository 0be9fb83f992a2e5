// SPDX-License-Identifier: MIT
// The phase walk behind the API: lunation numbers, the instant of a phase
// in either model, and the Phase value made from it.
//
// A phase is named by its lunation number k (a multiple of 0.25, counted
// from the new moon of January 1900); consecutive values of k name
// consecutive phases, and both models give instants that increase with k.
// The walk starts from the mean lunation, which lies within a day of the
// true phase, a lunation or more before the target, and moves on a quarter
// at a time; where the classical series puts a phase more than
// kSeriesMargin days from the target, its precise instant is not needed.
#ifndef LUNARI_API_PHASE_SEARCH_HPP
#define LUNARI_API_PHASE_SEARCH_HPP

#include "lunari/lunari.hpp"

namespace lunari {

// The classical series and the precise phases differ by less than an hour
// over the precise model's years; two days is a bound with room to spare.
inline constexpr double kSeriesMargin = 2.0;

// The quarter (k = quarter / 4) whose mean phase precedes the TT instant
// jd_tt. Pure.
double mean_quarter_before(double jd_tt);

// TT Julian day of phase k under the model. Pure. Precondition: as
// phase_instant / precise_phase_instant.
double phase_tt(double k, Model model);

// The Julian day of TT instant tt in `scale` (UT = TT - Delta T / 86400,
// UTC from the leap seconds), as the listing computes it. Pure.
double jd_in_scale(double tt, Scale scale);

// The Phase value of lunation number k at TT instant tt. Pure.
// Precondition: tt within the Instant range.
Phase make_phase(double k, double tt);
// The same at the instant `at` (its TT the phase's). Pure.
Phase make_phase(double k, const Instant& at);

// Brown's lunation number of k. Pure.
int brown_lunation_of(double k);

// The range check of the API (the instants, the listings, the events of a
// place within its margin), half-open as the years are: an instant
// is served when first <= tt < end, a window [from, to) when every instant
// of it is, that is when both ends lie in [first, end] (an empty window at
// `end` too). Pure.
inline bool instant_served(double tt, double first, double end) { return tt >= first && tt < end; }
inline bool window_served(double from, double to, double first, double end) {
    return from >= first && from <= end && to >= first && to <= end;
}

}  // namespace lunari

#endif
