// SPDX-License-Identifier: MIT
// Eclipses seen from a place (eclipse/local_eclipse.hpp) against the Swiss
// Ephemeris' topocentric positions, with the same radii.
//
// The truth: swe_calc with SEFLG_TOPOCTR (swe_set_topo: the same geodetic
// place; the compressed JPL ephemeris files; apparent places on the true
// equator of date), the Swiss Ephemeris' Delta T replaced by lunari's
// (swe_set_delta_t_userdef), so that both turn the Earth alike and the two
// Delta T models stay out of it. Its light-time distances are measured in
// the barycentric frame (up to 40 km off for the Moon, see
// apparent_place_swe_test): the Moon's topocentric distance is corrected
// by the difference between its geocentric apparent and geometric
// (SEFLG_TRUEPOS, at the time the light left) distances. On those places
// the contacts, the maximum, the magnitude and the obscuration are solved
// by the definitions of local_eclipse.hpp (Newton's method on the
// separation, from lunari's instants, to a microsecond), and the altitudes
// come from swe_azalt (geometric: no refraction).
//
// Places: for every solar eclipse of 1901-2100, the place of greatest
// eclipse (on the central line of a central eclipse), places 0.3, 1 and 3
// degrees of latitude from it (beside the track: across its edge for most
// central eclipses), 20 and 60 degrees away, and the antipode; each with
// the type, the contacts, the magnitude, the obscuration and the Sun's
// altitude at maximum compared (and, where the Sun is down at maximum,
// the magnitude at the visible maximum and the Sun's upper limb there), and the type required to be
// the truth's at every place. For the lunar eclipses of 1951-2050 the same places about the
// sublunar point at greatest eclipse and beside it: the Moon's altitude at each contact, and the
// visibility, the truth's from its upper limb sampled every 30 s between the contacts and refined
// where it crosses -34'.
//
//   lunari_local_eclipse_swe_test [EPHEMERIS_DIR]
//
// Prints the figures; exits 1 when a goal is missed in an eclipse judged
// or over them all, 77 only when the ephemeris files could serve no
// eclipse (swe_fallback.hpp).
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "accuracy/swe_fallback.hpp"
#include "astronomical_constants.hpp"
#include "eclipse/local_eclipse.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/solar_shadow.hpp"
#include "eclipse/syzygy_eclipse.hpp"
#include "time/delta_t.hpp"

namespace {

using lunari::kDegree;
using lunari::kSecondsPerDay;

constexpr double kKmPerAu = 149597870.7;
constexpr double kLightKmPerDay = 299792.458 * 86400.0;
constexpr double kLunationEpoch = 2415020.75933;  // the new moon of k = 0 (1900 January)
constexpr double kStandardRefraction = 34.0 / 60.0 * kDegree;
constexpr double kMoonMeanRadiusKm = 1737.4;
constexpr double kArcsecond = 4.84813681109536e-6;
// Where the discs graze, the separation closes on the contact distance
// slowly and a contact's instant is ill-conditioned: there the goal is an
// angle, the two places' difference in the separation (up to 0.17" of the
// truth's topocentric places against its geocentric ones with the same
// observer: its topocentric Moon and Sun are not aberrated alike, while
// lunari leaves the diurnal aberration out of both, and up to 0.08" of
// the theories' relative place), over the rate of the separation.
constexpr double kGrazingArcsec = 0.25;

// swe_calc, a position that did not come from the ephemeris files
// counted as a fallback.
void calc_from_files(double tt, int body, int flags, double* x) {
    char error[256];
    const int r = swe_calc(tt, body, flags, x, error);
    if (r < 0 || (r & SEFLG_SWIEPH) == 0) swe_fallback::count_fallback();
}

struct Topo {
    double ra, dec, distance_km;
};

Topo truth_place(double tt, int body) {
    double x[6];
    const int flags = SEFLG_SWIEPH | SEFLG_TOPOCTR | SEFLG_EQUATORIAL;
    calc_from_files(tt, body, flags, x);
    Topo t{x[0] * kDegree, x[1] * kDegree, x[2] * kKmPerAu};
    if (body == SE_MOON) {
        double geo[6], geometric[6];
        calc_from_files(tt, body, SEFLG_SWIEPH, geo);
        calc_from_files(tt - geo[2] * kKmPerAu / kLightKmPerDay, body, SEFLG_SWIEPH | SEFLG_TRUEPOS,
                        geometric);
        t.distance_km -= (geo[2] - geometric[2]) * kKmPerAu;
    }
    return t;
}

double separation(const Topo& a, const Topo& b) {
    const double x1 = std::cos(a.dec) * std::cos(a.ra), y1 = std::cos(a.dec) * std::sin(a.ra),
                 z1 = std::sin(a.dec);
    const double x2 = std::cos(b.dec) * std::cos(b.ra), y2 = std::cos(b.dec) * std::sin(b.ra),
                 z2 = std::sin(b.dec);
    const double cx = y1 * z2 - z1 * y2, cy = z1 * x2 - x1 * z2, cz = x1 * y2 - y1 * x2;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), x1 * x2 + y1 * y2 + z1 * z2);
}

struct TruthDiscs {
    double separation, sun, moon_outer, moon_inner;
};

TruthDiscs truth_discs(double tt) {
    const Topo m = truth_place(tt, SE_MOON), s = truth_place(tt, SE_SUN);
    const double sun_radius =
        lunari::kAstronomicalUnitKm * std::sin(lunari::kSunSemidiameterAtUnitArcsec * kArcsecond);
    return {separation(m, s), std::asin(sun_radius / s.distance_km),
            std::asin(lunari::kCanonMoonRadius * lunari::kEarthEquatorialRadiusKm / m.distance_km),
            std::asin(lunari::kCanonMoonRadiusUmbra * lunari::kEarthEquatorialRadiusKm /
                      m.distance_km)};
}

// Newton's method on f from a guess (days), numeric derivative.
template <class F>
double solve(F f, double guess) {
    double t = guess;
    for (int n = 0; n < 30; ++n) {
        const double h = 1e-6;
        const double rate = (f(t + h) - f(t - h)) / (2 * h);
        if (rate == 0) break;
        const double step = f(t) / rate;
        t -= step;
        if (std::fabs(step) < 1e-11) break;
    }
    return t;
}

// The truth's geometric altitude of a body's centre at tt, radians.
double truth_altitude(double tt, double dt_s, int body, const double geopos[3]) {
    const Topo p = truth_place(tt, body);
    double in[3] = {p.ra / kDegree, p.dec / kDegree, 1.0};
    double out[3];
    swe_azalt(tt - dt_s / kSecondsPerDay, SE_EQU2HOR, const_cast<double*>(geopos), 0, 0, in, out);
    return out[1] * kDegree;
}

double truth_azimuth_deg(double tt, double dt_s, int body, const double geopos[3]) {
    const Topo p = truth_place(tt, body);
    double in[3] = {p.ra / kDegree, p.dec / kDegree, 1.0};
    double out[3];
    swe_azalt(tt - dt_s / kSecondsPerDay, SE_EQU2HOR, const_cast<double*>(geopos), 0, 0, in, out);
    return std::fmod(out[0] + 180.0, 360.0);  // the truth counts from the south
}

struct Stat {
    const char* name;
    const char* unit;
    double goal;
    std::vector<double> e;
    void add(double x) { e.push_back(std::fabs(x)); }
    bool report() {
        std::sort(e.begin(), e.end());
        double sum = 0;
        for (double x : e) sum += x * x;
        const double most = e.empty() ? 0 : e.back();
        const double median = e.empty() ? 0 : e[e.size() / 2];
        const bool ok = goal <= 0 || most <= goal;
        std::printf("| %s | %s | %zu | %.3g | %.3g | %.3g | %s |\n", name, unit, e.size(), median,
                    e.empty() ? 0 : std::sqrt(sum / static_cast<double>(e.size())), most,
                    goal <= 0 ? "see below"
                    : ok      ? "ok"
                              : "BEYOND GOAL");
        return ok;
    }
};

struct PlaceDeg {
    double lat, lon;
};

// The places about (lat, lon): on it, beside it, far and the antipode.
std::vector<PlaceDeg> places_about(double lat, double lon) {
    std::vector<PlaceDeg> out;
    const double offsets[] = {0.0, 0.3, -0.3, 1.0, -1.0, 3.0, -3.0, 20.0, -20.0, 60.0, -60.0};
    for (double d : offsets) {
        double l = lat + d;
        if (l > 89.0) l = 178.0 - l;
        if (l < -89.0) l = -178.0 - l;
        out.push_back({l, lon + (std::fabs(d) >= 20.0 ? 0.5 * d : 0.0)});
    }
    out.push_back({-lat, std::remainder(lon + 180.0, 360.0)});
    for (PlaceDeg& p : out) p.lon = std::remainder(p.lon, 360.0);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    swe_set_ephe_path(argc > 1 ? argv[1] : const_cast<char*>("/usr/share/libswe/ephe"));
    Stat contacts{"solar contacts c1..c4", "s", 0.0, {}};
    constexpr double kContactGoal = 2.0;
    Stat maximum{"solar maximum", "s", 3.0, {}};
    Stat magnitude{"magnitude", "", 0.001, {}};
    Stat obscuration{"obscuration", "", 0.002, {}};
    Stat sun_alt{"Sun's altitude at maximum", "deg", 0.01, {}};
    Stat sun_az{"Sun's azimuth at maximum, as an arc", "deg", 0.01, {}};
    Stat moon_alt{"lunar: Moon's altitude at each contact", "deg", 0.01, {}};
    Stat visible_magnitude{"magnitude at the visible maximum", "", 0.001, {}};
    Stat visible_limb{"Sun's upper limb at the visible maximum, above -34'", "deg", 0.01, {}};
    int places = 0, type_wrong = 0, lunar_places = 0, visible_wrong = 0;
    int grazing = 0, contacts_wrong = 0;

    const double first_k = std::floor((2415385.5 - kLunationEpoch) / 29.530588853);  // 1901
    const double last_k = std::floor((2488069.5 - kLunationEpoch) / 29.530588853);   // 2101
    // Each eclipse compared (every solar one, the lunar ones of 1951-2050)
    // is a span of the one Verdict: one during which the Swiss Ephemeris
    // fell back is skipped and named, its figures taken out of the
    // statistics, so that it can hide no other; the statistics' goals are
    // judged over the eclipses judged.
    swe_fallback::Verdict verdict;
    Stat* const stats[] = {&contacts, &maximum,  &magnitude,         &obscuration, &sun_alt,
                           &sun_az,   &moon_alt, &visible_magnitude, &visible_limb};
    int* const counts[] = {&places,        &type_wrong, &lunar_places,
                           &visible_wrong, &grazing,    &contacts_wrong};
    for (double k = first_k; k < last_k; k += 0.5) {
        const bool solar = k == std::floor(k);
        const lunari::SyzygyEclipse e =
            lunari::syzygy_eclipse(k, lunari::ShadowRule::kDanjon, std::nan(""));
        if (!e.found) continue;
        if (!solar && !(e.greatest_tt > 2433282.5 && e.greatest_tt < 2469807.5)) continue;
        std::size_t sizes[std::size(stats)];
        for (std::size_t i = 0; i < std::size(stats); ++i) sizes[i] = stats[i]->e.size();
        int counted[std::size(counts)];
        for (std::size_t i = 0; i < std::size(counts); ++i) counted[i] = *counts[i];
        char name[64];
        std::snprintf(name, sizeof name, "the eclipse of lunation %.1f", k);
        const bool judged = verdict.span(name, [&] {
            const double dt = lunari::delta_t_seconds(e.greatest_tt);
            swe_set_delta_t_userdef(dt / kSecondsPerDay);
            if (solar) {
                for (const PlaceDeg& p :
                     places_about(e.solar.latitude_deg, e.solar.longitude_deg)) {
                    const lunari::ObserverFrame site =
                        lunari::observer_frame(lunari::Place{p.lat, p.lon, 0.0});
                    double geopos[3] = {p.lon, p.lat, 0.0};
                    swe_set_topo(p.lon, p.lat, 0.0);
                    const lunari::LocalSolarEclipse l =
                        lunari::local_solar_eclipse(e.solar, e.solar_samples, site);
                    ++places;
                    auto sep2 = [](double t) {
                        const double s = truth_discs(t).separation;
                        return s * s;
                    };
                    // The truth's maximum: the least separation, from lunari's
                    // (or greatest eclipse's) instant.
                    auto rate = [&](double t) { return (sep2(t + 1e-6) - sep2(t - 1e-6)) / 2e-6; };
                    const double guess = l.eclipsed ? l.maximum.tt : e.greatest_tt;
                    const double tmax = solve(rate, guess);
                    const TruthDiscs at = truth_discs(tmax);
                    const bool eclipsed = at.separation < at.sun + at.moon_outer;
                    const bool central = at.separation < std::fabs(at.sun - at.moon_inner);
                    lunari::EclipseType type = lunari::EclipseType::kPartial;
                    if (central) {
                        type = at.moon_inner > at.sun ? lunari::EclipseType::kTotal
                                                      : lunari::EclipseType::kAnnular;
                    }
                    if (eclipsed != l.eclipsed || (eclipsed && type != l.type)) {
                        ++type_wrong;
                        std::printf("type differs: k %.1f at %.3f %.3f: truth %d/%d lunari %d/%d\n",
                                    k, p.lat, p.lon, eclipsed, static_cast<int>(type), l.eclipsed,
                                    static_cast<int>(l.type));
                        continue;
                    }
                    if (!eclipsed) continue;
                    maximum.add((l.maximum.tt - tmax) * kSecondsPerDay);
                    magnitude.add(l.magnitude -
                                  (at.sun + at.moon_outer - at.separation) / (2 * at.sun));
                    // The truth's obscuration, by the lens of the discs.
                    const double r = at.sun, m = at.moon_outer, d = at.separation;
                    double obsc;
                    if (d <= std::fabs(r - m)) {
                        obsc = m >= r ? 1.0 : m * m / (r * r);
                    } else {
                        const double a = std::acos((d * d + r * r - m * m) / (2 * d * r));
                        const double b = std::acos((d * d + m * m - r * r) / (2 * d * m));
                        obsc = (r * r * (a - 0.5 * std::sin(2 * a)) +
                                m * m * (b - 0.5 * std::sin(2 * b))) /
                               (lunari::kPi * r * r);
                    }
                    obscuration.add(l.obscuration - obsc);
                    sun_alt.add(
                        (l.maximum.altitude - truth_altitude(l.maximum.tt, dt, SE_SUN, geopos)) /
                        kDegree);
                    sun_az.add(
                        std::remainder(l.maximum.azimuth / kDegree -
                                           truth_azimuth_deg(l.maximum.tt, dt, SE_SUN, geopos),
                                       360.0) *
                        std::cos(l.maximum.altitude));
                    auto outer = [](double t) {
                        const TruthDiscs q = truth_discs(t);
                        return q.separation - (q.sun + q.moon_outer);
                    };
                    auto inner = [](double t) {
                        const TruthDiscs q = truth_discs(t);
                        return q.separation - std::fabs(q.sun - q.moon_inner);
                    };
                    auto add_contact = [&](const char* which, double tt, auto f) {
                        const double truth = solve(f, tt);
                        const double err = (tt - truth) * kSecondsPerDay;
                        // How fast the separation passes the contact, arcseconds a second.
                        const double speed = std::fabs(f(truth + 1e-5) - f(truth - 1e-5)) / 2e-5 /
                                             kSecondsPerDay / kArcsecond;
                        contacts.add(err);
                        if (std::fabs(err) > kContactGoal) {
                            ++grazing;
                            const double allowed = kGrazingArcsec / speed;
                            if (std::fabs(err) > allowed) {
                                ++contacts_wrong;
                                std::printf(
                                    "contact %s k %.1f at %.3f %.3f: %.3f s off, separation "
                                    "closing at %.4f\"/s (allowed %.2f s)\n",
                                    which, k, p.lat, p.lon, err, speed, allowed);
                            }
                        }
                    };
                    // Where the Sun is down at maximum: the magnitude at the
                    // visible maximum, and the Sun there on the horizon.
                    if (!std::isnan(l.visible_maximum.tt)) {
                        const double t = l.visible_maximum.tt;
                        const TruthDiscs v = truth_discs(t);
                        visible_magnitude.add(l.visible_magnitude -
                                              (v.sun + v.moon_outer - v.separation) / (2 * v.sun));
                        visible_limb.add(
                            (truth_altitude(t, dt, SE_SUN, geopos) + v.sun + kStandardRefraction) /
                            kDegree);
                    }
                    add_contact("c1", l.c1.tt, outer);
                    add_contact("c4", l.c4.tt, outer);
                    if (central) {
                        add_contact("c2", l.c2.tt, inner);
                        add_contact("c3", l.c3.tt, inner);
                    }
                }
            } else {
                // The sublunar point at greatest eclipse.
                const double ut = e.greatest_tt - dt / kSecondsPerDay;
                double moon[6], sidereal_h;
                calc_from_files(e.greatest_tt, SE_MOON, SEFLG_SWIEPH | SEFLG_EQUATORIAL, moon);
                sidereal_h = swe_sidtime(ut);
                const double lat = moon[1],
                             lon = std::remainder(moon[0] - sidereal_h * 15.0, 360.0);
                for (const PlaceDeg& p : places_about(lat, lon + 90.0)) {
                    const lunari::ObserverFrame site =
                        lunari::observer_frame(lunari::Place{p.lat, p.lon, 0.0});
                    double geopos[3] = {p.lon, p.lat, 0.0};
                    swe_set_topo(p.lon, p.lat, 0.0);
                    const lunari::LocalLunarEclipse l =
                        lunari::local_lunar_eclipse(e.lunar, e.lunar_samples, site);
                    ++lunar_places;
                    for (const lunari::LocalContact& c : l.contacts) {
                        if (std::isnan(c.tt)) continue;
                        moon_alt.add((c.altitude - truth_altitude(c.tt, dt, SE_MOON, geopos)) /
                                     kDegree);
                    }
                    // The truth's visibility: the upper limb above -34' at some
                    // instant between the contacts of the eclipse's type.
                    const bool umbral = !std::isnan(e.lunar.contact_tt[1]);
                    const double from = umbral ? e.lunar.contact_tt[1] : e.lunar.contact_tt[0];
                    const double to = umbral ? e.lunar.contact_tt[4] : e.lunar.contact_tt[5];
                    auto limb = [&](double t) {
                        const Topo m = truth_place(t, SE_MOON);
                        return truth_altitude(t, dt, SE_MOON, geopos) +
                               std::asin(kMoonMeanRadiusKm / m.distance_km) + kStandardRefraction;
                    };
                    bool up = false;
                    for (double t = from; !up; t += 30.0 / kSecondsPerDay) {
                        if (t > to) t = to;
                        up = limb(t) > 0.0;
                        if (t == to) break;
                    }
                    if (up != l.visible) {
                        ++visible_wrong;
                        std::printf("visibility differs: lunar k %.1f at %.3f %.3f: truth %d\n", k,
                                    p.lat, p.lon, up);
                    }
                }
            }
            return type_wrong == counted[1] && visible_wrong == counted[3] &&
                   contacts_wrong == counted[5];
        });
        if (!judged) {
            for (std::size_t i = 0; i < std::size(stats); ++i) stats[i]->e.resize(sizes[i]);
            for (std::size_t i = 0; i < std::size(counts); ++i) *counts[i] = counted[i];
        }
    }
    if (!verdict.any_judged()) return verdict.exit_status();
    std::printf(
        "\nsolar: %d places, lunar: %d places\n| what | unit | n | median | RMS | max | goal |\n"
        "|---|---|---|---|---|---|---|\n",
        places, lunar_places);
    contacts.report();
    bool ok = maximum.report();
    ok = magnitude.report() && ok;
    ok = obscuration.report() && ok;
    ok = sun_alt.report() && ok;
    ok = sun_az.report() && ok;
    ok = moon_alt.report() && ok;
    // The far places see many eclipses at sunrise or sunset: none found is
    // a fault.
    ok = visible_magnitude.report() && !visible_magnitude.e.empty() && ok;
    ok = visible_limb.report() && ok;
    std::printf(
        "contacts beyond %.0f s: %d of %zu, all where the discs graze; beyond %.2f\" "
        "of separation: %d\n",
        kContactGoal, grazing, contacts.e.size(), kGrazingArcsec, contacts_wrong);
    std::printf("local type wrong: %d of %d places; lunar visibility wrong: %d of %d\n", type_wrong,
                places, visible_wrong, lunar_places);
    verdict.span("the statistics over the eclipses judged", [&] { return ok; });
    return verdict.exit_status();
}
