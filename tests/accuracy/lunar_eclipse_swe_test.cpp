// SPDX-License-Identifier: MIT
// Lunar eclipses and saros numbers against independent truths.
//
//  1. The method: the shadow geometry of eclipse/lunar_eclipse.hpp fed with
//     the Swiss Ephemeris' apparent places (DE431) against the catalog of
//     2001-2100, under Chauvenet's rule as the catalog takes it: the type of
//     every eclipse; gamma within 0.001 (the catalog's last digit); both
//     magnitudes within 0.003; greatest eclipse within 1.5 minutes (the
//     catalog gives UT to the minute; its own Delta T, taken from its solar
//     table, brings it to TT); the semi-durations of the partial and total
//     phases within 1 minute (the catalog rounds them to the minute).
//     The interpolation the method takes between its three samples of the
//     places, against a search on the places themselves: greatest eclipse
//     and the duration of every phase within 2 seconds.
//  2. The saros numbers and the cheap rejection of eclipse/syzygy_eclipse:
//     every solar and lunar eclipse the Swiss Ephemeris finds from -1000 to
//     3000 passes may_eclipse and gets the saros series it gives (where it
//     gives one: it leaves the series from 181 on unnumbered).
//
//  3. lunari's lunar eclipses (syzygy_eclipse, the theories' apparent
//     places) against the catalog, as in 1, and every full moon of
//     2001-2100 looked at: exactly the catalog's 230 eclipses.
//  4. lunari's lunar eclipses against those the Swiss Ephemeris finds from
//     -1000 to 3000 (Danjon's rule): none missed and none invented but
//     penumbral eclipses of penumbral magnitude below 0.03; the type the
//     same for at least 99.5 % of them, and every other one within 0.01 of
//     the magnitude that separates the two types. Each disagreement is
//     printed.
//
//   lunari_lunar_eclipse_swe_test [EPHEMERIS_DIR [DATA_DIR]]
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "accuracy/swe_fallback.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/saros.hpp"
#include "eclipse/syzygy_eclipse.hpp"
#include "support/eclipse_catalog.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kNewMoonOf2000 = 2451550.26;  // JD (TT)
constexpr double kSynodicMonth = 29.530588853;
constexpr double kLunationOf2000 = 1237;

// swe_calc, a position that did not come from the ephemeris files
// counted as a fallback.
void calc_from_files(double tt, int body, int flags, double* x) {
    char error[256];
    const int r = swe_calc(tt, body, flags, x, error);
    if (r < 0 || (r & SEFLG_SWIEPH) == 0) swe_fallback::count_fallback();
}

lunari::ShadowPlaces swe_places(double tt) {
    double moon[6], sun[6];
    calc_from_files(tt, SE_MOON, SEFLG_SWIEPH | SEFLG_EQUATORIAL, moon);
    calc_from_files(tt, SE_SUN, SEFLG_SWIEPH | SEFLG_EQUATORIAL, sun);
    return lunari::ShadowPlaces{
        moon[0] * kDegree, moon[1] * kDegree, moon[2] * lunari::kAstronomicalUnitKm,
        sun[0] * kDegree,  sun[1] * kDegree,  sun[2] * lunari::kAstronomicalUnitKm};
}

// The value below which 99 % of the errors lie, and the largest.
struct Spread {
    const char* name;
    double bound;
    std::vector<double> errors;
    void add(double e) { errors.push_back(std::fabs(e)); }
    bool report() {
        std::sort(errors.begin(), errors.end());
        const double p99 =
            errors.empty()
                ? 0
                : errors[static_cast<size_t>(0.99 * static_cast<double>(errors.size() - 1))];
        const double most = errors.empty() ? 0 : errors.back();
        const bool ok = most <= bound;
        std::printf("  %-28s n %4zu  99%% within %8.4f  largest %8.4f  bound %7.4f  %s\n", name,
                    errors.size(), p99, most, bound, ok ? "ok" : "BEYOND BOUND");
        return ok;
    }
};

char catalog_type(lunari::EclipseType type) {
    return type == lunari::EclipseType::kTotal     ? 'T'
           : type == lunari::EclipseType::kPartial ? 'P'
                                                   : 'N';
}

using EclipseOf = bool (*)(double tt, double k, lunari::LunarEclipse* out);

bool method_eclipse(double tt, double, lunari::LunarEclipse* out) {
    return lunari::lunar_eclipse_with(tt, lunari::ShadowRule::kChauvenet, swe_places, out);
}

bool lunari_eclipse(double, double k, lunari::LunarEclipse* out) {
    const lunari::SyzygyEclipse e =
        lunari::syzygy_eclipse(k, lunari::ShadowRule::kChauvenet, std::nan(""));
    if (!e.found || e.body != lunari::EclipseBody::kLunar) return false;
    *out = e.lunar;
    return true;
}

// Sigma and the contact radii straight from the places (the definitions
// of lunar_eclipse.hpp, written again here).
struct Direct {
    double sigma, penumbra, umbra, moon;
};

Direct direct_at(double tt) {
    const lunari::ShadowPlaces p = swe_places(tt);
    const double ra = p.sun_right_ascension + M_PI, dec = -p.sun_declination;
    const double cos_sigma =
        std::sin(p.moon_declination) * std::sin(dec) +
        std::cos(p.moon_declination) * std::cos(dec) * std::cos(p.moon_right_ascension - ra);
    const double pm = std::asin(lunari::kEarthEquatorialRadiusKm / p.moon_distance_km);
    const double ps = std::asin(lunari::kEarthEquatorialRadiusKm / p.sun_distance_km);
    const double ss = std::asin(std::sin(959.63 / 206264.80624709636) *
                                lunari::kAstronomicalUnitKm / p.sun_distance_km);
    const double sm =
        std::asin(lunari::kCanonMoonRadius * lunari::kEarthEquatorialRadiusKm / p.moon_distance_km);
    return Direct{std::acos(std::min(1.0, cos_sigma)), 1.02 * (0.998340 * pm + ss + ps),
                  1.02 * (0.998340 * pm - ss + ps), sm};
}

// The root of f between a and b (f(a) and f(b) of opposite signs).
template <typename F>
double bisect(F f, double a, double b) {
    const bool rising = f(b) > f(a);
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        ((f(m) > 0) == rising ? b : a) = m;
    }
    return (a + b) / 2;
}

int check_interpolation(const std::string& data) {
    const auto lunar = support::catalog_lunar_eclipses(data + "/eclipses/lunar_2001_2100.csv");
    const auto solar = support::catalog_solar_eclipses(data + "/eclipses/solar_2001_2100.csv");
    Spread greatest{"greatest eclipse (s)", 2.0, {}}, durations{"phase durations (s)", 2.0, {}};
    for (const auto& c : lunar) {
        const double tt = c.ut_jd + support::catalog_delta_t(solar, c.ut_jd) / 86400.0;
        lunari::LunarEclipse e{};
        if (!lunari::lunar_eclipse_with(tt, lunari::ShadowRule::kChauvenet, swe_places, &e)) {
            continue;
        }
        // Least sigma by a golden-section search over an hour either side.
        double a = e.greatest_tt - 1.0 / 24, b = e.greatest_tt + 1.0 / 24;
        for (int i = 0; i < 60; ++i) {
            const double m1 = b - (b - a) * 0.6180339887, m2 = a + (b - a) * 0.6180339887;
            if (direct_at(m1).sigma < direct_at(m2).sigma) {
                b = m2;
            } else {
                a = m1;
            }
        }
        const double g = (a + b) / 2;
        greatest.add((e.greatest_tt - g) * 86400);
        struct Phase {
            double duration;
            double (*radius)(const Direct&);
        };
        const Phase phases[3] = {
            {e.penumbral_duration_s, [](const Direct& d) { return d.penumbra + d.moon; }},
            {e.partial_duration_s, [](const Direct& d) { return d.umbra + d.moon; }},
            {e.total_duration_s, [](const Direct& d) { return d.umbra - d.moon; }}};
        for (const Phase& phase : phases) {
            if (phase.duration <= 0) continue;
            auto f = [&](double t) {
                const Direct d = direct_at(t);
                return d.sigma - phase.radius(d);
            };
            const double first = bisect(f, g - 0.3, g), last = bisect(f, g, g + 0.3);
            durations.add((last - first) * 86400 - phase.duration);
        }
    }
    std::printf("The method's interpolation against a search on the places:\n");
    return (greatest.report() ? 0 : 1) + (durations.report() ? 0 : 1);
}

// The lunation number of the syzygy nearest a TT Julian day (whole: new
// moon; + 0.5: full moon).
double lunation_of(double tt, bool full) {
    const double offset = full ? 0.5 : 0.0;
    return std::nearbyint((tt - kNewMoonOf2000) / kSynodicMonth - offset) + kLunationOf2000 +
           offset;
}

int check_catalog(const std::string& data, const char* title, EclipseOf eclipse_of) {
    const auto lunar = support::catalog_lunar_eclipses(data + "/eclipses/lunar_2001_2100.csv");
    const auto solar = support::catalog_solar_eclipses(data + "/eclipses/solar_2001_2100.csv");
    if (lunar.size() != 230 || solar.size() != 224) {
        std::printf("catalog unreadable under %s\n", data.c_str());
        return 1;
    }
    Spread gamma{"gamma", 0.001, {}}, umbral{"umbral magnitude", 0.003, {}},
        penumbral{"penumbral magnitude", 0.003, {}}, greatest{"greatest eclipse (min)", 1.5, {}},
        partial{"partial semi-duration (min)", 1.0, {}},
        total{"total semi-duration (min)", 1.0, {}};
    int failures = 0;
    for (const auto& c : lunar) {
        const double tt = c.ut_jd + support::catalog_delta_t(solar, c.ut_jd) / 86400.0;
        lunari::LunarEclipse e{};
        if (!eclipse_of(tt, lunation_of(tt, true), &e)) {
            std::printf("  %d-%02d-%02d: missed\n", c.year, c.month, c.day);
            ++failures;
            continue;
        }
        if (catalog_type(e.type) != c.type) {
            std::printf("  %d-%02d-%02d: type %c, the catalog %c\n", c.year, c.month, c.day,
                        catalog_type(e.type), c.type);
            ++failures;
        }
        gamma.add(e.gamma - c.gamma);
        umbral.add(e.umbral_magnitude - c.umbral_magnitude);
        penumbral.add(e.penumbral_magnitude - c.penumbral_magnitude);
        greatest.add((e.greatest_tt - tt) * 1440);
        if (c.semi_partial_min >= 0) partial.add(e.partial_duration_s / 120 - c.semi_partial_min);
        if (c.semi_total_min >= 0) total.add(e.total_duration_s / 120 - c.semi_total_min);
    }
    std::printf("%s, against the catalog (Chauvenet):\n", title);
    for (Spread* s : {&gamma, &umbral, &penumbral, &greatest, &partial, &total}) {
        if (!s->report()) ++failures;
    }
    return failures;
}

int check_saros() {
    char error[256];
    const double first = swe_julday(-1000, 1, 1, 0, SE_JUL_CAL);
    const double last = swe_julday(3000, 12, 31, 0, SE_GREG_CAL);
    int failures = 0, lunar = 0, solar = 0, unnumbered = 0;
    double tret[10], attr[20];
    for (double t = first;;) {
        const int type = swe_lun_eclipse_when(t, SEFLG_SWIEPH, 0, tret, 0, error);
        if (type <= 0 || tret[0] > last) break;
        t = tret[0] + 20;
        swe_lun_eclipse_how(tret[0], SEFLG_SWIEPH, nullptr, attr, error);
        const double k = lunation_of(tret[0] + swe_deltat(tret[0]), true);
        ++lunar;
        const bool numbered = attr[9] > -1000;
        if (!numbered) ++unnumbered;
        if (!lunari::may_eclipse(k) ||
            (numbered && lunari::saros_series(k) != static_cast<int>(attr[9]))) {
            std::printf("  lunar eclipse at JD %.3f: may_eclipse %d, saros %d, truth %.0f\n",
                        tret[0], lunari::may_eclipse(k), lunari::saros_series(k), attr[9]);
            ++failures;
        }
    }
    for (double t = first;;) {
        const int type = swe_sol_eclipse_when_glob(t, SEFLG_SWIEPH, 0, tret, 0, error);
        if (type <= 0 || tret[0] > last) break;
        t = tret[0] + 20;
        double where[10] = {};
        swe_sol_eclipse_where(tret[0], SEFLG_SWIEPH, where, attr, error);
        where[2] = 0;  // at sea level: the place of greatest eclipse has no height
        swe_sol_eclipse_how(tret[0], SEFLG_SWIEPH, where, attr, error);
        const double k = lunation_of(tret[0] + swe_deltat(tret[0]), false);
        ++solar;
        const bool numbered = attr[9] > -1000;
        if (!numbered) ++unnumbered;
        if (!lunari::may_eclipse(k) ||
            (numbered && lunari::saros_series(k) != static_cast<int>(attr[9]))) {
            std::printf("  solar eclipse at JD %.3f: may_eclipse %d, saros %d, truth %.0f\n",
                        tret[0], lunari::may_eclipse(k), lunari::saros_series(k), attr[9]);
            ++failures;
        }
    }
    std::printf(
        "Saros and rejection, -1000 to 3000: %d lunar and %d solar eclipses (%d of them in "
        "series the truth leaves unnumbered), %d faults\n",
        lunar, solar, unnumbered, failures);
    return failures;
}

// Every full moon of 2001-2100: the catalog's 230 eclipses and no other.
int check_catalog_count() {
    const double first =
        lunation_of(static_cast<double>(support::gregorian_day_number(2001, 1, 1)), true);
    const double last =
        lunation_of(static_cast<double>(support::gregorian_day_number(2100, 12, 31)), true);
    int count = 0;
    for (double k = first; k <= last; k += 1) {
        if (lunari::syzygy_eclipse(k, lunari::ShadowRule::kChauvenet, std::nan("")).found) {
            ++count;
        }
    }
    std::printf("Full moons of 2001-2100 eclipsed: %d (the catalog: 230)\n", count);
    return count == 230 ? 0 : 1;
}

char swe_type(int flags) {
    return (flags & SE_ECL_TOTAL) != 0 ? 'T' : (flags & SE_ECL_PARTIAL) != 0 ? 'P' : 'N';
}

int check_swiss_ephemeris() {
    char error[256];
    struct Truth {
        double k;
        char type;
        double umbral, penumbral;
    };
    std::vector<Truth> truths;
    const double first = swe_julday(-1000, 1, 1, 0, SE_JUL_CAL);
    const double last = swe_julday(3000, 12, 31, 0, SE_GREG_CAL);
    double tret[10], attr[20];
    for (double t = first;;) {
        const int type = swe_lun_eclipse_when(t, SEFLG_SWIEPH, 0, tret, 0, error);
        if (type <= 0 || tret[0] > last) break;
        t = tret[0] + 20;
        swe_lun_eclipse_how(tret[0], SEFLG_SWIEPH, nullptr, attr, error);
        truths.push_back(Truth{lunation_of(tret[0] + swe_deltat(tret[0]), true), swe_type(type),
                               attr[0], attr[1]});
    }
    // Every full moon from the first eclipse's lunation to the last one's.
    int faults = 0, same = 0, compared = 0, faint = 0;
    std::size_t next = 0;
    for (double k = truths.front().k; k <= truths.back().k; k += 1) {
        const lunari::SyzygyEclipse e =
            lunari::syzygy_eclipse(k, lunari::ShadowRule::kDanjon, std::nan(""));
        const bool ours = e.found && e.body == lunari::EclipseBody::kLunar;
        const bool theirs = next < truths.size() && truths[next].k == k;
        if (!ours && !theirs) continue;
        const double year = 2000 + (k - kLunationOf2000) / 12.3685;
        if (ours != theirs) {
            const double penumbral = ours ? e.lunar.penumbral_magnitude : truths[next].penumbral;
            const bool boundary = penumbral < 0.03;
            if (boundary)
                ++faint;
            else
                ++faults;
            std::printf("  %8.2f k %8.1f: %s only, penumbral magnitude %.4f%s\n", year, k,
                        ours ? "lunari" : "the Swiss Ephemeris", penumbral,
                        boundary ? "" : "  NOT A BOUNDARY CASE");
        } else {
            ++compared;
            const char type = catalog_type(e.lunar.type);
            if (type == truths[next].type) {
                ++same;
            } else {
                const double u = e.lunar.umbral_magnitude;
                const bool boundary = std::fabs(u) < 0.01 || std::fabs(u - 1) < 0.01;
                if (!boundary) ++faults;
                std::printf(
                    "  %8.2f k %8.1f: lunari %c (umbral %.4f, penumbral %.4f), the Swiss "
                    "Ephemeris %c (umbral %.4f, penumbral %.4f)%s\n",
                    year, k, type, u, e.lunar.penumbral_magnitude, truths[next].type,
                    truths[next].umbral, truths[next].penumbral,
                    boundary ? "" : "  NOT A BOUNDARY CASE");
            }
        }
        if (theirs) ++next;
    }
    const double agreement = 100.0 * same / compared;
    std::printf(
        "Against the Swiss Ephemeris, -1000 to 3000 (Danjon): %zu eclipses, %d found by one "
        "only (all faint: %s), types agree for %d of %d (%.2f %%)\n",
        truths.size(), faint, faults == 0 ? "yes" : "no", same, compared, agreement);
    if (agreement < 99.5) ++faults;
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    swe_set_ephe_path(argc > 1 ? argv[1] : "/usr/share/libswe/ephe");
    const std::string data = argc > 2 ? argv[2] : LUNARI_TEST_DATA;
    // Each check is a span of the one Verdict: one during which the Swiss
    // Ephemeris fell back is skipped and named, and hides no other.
    swe_fallback::Verdict verdict;
    verdict.span("the method with the Swiss Ephemeris' places", [&] {
        return check_catalog(data, "The method with the Swiss Ephemeris' places", method_eclipse) ==
               0;
    });
    verdict.span("the interpolation", [&] { return check_interpolation(data) == 0; });
    verdict.span("the saros", [&] { return check_saros() == 0; });
    verdict.span("lunari against the catalog",
                 [&] { return check_catalog(data, "lunari", lunari_eclipse) == 0; });
    verdict.span("the catalog's count", [&] { return check_catalog_count() == 0; });
    verdict.span("the Swiss Ephemeris' own eclipses", [&] { return check_swiss_ephemeris() == 0; });
    swe_close();
    return verdict.exit_status();
}
