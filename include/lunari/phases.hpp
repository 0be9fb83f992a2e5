// SPDX-License-Identifier: MIT
// The principal phases: every phase of a window, and the phase after or
// before an instant, from the precise theories or the classic series.
#ifndef LUNARI_PHASES_HPP
#define LUNARI_PHASES_HPP

#include <optional>
#include <vector>

#include "lunari/eclipses.hpp"
#include "lunari/export.h"
#include "lunari/instant.hpp"
#include "lunari/vocabulary.hpp"

namespace lunari {

// A principal phase.
struct Phase {
    using Kind = PhaseKind;
    Kind kind;
    Instant time;
    int lunation;  // Brown's lunation number: 1 began with the new moon of 1923 January 17
    double k;      // lunations since the new moon of January 1900, a multiple of 0.25
    std::optional<Eclipse> eclipse;  // with PhaseOptions::eclipses, the eclipse of this new or
                                     // full moon (its greatest may fall outside the window)
};

// phase_name(kind): "new moon", "first quarter", "full moon", "third
// quarter" (vocabulary.hpp).

struct PhaseOptions {
    Model model = Model::kPrecise;
    Scale scale = Scale::kUtc;  // the scale the window [from, to) is judged in
    bool eclipses = false;      // also tell which new and full moons are eclipses
                                // (years -1000 to 3000 only, whatever the model)
    ShadowRule shadow_rule = ShadowRule::kDanjon;  // for lunar eclipses
};

// Every principal phase with from <= time < to in options.scale, in time
// order. The instants are bit for bit those the command prints: TT from
// the model, UT = TT - Delta T(TT) / 86400.
// kOutOfRange when the window leaves the precise model's years (precise)
// or the Instant range (classic), or with options.eclipses the precise
// model's years under either model (a window leaves them when either end
// lies outside [first, end]: the window is half-open, as the years are, so
// it may end at kPreciseEndJd); kInvalidArgument when to < from (an
// empty window, to == from, gives no phases).
// With options.eclipses each new and full moon carries its eclipse, if it
// has one: the one the command marks with --eclipses for that phase.
// Cost: about 2 microseconds a phase (precise), a century's 4,950 phases
// in about 10 ms; eclipses add about 8 ms a century.
LUNARI_API Result<std::vector<Phase>> phases(const Instant& from, const Instant& to,
                                             const PhaseOptions& options = {});

// The first phase strictly after `after` (of `kind`, or of any kind), and
// the last strictly before `before`. kOutOfRange when `after`/`before` or
// the phase found lies outside the model's years.
LUNARI_API Result<Phase> next_phase(const Instant& after,
                                    std::optional<Phase::Kind> kind = std::nullopt,
                                    Model model = Model::kPrecise);
LUNARI_API Result<Phase> previous_phase(const Instant& before,
                                        std::optional<Phase::Kind> kind = std::nullopt,
                                        Model model = Model::kPrecise);

}  // namespace lunari

#endif
