// SPDX-License-Identifier: MIT
// lunari_name and lunari_named: the vocabulary's tables through the C ABI.
#include "lunari/lunari.h"
#include "lunari/vocabulary.hpp"

namespace {

// The C header's table numbers are the enumeration's, in its order.
static_assert(LUNARI_NAMES_PHASE_KIND == static_cast<int>(lunari::NameTable::kPhaseKind) &&
                  LUNARI_NAMES_MOON == static_cast<int>(lunari::NameTable::kMoonName) &&
                  LUNARI_NAMES_MOON_TITLE == static_cast<int>(lunari::NameTable::kMoonTitle) &&
                  LUNARI_NAMES_ECLIPSE_BODY == static_cast<int>(lunari::NameTable::kEclipseBody) &&
                  LUNARI_NAMES_ECLIPSE_TYPE == static_cast<int>(lunari::NameTable::kEclipseType) &&
                  LUNARI_NAMES_SHADOW_RULE == static_cast<int>(lunari::NameTable::kShadowRule) &&
                  LUNARI_NAMES_MOON_EVENT == static_cast<int>(lunari::NameTable::kHorizonEvent),
              "the C table numbers follow lunari::NameTable");

bool table_of(int table, lunari::NameTable* out) {
    // The assertion above pins down every table by number, which is what makes the cast right. A
    // table added at the end needs this upper bound moved as well.
    if (table < LUNARI_NAMES_PHASE_KIND || table > LUNARI_NAMES_MOON_EVENT) return false;
    *out = static_cast<lunari::NameTable>(table);
    return true;
}

}  // namespace

extern "C" {

const char* lunari_name(int table, int number) {
    lunari::NameTable which{};
    if (!table_of(table, &which)) return nullptr;
    const lunari::NameList list = lunari::names(which);
    // Valid numbers run from 0 to count - 1: with four words, 3 gives the last one, and 4 or -1
    // gives null. The bounds are tested before the array is indexed.
    return number >= 0 && number < list.count ? list.words[number] : nullptr;
}

int lunari_named(int table, const char* text) {
    lunari::NameTable which{};
    // An unknown table gives -1, which cannot be mistaken for an entry because lunari_name accepts
    // numbers from 0 up. The text is passed on untouched.
    return table_of(table, &which) ? lunari::named(which, text) : -1;
}

}  // extern "C"
