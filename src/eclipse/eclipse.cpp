// SPDX-License-Identifier: MIT
#include "eclipse/eclipse.hpp"

#include <cstring>

namespace lunari {

const char* eclipse_body_name(EclipseBody body) {
    return body == EclipseBody::kSolar ? "solar" : "lunar";
}

const char* eclipse_type_name(EclipseType type) {
    switch (type) {
        case EclipseType::kPartial: return "partial";
        case EclipseType::kAnnular: return "annular";
        case EclipseType::kTotal: return "total";
        case EclipseType::kHybrid: return "hybrid";
        case EclipseType::kPenumbral: break;
    }
    return "penumbral";
}

const char* shadow_rule_name(ShadowRule rule) {
    return rule == ShadowRule::kChauvenet ? "chauvenet" : "danjon";
}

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
