// SPDX-License-Identifier: MIT
// In-process cost of the computation: one phase (instant and calendar
// date), whole listings at the ordinary and the extreme inputs, and the
// Moon at an instant.
#include <benchmark/benchmark.h>

#include "calendar/calendar_of.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "ephemeris/frames/nutation.hpp"
#include "ephemeris/moon/elp_mpp02_tables.hpp"
#include "ephemeris/moon/moon_longitude.hpp"
#include "ephemeris/moon/moon_position.hpp"
#include "ephemeris/series/sine_series_kernels.hpp"
#include "ephemeris/sun/sun_longitude.hpp"
#include "events/elongation.hpp"
#include "events/moon_state.hpp"
#include "events/precise_phase.hpp"
#include "listing/phase_listing.hpp"
#include "time/delta_t.hpp"
#include "time/utc.hpp"

namespace {

void BM_PhaseInstantAndCalendar(benchmark::State& state) {
    double k = 1237;
    for (auto _ : state) {
        const lunari::CivilTime c = lunari::calendar_of(lunari::phase_instant(k));
        benchmark::DoNotOptimize(c);
        k = k < 1500 ? k + 0.25 : 1237;
    }
}
BENCHMARK(BM_PhaseInstantAndCalendar);

// One precise phase: the search from the classical series, a few steps on
// the leading terms and one on the full truncated theory.
void BM_PrecisePhaseInstant(benchmark::State& state) {
    double k = 1237;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lunari::precise_phase_instant(k));
        k = k < 1500 ? k + 0.25 : 1237;
    }
}
BENCHMARK(BM_PrecisePhaseInstant);

// One evaluation of the elongation, of the Moon's and of the Sun's
// longitude, from the full truncated theory and from the leading terms: the
// parts of a precise phase.
template <typename Evaluate>
void evaluate_over_a_century(benchmark::State& state, Evaluate evaluate) {
    double tt = 2460000.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(tt));
        tt = tt < 2470000.5 ? tt + 7.38 : 2460000.5;
    }
}

void BM_ElongationFullTheory(benchmark::State& state) {
    evaluate_over_a_century(
        state, [](double tt) { return lunari::elongation(tt, lunari::SeriesExtent::kFull); });
}
BENCHMARK(BM_ElongationFullTheory);

void BM_ElongationLeadingTerms(benchmark::State& state) {
    evaluate_over_a_century(
        state, [](double tt) { return lunari::elongation(tt, lunari::SeriesExtent::kLeading); });
}
BENCHMARK(BM_ElongationLeadingTerms);

void BM_MoonLongitudeFullTheory(benchmark::State& state) {
    evaluate_over_a_century(
        state, [](double tt) { return lunari::moon_longitude(tt, lunari::SeriesExtent::kFull); });
}
BENCHMARK(BM_MoonLongitudeFullTheory);

void BM_SunLongitudeFullTheory(benchmark::State& state) {
    evaluate_over_a_century(
        state, [](double tt) { return lunari::sun_longitude(tt, lunari::SeriesExtent::kFull); });
}
BENCHMARK(BM_SunLongitudeFullTheory);

// The Moon's periodic longitude series (t^0: 1656 terms) with each set of
// vector loops this processor runs, side by side.
void BM_MoonSeriesByVectorWidth(benchmark::State& state) {
    const lunari::SineSeriesKernels* sets[] = {&lunari::portable_sine_kernels(),
                                               lunari::avx2_sine_kernels(),
                                               lunari::avx512_sine_kernels()};
    const lunari::SineSeriesKernels* k = sets[state.range(0)];
    if (k == nullptr) {
        state.SkipWithError("this processor lacks these vector units");
        return;
    }
    using namespace lunari::elp;
    const double* const c[5] = {kLongitudeC0, kLongitudeC1, kLongitudeC2, kLongitudeC3,
                                kLongitudeC4};
    const double* const small[5] = {c[0] + kLongitudeLargeCount, c[1] + kLongitudeLargeCount,
                                    c[2] + kLongitudeLargeCount, c[3] + kLongitudeLargeCount,
                                    c[4] + kLongitudeLargeCount};
    const int small_count = kLongitudeBegin[1] - kLongitudeLargeCount;
    double t = 0.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            k->quartic(kLongitudeAmplitude, c, kLongitudeLargeCount, t) +
            k->small_quadratic(kLongitudeAmplitude + kLongitudeLargeCount, small, small_count, t));
        t = t < 0.3 ? t + 0.0002 : 0.2;
    }
    state.SetLabel(k->name);
}
BENCHMARK(BM_MoonSeriesByVectorWidth)->ArgName("set")->DenseRange(0, 2);

// The classical series alone, the first guess of a precise phase.
// The Moon at an instant (--now, --at): both apparent places and the three
// principal phases around it, at instants spread over a century.
void BM_MoonStateAt(benchmark::State& state) {
    double tt = 2451545.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lunari::moon_state_at(tt, 69.0));
        tt = tt < 2451545.0 + 36525.0 ? tt + 3.7 : 2451545.0;
    }
}
BENCHMARK(BM_MoonStateAt);

void BM_PhaseInstant(benchmark::State& state) {
    double k = 1237;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lunari::phase_instant(k));
        k = k < 1500 ? k + 0.25 : 1237;
    }
}
BENCHMARK(BM_PhaseInstant);

// The time scales of one instant: UT by Delta T, UTC by the leap-second
// table, over 1972-2026.
void BM_DeltaT(benchmark::State& state) {
    evaluate_over_a_century(state, [](double tt) { return lunari::delta_t_seconds(tt); });
}
BENCHMARK(BM_DeltaT);

void BM_UtcOfTt(benchmark::State& state) {
    double tt = 2441318.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lunari::utc_of_tt(tt));
        tt = tt < 2461000.0 ? tt + 7.38 : 2441318.0;
    }
}
BENCHMARK(BM_UtcOfTt);

void BM_ListPhases(benchmark::State& state) {
    const int month = static_cast<int>(state.range(0));
    const int year = static_cast<int>(state.range(1));
    const int count = static_cast<int>(state.range(2));
    for (auto _ : state) {
        const lunari::PhaseListing listing = lunari::list_phases(month, year, count);
        benchmark::DoNotOptimize(listing);
    }
}
BENCHMARK(BM_ListPhases)
    ->ArgNames({"month", "year", "count"})
    ->Args({12, 2024, 9})
    ->Args({1, -999999, 9})
    ->Args({12, 9999, 9})
    ->Args({1, 2000, 1});

// The geometry of eclipses and of the Moon at an instant: one apparent
// place of each body, the nutation alone, the sidereal time, and the quick
// latitude for eclipse candidates.
void BM_MoonApparentPlace(benchmark::State& state) {
    evaluate_over_a_century(state, [](double tt) { return lunari::moon_apparent_place(tt); });
}
BENCHMARK(BM_MoonApparentPlace);

void BM_SunApparentPlace(benchmark::State& state) {
    evaluate_over_a_century(state, [](double tt) { return lunari::sun_apparent_place(tt); });
}
BENCHMARK(BM_SunApparentPlace);

void BM_MoonAndSunApparentPlaces(benchmark::State& state) {
    evaluate_over_a_century(state,
                            [](double tt) { return lunari::moon_and_sun_apparent_places(tt); });
}
BENCHMARK(BM_MoonAndSunApparentPlaces);

void BM_Nutation(benchmark::State& state) {
    evaluate_over_a_century(state,
                            [](double tt) { return lunari::nutation((tt - 2451545.0) / 36525.0); });
}
BENCHMARK(BM_Nutation);

void BM_GreenwichApparentSiderealTime(benchmark::State& state) {
    evaluate_over_a_century(
        state, [](double tt) { return lunari::greenwich_apparent_sidereal_time(tt - 0.0008, tt); });
}
BENCHMARK(BM_GreenwichApparentSiderealTime);

void BM_MoonLatitudeLeadingTerms(benchmark::State& state) {
    evaluate_over_a_century(state, [](double tt) { return lunari::moon_latitude_leading(tt); });
}
BENCHMARK(BM_MoonLatitudeLeadingTerms);

}  // namespace

BENCHMARK_MAIN();
