// SPDX-License-Identifier: MIT
// The vocabulary's words (lunari/vocabulary.hpp): one table for each
// enumeration the outputs name, and the parser that reads them back.
#include <cstring>

#include "lunari/vocabulary.hpp"

namespace lunari {

namespace {

// A word's position is its enumerator's number, since word() indexes by the cast value and
// parse_into() casts the index back. Reordering a table without its enumeration would misname
// values without any error.
const char* const kPhaseKinds[] = {"new moon", "first quarter", "full moon", "third quarter"};
// The even entries 0, 2, 4 and 6 are the four principal phases in the order of kPhaseKinds.
// phase_title(PhaseKind) relies on this spacing in the titles below, so both eight-word tables
// must keep the same order.
const char* const kMoonNames[] = {"new moon",       "waxing crescent", "first quarter",
                                  "waxing gibbous", "full moon",       "waning gibbous",
                                  "third quarter",  "waning crescent"};
const char* const kMoonTitles[] = {"New moon",       "Waxing crescent", "First quarter",
                                   "Waxing gibbous", "Full moon",       "Waning gibbous",
                                   "Third quarter",  "Waning crescent"};
const char* const kEclipseBodies[] = {"solar", "lunar"};
const char* const kEclipseTypes[] = {"partial", "annular", "total", "hybrid", "penumbral"};
const char* const kShadowRules[] = {"danjon", "chauvenet"};
const char* const kHorizonEvents[] = {"rise", "transit", "set"};

// The count is deduced from the array's type, so a word added to a table is counted without a
// second edit. The list only points at the static table and owns nothing.
template <std::size_t N>
constexpr NameList list_of(const char* const (&words)[N]) {
    return NameList{words, static_cast<int>(N)};
}

// The word of number `n` in the table; "" outside it (a value no
// enumerator has).
const char* word(NameTable table, int n) {
    const NameList list = names(table);
    return n >= 0 && n < list.count ? list.words[n] : "";
}

template <class Enum>
bool parse_into(NameTable table, const char* text, Enum* value) {
    // An unknown or null text gives -1, and then *value keeps what the caller had in it.
    const int n = named(table, text);
    if (n < 0) return false;
    *value = static_cast<Enum>(n);
    return true;
}

}  // namespace

// A table number outside the enumerators falls past the switch to an empty list, from which word()
// gives "" and named() gives -1.
NameList names(NameTable table) {
    switch (table) {
        case NameTable::kPhaseKind: return list_of(kPhaseKinds);
        case NameTable::kMoonName: return list_of(kMoonNames);
        case NameTable::kMoonTitle: return list_of(kMoonTitles);
        case NameTable::kEclipseBody: return list_of(kEclipseBodies);
        case NameTable::kEclipseType: return list_of(kEclipseTypes);
        case NameTable::kShadowRule: return list_of(kShadowRules);
        case NameTable::kHorizonEvent: return list_of(kHorizonEvents);
    }
    return NameList{nullptr, 0};
}

// The match is exact, case included: "full moon" is 2 among the phase kinds and 4 among the moon
// names, while "Full moon" is found only among the titles. Null is turned away first because
// strcmp may not be given it.
int named(NameTable table, const char* text) {
    if (text == nullptr) return -1;
    const NameList list = names(table);
    for (int n = 0; n < list.count; ++n) {
        if (std::strcmp(text, list.words[n]) == 0) return n;
    }
    return -1;
}

const char* eclipse_body_name(EclipseBody body) {
    return word(NameTable::kEclipseBody, static_cast<int>(body));
}
const char* eclipse_type_name(EclipseType type) {
    return word(NameTable::kEclipseType, static_cast<int>(type));
}
const char* shadow_rule_name(ShadowRule rule) {
    return word(NameTable::kShadowRule, static_cast<int>(rule));
}
const char* phase_name(PhaseKind kind) {
    return word(NameTable::kPhaseKind, static_cast<int>(kind));
}
const char* phase_name(MoonName name) { return word(NameTable::kMoonName, static_cast<int>(name)); }
// A principal phase's title is its name's: the kinds are every other name.
const char* phase_title(PhaseKind kind) {
    // Kind 2, "full moon", thus reads entry 4, "Full moon".
    return word(NameTable::kMoonTitle, 2 * static_cast<int>(kind));
}
const char* phase_title(MoonName name) {
    return word(NameTable::kMoonTitle, static_cast<int>(name));
}
const char* horizon_event_name(HorizonEventKind kind) {
    return word(NameTable::kHorizonEvent, static_cast<int>(kind));
}

// The type of `value` picks the table, so the same "full moon" stores 2 through this overload and
// 4 through the MoonName one. No overload reads the titles.
bool parse_name(const char* text, PhaseKind* value) {
    return parse_into(NameTable::kPhaseKind, text, value);
}
bool parse_name(const char* text, MoonName* value) {
    return parse_into(NameTable::kMoonName, text, value);
}
bool parse_name(const char* text, EclipseBody* value) {
    return parse_into(NameTable::kEclipseBody, text, value);
}
bool parse_name(const char* text, EclipseType* value) {
    return parse_into(NameTable::kEclipseType, text, value);
}
bool parse_name(const char* text, ShadowRule* value) {
    return parse_into(NameTable::kShadowRule, text, value);
}
bool parse_name(const char* text, HorizonEventKind* value) {
    return parse_into(NameTable::kHorizonEvent, text, value);
}

}  // namespace lunari
