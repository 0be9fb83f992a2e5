// SPDX-License-Identifier: MIT
#include "ephemeris/sine_series.hpp"

#include <cstdint>
#include <cstring>

#include "numerics_guard.hpp"

namespace lunari {
namespace {

// Two doubles processed together (GCC and Clang vector extensions: SSE2 on
// x86-64, plain scalar code where the machine has no such registers; each
// lane is the same IEEE arithmetic as scalar code). The loops take two of
// them, four terms, a step.
typedef double Lanes __attribute__((vector_size(16)));
typedef std::uint64_t Bits __attribute__((vector_size(16)));

constexpr double kInvPi = 0.31830988618379067;      // 1/pi
constexpr double kRoundMagic = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to an integer
constexpr double kPi = 3.141592653589793;
constexpr double kS3 = -1.0 / 6.0;
constexpr double kS5 = 1.0 / 120.0;
constexpr double kS7 = -1.0 / 5040.0;
constexpr double kS9 = 1.0 / 362880.0;
constexpr double kS11 = -1.0 / 39916800.0;
constexpr double kS13 = 1.0 / 6227020800.0;
constexpr double kS15 = -1.0 / 1307674368000.0;

Lanes load(const double* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

Lanes splat(double x) { return Lanes{x, x}; }

// sin of each lane: x = n pi + r with |r| <= pi/2, sin x = (-1)^n sin r.
// The product n pi rounds by at most 0.5 ulp of x: no worse than x itself.
template <bool kFine>
Lanes sine(Lanes x) {
    const Lanes shifted = x * kInvPi + kRoundMagic;  // n sits in the low bits
    const Lanes n = shifted - kRoundMagic;
    const Lanes r = x - n * kPi;
    const Lanes z = r * r;
    Lanes p;
    if (kFine) {
        p = kS3 + z * (kS5 + z * (kS7 + z * (kS9 + z * (kS11 + z * (kS13 + z * kS15)))));
    } else {
        p = kS3 + z * (kS5 + z * (kS7 + z * kS9));
    }
    const Lanes s = r + (r * z) * p;
    Bits parity;
    std::memcpy(&parity, &shifted, sizeof parity);
    Bits bits;
    std::memcpy(&bits, &s, sizeof bits);
    bits ^= parity << 63;
    Lanes out;
    std::memcpy(&out, &bits, sizeof out);
    return out;
}

double horizontal_sum(Lanes u, Lanes v) { return (u[0] + u[1]) + (v[0] + v[1]); }

}  // namespace

double series_sine(double x) { return sine<true>(splat(x))[0]; }

namespace {

template <bool kFine>
double linear_sum(const double* a, const double* c0, const double* c1, int count, double t) {
    const Lanes tv = splat(t);
    Lanes even = splat(0.0);
    Lanes odd = splat(0.0);
    for (int i = 0; i < count; i += 4) {
        even += load(a + i) * sine<kFine>(load(c0 + i) + load(c1 + i) * tv);
        odd += load(a + i + 2) * sine<kFine>(load(c0 + i + 2) + load(c1 + i + 2) * tv);
    }
    return horizontal_sum(even, odd);
}

template <bool kFine>
Lanes quartic_term(const double* a, const double* const c[5], int i, Lanes tv) {
    const Lanes phi =
        load(c[0] + i) +
        tv * (load(c[1] + i) + tv * (load(c[2] + i) + tv * (load(c[3] + i) + tv * load(c[4] + i))));
    return load(a + i) * sine<kFine>(phi);
}

template <bool kFine>
double quartic_sum(const double* a, const double* const c[5], int count, double t) {
    const Lanes tv = splat(t);
    Lanes even = splat(0.0);
    Lanes odd = splat(0.0);
    for (int i = 0; i < count; i += 4) {
        even += quartic_term<kFine>(a, c, i, tv);
        odd += quartic_term<kFine>(a, c, i + 2, tv);
    }
    return horizontal_sum(even, odd);
}

Lanes quadratic_term(const double* a, const double* const c[5], int i, Lanes tv) {
    const Lanes phi = load(c[0] + i) + tv * (load(c[1] + i) + tv * load(c[2] + i));
    return load(a + i) * sine<false>(phi);
}

Lanes quartic_rate_term(const double* a, const double* const c[5], int i, Lanes tv) {
    constexpr double kHalfPi = 1.5707963267948966;
    const Lanes phi =
        load(c[0] + i) +
        tv * (load(c[1] + i) + tv * (load(c[2] + i) + tv * (load(c[3] + i) + tv * load(c[4] + i))));
    const Lanes rate =
        load(c[1] + i) +
        tv * (2.0 * load(c[2] + i) + tv * (3.0 * load(c[3] + i) + tv * (4.0 * load(c[4] + i))));
    return load(a + i) * sine<true>(phi + kHalfPi) * rate;
}

}  // namespace

double sum_sines_linear(const double* a, const double* c0, const double* c1, int count, double t) {
    return linear_sum<true>(a, c0, c1, count, t);
}

double sum_small_sines_linear(const double* a, const double* c0, const double* c1, int count,
                              double t) {
    return linear_sum<false>(a, c0, c1, count, t);
}

double sum_sines_quartic(const double* a, const double* const c[5], int count, double t) {
    return quartic_sum<true>(a, c, count, t);
}

double sum_small_sines_quartic(const double* a, const double* const c[5], int count, double t) {
    return quartic_sum<false>(a, c, count, t);
}

double sum_small_sines_quadratic(const double* a, const double* const c[5], int count, double t) {
    const Lanes tv = splat(t);
    Lanes even = splat(0.0);
    Lanes odd = splat(0.0);
    for (int i = 0; i < count; i += 4) {
        even += quadratic_term(a, c, i, tv);
        odd += quadratic_term(a, c, i + 2, tv);
    }
    return horizontal_sum(even, odd);
}

double sum_sines_quartic_rate(const double* a, const double* const c[5], int count, double t) {
    const Lanes tv = splat(t);
    Lanes even = splat(0.0);
    Lanes odd = splat(0.0);
    for (int i = 0; i < count; i += 4) {
        even += quartic_rate_term(a, c, i, tv);
        odd += quartic_rate_term(a, c, i + 2, tv);
    }
    return horizontal_sum(even, odd);
}

}  // namespace lunari
