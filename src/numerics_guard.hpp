// SPDX-License-Identifier: MIT
// The phase and calendar arithmetic is exact IEEE double arithmetic in the
// written order: every printed second depends on it. Refuse to build with
// optimisations that reassociate or contract floating-point operations.
#ifndef LUNARI_NUMERICS_GUARD_HPP
#define LUNARI_NUMERICS_GUARD_HPP

#if defined(__FAST_MATH__)
#error \
    "lunari must not be built with -ffast-math or -Ofast: its output depends on exact IEEE arithmetic"
#endif

#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error "lunari needs double arithmetic evaluated in double precision (SSE2, not x87)"
#endif

#endif
