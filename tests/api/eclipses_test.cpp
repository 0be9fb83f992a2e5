// SPDX-License-Identifier: MIT
// eclipses() as a client sees it: the catalog of 2001-2100 found whole
// (every eclipse, its type, saros and greatest instant), the statuses, the
// C copy, and phases() marking the same eclipses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lunari/lunari.h"
#include "lunari/lunari.hpp"
#include "lunari/observer.h"

namespace {

using lunari::Eclipse;
using lunari::EclipseBody;
using lunari::EclipseType;
using lunari::Instant;
using lunari::ShadowRule;
using lunari::Status;

// The conversion's status is not looked at, so callers must pass dates the library can represent.
// Tests that probe the range rely on Instant accepting the date and on the function under test
// refusing it.
Instant tt(double jd) { return Instant::from_tt(jd).value; }
Instant utc(double jd) { return Instant::from_utc(jd).value; }

// Julian day of 00:00 of a proleptic Gregorian date (Meeus, ch. 7).
double julian_day(int year, int month, int day) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year. 2001-01-01 thus becomes year 2000, month 13.
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    // The Gregorian correction for century years without a leap day; both divisions must stay
    // integer ones. For year 2000, a = 20 and b = 2 - 20 + 5 = -13.
    const int b = 2 - a + a / 4;
    // 30.6001 instead of 30.6 keeps a product that should be whole, such as 30.6 * 5 = 153, from
    // falling just below it and losing a day in floor(). For 2001-01-01 the sum is 2453019 + 428 +
    // 1 - 13 - 1524.5 = 2451910.5, which is kJd2001.
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b -
           1524.5;
}

// Midnight at the start of 2001 and of 2101. They lie 36524 days apart, 100 * 365 plus 24 leap
// days, as 2100 has none. The end is exclusive, so the pair covers 2001-2100 whole.
constexpr double kJd2001 = 2451910.5;
constexpr double kJd2101 = 2488434.5;

// One catalog row: its greatest instant (TT for the solar table, UT for
// the lunar one), the type's first letter and the saros.
struct Listed {
    double jd;
    char type;
    int saros;
};

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    // Empty cells between commas are kept, so column numbers stay fixed. Quotes have no special
    // meaning here, so a cell must not contain a comma.
    for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
    return out;
}

// Reads "h:m:s" or "h:m" as a fraction of a day. sscanf stops where the text ends and leaves the
// rest at zero, so "18:30" gives 66600 / 86400 = 0.7708. That lets one reader serve a table given
// to the minute.
double clock_days(const std::string& text) {
    int h = 0;
    int m = 0;
    int s = 0;
    std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s);
    return (h * 3600.0 + m * 60.0 + s) / 86400.0;
}

// Reads one table into rows in file order. Year, month and day must be the first three columns;
// the others differ between the tables, so the caller gives their zero-based numbers.
std::vector<Listed> catalog(const char* file, int time_column, int type_column, int saros_column) {
    std::ifstream in(std::string(LUNARI_ECLIPSE_CATALOG) + "/" + file);
    // EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one. If the file does not open, the rows stay empty and the caller's size check
    // stops the test.
    EXPECT_TRUE(in) << file;
    std::vector<Listed> rows;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        const std::vector<std::string> c = cells(line);
        // The row's instant is midnight of its date plus the time of day, left in the table's own
        // time scale. Only the first character of the type cell is kept, so whatever follows it
        // plays no part in the comparison.
        rows.push_back(
            {julian_day(std::atoi(c[0].c_str()), std::atoi(c[1].c_str()), std::atoi(c[2].c_str())) +
                 clock_days(c[static_cast<std::size_t>(time_column)]),
             c[static_cast<std::size_t>(type_column)][0],
             std::atoi(c[static_cast<std::size_t>(saros_column)].c_str())});
    }
    return rows;
}

char type_letter(const Eclipse& e) {
    switch (e.type) {
        case EclipseType::kPartial: return 'P';
        case EclipseType::kAnnular: return 'A';
        case EclipseType::kTotal: return 'T';
        case EclipseType::kHybrid: return 'H';
        case EclipseType::kPenumbral: return 'N';
    }
    // Reached only by a value outside the five enumerators. It equals none of their letters, so a
    // comparison with one of those fails visibly.
    return '?';
}

// All eclipses of the century under one rule, solar and lunar mixed in order of time. A failed
// call is reported here, but the test goes on with whatever value came back.
std::vector<Eclipse> century(ShadowRule rule) {
    const auto found = lunari::eclipses(utc(kJd2001), utc(kJd2101), rule);
    EXPECT_TRUE(found);
    return found.value;
}

// Keeps the order of the list, which the tests need when they pair entries by index with a catalog
// table or another list.
std::vector<Eclipse> of_body(const std::vector<Eclipse>& list, EclipseBody body) {
    std::vector<Eclipse> out;
    for (const Eclipse& e : list) {
        if (e.body == body) out.push_back(e);
    }
    return out;
}

// The catalog's lunar magnitudes follow Chauvenet's rule: under it every
// one of the 224 solar and 230 lunar eclipses is found, and no other.
TEST(Eclipses, TheCatalogOf2001To2100) {
    const std::vector<Eclipse> all = century(ShadowRule::kChauvenet);
    // Strictly increasing instants rule out duplicates as well as disorder. The comparison below
    // pairs the n-th eclipse with the n-th row, so one misplaced entry would upset the rows after
    // it.
    for (std::size_t i = 1; i < all.size(); ++i) {
        ASSERT_TRUE(all[i - 1].greatest < all[i].greatest) << i;
    }
    struct Table {
        EclipseBody body;
        std::vector<Listed> rows;
        bool tt;           // the table's instants are TT, else UT
        double tolerance;  // days: the catalog's rounding and the method's error
    };
    // The numbers after each file name are the time, type and saros columns, in the order
    // catalog() takes them. The tolerances are in days: 3.0 / 86400 is three seconds, 4.0 / 1440
    // is four minutes.
    const Table tables[] = {
        {EclipseBody::kSolar, catalog("solar_2001_2100.csv", 3, 7, 6), true, 3.0 / 86400},
        // The lunar table is in UT to the minute, from its own Delta T, which
        // parts from lunari's by up to three minutes by 2100.
        {EclipseBody::kLunar, catalog("lunar_2001_2100.csv", 3, 4, 5), false, 4.0 / 1440},
    };
    for (const Table& table : tables) {
        const std::vector<Eclipse> found = of_body(all, table.body);
        // The fixed count catches the library and the table being short by the same amount. The
        // next check catches an unread or truncated table before rows[i] is indexed.
        ASSERT_EQ(found.size(), table.body == EclipseBody::kSolar ? 224u : 230u);
        ASSERT_EQ(found.size(), table.rows.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            const Eclipse& e = found[i];
            const Listed& row = table.rows[i];
            SCOPED_TRACE(e.greatest.iso8601());
            // Each table is compared in its own time scale. TT and UT differ by Delta T, over a
            // minute in this century, so the wrong scale would fail the solar tolerance of three
            // seconds.
            EXPECT_NEAR(table.tt ? e.greatest.tt() : e.greatest.ut(), row.jd, table.tolerance);
            EXPECT_EQ(type_letter(e), row.type);
            EXPECT_EQ(e.saros, row.saros);
            if (table.body == EclipseBody::kLunar) {
                EXPECT_EQ(e.shadow_rule, ShadowRule::kChauvenet);
                EXPECT_GT(e.penumbral_magnitude, 0.0);
                // Durations must agree with the type in both directions: a partial phase exists
                // exactly when the eclipse is not penumbral, and a total phase exactly when it is
                // total.
                EXPECT_EQ(e.partial_duration_s > 0, e.type != EclipseType::kPenumbral);
                EXPECT_EQ(e.total_duration_s > 0, e.type == EclipseType::kTotal);
                EXPECT_EQ(e.central_duration_s, 0.0);
            } else {
                EXPECT_EQ(e.penumbral_magnitude, 0.0);
                // Tested against the flag and not the type, since an annular or total eclipse need
                // not be central: near the poles the shadow can touch the Earth while its axis
                // misses it.
                EXPECT_EQ(e.central_duration_s > 0, e.central);
                EXPECT_EQ(e.penumbral_duration_s, 0.0);
            }
        }
    }
}

// Danjon's rule (the default) has the smaller penumbra: the catalog's two
// faintest penumbral eclipses, 2016-08-18 and 2042-10-28, are none under
// it; the solar eclipses do not depend on the rule.
TEST(Eclipses, DanjonsRuleLosesTwoFaintPenumbralEclipses) {
    // The rule is left out on purpose, so that this call tests the default argument.
    const std::vector<Eclipse> danjon = lunari::eclipses(utc(kJd2001), utc(kJd2101)).value;
    const std::vector<Eclipse> chauvenet = century(ShadowRule::kChauvenet);
    const std::vector<Eclipse> solar = of_body(danjon, EclipseBody::kSolar);
    const std::vector<Eclipse> lunar = of_body(danjon, EclipseBody::kLunar);
    ASSERT_EQ(solar.size(), 224u);
    ASSERT_EQ(lunar.size(), 228u);
    const std::vector<Eclipse> solar_too = of_body(chauvenet, EclipseBody::kSolar);
    // Exact equality, not a tolerance: the rule must not enter the solar calculation at all.
    for (std::size_t i = 0; i < solar.size(); ++i) {
        EXPECT_EQ(solar[i].greatest, solar_too[i].greatest);
        EXPECT_EQ(solar[i].magnitude, solar_too[i].magnitude);
    }
    std::vector<std::string> lost;
    // Collects the eclipses found under Chauvenet's rule that have no partner under Danjon's. A
    // tenth of a day is ample for a match and cannot pick the wrong one, since lunar eclipses are
    // at least a lunation apart.
    for (const Eclipse& c : of_body(chauvenet, EclipseBody::kLunar)) {
        bool kept = false;
        for (const Eclipse& d : lunar)
            kept = kept || std::fabs(d.greatest.tt() - c.greatest.tt()) < 0.1;
        // The first ten characters of the ISO 8601 text are the date.
        if (!kept) lost.push_back(c.greatest.iso8601().substr(0, 10));
    }
    EXPECT_EQ(lost, (std::vector<std::string>{"2016-08-18", "2042-10-28"}));
    for (const Eclipse& d : lunar) EXPECT_EQ(d.shadow_rule, ShadowRule::kDanjon);
}

// The window holds the eclipses whose greatest instant lies in [from, to):
// one exactly at `from` is in, one exactly at `to` out.
TEST(Eclipses, WindowEdgesAreTheGreatestInstants) {
    const std::vector<Eclipse> year =
        lunari::eclipses(utc(julian_day(2024, 1, 1)), utc(julian_day(2025, 1, 1))).value;
    ASSERT_EQ(year.size(), 4u);  // 2024: two solar, a penumbral and a partial lunar eclipse
    for (const Eclipse& e : year) {
        // The eclipse's own Instant is the bound, not one rebuilt from a Julian day, so no
        // rounding can move the edge. Eclipses are about two weeks apart or more, so a window of
        // one day can hold only this one.
        const auto from_it = lunari::eclipses(e.greatest, tt(e.greatest.tt() + 1.0)).value;
        ASSERT_EQ(from_it.size(), 1u);
        EXPECT_EQ(from_it[0].greatest, e.greatest);
        EXPECT_TRUE(lunari::eclipses(tt(e.greatest.tt() - 1.0), e.greatest).value.empty());
    }
}

TEST(Eclipses, Statuses) {
    struct Case {
        double from_tt;
        double to_tt;
        Status status;
    };
    // Equal bounds are a valid, empty window, while reversed ones are an error. The precise range
    // is tested one day outside at either end and then exactly at its limits: a window may end at
    // kPreciseEndJd itself. The row from kFirstJd shows that dates the library otherwise knows are
    // still refused for eclipses.
    const Case cases[] = {
        {2451545.0, 2451545.0, Status::kOk},  // empty
        {2451545.0, 2451500.0, Status::kInvalidArgument},
        {lunari::kPreciseFirstJd - 1, 2451545.0, Status::kOutOfRange},
        {2451545.0, lunari::kPreciseEndJd + 1, Status::kOutOfRange},
        {lunari::kFirstJd, lunari::kFirstJd + 400, Status::kOutOfRange},
        {lunari::kPreciseFirstJd, lunari::kPreciseFirstJd + 400, Status::kOk},
        {lunari::kPreciseEndJd - 400, lunari::kPreciseEndJd, Status::kOk},
    };
    for (const Case& c : cases) {
        const auto got = lunari::eclipses(tt(c.from_tt), tt(c.to_tt));
        EXPECT_EQ(got.status, c.status) << c.from_tt << " " << c.to_tt;
        // A failed call must hand back no eclipses, not a partial list.
        if (!got) {
            EXPECT_TRUE(got.value.empty());
        }
    }
    // Eclipses are served only in the precise years, whatever model dates
    // the phases.
    lunari::PhaseOptions classic;
    // The window reaches 40 days to either side of the first precise instant. With eclipses asked
    // for, the whole call is refused instead of leaving the early phases unmarked; the same window
    // without them succeeds, so the option alone makes the difference.
    classic.model = lunari::Model::kClassic;
    classic.eclipses = true;
    EXPECT_EQ(
        lunari::phases(tt(lunari::kPreciseFirstJd - 40), tt(lunari::kPreciseFirstJd + 40), classic)
            .status,
        Status::kOutOfRange);
    classic.eclipses = false;
    EXPECT_TRUE(lunari::phases(tt(lunari::kPreciseFirstJd - 40), tt(lunari::kPreciseFirstJd + 40),
                               classic));
}

TEST(Eclipses, Names) {
    EXPECT_STREQ(lunari::eclipse_body_name(EclipseBody::kSolar), "solar");
    EXPECT_STREQ(lunari::eclipse_body_name(EclipseBody::kLunar), "lunar");
    // The names stand in the order of the enumerators' values 0 to 4, which the cast below relies
    // on. The C interface passes the same numbers on, so renumbering the enum would change both.
    const char* const types[] = {"partial", "annular", "total", "hybrid", "penumbral"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(lunari::eclipse_type_name(static_cast<EclipseType>(i)), types[i]);
    }
    EXPECT_STREQ(lunari::shadow_rule_name(ShadowRule::kDanjon), "danjon");
    EXPECT_STREQ(lunari::shadow_rule_name(ShadowRule::kChauvenet), "chauvenet");
}

// phases() with eclipses marks exactly the new and full moons whose
// eclipses eclipses() finds, with the same figures, under either model
// and rule; the other phases carry none.
TEST(Eclipses, PhasesMarkTheSameEclipses) {
    for (const auto rule : {ShadowRule::kDanjon, ShadowRule::kChauvenet}) {
        for (const auto model : {lunari::Model::kPrecise, lunari::Model::kClassic}) {
            lunari::PhaseOptions options;
            options.model = model;
            options.eclipses = true;
            options.shadow_rule = rule;
            const auto list = lunari::phases(utc(kJd2001), utc(kJd2101), options);
            ASSERT_TRUE(list);
            std::vector<Eclipse> marked;
            for (const lunari::Phase& p : list.value) {
                if (!p.eclipse) continue;
                EXPECT_TRUE(p.kind == lunari::Phase::Kind::kNewMoon ||
                            p.kind == lunari::Phase::Kind::kFullMoon);
                // A solar eclipse can only belong to a new moon and a lunar one to a full moon;
                // the check above has already excluded the quarters.
                EXPECT_EQ(p.eclipse->body == EclipseBody::kSolar,
                          p.kind == lunari::Phase::Kind::kNewMoon);
                // Greatest eclipse is the moment nearest the shadow's axis, which falls close to
                // the phase but not at its very instant, so the two times are compared with half a
                // day's room.
                EXPECT_LT(std::fabs(p.eclipse->greatest.tt() - p.time.tt()), 0.5);
                marked.push_back(*p.eclipse);
            }
            // The same list serves for both models. As the figures below must be exactly equal,
            // they may not depend on the model that dates the phase.
            const std::vector<Eclipse> found = century(rule);
            ASSERT_EQ(marked.size(), found.size());
            for (std::size_t i = 0; i < found.size(); ++i) {
                EXPECT_EQ(marked[i].greatest, found[i].greatest);
                EXPECT_EQ(marked[i].type, found[i].type);
                EXPECT_EQ(marked[i].gamma, found[i].gamma);
                EXPECT_EQ(marked[i].magnitude, found[i].magnitude);
                EXPECT_EQ(marked[i].penumbral_magnitude, found[i].penumbral_magnitude);
                EXPECT_EQ(marked[i].saros, found[i].saros);
            }
        }
    }
}

// The C interface: the same eclipses, every field copied, the space
// protocol of lunari_phases, and its statuses.
TEST(Eclipses, TheCInterface) {
    const double from_ut = 2460310.5;  // 2024-01-01 00:00 UT
    const double to_ut = 2460676.5;    // 2025-01-01
    const auto cpp = lunari::eclipses(Instant::from_ut(from_ut).value,
                                      Instant::from_ut(to_ut).value, ShadowRule::kChauvenet);
    ASSERT_TRUE(cpp);
    // The first call has no array and a capacity of zero, and learns the size needed: it returns
    // LUNARI_ESPACE but still sets the count. The second call fills an array of that size.
    size_t count = 0;
    EXPECT_EQ(
        lunari_eclipses_with_rule(from_ut, to_ut, LUNARI_SHADOW_CHAUVENET, nullptr, 0, &count),
        LUNARI_ESPACE);
    ASSERT_EQ(count, cpp.value.size());
    std::vector<lunari_eclipse> out(count);
    ASSERT_EQ(lunari_eclipses_with_rule(from_ut, to_ut, LUNARI_SHADOW_CHAUVENET, out.data(),
                                        out.size(), &count),
              LUNARI_OK);
    for (std::size_t i = 0; i < count; ++i) {
        const Eclipse& e = cpp.value[i];
        const lunari_eclipse& c = out[i];
        EXPECT_EQ(c.body,
                  e.body == EclipseBody::kSolar ? LUNARI_ECLIPSE_SOLAR : LUNARI_ECLIPSE_LUNAR);
        // The C type is the C++ enumerator's number, so the two sets of constants must stay in
        // step.
        EXPECT_EQ(c.type, static_cast<int>(e.type));
        // These fields are copies, so they are compared for exact equality; a tolerance could hide
        // a value computed a second time.
        EXPECT_EQ(c.greatest_jd_tt, e.greatest.tt());
        EXPECT_EQ(c.greatest_jd_ut, e.greatest.ut());
        EXPECT_EQ(c.greatest_jd_utc, e.greatest.utc());
        EXPECT_EQ(c.magnitude, e.magnitude);
        EXPECT_EQ(c.gamma, e.gamma);
        EXPECT_EQ(c.saros, e.saros);
        EXPECT_EQ(c.penumbral_magnitude, e.penumbral_magnitude);
        EXPECT_EQ(c.central, e.central ? 1 : 0);
        EXPECT_EQ(c.latitude_deg, e.latitude_deg);
        EXPECT_EQ(c.longitude_deg, e.longitude_deg);
        EXPECT_EQ(c.central_duration_s, e.central_duration_s);
        EXPECT_EQ(c.penumbral_duration_s, e.penumbral_duration_s);
        EXPECT_EQ(c.partial_duration_s, e.partial_duration_s);
        EXPECT_EQ(c.total_duration_s, e.total_duration_s);
        // The rule has no meaning for a solar eclipse, whose record reports Danjon's even when
        // Chauvenet's was asked for.
        EXPECT_EQ(c.shadow_rule,
                  c.body == LUNARI_ECLIPSE_LUNAR ? LUNARI_SHADOW_CHAUVENET : LUNARI_SHADOW_DANJON);
    }
    // Danjon by default: lunari_eclipses is lunari_eclipses_with_rule(DANJON).
    std::vector<lunari_eclipse> danjon(8);
    size_t danjon_count = 0;
    ASSERT_EQ(lunari_eclipses(from_ut, to_ut, danjon.data(), danjon.size(), &danjon_count),
              LUNARI_OK);
    const auto cpp_danjon =
        lunari::eclipses(Instant::from_ut(from_ut).value, Instant::from_ut(to_ut).value);
    ASSERT_EQ(danjon_count, cpp_danjon.value.size());
    for (std::size_t i = 0; i < danjon_count; ++i) {
        EXPECT_EQ(danjon[i].magnitude, cpp_danjon.value[i].magnitude);
    }
    // Too small an array: the first ones, and the count of all.
    lunari_eclipse one{};
    EXPECT_EQ(lunari_eclipses(from_ut, to_ut, &one, 1, &count), LUNARI_ESPACE);
    EXPECT_EQ(count, danjon_count);
    EXPECT_EQ(one.greatest_jd_tt, danjon[0].greatest_jd_tt);
    struct Case {
        double from;
        double to;
        int rule;
        bool null_count;
        int status;
    };
    // Rules on either side of the valid ones, a null count and a reversed window are invalid
    // arguments. Dates too early or too late are range errors, and so is NaN, which must not pass
    // as a reversed window.
    const Case cases[] = {
        {from_ut, to_ut, 2, false, LUNARI_EINVAL},
        {from_ut, to_ut, -1, false, LUNARI_EINVAL},
        {from_ut, to_ut, LUNARI_SHADOW_DANJON, true, LUNARI_EINVAL},
        {to_ut, from_ut, LUNARI_SHADOW_DANJON, false, LUNARI_EINVAL},
        {1000000.0, to_ut, LUNARI_SHADOW_DANJON, false, LUNARI_ERANGE},
        {NAN, to_ut, LUNARI_SHADOW_DANJON, false, LUNARI_ERANGE},
        {from_ut, 2900000.0, LUNARI_SHADOW_CHAUVENET, false, LUNARI_ERANGE},
    };
    for (const Case& c : cases) {
        // A value no failing call should leave behind: finding zero afterwards proves that the
        // function wrote the count even though it failed.
        count = 7;
        EXPECT_EQ(lunari_eclipses_with_rule(c.from, c.to, c.rule, out.data(), out.size(),
                                            c.null_count ? nullptr : &count),
                  c.status)
            << c.from << " " << c.rule;
        if (!c.null_count) {
            EXPECT_EQ(count, 0u);
        }
    }
}

}  // namespace

namespace {

// 2024 from Dallas: the penumbral lunar eclipse of March 25 up from P1 to
// P4, the total solar eclipse of April 8 (totality from 18:40:43 UTC),
// the partial lunar eclipse of September 18 up throughout, and the
// annular eclipse of October 2, which Dallas does not see at all. The
// global figures are those of eclipses() without a place, bit for bit.
TEST(EclipsesAtAPlace, DallasIn2024) {
    // Latitude is positive north and longitude positive east, so Dallas has a negative longitude.
    // The height is in metres.
    const lunari::Place dallas{32.7767, -96.7970, 131};
    const Instant from = utc(julian_day(2024, 1, 1)), to = utc(julian_day(2025, 1, 1));
    const auto global = lunari::eclipses(from, to);
    const auto seen = lunari::eclipses(from, to, dallas);
    ASSERT_TRUE(seen.ok());
    ASSERT_EQ(seen.value.size(), 4u);
    ASSERT_EQ(global.value.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Without a place the local part stays unset, which is how a caller tells the two kinds of
        // result apart.
        EXPECT_FALSE(global.value[i].local);
        EXPECT_EQ(seen.value[i].greatest, global.value[i].greatest);
        EXPECT_EQ(seen.value[i].magnitude, global.value[i].magnitude);
    }
    // Asserted before the optional is dereferenced on the next line, as for each of the eclipses
    // below.
    ASSERT_TRUE(seen.value[0].local);
    const lunari::LocalEclipse& march = *seen.value[0].local;
    EXPECT_TRUE(march.eclipsed);
    EXPECT_EQ(march.type, lunari::EclipseType::kPenumbral);
    EXPECT_TRUE(march.p1 && march.p4 && march.maximum);
    // A penumbral eclipse never reaches the umbra, so the four umbral contacts must be absent. The
    // c contacts belong to solar eclipses and stay empty for a lunar one.
    EXPECT_FALSE(march.u1 || march.u2 || march.u3 || march.u4);
    EXPECT_FALSE(march.c1 || march.c4);
    EXPECT_TRUE(march.visible);
    // The Moon itself enters the shadow, so the maximum is one instant for all places, here
    // exactly the global one. A solar maximum depends on where the observer stands.
    EXPECT_EQ(march.maximum->time, global.value[0].greatest);

    ASSERT_TRUE(seen.value[1].local);
    const lunari::LocalEclipse& april = *seen.value[1].local;
    EXPECT_TRUE(april.eclipsed);
    EXPECT_EQ(april.type, lunari::EclipseType::kTotal);
    ASSERT_TRUE(april.c1 && april.c2 && april.c3 && april.c4 && april.maximum);
    EXPECT_EQ(april.c2->time.iso8601(), "2024-04-08T18:40:43Z");
    EXPECT_GT(april.magnitude, 1.0);
    // Magnitude is a ratio of diameters and may exceed 1 in totality, but obscuration is the
    // covered part of the Sun's disc and stops at exactly 1.
    EXPECT_EQ(april.obscuration, 1.0);
    EXPECT_TRUE(april.visible);
    EXPECT_GT(april.maximum->altitude_deg, 60.0);
    EXPECT_FALSE(april.sunrise || april.sunset);
    // No uncertainty is given for 2024; the year 1000 in the next test has one.
    EXPECT_FALSE(april.delta_t_uncertainty_s);

    ASSERT_TRUE(seen.value[2].local);
    const lunari::LocalEclipse& september = *seen.value[2].local;
    EXPECT_EQ(september.type, lunari::EclipseType::kPartial);
    EXPECT_TRUE(september.u1 && september.u4);
    // The second and third umbral contacts bound totality, so a partial eclipse has only the first
    // and the last.
    EXPECT_FALSE(september.u2 || september.u3);
    EXPECT_TRUE(september.visible);

    // An eclipse the place does not see stays in the list with its local part set and eclipsed
    // false. The entries therefore still match those of the global list by index.
    ASSERT_TRUE(seen.value[3].local);
    const lunari::LocalEclipse& october = *seen.value[3].local;
    EXPECT_FALSE(october.eclipsed);
    EXPECT_FALSE(october.visible);
    EXPECT_FALSE(october.c1 || october.maximum);
}

TEST(EclipsesAtAPlace, StatusesAndTheUncertaintyOfDeltaT) {
    const Instant from = utc(julian_day(2024, 1, 1)), to = utc(julian_day(2025, 1, 1));
    // One bad field at a time: the pole itself, a longitude beyond 180 degrees, too great a height
    // and NaN. A latitude of exactly 90 is refused, not treated as a limit that is still allowed.
    for (const lunari::Place& bad :
         {lunari::Place{90.0, 0.0, 0.0}, lunari::Place{0.0, 180.5, 0.0},
          lunari::Place{0.0, 0.0, 9001.0}, lunari::Place{std::nan(""), 0.0, 0.0}}) {
        EXPECT_EQ(lunari::eclipses(from, to, bad).status, Status::kInvalidArgument);
    }
    EXPECT_EQ(lunari::eclipses(to, from, lunari::Place{}).status, Status::kInvalidArgument);
    // 1000: Delta T known to about a minute.
    const auto old = lunari::eclipses(tt(julian_day(1000, 1, 1)), tt(julian_day(1001, 1, 1)),
                                      lunari::Place{40.0, 20.0, 0.0});
    ASSERT_TRUE(old.ok());
    ASSERT_FALSE(old.value.empty());
    // The uncertainty must be present on each entry, whether or not the place sees the eclipse,
    // and lie between 51 and 55 seconds.
    for (const auto& e : old.value) {
        ASSERT_TRUE(e.local && e.local->delta_t_uncertainty_s);
        EXPECT_NEAR(*e.local->delta_t_uncertainty_s, 53.0, 2.0);
    }
}

}  // namespace

namespace {

// The C copy: the same eclipses and circumstances; the statuses.
// The Moon in the shadow at an instant, against the eclipses' own
// figures over 2001-2030: at greatest the magnitudes are the eclipse's and
// the phase now its type; the axis lies north of the Moon when it passes
// south (gamma < 0); a total eclipse is partial just outside its totality;
// ten minutes outside the penumbral phase the Moon is clear. Both rules.
TEST(MoonInShadow, TheEclipsesOwnFigures) {
    for (const ShadowRule rule : {ShadowRule::kDanjon, ShadowRule::kChauvenet}) {
        const auto found =
            lunari::eclipses(utc(julian_day(2001, 1, 1)), utc(julian_day(2031, 1, 1)), rule);
        ASSERT_TRUE(found.ok());
        int lunar = 0;
        for (const Eclipse& e : found.value) {
            if (e.body != EclipseBody::kLunar) continue;
            ++lunar;
            SCOPED_TRACE(e.greatest.iso8601());
            const auto at = lunari::moon_in_shadow(e.greatest, rule);
            ASSERT_TRUE(at.ok());
            ASSERT_TRUE(at.value.has_value());
            const lunari::MoonInShadow& s = *at.value;
            EXPECT_NEAR(s.umbral_magnitude, e.magnitude, 2e-4);
            EXPECT_NEAR(s.penumbral_magnitude, e.penumbral_magnitude, 2e-4);
            EXPECT_EQ(s.now, e.type);
            EXPECT_EQ(s.eclipse.saros, e.saros);
            // The position angle is measured from north, so its cosine is positive when the axis
            // lies on the Moon's north side: 0 degrees gives 1, 180 degrees gives -1. Comparing
            // signs avoids fixing the angle itself.
            EXPECT_EQ(std::cos(s.axis_position_angle_deg * 3.141592653589793 / 180.0) > 0,
                      e.gamma < 0);
            EXPECT_GT(s.penumbra_radius, s.umbra_radius);
            const auto shifted = [&](double seconds) {
                return Instant::from_tt(e.greatest.tt() + seconds / 86400.0).value;
            };
            if (e.type == EclipseType::kTotal) {
                // Half the duration reaches the end of totality only if greatest lies at its
                // middle; the extra minute covers a small asymmetry. With 3600 s of totality the
                // instant tested is 1860 s after greatest.
                const auto after =
                    lunari::moon_in_shadow(shifted(e.total_duration_s / 2 + 60), rule);
                ASSERT_TRUE(after.ok() && after.value);
                EXPECT_EQ(after.value->now, EclipseType::kPartial);
            }
            for (const double side : {-1.0, 1.0}) {
                const auto clear = lunari::moon_in_shadow(
                    shifted(side * (e.penumbral_duration_s / 2 + 600)), rule);
                // A Moon clear of the shadow is a successful answer with no value, not an error.
                ASSERT_TRUE(clear.ok());
                EXPECT_FALSE(clear.value.has_value());
            }
        }
        // Makes sure the loop compared a good number of lunar eclipses and did not pass for want
        // of any.
        EXPECT_GT(lunar, 50);
    }
    EXPECT_EQ(lunari::moon_in_shadow(utc(julian_day(2025, 9, 1))).value, std::nullopt);
    EXPECT_EQ(lunari::moon_in_shadow(Instant::from_tt(julian_day(3002, 1, 1)).value).status,
              Status::kOutOfRange);
    EXPECT_EQ(
        lunari::moon_in_shadow(utc(julian_day(2025, 9, 7)), static_cast<ShadowRule>(7)).status,
        Status::kInvalidArgument);
}

// The C record of a place's eclipse as the C++ one gives it.
void expect_c_mirrors(const lunari_local_eclipse& c, const lunari::Eclipse& e) {
    // The caller must pass an eclipse computed for a place, as the local part is dereferenced
    // unchecked.
    const lunari::LocalEclipse& l = *e.local;
    EXPECT_EQ(c.eclipse.saros, e.saros);
    EXPECT_EQ(c.eclipsed, l.eclipsed ? 1 : 0);
    EXPECT_EQ(c.visible, l.visible ? 1 : 0);
    EXPECT_EQ(c.maximum.present, l.maximum ? 1 : 0);
    if (l.maximum) {
        EXPECT_EQ(c.maximum.jd_tt, l.maximum->time.tt());
    }
    // The C record has no optional, so NaN stands for a missing uncertainty. This fits only years
    // for which the C++ side gives none, like the two used below.
    EXPECT_TRUE(std::isnan(c.delta_t_uncertainty_s));
    EXPECT_EQ(c.visible_maximum.present, l.visible_maximum ? 1 : 0);
    if (l.visible_maximum) {
        EXPECT_EQ(c.visible_maximum.jd_tt, l.visible_maximum->time.tt());
        EXPECT_EQ(c.visible_magnitude, l.visible_maximum->magnitude);
        EXPECT_EQ(c.visible_obscuration, l.visible_maximum->obscuration);
    }
}

TEST(EclipsesAtAPlace, TheCInterface) {
    // Dallas in 2024; Sydney in 2025, which sees September's solar eclipse
    // only after sunrise (the one visible maximum of the two years).
    struct Row {
        lunari_place place;
        int year;
        int visible_maxima;
    };
    for (const Row& row :
         {Row{{32.7767, -96.7970, 131}, 2024, 0}, Row{{-33.87, 151.21, 0}, 2025, 1}}) {
        SCOPED_TRACE(row.year);
        // The C functions take UT while julian_day() is read as UTC here, so the bounds are
        // converted. The C++ call below is built from the same two doubles, which gives both
        // interfaces an identical window.
        const double from = utc(julian_day(row.year, 1, 1)).ut();
        const double to = utc(julian_day(row.year + 1, 1, 1)).ut();
        lunari_local_eclipse rows[8];
        size_t n = 0;
        ASSERT_EQ(lunari_eclipses_at_place(from, to, &row.place, LUNARI_SHADOW_DANJON, rows, 8, &n),
                  LUNARI_OK);
        const auto seen = lunari::eclipses(
            Instant::from_ut(from).value, Instant::from_ut(to).value,
            lunari::Place{row.place.latitude_deg, row.place.longitude_deg, row.place.height_m});
        ASSERT_TRUE(seen.ok());
        ASSERT_EQ(n, seen.value.size());
        int visible_maxima = 0;
        for (size_t i = 0; i < n; ++i) {
            expect_c_mirrors(rows[i], seen.value[i]);
            // The flag is 0 or 1, so the sum counts the eclipses that have a visible maximum of
            // their own.
            visible_maxima += rows[i].visible_maximum.present;
        }
        EXPECT_EQ(visible_maxima, row.visible_maxima);
    }
    const lunari_place dallas{32.7767, -96.7970, 131};
    const double from = utc(julian_day(2024, 1, 1)).ut(), to = utc(julian_day(2025, 1, 1)).ut();
    // Room for exactly the four eclipses of 2024: an array that is just full must give LUNARI_OK,
    // not LUNARI_ESPACE.
    lunari_local_eclipse out[4];
    size_t count = 0;
    ASSERT_EQ(lunari_eclipses_at_place(from, to, &dallas, LUNARI_SHADOW_DANJON, out, 4, &count),
              LUNARI_OK);
    ASSERT_EQ(count, 4u);
    // This type is the one seen from the place; the global figures sit in the nested eclipse
    // record. Index 1 is April's total eclipse and index 3 October's, which Dallas misses.
    EXPECT_EQ(out[1].type, LUNARI_ECLIPSE_TOTAL);
    EXPECT_EQ(out[1].c2.present, 1);
    EXPECT_EQ(out[3].eclipsed, 0);
    EXPECT_EQ(lunari_eclipses_at_place(from, to, &dallas, LUNARI_SHADOW_DANJON, out, 1, &count),
              LUNARI_ESPACE);
    // The count is that of all eclipses found, not of the one that was written, so a caller can
    // size the next array from it.
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(lunari_eclipses_at_place(from, to, nullptr, LUNARI_SHADOW_DANJON, out, 4, &count),
              LUNARI_EINVAL);
    const lunari_place pole{90.0, 0.0, 0.0};
    EXPECT_EQ(lunari_eclipses_at_place(from, to, &pole, LUNARI_SHADOW_DANJON, out, 4, &count),
              LUNARI_EINVAL);
    EXPECT_EQ(lunari_eclipses_at_place(from, to, &dallas, 7, out, 4, &count), LUNARI_EINVAL);
}

}  // namespace
