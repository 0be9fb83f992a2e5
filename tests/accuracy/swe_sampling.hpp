// SPDX-License-Identifier: MIT
// Random instants against the Swiss Ephemeris: a fixed sequence of uniform
// numbers, the truth from its ephemeris files (counting the positions that
// did not come from them), and the table of the largest errors, each
// against its goal, for the spans 1900-2100 and -1000..3000.
#ifndef LUNARI_TESTS_ACCURACY_SWE_SAMPLING_HPP
#define LUNARI_TESTS_ACCURACY_SWE_SAMPLING_HPP

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "accuracy/swe_fallback.hpp"

namespace swe_sampling {

// An error the errors() function leaves out for this instant.
constexpr double kNotCompared = -1.0;

// A fixed sequence of uniform numbers in [0, 1).
struct Uniform {
    std::uint64_t state;
    double next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0);
    }
};

struct Goal {
    const char* name;
    const char* unit;
    double modern;     // 1900-2100
    double long_span;  // -1000..3000
};

struct Span {
    const char* name;
    double first, last;
    int count;
};

// swe_calc from the ephemeris files, a fallback counted (swe_fallback.hpp).
inline void truth(double tt, int body, std::int32_t flags, double* out) {
    char error[256];
    if ((swe_calc(tt, body, SEFLG_SWIEPH | flags, out, error) & SEFLG_SWIEPH) == 0) {
        swe_fallback::count_fallback();
    }
}

// Samples `span.count` instants, calls errors(tt, row) for each (row has
// `count` entries, kNotCompared where one is left out), prints the table
// with `row_format` (name, unit, n, RMS, 99 %, max, allowed) and returns
// whether every largest error is within its goal.
template <class Errors>
bool measure(const Span& span, bool modern, std::uint64_t seed, const Goal* goals, int count,
             Errors errors, const char* row_format) {
    Uniform u{seed};
    std::vector<std::vector<double>> e(static_cast<std::size_t>(count));
    std::vector<double> row(static_cast<std::size_t>(count));
    for (int i = 0; i < span.count; ++i) {
        errors(span.first + (span.last - span.first) * u.next(), row.data());
        for (std::size_t q = 0; q < row.size(); ++q) {
            if (row[q] != kNotCompared) e[q].push_back(std::fabs(row[q]));
        }
    }
    bool ok = true;
    std::printf(
        "\n%s, %d instants\n| quantity | unit | n | RMS | 99 %% | max | allowed |\n"
        "|---|---|---|---|---|---|---|\n",
        span.name, span.count);
    for (std::size_t q = 0; q < e.size(); ++q) {
        std::vector<double>& v = e[q];
        if (v.empty()) continue;
        double sum = 0.0;
        for (double x : v) sum += x * x;
        std::sort(v.begin(), v.end());
        const double allowed = modern ? goals[q].modern : goals[q].long_span;
        const double p99 = v[static_cast<std::size_t>(0.99 * static_cast<double>(v.size() - 1))];
        std::printf(row_format, goals[q].name, goals[q].unit, v.size(),
                    std::sqrt(sum / static_cast<double>(v.size())), p99, v.back(), allowed);
        if (v.back() > allowed) {
            std::printf("FAIL: %s\n", goals[q].name);
            ok = false;
        }
    }
    return ok;
}

}  // namespace swe_sampling

#endif
