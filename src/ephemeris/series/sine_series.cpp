// SPDX-License-Identifier: MIT
#include "ephemeris/series/sine_series.hpp"

#include <atomic>
#include <cstdint>
#include <cstring>

#include "astronomical_constants.hpp"
#include "ephemeris/series/sine_series_kernels.hpp"
#include "numerics_guard.hpp"

#define LUNARI_SINE_TARGET

namespace lunari {
namespace {

// Two doubles processed together (GCC and Clang vector extensions: SSE2 on
// x86-64, plain scalar code where the machine has no such registers; each
// lane is the same IEEE arithmetic as scalar code).
typedef double Vector __attribute__((vector_size(16)));

#include "ephemeris/series/sine_kernels.inc"

constexpr SineSeriesKernels kPortable = kernel_set<Vector>("portable");

const SineSeriesKernels& chosen() {
    if (const SineSeriesKernels* widest = avx512_sine_kernels()) return *widest;
    if (const SineSeriesKernels* wide = avx2_sine_kernels()) return *wide;
    return kPortable;
}

}  // namespace

const SineSeriesKernels& portable_sine_kernels() { return kPortable; }

namespace {

// The set in use, chosen at the first call. Threads that meet it unset
// choose the same set and store the same pointer; a sum then costs one
// load of it, with no guard of a function-local static around the call.
std::atomic<const SineSeriesKernels*> active{nullptr};

__attribute__((noinline)) const SineSeriesKernels& first_choice() {
    const SineSeriesKernels* expected = nullptr;
    active.compare_exchange_strong(expected, &chosen(), std::memory_order_acq_rel);
    return *active.load(std::memory_order_acquire);
}

}  // namespace

const SineSeriesKernels& active_sine_kernels() {
    const SineSeriesKernels* kernels = active.load(std::memory_order_acquire);
    return kernels != nullptr ? *kernels : first_choice();
}

void use_sine_kernels(const SineSeriesKernels& kernels) {
    active.store(&kernels, std::memory_order_release);
}

double series_sine(double x) { return sine<true>(splat<Vector>(x))[0]; }

void series_sines(const double* x, double* out, int count) {
    active_sine_kernels().sines(x, out, count);
}

double sum_sines_linear(const double* a, const double* c0, const double* c1, int count, double t) {
    return active_sine_kernels().linear(a, c0, c1, count, t);
}

double sum_small_sines_linear(const double* a, const double* c0, const double* c1, int count,
                              double t) {
    return active_sine_kernels().small_linear(a, c0, c1, count, t);
}

double sum_sines_quartic(const double* a, const double* const c[5], int count, double t) {
    return active_sine_kernels().quartic(a, c, count, t);
}

double sum_small_sines_quartic(const double* a, const double* const c[5], int count, double t) {
    return active_sine_kernels().small_quartic(a, c, count, t);
}

double sum_small_sines_quadratic(const double* a, const double* const c[5], int count, double t) {
    return active_sine_kernels().small_quadratic(a, c, count, t);
}

double sum_sines_quartic_rate(const double* a, const double* const c[5], int count, double t) {
    return active_sine_kernels().quartic_rate(a, c, count, t);
}

}  // namespace lunari
