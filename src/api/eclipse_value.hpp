// SPDX-License-Identifier: MIT
// The public Eclipse made from the eclipse search's own structs.
#ifndef LUNARI_API_ECLIPSE_VALUE_HPP
#define LUNARI_API_ECLIPSE_VALUE_HPP

#include "eclipse/syzygy_eclipse.hpp"
#include "lunari/lunari.hpp"

namespace lunari {

// The Eclipse of a syzygy found eclipsed under `rule`. Pure.
// Precondition: found.found, its greatest instant
// within the Instant range.
Eclipse eclipse_value(const SyzygyEclipse& found, ShadowRule rule);

// The eclipse `found` seen from `place`. Pure. Precondition: as
// eclipse_value; valid_place(place).
LocalEclipse local_eclipse_value(const SyzygyEclipse& found, const Place& place);

}  // namespace lunari

#endif
