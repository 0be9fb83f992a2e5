// SPDX-License-Identifier: MIT
// solar_eclipse_at against the Swiss Ephemeris' eclipse search
// (swe_sol_eclipse_when_glob, on the compressed JPL files) over the years
// -1000 to 3000: which new moons eclipse the Sun, and the type.
//
// The Swiss Ephemeris defines greatest eclipse and the magnitude otherwise
// than the catalog, so only what both define alike is compared. Goals:
//   - no eclipse missed and none invented;
//   - the type agrees for at least 99.2 % of the eclipses, and every
//     disagreement is a boundary case: between total or hybrid and annular
//     or hybrid, a magnitude within 0.02 of 1 (the umbral vertex near the
//     surface somewhere along the path); between partial and a non-central
//     umbral eclipse, |gamma| within 0.04 of 1 (the umbra's edge grazing
//     the limb);
//   - whether the eclipse is central agrees but where |gamma| is within
//     0.005 of 1 (Earth's polar radius is 0.9966);
//   - the new moon latitude estimate of solar_latitude_bound.hpp within
//     0.14 degree of the Moon's true latitude wherever that is below 2
//     degrees, so that the bound never sets an eclipse aside.
//
//   lunari_solar_eclipse_swe_test [EPHEMERIS_DIR]
//
// Judged millennium by millennium, each with the goals above; prints the
// figures and every disagreement; exits 1 when a goal of a judged
// millennium is missed, 77 when the ephemeris files could serve none
// (swe_fallback.hpp: a millennium where a position fell back is skipped,
// and named).
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "accuracy/swe_fallback.hpp"
#include "calendar/calendar_of.hpp"
#include "eclipse/solar_comparison.hpp"
#include "eclipse/solar_eclipse.hpp"
#include "eclipse/solar_latitude_bound.hpp"
#include "events/precise_phase.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kTypeShare = 0.992;
constexpr double kMagnitudeBoundary = 0.02;
constexpr double kGammaBoundary = 0.04;
constexpr double kCentralBoundary = 0.005;
constexpr double kLatitudeEstimateError = 0.14;
constexpr double kLatitudeChecked = 2.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerYear = 365.25;
constexpr double kLunation = 29.530588861;
constexpr double kLunationZero = 2415020.75933;

struct SweEclipse {
    double tt;
    char type;
    bool central;
};

char swe_type(int flags) {
    if ((flags & SE_ECL_ANNULAR_TOTAL) != 0) return 'H';
    if ((flags & SE_ECL_TOTAL) != 0) return 'T';
    if ((flags & SE_ECL_ANNULAR) != 0) return 'A';
    return 'P';
}

bool boundary_type(char ours, char theirs, const lunari::SolarEclipse& e) {
    if (ours != 'P' && theirs != 'P') return std::fabs(e.magnitude - 1.0) < kMagnitudeBoundary;
    return std::fabs(std::fabs(e.gamma) - 1.0) < kGammaBoundary;
}

// The years first_year..last_year (Julian years of TT, the last whole):
// whether every goal is met; a position that fell back is counted.
bool judge(int first_year, int last_year) {
    const double first = kJ2000 + (first_year - 2000) * kDaysPerYear;
    const double last = kJ2000 + (last_year + 1 - 2000) * kDaysPerYear;
    char error[256];

    std::vector<SweEclipse> theirs;
    for (double t = first;;) {
        double when[10];
        const int flags = swe_sol_eclipse_when_glob(t, SEFLG_SWIEPH, 0, when, 0, error);
        if (flags <= 0) {
            std::printf("Swiss Ephemeris: %s\n", error);
            swe_fallback::count_fallback();
            break;
        }
        if (when[0] > last) break;
        theirs.push_back(
            {when[0] + swe_deltat(when[0]), swe_type(flags), (flags & SE_ECL_CENTRAL) != 0});
        t = when[0] + 20.0;
    }

    int eclipses = 0, agree = 0, missed = 0, invented = 0, not_boundary = 0, central_off = 0;
    double worst_latitude = 0.0;
    std::vector<bool> used(theirs.size(), false);
    std::size_t next = 0;
    const double k_first = std::floor((first - kLunationZero) / kLunation) - 1.0;
    const double k_last = std::ceil((last - kLunationZero) / kLunation) + 1.0;
    for (double k = k_first; k <= k_last; k += 1.0) {
        const double new_moon = lunari::precise_phase_instant(k);
        if (new_moon < first || new_moon >= last) continue;

        double moon[6];
        if ((swe_calc(new_moon, SE_MOON, SEFLG_SWIEPH, moon, error) & SEFLG_SWIEPH) == 0) {
            swe_fallback::count_fallback();
        }
        if (std::fabs(moon[1]) < kLatitudeChecked) {
            const double off =
                std::fabs(lunari::new_moon_latitude_estimate_deg(new_moon) - moon[1]);
            if (off > worst_latitude) worst_latitude = off;
        }

        while (next < theirs.size() && theirs[next].tt < new_moon - 1.0) ++next;
        const SweEclipse* match = nullptr;
        if (next < theirs.size() && std::fabs(theirs[next].tt - new_moon) < 1.0) {
            match = &theirs[next];
            used[next] = true;
        }
        lunari::SolarEclipse e{};
        const bool found =
            lunari::solar_eclipse_at(new_moon, lunari::delta_t_seconds(new_moon), &e);
        const lunari::CivilTime c = lunari::calendar_of(new_moon);
        if (found != (match != nullptr)) {
            ++(found ? invented : missed);
            std::printf("%s: %d-%02d-%02d, gamma %+.5f, magnitude %.5f\n",
                        found ? "invented" : "missed", c.year, c.month, c.day, e.gamma,
                        e.magnitude);
            continue;
        }
        if (!found) continue;
        ++eclipses;
        const char ours = lunari_test::type_letter(e.type);
        if (ours == match->type) {
            ++agree;
        } else {
            const bool boundary = boundary_type(ours, match->type, e);
            if (!boundary) ++not_boundary;
            std::printf("type: %d-%02d-%02d ours %c, theirs %c, gamma %+.5f, magnitude %.5f%s\n",
                        c.year, c.month, c.day, ours, match->type, e.gamma, e.magnitude,
                        boundary ? "" : "  NOT A BOUNDARY CASE");
        }
        if (e.central != match->central) {
            const bool boundary = std::fabs(std::fabs(e.gamma) - 1.0) < kCentralBoundary;
            if (!boundary) ++central_off;
            std::printf("central: %d-%02d-%02d ours %d, theirs %d, gamma %+.5f%s\n", c.year,
                        c.month, c.day, e.central ? 1 : 0, match->central ? 1 : 0, e.gamma,
                        boundary ? "" : "  NOT A BOUNDARY CASE");
        }
    }
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (!used[i]) {
            ++missed;
            std::printf("missed: theirs at TT JD %.4f\n", theirs[i].tt);
        }
    }

    const double share = eclipses > 0 ? static_cast<double>(agree) / eclipses : 0.0;
    std::printf(
        "\n%d..%d: %zu eclipses theirs, %d ours matched, %d missed, %d invented; types agree "
        "for %d (%.3f %%), %d disagreements not boundary cases, %d central flags off the "
        "boundary; latitude estimate at most %.4f degree off\n",
        first_year, last_year, theirs.size(), eclipses, missed, invented, agree, 100.0 * share,
        not_boundary, central_off, worst_latitude);
    return missed == 0 && invented == 0 && share >= kTypeShare && not_boundary == 0 &&
           central_off == 0 && worst_latitude <= kLatitudeEstimateError;
}

}  // namespace

int main(int argc, char* argv[]) {
    swe_set_ephe_path(argc > 1 ? argv[1] : "/usr/share/libswe/ephe");
    swe_fallback::Verdict verdict;
    const struct {
        const char* name;
        int first_year, last_year;
    } spans[] = {{"-1000..-1", -1000, -1},
                 {"0..999", 0, 999},
                 {"1000..1999", 1000, 1999},
                 {"2000..3000", 2000, 3000}};
    for (const auto& span : spans) {
        verdict.span(span.name, [&span] { return judge(span.first_year, span.last_year); });
    }
    swe_close();
    return verdict.exit_status();
}
