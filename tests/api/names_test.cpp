// SPDX-License-Identifier: MIT
// The vocabulary's words: each table reads back through the parser, the
// C ABI gives the same words under its own numbers, and the values the
// outputs name carry the words the JSON and the tables print.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "lunari/lunari.h"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"

namespace {

using lunari::NameTable;

// One table under both of its numbers, the C++ enumerator and the C constant, so that a single
// loop can hold the two interfaces to the same words. The first and last words pin the order at
// both ends.
struct TableCase {
    NameTable table;
    int c_table;
    int count;
    const char* first;
    const char* last;
};

// Only the end words are spelled out here; the ones between are held by the round trip through the
// parser. The titles alone begin with a capital, which the wrong-case check below has to allow
// for.
const TableCase kTables[] = {
    {NameTable::kPhaseKind, LUNARI_NAMES_PHASE_KIND, 4, "new moon", "third quarter"},
    {NameTable::kMoonName, LUNARI_NAMES_MOON, 8, "new moon", "waning crescent"},
    {NameTable::kMoonTitle, LUNARI_NAMES_MOON_TITLE, 8, "New moon", "Waning crescent"},
    {NameTable::kEclipseBody, LUNARI_NAMES_ECLIPSE_BODY, 2, "solar", "lunar"},
    {NameTable::kEclipseType, LUNARI_NAMES_ECLIPSE_TYPE, 5, "partial", "penumbral"},
    {NameTable::kShadowRule, LUNARI_NAMES_SHADOW_RULE, 2, "danjon", "chauvenet"},
    {NameTable::kHorizonEvent, LUNARI_NAMES_MOON_EVENT, 3, "rise", "set"},
};

TEST(Names, EveryTableReadsBackAndTheCAbiAgrees) {
    for (const TableCase& c : kTables) {
        const lunari::NameList list = lunari::names(c.table);
        // Fatal, because the count bounds every index used below; a wrong one would read outside
        // the table.
        ASSERT_EQ(list.count, c.count) << c.first;
        EXPECT_STREQ(list.words[0], c.first);
        EXPECT_STREQ(list.words[list.count - 1], c.last);
        for (int n = 0; n < list.count; ++n) {
            // A word's index is its value, so parsing must return n itself. A word standing twice
            // in one table would fail at one of its two places.
            EXPECT_EQ(lunari::named(c.table, list.words[n]), n) << list.words[n];
            EXPECT_STREQ(lunari_name(c.c_table, n), list.words[n]);
            EXPECT_EQ(lunari_named(c.c_table, list.words[n]), n);
        }
        // Past the end, before the start, and words not in the table.
        EXPECT_EQ(lunari_name(c.c_table, list.count), nullptr);
        EXPECT_EQ(lunari_name(c.c_table, -1), nullptr);
        // The word with its first letter in the other case must be refused. For "new moon" the
        // capitalised form differs and is used; for "New moon" it is the word itself, so the
        // lower-case form is taken instead.
        const std::string upper =
            std::string(1, static_cast<char>(std::toupper(c.first[0]))) + (c.first + 1);
        const std::string lower =
            std::string(1, static_cast<char>(std::tolower(c.first[0]))) + (c.first + 1);
        const std::string other = upper == c.first ? lower : upper;
        // The parser neither folds case, nor trims, nor joins double spaces: a trailing blank is
        // enough to give -1.
        for (const char* wrong : {other.c_str(), "", "full  moon", "new moon "}) {
            EXPECT_EQ(lunari::named(c.table, wrong), -1) << wrong;
            EXPECT_EQ(lunari_named(c.c_table, wrong), -1) << wrong;
        }
        EXPECT_EQ(lunari::named(c.table, nullptr), -1);
    }
    // A table number outside the list gives null or -1, even with an index or word that is good
    // elsewhere.
    EXPECT_EQ(lunari_name(LUNARI_NAMES_MOON_EVENT + 1, 0), nullptr);
    EXPECT_EQ(lunari_name(-1, 0), nullptr);
    EXPECT_EQ(lunari_named(LUNARI_NAMES_MOON_EVENT + 1, "rise"), -1);
}

TEST(Names, TheValuesCarryTheirWords) {
    using lunari::MoonName;
    using lunari::PhaseKind;
    // A principal phase's words are those of its Moon's name.
    for (int k = 0; k < 4; ++k) {
        const auto kind = static_cast<PhaseKind>(k);
        // The eight names put an intermediate phase after each principal one, so principal phase k
        // is name 2k: the third quarter is kind 3 and name 6.
        const auto name = static_cast<MoonName>(2 * k);
        EXPECT_STREQ(lunari::phase_name(kind), lunari::phase_name(name));
        EXPECT_STREQ(lunari::phase_title(kind), lunari::phase_title(name));
    }
    EXPECT_STREQ(lunari::phase_title(MoonName::kWaxingGibbous), "Waxing gibbous");
    EXPECT_STREQ(lunari::phase_title(PhaseKind::kThirdQuarter), "Third quarter");
    EXPECT_STREQ(lunari::eclipse_type_name(lunari::EclipseType::kHybrid), "hybrid");
    EXPECT_STREQ(lunari::eclipse_body_name(lunari::EclipseBody::kLunar), "lunar");
    EXPECT_STREQ(lunari::shadow_rule_name(lunari::ShadowRule::kChauvenet), "chauvenet");
    EXPECT_STREQ(lunari::moon_event_name(lunari::MoonEvent::Kind::kTransit), "transit");

    // Each variable starts at a value other than the expected one, so a parse that wrote nothing
    // would show.
    PhaseKind kind = PhaseKind::kNewMoon;
    EXPECT_TRUE(lunari::parse_name("full moon", &kind));
    EXPECT_EQ(kind, PhaseKind::kFullMoon);
    EXPECT_FALSE(lunari::parse_name("waxing gibbous", &kind));  // a name, not a kind
    EXPECT_EQ(kind, PhaseKind::kFullMoon);                      // untouched
    MoonName name = MoonName::kNewMoon;
    EXPECT_TRUE(lunari::parse_name("waning gibbous", &name));
    EXPECT_EQ(name, MoonName::kWaningGibbous);
    lunari::EclipseType type = lunari::EclipseType::kPartial;
    EXPECT_TRUE(lunari::parse_name("penumbral", &type));
    EXPECT_EQ(type, lunari::EclipseType::kPenumbral);
    lunari::ShadowRule rule = lunari::ShadowRule::kDanjon;
    EXPECT_TRUE(lunari::parse_name("chauvenet", &rule));
    EXPECT_EQ(rule, lunari::ShadowRule::kChauvenet);
    lunari::HorizonEventKind event = lunari::HorizonEventKind::kRise;
    EXPECT_TRUE(lunari::parse_name("set", &event));
    EXPECT_EQ(event, lunari::HorizonEventKind::kSet);
    lunari::EclipseBody body = lunari::EclipseBody::kSolar;
    // Parsing is case-sensitive here as well.
    EXPECT_FALSE(lunari::parse_name("Lunar", &body));
}

}  // namespace
