// SPDX-License-Identifier: MIT
#include "eclipse/eclipse.hpp"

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

}  // namespace lunari
