// SPDX-License-Identifier: MIT
// smooth_blend: the cross-fade that joins two pieces of the Delta T model.
//
// From `before` at x <= start to `after` at x >= end, weighted by the
// smoothstep 3w^2 - 2w^3 of w = (x - start) / (end - start), whose rate is
// zero at both ends: where both pieces are continuous with continuous rates,
// so is the blend, and it equals each piece outside the window.
#ifndef LUNARI_TIME_SMOOTH_BLEND_HPP
#define LUNARI_TIME_SMOOTH_BLEND_HPP

#include "numerics_guard.hpp"

namespace lunari {

// Pure. Precondition: start < end.
inline double smooth_blend(double before, double after, double x, double start, double end) {
    double w = (x - start) / (end - start);
    w = w < 0.0 ? 0.0 : (w > 1.0 ? 1.0 : w);
    const double weight = w * w * (3.0 - 2.0 * w);
    return before + weight * (after - before);
}

}  // namespace lunari

#endif
