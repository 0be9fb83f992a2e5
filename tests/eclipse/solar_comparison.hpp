// SPDX-License-Identifier: MIT
// Every new moon of 2001-2100 put to a solar eclipse routine and compared
// with the catalog (solar_catalog.hpp): which new moons eclipse, the type,
// and for how many eclipses gamma, the magnitude, the instant of greatest
// eclipse, its place and the central duration come within the goals.
#ifndef LUNARI_TESTS_ECLIPSE_SOLAR_COMPARISON_HPP
#define LUNARI_TESTS_ECLIPSE_SOLAR_COMPARISON_HPP

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "eclipse/solar_catalog.hpp"
#include "eclipse/solar_eclipse.hpp"
#include "events/precise_phase.hpp"
#include "time/delta_t.hpp"

namespace lunari_test {

struct SolarGoals {
    double gamma;  // equatorial radii
    double magnitude;
    double instant_s;   // TT
    double place_deg;   // latitude and longitude, eclipses up to kMeasuredLastYear
    double duration_s;  // central duration
    double share;       // of the eclipses within each of the above
    double type_share;  // of the eclipses whose type agrees
};

// Where Delta T is measured: the catalog's places are compared up to here.
inline constexpr int kMeasuredLastYear = 2024;

struct Spread {
    std::vector<double> errors;
    void add(double e) { errors.push_back(std::fabs(e)); }
    double max() const {
        return errors.empty() ? 0.0 : *std::max_element(errors.begin(), errors.end());
    }
    double within(double limit) const {
        if (errors.empty()) return 1.0;
        const auto n =
            std::count_if(errors.begin(), errors.end(), [limit](double e) { return e <= limit; });
        return static_cast<double>(n) / static_cast<double>(errors.size());
    }
    double quantile(double q) const {
        if (errors.empty()) return 0.0;
        std::vector<double> sorted = errors;
        std::sort(sorted.begin(), sorted.end());
        const auto i =
            static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size()))) - 1;
        return sorted[std::min(i, sorted.size() - 1)];
    }
};

inline char type_letter(lunari::EclipseType type) {
    switch (type) {
        case lunari::EclipseType::kPartial: return 'P';
        case lunari::EclipseType::kAnnular: return 'A';
        case lunari::EclipseType::kTotal: return 'T';
        case lunari::EclipseType::kHybrid: return 'H';
        case lunari::EclipseType::kPenumbral: break;  // lunar only
    }
    return '?';
}

// eclipse(new_moon_tt, delta_t_s, &out) -> bool, the routine under test,
// given the catalog's Delta T or, with own_delta_t, lunari's.
// Prints the figures and every disagreement; true when the goals are met.
template <typename EclipseAt>
bool compare_with_catalog(const std::vector<CatalogSolarEclipse>& catalog, EclipseAt eclipse,
                          const SolarGoals& goals, bool own_delta_t = false) {
    const double first = gregorian_julian_day(2001, 1, 1.0);
    const double last = gregorian_julian_day(2101, 1, 1.0);
    const double lunation = 29.530588861;
    const double k_first = std::floor((first - 2415020.75933) / lunation) - 1.0;
    const double k_last = std::ceil((last - 2415020.75933) / lunation) + 1.0;

    Spread gamma, magnitude, instant, latitude, longitude, duration;
    int missed = 0, invented = 0, matched = 0, types_agree = 0;
    std::vector<bool> seen(catalog.size(), false);
    for (double k = k_first; k <= k_last; k += 1.0) {
        const double new_moon = lunari::precise_phase_instant(k);
        if (new_moon < first - 0.5 || new_moon >= last + 0.5) continue;
        const CatalogSolarEclipse* row = nullptr;
        for (std::size_t i = 0; i < catalog.size(); ++i) {
            if (std::fabs(catalog[i].greatest_tt - new_moon) < 0.5) {
                row = &catalog[i];
                seen[i] = true;
            }
        }
        const double delta_t =
            row != nullptr && !own_delta_t ? row->delta_t_s : lunari::delta_t_seconds(new_moon);
        lunari::SolarEclipse e{};
        const bool found = eclipse(new_moon, delta_t, &e);
        if (new_moon < first || new_moon >= last) continue;
        if (found && row == nullptr) {
            ++invented;
            std::printf("invented: new moon JD %.5f, gamma %+.4f, magnitude %.4f\n", new_moon,
                        e.gamma, e.magnitude);
            continue;
        }
        if (row == nullptr) continue;
        if (!found) {
            ++missed;
            std::printf("missed: %04d-%02d-%02d %s gamma %+.4f\n", row->year, row->month, row->day,
                        row->type_code.c_str(), row->gamma);
            continue;
        }
        ++matched;
        const char ours = type_letter(e.type);
        if (ours == row->type) {
            ++types_agree;
        } else {
            std::printf("type: %04d-%02d-%02d ours %c (gamma %+.5f, magnitude %.5f), catalog %s\n",
                        row->year, row->month, row->day, ours, e.gamma, e.magnitude,
                        row->type_code.c_str());
        }
        if (e.central != row->central) {
            std::printf("central: %04d-%02d-%02d ours %d, catalog %s\n", row->year, row->month,
                        row->day, e.central ? 1 : 0, row->type_code.c_str());
        }
        gamma.add(e.gamma - row->gamma);
        magnitude.add(e.magnitude - row->magnitude);
        instant.add((e.greatest_tt - row->greatest_tt) * 86400.0);
        if (row->year <= kMeasuredLastYear) {
            latitude.add(e.latitude_deg - row->latitude);
            longitude.add(std::remainder(e.longitude_deg - row->longitude, 360.0));
        }
        if (row->central_duration_s >= 0.0 && e.central) {
            duration.add(e.central_duration_s - row->central_duration_s);
        }
    }
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        if (!seen[i]) {
            ++missed;
            std::printf("no new moon for: %04d-%02d-%02d\n", catalog[i].year, catalog[i].month,
                        catalog[i].day);
        }
    }

    std::printf(
        "\n%zu eclipses in the catalog, %d found, %d missed, %d invented; "
        "types agree for %d (%.2f %%)\n\n",
        catalog.size(), matched, missed, invented, types_agree,
        matched > 0 ? 100.0 * types_agree / matched : 0.0);
    std::printf("| quantity | n | goal | within goal | 99 %% | max |\n|---|---|---|---|---|---|\n");
    bool ok = missed == 0 && invented == 0 && matched == static_cast<int>(catalog.size()) &&
              types_agree >= goals.type_share * matched;
    auto line = [&](const char* name, const Spread& s, double goal) {
        const double share = s.within(goal);
        std::printf("| %s | %zu | %g | %.2f %% | %.5g | %.5g |\n", name, s.errors.size(), goal,
                    100.0 * share, s.quantile(0.99), s.max());
        if (share < goals.share) ok = false;
    };
    line("gamma", gamma, goals.gamma);
    line("magnitude", magnitude, goals.magnitude);
    line("greatest eclipse, s", instant, goals.instant_s);
    line("latitude, deg (to 2024)", latitude, goals.place_deg);
    line("longitude, deg (to 2024)", longitude, goals.place_deg);
    line("central duration, s", duration, goals.duration_s);
    std::printf("\n%s\n", ok ? "goals met" : "FAIL: goals missed");
    return ok;
}

}  // namespace lunari_test

#endif
