// SPDX-License-Identifier: MIT
// The API from eight threads at once: each thread makes the same calls as
// the main thread made alone, with its own zone, and must get the same
// bits. Built into the ThreadSanitizer preset (tsan) as well, where a data
// race anywhere behind the API fails the test.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "lunari/lunari.h"
#include "lunari/lunari.hpp"

namespace {

constexpr std::size_t kThreads = 8;

lunari::UtcOffset fixed_zone(long long /*ut_seconds*/, const void* context) {
    return lunari::UtcOffset{*static_cast<const long*>(context), "FIX"};
}

// Everything one thread computes, as plain numbers.
std::vector<double> work(long zone_offset) {
    std::vector<double> out;
    const lunari::Instant from = lunari::Instant::from_ut(2460000.5).value;
    const lunari::Instant to = lunari::Instant::from_ut(2460000.5 + 3 * 365.25).value;
    for (const lunari::Phase& p : lunari::phases(from, to).value) {
        out.push_back(p.time.tt());
        out.push_back(p.time.ut());
    }
    lunari::PhaseOptions classic;
    classic.model = lunari::Model::kClassic;
    for (const lunari::Phase& p : lunari::phases(from, to, classic).value)
        out.push_back(p.time.tt());
    // The eclipses of the three years, alone and on the phases, both rules.
    for (const auto rule : {lunari::ShadowRule::kDanjon, lunari::ShadowRule::kChauvenet}) {
        for (const lunari::Eclipse& e : lunari::eclipses(from, to, rule).value) {
            out.push_back(e.greatest.tt());
            out.push_back(e.magnitude);
            out.push_back(e.gamma);
            out.push_back(e.penumbral_magnitude + e.latitude_deg + e.longitude_deg);
        }
    }
    lunari::PhaseOptions marked;
    marked.eclipses = true;
    for (const lunari::Phase& p : lunari::phases(from, to, marked).value) {
        if (p.eclipse) out.push_back(p.eclipse->greatest.ut());
    }
    for (int i = 0; i < 40; ++i) {
        const auto at = lunari::Instant::from_ut(2460000.5 + 9.1 * i).value;
        out.push_back(lunari::next_phase(at, lunari::Phase::Kind::kFullMoon).value.time.ut());
        out.push_back(lunari::previous_phase(at).value.time.tt());
        lunari_phase c{};
        out.push_back(lunari_next_phase(at.ut(), LUNARI_ANY_PHASE, &c) == LUNARI_OK ? c.jd_ut : 0);
        out.push_back(lunari::delta_t(at));
        out.push_back(at.utc());
        if (i % 4 == 0) {
            const lunari::Moon moon = lunari::moon_at(at).value;
            out.push_back(moon.illuminated_fraction);
            out.push_back(moon.bright_limb_deg);
            out.push_back(moon.next.time.tt());
        }
    }
    const lunari::ZoneRule zone{fixed_zone, &zone_offset};
    lunari::ListingOptions options;
    options.model = lunari::Model::kPrecise;
    options.zone = &zone;
    for (const lunari::MonthPhase& p : lunari::month_phases(11, 2024, 3, options).value) {
        out.push_back(p.jd);
        out.push_back(p.when.day * 86400.0 + p.when.hour * 3600 + p.when.minute * 60 +
                      p.when.second);
    }
    out.push_back(
        static_cast<double>(lunari::Instant().iso8601(lunari::Scale::kUniversal, 6).size()));
    return out;
}

TEST(Threads, EightThreadsGetTheBitsOfOne) {
    std::vector<std::vector<double>> expected(kThreads);
    for (std::size_t t = 0; t < kThreads; ++t)
        expected[t] = work(3600L * (static_cast<long>(t) - 4));
    std::vector<std::vector<double>> got(kThreads);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &got] { got[t] = work(3600L * (static_cast<long>(t) - 4)); });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t t = 0; t < kThreads; ++t) {
        ASSERT_FALSE(got[t].empty());
        EXPECT_EQ(got[t], expected[t]) << "thread " << t;
    }
}

}  // namespace
