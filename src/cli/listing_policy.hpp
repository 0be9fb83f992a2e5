// SPDX-License-Identifier: MIT
// listing_choice: which phase model and which time scale the command's
// options ask of a listing. The command's policy, not the library's: the
// library takes the model and the scale explicitly (ListingOptions).
//
// The machine formats (iso, json, ics) say UTC with their "Z", their zone
// offsets and their DTSTART, so they take the precise model and UTC by
// default; the classic series there is asked for (--classic), and its
// instants are converted as the precise ones are. The classic format keeps
// its "UT" label for UT1, as the almanacs print it: with --precise or
// --classic its instants are UT1. A zone's civil time is reckoned from UTC
// in every format. TT is TT everywhere. The one listing that prints the
// series unconverted (its TT under the label UT) is the classic format with
// none of --precise, --classic, --tt and --zone, which is what lunari has
// always printed.
#ifndef LUNARI_CLI_LISTING_POLICY_HPP
#define LUNARI_CLI_LISTING_POLICY_HPP

#include "lunari/lunari.hpp"

namespace lunari {

// The options that choose: a machine format, --precise, --classic (not
// with --precise), --tt, --zone.
struct ListingFlags {
    bool machine_format;
    bool precise;
    bool classic;
    bool terrestrial;
    bool zoned;
};

// The model and scale chosen, whether the series is printed unconverted
// (scale is then kTerrestrial, printed under the label UT), and the years
// the choice can list (listing_years).
struct ListingChoice {
    Model model;
    Scale scale;
    bool unconverted;
    YearRange years;
};

// Pure.
ListingChoice listing_choice(const ListingFlags& flags);

}  // namespace lunari

#endif
