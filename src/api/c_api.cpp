// SPDX-License-Identifier: MIT
// The C interface (lunari.h) over the C++ one: the same statuses, plain
// structs copied out. Nothing here throws: the only exception the C++
// calls may raise is std::bad_alloc from a vector, and every function
// that makes one catches it.
#include <cmath>
#include <new>
#include <optional>
#include <vector>

#include "lunari/lunari.h"
#include "lunari/lunari.hpp"
#include "lunari/observer.h"
#include "lunari/orbit.h"
#include "lunari/orbit.hpp"
#include "numerics_guard.hpp"

#ifndef LUNARI_LIBRARY_VERSION
#error "LUNARI_LIBRARY_VERSION must be defined by the build"
#endif

namespace {

using lunari::Eclipse;
using lunari::EclipseBody;
using lunari::EclipseType;
using lunari::Instant;
using lunari::Phase;
using lunari::Result;
using lunari::ShadowRule;
using lunari::Status;

// A bare cast, so the values of lunari::Status have to agree with the LUNARI_ status numbers of
// the C header. Renumbering one side alone changes what callers read.
int code(Status status) { return static_cast<int>(status); }

// Reads the caller's phase filter: LUNARI_ANY_PHASE gives an empty optional, which means no
// filter, and a number from LUNARI_NEW_MOON to LUNARI_THIRD_QUARTER gives that kind. For any other
// number it returns false and leaves *out alone.
bool read_kind(int kind, std::optional<Phase::Kind>* out) {
    if (kind == LUNARI_ANY_PHASE) {
        *out = std::nullopt;
        return true;
    }
    // The range test has to come before the cast, which would otherwise turn any int into a
    // Phase::Kind. It relies on the C kinds being a run without gaps, numbered like the enum.
    if (kind < LUNARI_NEW_MOON || kind > LUNARI_THIRD_QUARTER) return false;
    *out = static_cast<Phase::Kind>(kind);
    return true;
}

// The braces fill lunari_phase by position: kind, TT, UT, lunation, and UTC last. Swapping two
// double fields in the C struct would still compile here and mix up the time scales, so both
// orders have to change together.
lunari_phase copy_out(const Phase& phase) {
    return lunari_phase{static_cast<int>(phase.kind), phase.time.tt(), phase.time.ut(),
                        phase.lunation, phase.time.utc()};
}

static_assert(LUNARI_UNIX_EPOCH_DAY == lunari::kUnixEpochDay &&
                  LUNARI_UNIX_EPOCH_JD == lunari::kUnixEpochJd,
              "the C header's Unix epoch is posix_time.hpp's");
// The copying functions cast EclipseType straight to int, and this equality is what lets a C
// caller compare the result with the LUNARI_ECLIPSE_ constants. A type added to the C++ enum needs
// its C number and a line here.
static_assert(static_cast<int>(EclipseType::kPartial) == LUNARI_ECLIPSE_PARTIAL &&
                  static_cast<int>(EclipseType::kAnnular) == LUNARI_ECLIPSE_ANNULAR &&
                  static_cast<int>(EclipseType::kTotal) == LUNARI_ECLIPSE_TOTAL &&
                  static_cast<int>(EclipseType::kHybrid) == LUNARI_ECLIPSE_HYBRID &&
                  static_cast<int>(EclipseType::kPenumbral) == LUNARI_ECLIPSE_PENUMBRAL,
              "the C eclipse types are the C++ ones");

lunari_eclipse copy_out(const Eclipse& e) {
    // The empty braces zero the whole struct first, so a field added to the C header but not yet
    // assigned below reads as 0 and not as an indeterminate value.
    lunari_eclipse c{};
    c.body = e.body == EclipseBody::kSolar ? LUNARI_ECLIPSE_SOLAR : LUNARI_ECLIPSE_LUNAR;
    c.type = static_cast<int>(e.type);
    c.greatest_jd_tt = e.greatest.tt();
    c.greatest_jd_ut = e.greatest.ut();
    c.magnitude = e.magnitude;
    c.gamma = e.gamma;
    c.saros = e.saros;
    c.greatest_jd_utc = e.greatest.utc();
    c.penumbral_magnitude = e.penumbral_magnitude;
    c.central = e.central ? 1 : 0;
    c.latitude_deg = e.latitude_deg;
    c.longitude_deg = e.longitude_deg;
    c.central_duration_s = e.central_duration_s;
    c.penumbral_duration_s = e.penumbral_duration_s;
    c.partial_duration_s = e.partial_duration_s;
    c.total_duration_s = e.total_duration_s;
    // The rule is reported for lunar eclipses alone; a solar one gets LUNARI_SHADOW_DANJON
    // whatever e.shadow_rule holds. A mixed list searched with Chauvenet's rule can therefore
    // carry both numbers, and a caller should read this field only when body is
    // LUNARI_ECLIPSE_LUNAR.
    c.shadow_rule = e.body == EclipseBody::kLunar && e.shadow_rule == ShadowRule::kChauvenet
                        ? LUNARI_SHADOW_CHAUVENET
                        : LUNARI_SHADOW_DANJON;
    return c;
}

using Neighbour = Result<Phase> (*)(const Instant&, std::optional<Phase::Kind>, lunari::Model);

// A window [from, to) given in Julian days of UT, made into instants.
int ut_window(double from_jd_ut, double to_jd_ut, Instant* from, Instant* to) {
    // NaN and the infinities are turned away here, before they reach from_ut or any search built
    // on the instants.
    if (!std::isfinite(from_jd_ut) || !std::isfinite(to_jd_ut)) return LUNARI_ERANGE;
    const Result<Instant> first = Instant::from_ut(from_jd_ut);
    const Result<Instant> end = Instant::from_ut(to_jd_ut);
    // Both ends are converted before either output is written, so *from and *to change together or
    // not at all. If both conversions fail, the status of the start is returned. The order of the
    // two ends is not tested here; the search receives them as given.
    if (!first) return code(first.status);
    if (!end) return code(end.status);
    *from = first.value;
    *to = end.value;
    return LUNARI_OK;
}

// The shadow rule a C caller names by its number; false for any other.
bool shadow_rule_named(int number, ShadowRule* rule) {
    // This test must stay ahead of the next line, which takes whatever is not Chauvenet's number
    // for Danjon's.
    if (number != LUNARI_SHADOW_DANJON && number != LUNARI_SHADOW_CHAUVENET) return false;
    *rule = number == LUNARI_SHADOW_CHAUVENET ? ShadowRule::kChauvenet : ShadowRule::kDanjon;
    return true;
}

// The array protocol: as many of `found` as the caller's array holds,
// each through `copy`; *count is how many there are, and LUNARI_ESPACE
// says the array was too small.
template <class Found, class Out, class Copy>
int copy_found(const std::vector<Found>& found, Out* out, size_t capacity, size_t* count,
               Copy copy) {
    *count = found.size();
    // With five found and a capacity of 3, out[0] to out[2] are filled, *count is 5 and the result
    // is LUNARI_ESPACE, so the caller can make room for five and ask again. Five found with a
    // capacity of 5 is LUNARI_OK. With capacity 0 the loop never touches out, which is why a null
    // array may be used to ask for the count.
    for (size_t i = 0; i < found.size() && i < capacity; ++i) out[i] = copy(found[i]);
    return found.size() > capacity ? LUNARI_ESPACE : LUNARI_OK;
}

// The common body of lunari_next_phase and lunari_previous_phase, which differ in the search they
// pass as find. Bad arguments are reported before a bad date: a null out together with a NaN date
// gives LUNARI_EINVAL. *out is written on success only and keeps its old content otherwise.
int neighbour_phase(Neighbour find, double jd_ut, int kind, lunari_phase* out) {
    std::optional<Phase::Kind> wanted;
    if (out == nullptr || !read_kind(kind, &wanted)) return LUNARI_EINVAL;
    if (!std::isfinite(jd_ut)) return LUNARI_ERANGE;
    const Result<Instant> at = Instant::from_ut(jd_ut);
    if (!at) return code(at.status);
    // A call through a function pointer cannot use default arguments, so the model has to be
    // spelled out here.
    const Result<Phase> found = find(at.value, wanted, lunari::Model::kPrecise);
    if (!found) return code(found.status);
    *out = copy_out(found.value);
    return LUNARI_OK;
}

}  // namespace

// The orbit's events (lunari/orbit.h).
namespace {

// The common body of the apsides, nodes and declination searches. Record must be named by the
// caller, since it cannot be deduced from the lambdas, while Find and Make are deduced. find takes
// the window as two instants and returns a Result holding a vector of Record; make turns one
// Record into the C struct.
template <class Record, class Find, class Make>
int orbit_events_out(double from_jd_ut, double to_jd_ut, lunari_orbit_event* out, size_t capacity,
                     size_t* count, Find find, Make make) {
    // A null out is accepted only with capacity 0. The test precedes the first write through
    // count, which may itself be null. Once past it, *count reads 0 if the window or the search
    // fails.
    if (count == nullptr || (out == nullptr && capacity > 0)) return LUNARI_EINVAL;
    *count = 0;
    Instant from, to;
    const int window = ut_window(from_jd_ut, to_jd_ut, &from, &to);
    if (window != LUNARI_OK) return window;
    try {
        const Result<std::vector<Record>> found = find(from, to);
        if (!found) return code(found.status);
        return copy_found(found.value, out, capacity, count, make);
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

// One struct serves all the orbit events, so the caller passes 0.0 for the quantity its kind of
// event does not carry. The kind tells a C caller which of the two numbers to read.
lunari_orbit_event orbit_event_out(int kind, const Instant& t, double distance_km,
                                   double declination_deg) {
    return lunari_orbit_event{kind, t.tt(), t.ut(), t.utc(), distance_km, declination_deg};
}

}  // namespace

extern "C" {

const char* lunari_version(void) { return LUNARI_LIBRARY_VERSION; }

// The results are string literals: they last as long as the program and are not the caller's to
// free. The default case covers ints that are no status at all, so the result is never null.
const char* lunari_strerror(int status) {
    switch (status) {
        case LUNARI_OK: return "success";
        case LUNARI_ERANGE: return "instant out of the range served";
        case LUNARI_EINVAL: return "invalid argument";
        case LUNARI_ENOTAVAIL: return "not available in this version of liblunari";
        case LUNARI_ESPACE: return "more results than room for them";
        case LUNARI_ENOMEM: return "out of memory";
        default: return "unknown status";
    }
}

int lunari_next_phase(double jd_ut, int kind, lunari_phase* out) {
    return neighbour_phase(lunari::next_phase, jd_ut, kind, out);
}

int lunari_previous_phase(double jd_ut, int kind, lunari_phase* out) {
    return neighbour_phase(lunari::previous_phase, jd_ut, kind, out);
}

int lunari_phases(double from_jd_ut, double to_jd_ut, int precise, lunari_phase* out,
                  size_t capacity, size_t* count) {
    if (count == nullptr || (out == nullptr && capacity > 0)) return LUNARI_EINVAL;
    *count = 0;
    Instant from, to;
    const int window = ut_window(from_jd_ut, to_jd_ut, &from, &to);
    if (window != LUNARI_OK) return window;
    lunari::PhaseOptions options;
    // Any nonzero value asks for the precise model: 2 and -1 act like 1, and 0 alone selects
    // kClassic.
    options.model = precise != 0 ? lunari::Model::kPrecise : lunari::Model::kClassic;
    options.scale = lunari::Scale::kUniversal;  // the window is given in UT
    try {
        const Result<std::vector<Phase>> found = lunari::phases(from, to, options);
        if (!found) return code(found.status);
        // copy_out is overloaded, so its bare name would not let the compiler deduce Copy. The
        // lambda settles on the version for Phase.
        return copy_found(found.value, out, capacity, count,
                          [](const Phase& p) { return copy_out(p); });
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

// The argument is a day of TT, unlike the UT days of the phase and eclipse searches, hence
// from_tt. *seconds is left alone on failure.
int lunari_delta_t(double jd_tt, double* seconds) {
    if (seconds == nullptr) return LUNARI_EINVAL;
    if (!std::isfinite(jd_tt)) return LUNARI_ERANGE;
    const Result<Instant> at = Instant::from_tt(jd_tt);
    if (!at) return code(at.status);
    *seconds = lunari::delta_t(at.value);
    return LUNARI_OK;
}

int lunari_eclipses(double from_jd_ut, double to_jd_ut, lunari_eclipse* out, size_t capacity,
                    size_t* count) {
    // Nothing is checked here because the called function makes all the checks, those on out and
    // count included.
    return lunari_eclipses_with_rule(from_jd_ut, to_jd_ut, LUNARI_SHADOW_DANJON, out, capacity,
                                     count);
}

int lunari_eclipses_with_rule(double from_jd_ut, double to_jd_ut, int shadow_rule,
                              lunari_eclipse* out, size_t capacity, size_t* count) {
    if (count == nullptr || (out == nullptr && capacity > 0)) return LUNARI_EINVAL;
    *count = 0;
    ShadowRule rule = ShadowRule::kDanjon;
    // The rule is tested after *count is cleared but before the dates, so an unknown rule with an
    // infinite date gives LUNARI_EINVAL and a count of 0.
    if (!shadow_rule_named(shadow_rule, &rule)) return LUNARI_EINVAL;
    Instant from, to;
    const int window = ut_window(from_jd_ut, to_jd_ut, &from, &to);
    if (window != LUNARI_OK) return window;
    try {
        const Result<std::vector<Eclipse>> found = lunari::eclipses(from, to, rule);
        if (!found) return code(found.status);
        return copy_found(found.value, out, capacity, count,
                          [](const Eclipse& e) { return copy_out(e); });
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

namespace {

// The first field says whether the contact exists. A missing one is all zeros, and since 0.0 is
// also a possible altitude or azimuth, the caller has to test that field before reading the
// others.
lunari_eclipse_contact contact_out(const std::optional<lunari::EclipseContact>& c) {
    if (!c) return lunari_eclipse_contact{0, 0.0, 0.0, 0.0, 0.0, 0.0};
    return lunari_eclipse_contact{
        1, c->time.tt(), c->time.ut(), c->time.utc(), c->altitude_deg, c->azimuth_deg};
}

// Uses the contact struct for a bare instant. Altitude and azimuth are 0.0 here even when the
// first field is 1, because an Instant carries no direction.
lunari_eclipse_contact instant_out(const std::optional<Instant>& t) {
    if (!t) return lunari_eclipse_contact{0, 0.0, 0.0, 0.0, 0.0, 0.0};
    return lunari_eclipse_contact{1, t->tt(), t->ut(), t->utc(), 0.0, 0.0};
}

lunari_local_eclipse local_out(const Eclipse& e) {
    lunari_local_eclipse out{};
    out.eclipse = copy_out(e);
    // e.local must hold a value, as it is dereferenced here. The caller of this function passes
    // eclipses from the search that takes a place; those from the search without one belong to
    // copy_out.
    const lunari::LocalEclipse& l = *e.local;
    out.eclipsed = l.eclipsed ? 1 : 0;
    out.type = static_cast<int>(l.type);
    out.magnitude = l.magnitude;
    out.obscuration = l.obscuration;
    out.diameter_ratio = l.diameter_ratio;
    out.c1 = contact_out(l.c1);
    out.c2 = contact_out(l.c2);
    out.c3 = contact_out(l.c3);
    out.c4 = contact_out(l.c4);
    out.p1 = contact_out(l.p1);
    out.u1 = contact_out(l.u1);
    out.u2 = contact_out(l.u2);
    out.u3 = contact_out(l.u3);
    out.u4 = contact_out(l.u4);
    out.p4 = contact_out(l.p4);
    out.maximum = contact_out(l.maximum);
    out.visible = l.visible ? 1 : 0;
    out.sunrise = instant_out(l.sunrise);
    out.sunset = instant_out(l.sunset);
    out.moonrise = instant_out(l.moonrise);
    out.moonset = instant_out(l.moonset);
    // A missing uncertainty becomes NaN, since 0.0 would read as an exactly known delta T. C
    // callers have to test it with isnan; comparing it with == never matches.
    out.delta_t_uncertainty_s = l.delta_t_uncertainty_s ? *l.delta_t_uncertainty_s : std::nan("");
    // Without a visible maximum these three fields keep the zeros from the empty braces above, so
    // visible_maximum then looks like any other missing contact.
    if (l.visible_maximum) {
        out.visible_maximum = instant_out(l.visible_maximum->time);
        out.visible_magnitude = l.visible_maximum->magnitude;
        out.visible_obscuration = l.visible_maximum->obscuration;
    }
    return out;
}

}  // namespace

int lunari_eclipses_at_place(double from_jd_ut, double to_jd_ut, const lunari_place* place,
                             int shadow_rule, lunari_local_eclipse* out, size_t capacity,
                             size_t* count) {
    // The null test on place belongs here because place is dereferenced further down. When it
    // fails, *count is not written.
    if (count == nullptr || (out == nullptr && capacity > 0) || place == nullptr) {
        return LUNARI_EINVAL;
    }
    *count = 0;
    ShadowRule rule = ShadowRule::kDanjon;
    if (!shadow_rule_named(shadow_rule, &rule)) return LUNARI_EINVAL;
    const lunari::Place where{place->latitude_deg, place->longitude_deg, place->height_m};
    // The coordinates are judged before the dates, so a bad place with a bad window gives
    // LUNARI_EINVAL and not LUNARI_ERANGE.
    if (!valid_place(where)) return LUNARI_EINVAL;
    Instant from, to;
    const int window = ut_window(from_jd_ut, to_jd_ut, &from, &to);
    if (window != LUNARI_OK) return window;
    try {
        const Result<std::vector<Eclipse>> found = lunari::eclipses(from, to, where, rule);
        if (!found) return code(found.status);
        // local_out has a single version, so it can be passed by name where copy_out needs a
        // lambda.
        return copy_found(found.value, out, capacity, count, local_out);
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

int lunari_moon_at(double jd_ut, lunari_moon* out) {
    if (out == nullptr) return LUNARI_EINVAL;
    if (!std::isfinite(jd_ut)) return LUNARI_ERANGE;
    const Result<Instant> at = Instant::from_ut(jd_ut);
    if (!at) return code(at.status);
    const Result<lunari::Moon> moon = lunari::moon_at(at.value);
    if (!moon) return code(moon.status);
    // The struct below is filled by position, mostly with doubles, so a field moved in the C
    // header has to move here too or values change places without an error. The previous and next
    // phases go through the Phase version of copy_out.
    const lunari::Moon& m = moon.value;
    *out = lunari_moon{m.at.tt(),
                       m.at.ut(),
                       static_cast<int>(m.name),
                       m.illuminated_fraction,
                       m.phase_angle_deg,
                       m.elongation_deg,
                       m.longitude_difference_deg,
                       m.age_days,
                       m.distance_km,
                       m.diameter_arcmin,
                       m.bright_limb_deg,
                       m.waxing ? 1 : 0,
                       copy_out(m.previous),
                       copy_out(m.next),
                       m.libration_longitude_deg,
                       m.libration_latitude_deg,
                       m.axis_position_angle_deg};
    return LUNARI_OK;
}

// Goes through an Instant, which can give its time in either scale. lunari_tt_of_utc is the way
// back, but it takes civil date fields and not a Julian day.
int lunari_utc_of_tt(double jd_tt, double* jd_utc) {
    if (jd_utc == nullptr) return LUNARI_EINVAL;
    if (!std::isfinite(jd_tt)) return LUNARI_ERANGE;
    const Result<Instant> at = Instant::from_tt(jd_tt);
    if (!at) return code(at.status);
    *jd_utc = at.value.utc();
    return LUNARI_OK;
}

int lunari_tt_of_utc(int year, int month, int day, int hour, int minute, double second,
                     double* jd_tt) {
    if (jd_tt == nullptr) return LUNARI_EINVAL;
    // The civil fields are passed on as they are, and a refusal by from_utc comes back as its own
    // status with *jd_tt untouched.
    const Result<Instant> at = Instant::from_utc(year, month, day, hour, minute, second);
    if (!at) return code(at.status);
    *jd_tt = at.value.tt();
    return LUNARI_OK;
}

int lunari_apsides(double from_jd_ut, double to_jd_ut, lunari_orbit_event* out, size_t capacity,
                   size_t* count) {
    return orbit_events_out<lunari::Apsis>(
        from_jd_ut, to_jd_ut, out, capacity, count,
        [](const Instant& a, const Instant& b) { return lunari::apsides(a, b); },
        [](const lunari::Apsis& e) {
            // An apsis has a distance but no declination, so the last number is 0.0.
            return orbit_event_out(
                e.kind == lunari::Apsis::Kind::kPerigee ? LUNARI_PERIGEE : LUNARI_APOGEE, e.time,
                e.distance_km, 0.0);
        });
}

int lunari_nodes(double from_jd_ut, double to_jd_ut, lunari_orbit_event* out, size_t capacity,
                 size_t* count) {
    return orbit_events_out<lunari::NodeCrossing>(
        from_jd_ut, to_jd_ut, out, capacity, count,
        [](const Instant& a, const Instant& b) { return lunari::nodes(a, b); },
        [](const lunari::NodeCrossing& e) {
            // A node crossing has neither distance nor declination here; kind and time are the
            // whole result.
            return orbit_event_out(e.kind == lunari::NodeCrossing::Kind::kAscending
                                       ? LUNARI_ASCENDING_NODE
                                       : LUNARI_DESCENDING_NODE,
                                   e.time, 0.0, 0.0);
        });
}

int lunari_declination_extremes(double from_jd_ut, double to_jd_ut, lunari_orbit_event* out,
                                size_t capacity, size_t* count) {
    return orbit_events_out<lunari::DeclinationExtreme>(
        from_jd_ut, to_jd_ut, out, capacity, count,
        [](const Instant& a, const Instant& b) { return lunari::declination_extremes(a, b); },
        [](const lunari::DeclinationExtreme& e) {
            // The declination goes out and the distance slot is 0.0, the reverse of an apsis.
            return orbit_event_out(e.kind == lunari::DeclinationExtreme::Kind::kNorthern
                                       ? LUNARI_NORTHERN_EXTREME
                                       : LUNARI_SOUTHERN_EXTREME,
                                   e.time, 0.0, e.declination_deg);
        });
}

int lunari_marked_phases(int month, int year, int months, int supermoons, double supermoon_km,
                         int moon_names, int southern, lunari_marked_phase* out, size_t capacity,
                         size_t* count) {
    // month must be 1 to 12, so 13 is refused and not carried into the next year. months may be 0
    // and goes up to kListingMaxMonths. The upper bound also limits the size of the buffer
    // allocated below.
    if (count == nullptr || month < 1 || month > 12 || months < 0 ||
        months > lunari::kListingMaxMonths) {
        return LUNARI_EINVAL;
    }
    lunari::ListingRequest request;
    switch (supermoons) {
        case LUNARI_SUPERMOONS_NONE: break;
        case LUNARI_SUPERMOONS_CLOSENESS:
            request.supermoons = lunari::SupermoonRule::kCloseness;
            break;
        case LUNARI_SUPERMOONS_DISTANCE:
            // Written as !(x > 0.0) and not x <= 0.0 because comparisons with NaN are false: this
            // form refuses NaN along with 0 and negatives, and isfinite then refuses infinity. The
            // distance is looked at under this rule alone; the others ignore supermoon_km.
            if (!(supermoon_km > 0.0) || !std::isfinite(supermoon_km)) return LUNARI_EINVAL;
            request.supermoons = lunari::SupermoonRule::kDistance;
            request.supermoon_km = supermoon_km;
            break;
        default: return LUNARI_EINVAL;
    }
    // Tested after the arguments, so a bad month or supermoon rule is reported first. The year
    // tested is that of the starting month.
    if (year < lunari::kPreciseListingFirstYear || year > lunari::kPreciseListingLastYear) {
        return LUNARI_ERANGE;
    }
    request.moon_names = moon_names != 0;
    request.southern = southern != 0;
    try {
        // month_listing writes through a raw pointer and a length, so the buffer is made
        // beforehand, sized by month_listing_capacity for this number of months. It is separate
        // from the caller's array, which may be smaller.
        std::vector<lunari::ListingPhase> lines(
            static_cast<std::size_t>(lunari::month_listing_capacity(months)));
        const Result<int> n = lunari::month_listing(month, year, months, request, lines.data(),
                                                    static_cast<int>(lines.size()));
        if (!n) return code(n.status);
        // Made a size_t so that the comparisons with i and capacity stay unsigned. month_listing
        // returns the number of lines used, which need not be the size of the buffer.
        const auto found = static_cast<size_t>(n.value);
        *count = found;
        if (found > 0 && out == nullptr && capacity > 0) return LUNARI_EINVAL;
        for (size_t i = 0; i < found && i < capacity; ++i) {
            const lunari::ListingPhase& l = lines[i];
            // Without a distance, both distance and closeness go out as 0.0, and the flag before
            // them tells a caller not to use them.
            out[i] = lunari_marked_phase{static_cast<int>(l.phase.kind),
                                         l.phase.jd,
                                         l.has_distance ? 1 : 0,
                                         l.has_distance ? l.distance_km : 0.0,
                                         l.has_distance ? l.closeness : 0.0,
                                         l.supermoon ? 1 : 0,
                                         l.micromoon ? 1 : 0,
                                         l.full_moon_name,
                                         l.monthly_second ? 1 : 0,
                                         l.seasonal_third ? 1 : 0};
        }
        // As in copy_found, *count holds the full number even when the array took fewer.
        return found > capacity ? LUNARI_ESPACE : LUNARI_OK;
    } catch (const std::bad_alloc&) {
        return LUNARI_ENOMEM;
    }
}

}  // extern "C"
