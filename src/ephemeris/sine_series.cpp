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
constexpr double kPiHigh = 3.1415926534682512;      // pi with the low 22 significand bits cleared
constexpr double kPiLow = 1.2154201013012384e-10;   // pi - kPiHigh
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
Lanes sine(Lanes x) {
    const Lanes shifted = x * kInvPi + kRoundMagic;  // n sits in the low bits
    const Lanes n = shifted - kRoundMagic;
    const Lanes r = (x - n * kPiHigh) - n * kPiLow;
    const Lanes z = r * r;
    const Lanes p = kS3 + z * (kS5 + z * (kS7 + z * (kS9 + z * (kS11 + z * (kS13 + z * kS15)))));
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

double series_sine(double x) { return sine(splat(x))[0]; }

double sum_sines_linear(const double* a, const double* c0, const double* c1, int count, double t) {
    const Lanes tv = splat(t);
    Lanes even = splat(0.0);
    Lanes odd = splat(0.0);
    for (int i = 0; i < count; i += 4) {
        even += load(a + i) * sine(load(c0 + i) + load(c1 + i) * tv);
        odd += load(a + i + 2) * sine(load(c0 + i + 2) + load(c1 + i + 2) * tv);
    }
    return horizontal_sum(even, odd);
}

namespace {

Lanes quartic_term(const double* a, const double* const c[5], int i, Lanes tv) {
    const Lanes phi =
        load(c[0] + i) +
        tv * (load(c[1] + i) + tv * (load(c[2] + i) + tv * (load(c[3] + i) + tv * load(c[4] + i))));
    return load(a + i) * sine(phi);
}

Lanes quartic_rate_term(const double* a, const double* const c[5], int i, Lanes tv) {
    constexpr double kHalfPi = 1.5707963267948966;
    const Lanes phi =
        load(c[0] + i) +
        tv * (load(c[1] + i) + tv * (load(c[2] + i) + tv * (load(c[3] + i) + tv * load(c[4] + i))));
    const Lanes rate =
        load(c[1] + i) +
        tv * (2.0 * load(c[2] + i) + tv * (3.0 * load(c[3] + i) + tv * (4.0 * load(c[4] + i))));
    return load(a + i) * sine(phi + kHalfPi) * rate;
}

}  // namespace

double sum_sines_quartic(const double* a, const double* const c[5], int count, double t) {
    const Lanes tv = splat(t);
    Lanes even = splat(0.0);
    Lanes odd = splat(0.0);
    for (int i = 0; i < count; i += 4) {
        even += quartic_term(a, c, i, tv);
        odd += quartic_term(a, c, i + 2, tv);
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
