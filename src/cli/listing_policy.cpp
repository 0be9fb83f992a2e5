// SPDX-License-Identifier: MIT
#include "cli/listing_policy.hpp"

namespace lunari {

ListingChoice listing_choice(const ListingFlags& flags) {
    const bool precise = flags.precise || (flags.machine_format && !flags.classic);
    const Model model = precise ? Model::kPrecise : Model::kClassic;
    Scale scale = Scale::kTerrestrial;
    bool unconverted = false;
    if (flags.terrestrial) {
        scale = Scale::kTerrestrial;
    } else if (flags.zoned || flags.machine_format) {
        scale = Scale::kUtc;
    } else if (precise || flags.classic) {
        scale = Scale::kUniversal;
    } else {
        unconverted = true;
    }
    return ListingChoice{model, scale, unconverted, listing_years(model, scale)};
}

}  // namespace lunari
