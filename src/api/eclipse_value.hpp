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

}  // namespace lunari

#endif
