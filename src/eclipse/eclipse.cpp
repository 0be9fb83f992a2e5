// SPDX-License-Identifier: MIT
#include "eclipse/eclipse.hpp"

#include <cstring>

namespace lunari {

bool shadow_rule_named(const char* name, ShadowRule* rule) {
    if (std::strcmp(name, "danjon") == 0) {
        *rule = ShadowRule::kDanjon;
        return true;
    }
    if (std::strcmp(name, "chauvenet") == 0) {
        *rule = ShadowRule::kChauvenet;
        return true;
    }
    return false;
}

}  // namespace lunari
