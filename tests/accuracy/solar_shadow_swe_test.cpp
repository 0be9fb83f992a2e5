// SPDX-License-Identifier: MIT
// The shadow geometry alone: solar_eclipse_from_samples fed with the Swiss
// Ephemeris' apparent places (the compressed JPL files) and its sidereal
// time, against the catalog's 224 solar eclipses of 2001-2100, with the
// catalog's Delta T.
//
// The catalog's definitions applied to the same kind of ephemeris should
// reproduce it within its printed digits; so the goals, met by every
// eclipse: gamma within 0.0001, magnitude within 0.0003, greatest eclipse
// within 1.2 s, the place within 0.15 degree (printed to 0.1), the central
// duration within 1.5 s (printed to the second), every type. A fault here
// is the geometry's, whatever the ephemeris.
//
//   lunari_solar_shadow_swe_test CATALOG.csv [EPHEMERIS_DIR]
//
// Exits 1 when a goal is missed, 77 when the ephemeris files cannot serve
// the positions (the catalog's century is its one span; swe_fallback.hpp).
#include <swephexp.h>

#include <cstdio>

#include "accuracy/swe_fallback.hpp"
#include "eclipse/solar_comparison.hpp"
#include "eclipse/solar_shadow.hpp"

namespace {

constexpr double kAuKm = 149597870.7;
constexpr double kPi = 3.14159265358979323846;
constexpr double kNodeStepDays = 1.5 / 24.0;

void place(double tt, int body, double* km) {
    double x[6];
    char error[256];
    const int flags = SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_XYZ;
    if ((swe_calc(tt, body, flags, x, error) & SEFLG_SWIEPH) == 0) swe_fallback::count_fallback();
    for (int axis = 0; axis < 3; ++axis) km[axis] = x[axis] * kAuKm;
}

bool swe_solar_eclipse(double new_moon, double delta_t_s, lunari::SolarEclipse* out) {
    lunari::SolarShadowSamples s{};
    s.middle_tt = new_moon;
    s.step_days = kNodeStepDays;
    for (int i = 0; i < lunari::kShadowNodes; ++i) {
        const double tt = new_moon + (i - 2) * kNodeStepDays;
        place(tt, SE_MOON, s.moon[i]);
        place(tt, SE_SUN, s.sun[i]);
        s.sidereal[i] = swe_sidtime(tt - delta_t_s / 86400.0) * (kPi / 12.0);
    }
    return lunari::solar_eclipse_from_samples(s, out);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CATALOG.csv [EPHEMERIS_DIR]\n", argv[0]);
        return 2;
    }
    swe_set_ephe_path(argc > 2 ? argv[2] : "/usr/share/libswe/ephe");
    const auto catalog = lunari_test::read_solar_catalog(argv[1]);
    if (catalog.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const lunari_test::SolarGoals goals{1e-4, 3e-4, 1.2, 0.15, 1.5, 1.0, 1.0};
    std::printf("The shadow geometry on the Swiss Ephemeris' places against the catalog.\n\n");
    swe_fallback::Verdict verdict;
    verdict.span("2001-2100", [&catalog, &goals] {
        return lunari_test::compare_with_catalog(catalog, swe_solar_eclipse, goals);
    });
    swe_close();
    return verdict.exit_status();
}
