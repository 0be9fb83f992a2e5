// SPDX-License-Identifier: MIT
// The public Eclipse made from the eclipse search's own structs, and the
// public shadow rule in the search's terms.
#ifndef LUNARI_API_ECLIPSE_VALUE_HPP
#define LUNARI_API_ECLIPSE_VALUE_HPP

#include "eclipse/syzygy_eclipse.hpp"
#include "lunari/lunari.hpp"

namespace lunari {

// The search's rule for the public one. Pure.
ShadowRule shadow_rule_of(Eclipse::ShadowRule rule);

// The Eclipse of a syzygy found eclipsed under `rule`. Pure.
// Precondition: found.kind is kSolar or kLunar, its greatest instant
// within the Instant range.
Eclipse eclipse_value(const SyzygyEclipse& found, Eclipse::ShadowRule rule);

// The eclipse `found` seen from `place`, with the type of the public
// Eclipse made of it. Pure. Precondition: as eclipse_value;
// valid_place(place).
LocalEclipse local_eclipse_value(const SyzygyEclipse& found, Eclipse::Type type,
                                 const Place& place);

// Whether eclipses are computed at the TT instant: the precise model's
// years. Pure.
inline bool eclipses_served(double tt) { return tt >= kPreciseFirstJd && tt <= kPreciseEndJd; }

}  // namespace lunari

#endif
