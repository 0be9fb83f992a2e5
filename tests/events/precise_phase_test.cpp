// SPDX-License-Identifier: MIT
#include "events/precise_phase.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "astronomical_constants.hpp"
#include "ephemeris/moon/moon_longitude.hpp"
#include "ephemeris/series/sine_series.hpp"
#include "ephemeris/series/sine_series_kernels.hpp"
#include "ephemeris/series/vector_units.hpp"
#include "ephemeris/sun/sun_longitude.hpp"
#include "events/elongation.hpp"
#include "support/data_file.hpp"

namespace {

using lunari::kDegree;
constexpr double kArcsecondsPerRadian = 1.0 / lunari::kArcsecond;

double arcsec_apart(double radians, double degrees) {
    return std::fabs(std::remainder(radians - degrees * kDegree, 2 * M_PI)) * kArcsecondsPerRadian;
}

// Apparent longitudes of date against the Swiss Ephemeris (tests/data).
TEST(PreciseLongitudes, AgreeWithReferenceEphemeris) {
    const std::vector<std::string> lines =
        support::data_lines(LUNARI_TEST_DATA "/precise_longitudes.txt");
    ASSERT_FALSE(lines.empty()) << "cannot read precise_longitudes.txt";
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        double tt, moon, sun, tolerance;
        fields >> tt >> moon >> sun >> tolerance;
        ASSERT_TRUE(fields) << "malformed line: " << line;
        const lunari::LongitudeRate m = lunari::moon_longitude(tt, lunari::SeriesExtent::kFull);
        const lunari::LongitudeRate s = lunari::sun_longitude(tt, lunari::SeriesExtent::kFull);
        EXPECT_LE(arcsec_apart(m.longitude, moon), tolerance) << "Moon at " << tt;
        EXPECT_LE(arcsec_apart(s.longitude, sun), tolerance) << "Sun at " << tt;
        // The leading terms stay within a few tens of arcseconds.
        EXPECT_LE(arcsec_apart(lunari::moon_longitude(tt, lunari::SeriesExtent::kLeading).longitude,
                               moon),
                  60.0)
            << "Moon, leading terms, at " << tt;
    }
}

// The analytic rates against a central difference of the longitudes over
// +-0.01 day (its own error below 1e-7 of the rate), every 977 days from
// -1000 to 3000: the Moon's within 3e-4 of the rate, the Sun's within 1e-3
// and the elongation's within 3e-4, as moon_longitude.hpp, sun_longitude.hpp
// and elongation.hpp state.
TEST(PreciseLongitudes, RatesAgreeWithNumericalDerivatives) {
    constexpr double kStep = 0.01;
    struct Body {
        const char* name;
        lunari::LongitudeRate (*at)(double tt, lunari::SeriesExtent extent);
        double relative_tolerance;
    };
    const Body kBodies[] = {{"Moon", lunari::moon_longitude, 3e-4},
                            {"Sun", lunari::sun_longitude, 1e-3},
                            {"elongation", lunari::elongation, 3e-4}};
    for (const Body& body : kBodies) {
        double worst = 0.0;
        for (double tt = 1355818.5; tt < 2817000.0; tt += 977.3) {
            const lunari::SeriesExtent full = lunari::SeriesExtent::kFull;
            const double numerical = std::remainder(body.at(tt + kStep, full).longitude -
                                                        body.at(tt - kStep, full).longitude,
                                                    2 * M_PI) /
                                     (2 * kStep);
            const double off = std::fabs(body.at(tt, full).rate - numerical) / std::fabs(numerical);
            worst = std::fmax(worst, off);
            EXPECT_LE(off, body.relative_tolerance) << body.name << " at " << tt;
        }
        std::printf("%s: rate within %.2g of the numerical derivative\n", body.name, worst);
    }
}

// True phase instants against the Swiss Ephemeris (tests/data).
TEST(PrecisePhaseInstant, AgreesWithReferenceEphemeris) {
    const std::vector<std::string> lines =
        support::data_lines(LUNARI_TEST_DATA "/precise_phases.txt");
    ASSERT_FALSE(lines.empty()) << "cannot read precise_phases.txt";
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        double k, tt, tolerance;
        fields >> k >> tt >> tolerance;
        ASSERT_TRUE(fields) << "malformed line: " << line;
        EXPECT_NEAR(lunari::precise_phase_instant(k), tt, tolerance / 86400.0) << "k = " << k;
    }
}

// The search ends on the root of the full theory's elongation, at every
// kind, including negative k, whose kinds run backwards: within 0.001
// arcsecond (2 ms) in 1900-2100, 0.01 arcsecond (20 ms) towards -1000 and
// 3000, where the first guess is further off.
TEST(PrecisePhaseInstant, LandsOnTheTargetElongation) {
    struct Case {
        double k;
        double tolerance_arcsec;
    };
    const Case cases[] = {{-36975.0, 0.01},  {-36974.25, 0.01}, {-36974.5, 0.01}, {-36974.75, 0.01},
                          {-12000.25, 0.01}, {-0.25, 0.001},    {-0.5, 0.001},    {-0.75, 0.001},
                          {0.0, 0.001},      {0.25, 0.001},     {0.5, 0.001},     {0.75, 0.001},
                          {1500.5, 0.001},   {2480.75, 0.001},  {13000.0, 0.01},  {13000.25, 0.01},
                          {13000.5, 0.01},   {13000.75, 0.01}};
    for (const Case& c : cases) {
        const double f = c.k - std::trunc(c.k);
        const int kind = static_cast<int>((f + 1) * 4) % 4;
        const double tt = lunari::precise_phase_instant(c.k);
        const lunari::LongitudeRate e = lunari::elongation(tt, lunari::SeriesExtent::kFull);
        const double off = std::remainder(e.longitude - kind * M_PI / 2, 2 * M_PI);
        EXPECT_LT(std::fabs(off) * kArcsecondsPerRadian, c.tolerance_arcsec) << "k = " << c.k;
    }
}

// Consecutive quarters follow in order, 5.5 to 9.5 days apart.
TEST(PrecisePhaseInstant, QuartersFollowInOrder) {
    for (double k0 : {-36975.0, -1.0, 2400.0, 13000.0}) {
        double previous = lunari::precise_phase_instant(k0);
        for (int i = 1; i <= 60; ++i) {
            const double now = lunari::precise_phase_instant(k0 + 0.25 * i);
            EXPECT_GT(now - previous, 5.5) << "k = " << k0 + 0.25 * i;
            EXPECT_LT(now - previous, 9.5) << "k = " << k0 + 0.25 * i;
            previous = now;
        }
    }
}

// The series' own sine against the library's, over the arguments the
// theories produce (up to 3e5 rad): the degree-15 polynomial within 1e-11,
// the degree-9 one within 4e-6. Sums of four terms, padded with four zero
// terms to the eight a call takes, as the tables are.
TEST(SineSeries, MatchesLibrarySine) {
    std::vector<double> a, c0, c1;
    for (int i = 0; i < 4000; ++i) {
        a.push_back(1.0);
        c0.push_back(-3.0e5 + 150.0 * i + 0.123 * (i % 7));
        c1.push_back(0.0);
        if (i % 4 == 3) {
            a.insert(a.end(), 4, 0.0);
            c0.insert(c0.end(), 4, 1.0);
            c1.insert(c1.end(), 4, 0.0);
        }
    }
    double worst_fine = 0, worst_coarse = 0;
    for (std::size_t i = 0; i < a.size(); i += 8) {
        double expected = 0;
        for (std::size_t j = i; j < i + 4; ++j) expected += std::sin(c0[j]);
        const double fine = lunari::sum_sines_linear(&a[i], &c0[i], &c1[i], 8, 0.0);
        const double coarse = lunari::sum_small_sines_linear(&a[i], &c0[i], &c1[i], 8, 0.0);
        worst_fine = std::fmax(worst_fine, std::fabs(fine - expected));
        worst_coarse = std::fmax(worst_coarse, std::fabs(coarse - expected));
        // Half an ulp of the argument, as the argument itself is known, plus the polynomial's
        // error.
        EXPECT_NEAR(lunari::series_sine(c0[i]), std::sin(c0[i]), 1e-11 + 2.5e-16 * std::fabs(c0[i]))
            << c0[i];
    }
    EXPECT_LT(worst_fine, 4 * (1e-11 + 2.5e-16 * 3.0e5));
    EXPECT_LT(worst_coarse, 4 * 3.6e-6 + 4 * 2.5e-16 * 3.0e5);
}

// A sum is, bit for bit, its terms a[i] sin(c0[i] + c1[i] t) (the sine of
// series_sine) added to eight totals by i modulo 8 in table order, then
// ((s0 + s1) + (s2 + s3)) + ((s4 + s5) + (s6 + s7)): for no group, one, two
// and many, and with terms whose sine is an exact zero of either sign.
TEST(SineSeries, SumsTheTermsInTheirOrder) {
    std::vector<double> a, c0, c1;
    for (int i = 0; i < 1656; ++i) {
        a.push_back(i % 5 == 0 ? -1.0 : 1.0 / (1.0 + i));
        // Every 9th term's argument a multiple of pi as the reduction rounds it.
        c0.push_back(i % 9 == 0 ? (i % 2 ? 3.0 : -7.0) * lunari::kPi : 0.37 * i - 11.0);
        c1.push_back(i % 9 == 0 ? 0.0 : 8328.69 + 0.01 * i);
    }
    for (const int count : {0, 8, 16, 24, 64, 1656}) {
        for (const double t : {0.0, -0.73, 11.2}) {
            double total[8] = {};
            for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
                total[i % 8] += a[i] * lunari::series_sine(c0[i] + c1[i] * t);
            }
            const double expected = ((total[0] + total[1]) + (total[2] + total[3])) +
                                    ((total[4] + total[5]) + (total[6] + total[7]));
            EXPECT_EQ(lunari::sum_sines_linear(a.data(), c0.data(), c1.data(), count, t), expected)
                << count << " terms at t = " << t;
        }
    }
}

// The wider sets by name: nullptr where this processor or build lacks them.
const lunari::SineSeriesKernels* kernels_named(const std::string& name) {
    if (name == "avx2") return lunari::avx2_sine_kernels();
    if (name == "avx512") return lunari::avx512_sine_kernels();
    return nullptr;
}

int width_rank(const std::string& name) { return name == "avx512" ? 2 : name == "avx2" ? 1 : 0; }

// Puts the active set back at the end of a test that forced another.
struct RestoreKernels {
    const lunari::SineSeriesKernels& was = lunari::active_sine_kernels();
    ~RestoreKernels() { lunari::use_sine_kernels(was); }
};

class EveryWidth : public ::testing::TestWithParam<const char*> {};

// Each wide set gives the portable loops' bits, for every loop, at long and
// short sums and at epochs far from J2000.
TEST_P(EveryWidth, LoopsGiveThePortableBits) {
    const lunari::SineSeriesKernels* k = kernels_named(GetParam());
    if (k == nullptr) GTEST_SKIP() << GetParam() << ": this processor lacks these vector units";
    std::vector<double> a, c[5];
    for (int i = 0; i < 96; ++i) {
        a.push_back(1.0 / (1 + i) - 0.3 * (i % 3));
        c[0].push_back(0.7 * i - 20.0);
        c[1].push_back(8399.7 * (i % 5) + 0.01 * i);
        c[2].push_back(-3.3e-5 * i);
        c[3].push_back(3.1e-8 * (i % 4));
        c[4].push_back(-2.0e-10 * i);
    }
    const double* const cs[5] = {c[0].data(), c[1].data(), c[2].data(), c[3].data(), c[4].data()};
    const lunari::SineSeriesKernels& portable = lunari::portable_sine_kernels();
    for (int count : {8, 16, 96}) {
        for (double t : {-30.0, -1.0, 0.0, 0.25, 0.7391, 10.0}) {
            SCOPED_TRACE(std::string(k->name) + " count " + std::to_string(count) + " t " +
                         std::to_string(t));
            EXPECT_EQ(k->linear(a.data(), c[0].data(), c[1].data(), count, t),
                      portable.linear(a.data(), c[0].data(), c[1].data(), count, t));
            EXPECT_EQ(k->small_linear(a.data(), c[0].data(), c[1].data(), count, t),
                      portable.small_linear(a.data(), c[0].data(), c[1].data(), count, t));
            EXPECT_EQ(k->quartic(a.data(), cs, count, t), portable.quartic(a.data(), cs, count, t));
            EXPECT_EQ(k->small_quartic(a.data(), cs, count, t),
                      portable.small_quartic(a.data(), cs, count, t));
            EXPECT_EQ(k->small_quadratic(a.data(), cs, count, t),
                      portable.small_quadratic(a.data(), cs, count, t));
            EXPECT_EQ(k->quartic_rate(a.data(), cs, count, t),
                      portable.quartic_rate(a.data(), cs, count, t));
        }
    }
    // The sines one at a time, as series_sine gives them.
    std::vector<double> x, out(96);
    for (int i = 0; i < 96; ++i) x.push_back((i - 48) * 1234.567 + 0.001 * i * i);
    k->sines(x.data(), out.data(), 96);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i], lunari::series_sine(x[i])) << x[i];
    }
}

// The whole computation with the width forced through the dispatcher: the
// Moon's and the Sun's longitudes and rates, full and leading, and the
// precise phase instants give the same bits as with the portable loops.
TEST_P(EveryWidth, PrecisePhasesGiveThePortableBits) {
    const lunari::SineSeriesKernels* k = kernels_named(GetParam());
    if (k == nullptr) GTEST_SKIP() << GetParam() << ": this processor lacks these vector units";
    const RestoreKernels restore;
    auto computed = [] {
        std::vector<double> values;
        for (double k_phase = -36975.0; k_phase < 13001.0; k_phase += 1234.75) {
            values.push_back(lunari::precise_phase_instant(k_phase));
        }
        for (double tt = 1355818.5; tt < 2817000.0; tt += 36524.97) {
            for (const lunari::SeriesExtent extent :
                 {lunari::SeriesExtent::kFull, lunari::SeriesExtent::kLeading}) {
                const lunari::LongitudeRate m = lunari::moon_longitude(tt, extent);
                const lunari::LongitudeRate s = lunari::sun_longitude(tt, extent);
                values.insert(values.end(), {m.longitude, m.rate, s.longitude, s.rate});
            }
        }
        return values;
    };
    lunari::use_sine_kernels(lunari::portable_sine_kernels());
    const std::vector<double> want = computed();
    lunari::use_sine_kernels(*k);
    ASSERT_STREQ(lunari::active_sine_kernels().name, k->name);
    const std::vector<double> got = computed();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "value " << i;
}

INSTANTIATE_TEST_SUITE_P(SineSeries, EveryWidth, ::testing::Values("avx2", "avx512"),
                         [](const ::testing::TestParamInfo<const char*>& param_info) {
                             return std::string(param_info.param);
                         });

// The dispatcher runs the widest set the C library reports. The CTest
// entries sine_widths_* mask vector units through GLIBC_TUNABLES and name
// the widest set left in LUNARI_WIDEST_SINE_KERNELS.
TEST(SineSeries, DispatcherRunsTheWidestSetReported) {
    const lunari::VectorUnits units = lunari::vector_units();
    const char* widest = units.avx512 ? "avx512" : units.avx2 ? "avx2" : "portable";
    EXPECT_STREQ(lunari::active_sine_kernels().name, widest);
    if (const char* allowed = std::getenv("LUNARI_WIDEST_SINE_KERNELS")) {
        EXPECT_LE(width_rank(widest), width_rank(allowed))
            << "GLIBC_TUNABLES="
            << (std::getenv("GLIBC_TUNABLES") ? std::getenv("GLIBC_TUNABLES") : "")
            << " should have masked the wider units";
    }
}

}  // namespace
