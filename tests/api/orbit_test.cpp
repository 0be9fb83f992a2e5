// SPDX-License-Identifier: MIT
// The orbit's events through the public API, C++ and C: windows split
// anywhere give the same events, the C records carry the C++ ones, and
// the errors and the array protocol are those of the other lists.
#include "lunari/orbit.h"

#include <gtest/gtest.h>

#include <vector>

#include "lunari/orbit.hpp"

namespace {

// Reads a Julian day as TT, where the observer tests read theirs as UTC; the value is taken
// without a look at the status.
lunari::Instant tt(double jd) { return lunari::Instant::from_tt(jd).value; }

constexpr double kJd2025 = 2460676.5;  // 2025-01-01 0h

TEST(Orbit, AWindowSplitAnywhereGivesTheSameEvents) {
    // Whole and fractional days, early and late in the year, so the cut falls at different points
    // of the Moon's orbit.
    for (const double split : {10.0, 13.7, 45.25, 200.0}) {
        const auto whole = lunari::apsides(tt(kJd2025), tt(kJd2025 + 365.0)).value;
        auto parts = lunari::apsides(tt(kJd2025), tt(kJd2025 + split)).value;
        const auto rest = lunari::apsides(tt(kJd2025 + split), tt(kJd2025 + 365.0)).value;
        // The first window ends where the second begins, so appending keeps time order. An event
        // on the cut that was counted twice, or not at all, would change the size checked next.
        parts.insert(parts.end(), rest.begin(), rest.end());
        ASSERT_EQ(parts.size(), whole.size()) << split;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // Exact: the instant found must not depend on where the search began.
            EXPECT_EQ(parts[i].time, whole[i].time);
            EXPECT_EQ(parts[i].distance_km, whole[i].distance_km);
        }
        const auto nodes = lunari::nodes(tt(kJd2025), tt(kJd2025 + 365.0)).value;
        auto node_parts = lunari::nodes(tt(kJd2025), tt(kJd2025 + split)).value;
        const auto node_rest = lunari::nodes(tt(kJd2025 + split), tt(kJd2025 + 365.0)).value;
        node_parts.insert(node_parts.end(), node_rest.begin(), node_rest.end());
        ASSERT_EQ(node_parts.size(), nodes.size()) << split;
    }
}

TEST(Orbit, TheWindowIsJudged) {
    EXPECT_EQ(lunari::apsides(tt(kJd2025 + 10), tt(kJd2025)).status,
              lunari::Status::kInvalidArgument);
    // The order of the ends is good here; the start alone lies a day before the first precise day.
    // The next check does the same past the other end.
    EXPECT_EQ(lunari::nodes(tt(lunari::kPreciseFirstJd - 1), tt(kJd2025)).status,
              lunari::Status::kOutOfRange);
    EXPECT_EQ(lunari::declination_extremes(tt(kJd2025), tt(lunari::kPreciseEndJd + 1)).status,
              lunari::Status::kOutOfRange);
    EXPECT_TRUE(lunari::apsides(tt(kJd2025), tt(kJd2025)).value.empty());
}

TEST(Orbit, TheCRecordsAreTheCppOnes) {
    const lunari::Instant from = tt(kJd2025), to = tt(kJd2025 + 90.0);
    const auto apsides = lunari::apsides(from, to).value;
    const auto extremes = lunari::declination_extremes(from, to).value;
    // One buffer serves three lists in turn. Perigees recur about every 27.55 days, so ninety days
    // hold six or seven apsides, far below 32.
    std::vector<lunari_orbit_event> out(32);
    size_t count = 0;
    ASSERT_EQ(lunari_apsides(from.ut(), to.ut(), out.data(), out.size(), &count), LUNARI_OK);
    ASSERT_EQ(count, apsides.size());
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(out[i].jd_tt, apsides[i].time.tt());
        EXPECT_EQ(out[i].distance_km, apsides[i].distance_km);
        // The kinds are matched by name, so the C and C++ enumerations need not share their
        // numbers.
        EXPECT_EQ(out[i].kind, apsides[i].kind == lunari::Apsis::Kind::kPerigee ? LUNARI_PERIGEE
                                                                                : LUNARI_APOGEE);
    }
    // This overwrites the apsides, so their records have to be checked before this call.
    ASSERT_EQ(lunari_declination_extremes(from.ut(), to.ut(), out.data(), out.size(), &count),
              LUNARI_OK);
    ASSERT_EQ(count, extremes.size());
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(out[i].declination_deg, extremes[i].declination_deg);
    }
    ASSERT_EQ(lunari_nodes(from.ut(), to.ut(), out.data(), out.size(), &count), LUNARI_OK);
    // The Moon crosses a node about every 13.6 days, so a window of ninety days fills the first
    // record.
    EXPECT_EQ(out[0].kind == LUNARI_ASCENDING_NODE || out[0].kind == LUNARI_DESCENDING_NODE, true);
}

TEST(Orbit, TheCArrayProtocolAndErrors) {
    lunari_orbit_event one[1];
    size_t count = 0;
    // Too small a buffer and no buffer at all get the same answer, and the count tells how many
    // records to make room for.
    EXPECT_EQ(lunari_apsides(kJd2025, kJd2025 + 90.0, one, 1, &count), LUNARI_ESPACE);
    EXPECT_GT(count, 1u);
    EXPECT_EQ(lunari_apsides(kJd2025, kJd2025 + 90.0, nullptr, 0, &count), LUNARI_ESPACE);
    // The count pointer is required: null is refused even with a good window and a buffer.
    EXPECT_EQ(lunari_nodes(kJd2025, kJd2025 + 9.0, one, 1, nullptr), LUNARI_EINVAL);
    EXPECT_EQ(lunari_nodes(kJd2025 + 9.0, kJd2025, one, 1, &count), LUNARI_EINVAL);
    // The window is in order but far beyond the precise range, so the error is LUNARI_ERANGE and
    // not LUNARI_EINVAL.
    EXPECT_EQ(lunari_declination_extremes(1e7, 1e7 + 1.0, one, 1, &count), LUNARI_ERANGE);
}

}  // namespace
