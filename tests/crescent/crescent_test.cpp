// SPDX-License-Identifier: MIT
// The crescent criteria's formulas and zones, and the evenings' rules.
#include "lunari/crescent.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "crescent/crescent_criteria.hpp"

namespace lunari {
namespace {

// The cubic evaluated by hand at W = 0, 0.5 and 1 arc minute.
TEST(CrescentCriteria, FormulasAsPublished) {
    struct Case {
        double arcv, width, q, v;
    };
    const Case cases[] = {
        {11.8371, 0.0, 0.0, 11.8371 - 7.1651},
        {10.0, 1.0, (10.0 - (11.8371 - 6.3226 + 0.7319 - 0.1018)) / 10.0,
         10.0 - (-0.1018 + 0.7319 - 6.3226 + 7.1651)},
        {5.0, 0.5, (5.0 - (11.8371 - 6.3226 * 0.5 + 0.7319 * 0.25 - 0.1018 * 0.125)) / 10.0,
         5.0 - (-0.1018 * 0.125 + 0.7319 * 0.25 - 6.3226 * 0.5 + 7.1651)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(yallop_q(c.arcv, c.width), c.q, 1e-12) << c.arcv << " " << c.width;
        EXPECT_NEAR(odeh_v(c.arcv, c.width), c.v, 1e-12) << c.arcv << " " << c.width;
    }
}

// Yallop's zones hold values strictly above their lower edge; Odeh's hold
// their lower edge itself.
TEST(CrescentCriteria, ZoneEdges) {
    struct Case {
        double value;
        char yallop, odeh;
    };
    const Case cases[] = {
        {6.0, 'A', 'A'},     {5.65, 'A', 'A'},   {5.6499, 'A', 'B'},  {2.0, 'A', 'B'},
        {1.9999, 'A', 'C'},  {0.2161, 'A', 'C'}, {0.216, 'B', 'C'},   {-0.014, 'C', 'C'},
        {-0.0139, 'B', 'C'}, {-0.16, 'D', 'C'},  {-0.232, 'E', 'C'},  {-0.293, 'F', 'C'},
        {-0.2929, 'E', 'C'}, {-0.96, 'F', 'C'},  {-0.9601, 'F', 'D'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(yallop_zone(c.value), c.yallop) << c.value;
        EXPECT_EQ(odeh_zone(c.value), c.odeh) << c.value;
    }
    EXPECT_TRUE(yallop_naked_eye('B'));
    EXPECT_FALSE(yallop_naked_eye('C'));
    EXPECT_TRUE(odeh_naked_eye('A'));
    EXPECT_FALSE(odeh_naked_eye('B'));
}

// The evenings of a year at Mecca: each new moon's first evening is the
// civil day of its conjunction, the evenings follow one another, a new
// moon has at most three, and only the last may be visible.
TEST(CrescentEvenings, EveningsOfAYear) {
    const Place mecca{21.4225, 39.8262, 277};
    const Instant from = Instant::from_utc(2025, 1, 1, 0, 0, 0).value;
    const Instant to = Instant::from_utc(2026, 1, 1, 0, 0, 0).value;
    for (CrescentCriterion criterion : {CrescentCriterion::kOdeh, CrescentCriterion::kYallop}) {
        const auto found = crescent_evenings(from, to, mecca, criterion);
        ASSERT_TRUE(found);
        ASSERT_GE(found.value.size(), 12U * 2U);
        for (std::size_t i = 0; i < found.value.size(); ++i) {
            const CrescentEvening& e = found.value[i];
            const bool first = i == 0 || !(found.value[i - 1].conjunction == e.conjunction);
            const bool last =
                i + 1 == found.value.size() || !(found.value[i + 1].conjunction == e.conjunction);
            if (first) {
                const long long utc_day =
                    static_cast<long long>(std::floor(e.conjunction.utc() + 0.5));
                EXPECT_EQ(e.day, utc_day);
            } else {
                EXPECT_EQ(e.day, found.value[i - 1].day + 1);
                EXPECT_FALSE(found.value[i - 1].visible_naked_eye);
            }
            if (e.visible_naked_eye) {
                EXPECT_TRUE(last);
            }
            if (e.state == CrescentState::kJudged) {
                EXPECT_GT(e.lag_min, 0);
                EXPECT_NEAR(e.best_time.tt() - e.sunset.tt(),
                            4.0 / 9.0 * (e.moonset.tt() - e.sunset.tt()), 1e-9);
                EXPECT_GT(e.age_h, 0);
                EXPECT_EQ(e.visible_naked_eye, criterion == CrescentCriterion::kOdeh
                                                   ? e.odeh_zone == 'A'
                                                   : e.yallop_zone <= 'B');
            }
            if (e.state == CrescentState::kConjunctionAfterSunset) {
                EXPECT_LT(e.sunset, e.conjunction);
            }
        }
    }
}

TEST(CrescentEvenings, RefusesBadArguments) {
    const Instant from = Instant::from_utc(2025, 1, 1, 0, 0, 0).value;
    const Instant to = Instant::from_utc(2025, 2, 1, 0, 0, 0).value;
    EXPECT_EQ(crescent_evenings(from, to, Place{91, 0, 0}).status, Status::kInvalidArgument);
    EXPECT_EQ(crescent_evenings(to, from, Place{0, 0, 0}).status, Status::kInvalidArgument);
    const Instant early = Instant::from_tt(kPreciseFirstJd).value;
    EXPECT_EQ(crescent_evenings(early, to, Place{0, 0, 0}).status, Status::kOutOfRange);
}

}  // namespace
}  // namespace lunari
