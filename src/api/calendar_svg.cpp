// SPDX-License-Identifier: MIT
// calendar_svg and moon_svg: the pictures of lunari/svg.hpp.
//
// The calendar's days are the zone's civil days of the window in the
// proleptic Gregorian calendar; each is drawn at its local noon, found as
// --at finds a clock reading in a zone (of two readings the earlier, one the
// zone skips with the offset in force before the change), and a day whose
// noon falls on another date (a day the zone skipped) is left out. The
// discs come from disc_series (the Moon at nodes 3 days apart, the Sun 4.5,
// interpolated), the principal phases and eclipses from month_listing, the
// Moon's names from the phases either side by moon_phase_name.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "astronomical_constants.hpp"
#include "calendar/civil_calendar.hpp"
#include "calendar/zone_offsets.hpp"
#include "events/disc_series.hpp"
#include "events/moon_state.hpp"
#include "events/precise_phase.hpp"
#include "lunari/listing.hpp"
#include "lunari/lunari.hpp"
#include "lunari/posix_time.hpp"
#include "lunari/svg.hpp"
#include "numerics_guard.hpp"
#include "observer/horizon_events.hpp"
#include "observer/sky_place.hpp"
#include "picture/svg_picture.hpp"

namespace lunari {

namespace {

constexpr long long kDaySeconds = 86400;
constexpr long long kNoon = 43200;

const char* clock_name(const char* label, const ZoneRule* zone) {
    if (label != nullptr) return label;
    return zone == nullptr ? "UTC" : "local time";
}

// "total lunar", "annular solar"; "" for none.
std::string eclipse_words(const ListingPhase& line) {
    if (!line.eclipsed) return "";
    std::string words = eclipse_type_name(line.eclipse.type);
    words.append(" ");
    words.append(eclipse_body_name(line.eclipse.body));
    return words;
}

PrincipalPhase principal(double k) {
    const double f = k - std::floor(k);
    return PrincipalPhase{static_cast<int>(std::lround(f * 4.0)) % 4, k, precise_phase_instant(k)};
}

// The direction of the bright limb on the page, from up towards the left:
// the position angle itself, north up, or with a place that from the
// zenith.
double limb_on_page(const ApparentPlace& moon, const ApparentPlace& sun, double bright_limb,
                    const ObserverFrame* observer, double tt, double ut) {
    if (observer == nullptr) return bright_limb;
    return bright_limb_from_zenith(moon, sun, tt, ut, *observer);
}

// Whether the Moon is below the observer's horizon: its upper limb under
// -34', as the rises and sets count it.
bool below_horizon(const ApparentPlace& moon, const ObserverFrame& observer, double tt, double ut) {
    const SkyPlace seen =
        sky_place(EquatorialPlace{moon.right_ascension, moon.declination, moon.distance_km},
                  local_apparent_sidereal_time(ut, tt, observer), observer);
    return upper_limb_height(SkyBody::kMoon, seen) < 0.0;
}

std::string view_of(const Place* place) {
    return place == nullptr ? svg_view(false, 0, 0)
                            : svg_view(true, place->latitude_deg, place->longitude_deg);
}

int last_year_of(int month, int year, int count) {
    const long last = year * 12L + (month - 1) + (count > 0 ? count - 1 : 0);
    return static_cast<int>(last >= 0 ? last / 12 : -((-last + 11) / 12));
}

// A day drawn at its local noon.
struct Noon {
    long long day;
    long long utc_seconds;
    long offset;
    double tt;
    double ut;
};

// kInvalidArgument or kOutOfRange for a calendar that cannot be drawn.
Status calendar_status(int month, int year, int count, const CalendarSvgOptions& options) {
    if (month < 1 || month > 12 || count < 0 || count > kListingMaxMonths) {
        return Status::kInvalidArgument;
    }
    if (year < kPreciseListingFirstYear ||
        last_year_of(month, year, count) > kPreciseListingLastYear) {
        return Status::kOutOfRange;
    }
    if (options.place != nullptr && !valid_place(*options.place)) return Status::kInvalidArgument;
    return Status::kOk;
}

// The window's principal phases, as the listing dates them.
Result<std::vector<ListingPhase>> listed_phases(int month, int year, int count,
                                                const CalendarSvgOptions& options) {
    ListingRequest request;
    request.options.model = Model::kPrecise;
    request.options.scale = Scale::kUtc;
    request.options.zone = options.zone;
    request.options.calendar = Calendar::kProlepticGregorian;
    request.eclipses = options.eclipses ? EclipseMarks::kMark : EclipseMarks::kNone;
    request.shadow_rule = options.shadow_rule;
    // With a place, each eclipse as the place sees it: only those it sees
    // are ringed.
    if (options.place != nullptr && options.eclipses) request.place = *options.place;
    std::vector<ListingPhase> listed(static_cast<std::size_t>(month_listing_capacity(count)));
    const Result<int> listed_count =
        month_listing(month, year, count, request, listed.data(), static_cast<int>(listed.size()));
    if (!listed_count) return {listed_count.status, {}};
    listed.resize(static_cast<std::size_t>(listed_count.value));
    return {Status::kOk, std::move(listed)};
}

// The window's civil days and their noons, a day whose noon falls on
// another date (a day the zone skipped) left out.
std::vector<Noon> noons_of(int month, int year, int count, const ZoneRule* zone) {
    const long end_index = year * 12L + (month - 1) + count;
    const long end_year = end_index >= 0 ? end_index / 12 : -((-end_index + 11) / 12);
    const long long first_day = gregorian_day_number(year, month, 1);
    const long long end_day =
        gregorian_day_number(end_year, static_cast<int>(end_index - end_year * 12) + 1, 1);
    std::vector<Noon> noons;
    ZoneOffsets offsets(zone);
    noons.reserve(static_cast<std::size_t>(end_day - first_day));
    for (long long day = first_day; day < end_day; ++day) {
        const long long utc = utc_of_clock(posix_seconds_of(day, kNoon), offsets);
        const long offset = offsets.at(utc);
        if (posix_day(utc + offset).day != day) continue;
        const Result<Instant> at = Instant::from_utc_seconds(utc);
        noons.push_back(Noon{day, utc, offset, at.value.tt(), at.value.ut()});
    }
    return noons;
}

// The principal phases from the one before the listed ones to the one
// after them, for the Moon's names. Precondition: `listed` not empty.
std::vector<PrincipalPhase> phases_around(const std::vector<ListingPhase>& listed) {
    std::vector<PrincipalPhase> around;
    around.reserve(listed.size() + 2);
    around.push_back(principal(listed.front().phase.k - 0.25));
    std::transform(listed.begin(), listed.end(), std::back_inserter(around),
                   [](const ListingPhase& p) {
                       return PrincipalPhase{static_cast<int>(p.phase.kind), p.phase.k,
                                             Instant::from_utc(p.phase.jd).value.tt()};
                   });
    around.push_back(principal(listed.back().phase.k + 0.25));
    return around;
}

// The day's principal phase and eclipse into `d`, from listed[*next] on:
// the phases before the day are passed over, *next left at the first
// phase after it.
void mark_phase(const std::vector<ListingPhase>& listed, long long day, std::size_t* next,
                SvgDay* d) {
    d->phase = std::nullopt;
    d->phase_hour = d->phase_minute = 0;
    while (*next < listed.size()) {
        const CivilTime& w = listed[*next].phase.when;
        const long long phase_day = gregorian_day_number(w.year, w.month, w.day);
        if (phase_day > day) break;
        ++*next;
        if (phase_day < day) continue;
        d->phase = listed[*next - 1].phase.kind;
        d->phase_hour = w.hour;
        d->phase_minute = w.minute;
        d->eclipse = eclipse_words(listed[*next - 1]);
        const std::optional<LocalEclipse>& seen = listed[*next - 1].eclipse.local;
        d->eclipse_unseen = seen && !(seen->eclipsed && seen->visible);
    }
}

// The days as drawn: each noon's disc, seen from the Earth's centre or,
// with an observer, from the place, named and marked.
std::vector<SvgDay> drawn_days(const std::vector<Noon>& noons,
                               const std::vector<ListingPhase>& listed,
                               const ObserverFrame* observer, bool zoned) {
    std::vector<SvgDay> days;
    if (noons.empty() || listed.empty()) return days;
    days.reserve(noons.size());
    const DiscSeries series = disc_series(noons.front().tt, noons.back().tt);
    const std::vector<PrincipalPhase> around = phases_around(listed);
    std::size_t before = 0, phase = 0;
    for (const Noon& noon : noons) {
        while (before + 2 < around.size() && around[before + 1].tt <= noon.tt) ++before;
        // The places' spherical coordinates only for a place's view.
        const DiscPlaces places = observer != nullptr
                                      ? disc_places_at(series, noon.tt)
                                      : DiscPlaces{disc_at(series, noon.tt), {}, {}};
        const DiscGeometry& disc = places.disc;
        SvgDay d;
        date_of_day(noon.day, Calendar::kProlepticGregorian, &d.year, &d.month, &d.day);
        d.weekday = static_cast<int>(((noon.day % 7) + 7) % 7);
        d.instant = svg_instant(noon.utc_seconds, noon.offset, zoned);
        d.fraction = disc.illuminated_fraction;
        d.phase_angle = disc.phase_angle;
        d.limb_angle =
            limb_on_page(places.moon, places.sun, disc.bright_limb, observer, noon.tt, noon.ut);
        d.below_horizon =
            observer != nullptr && below_horizon(places.moon, *observer, noon.tt, noon.ut);
        d.name = moon_phase_name(noon.tt, around[before], around[before + 1]);
        mark_phase(listed, noon.day, &phase, &d);
        days.push_back(std::move(d));
    }
    return days;
}

}  // namespace

Result<std::string> calendar_svg(int month, int year, int count,
                                 const CalendarSvgOptions& options) {
    const Status status = calendar_status(month, year, count, options);
    if (status != Status::kOk) return {status, {}};
    ObserverFrame observer_storage{};
    const ObserverFrame* observer = nullptr;
    if (options.place != nullptr) {
        observer_storage = observer_frame(*options.place);
        observer = &observer_storage;
    }
    const Result<std::vector<ListingPhase>> listed = listed_phases(month, year, count, options);
    if (!listed) return {listed.status, {}};
    const std::vector<SvgDay> days = drawn_days(noons_of(month, year, count, options.zone),
                                                listed.value, observer, options.zone != nullptr);
    return {Status::kOk, svg_calendar(SvgWindow{month, year, count}, days,
                                      clock_name(options.zone_label, options.zone),
                                      view_of(options.place).c_str(), options.eclipses)};
}

Result<std::string> moon_svg(const Instant& t, const MoonSvgOptions& options) {
    if (options.place != nullptr && !valid_place(*options.place)) {
        return {Status::kInvalidArgument, {}};
    }
    const Result<Moon> moon = moon_at(t);
    if (!moon) return {moon.status, {}};
    const Moon& m = moon.value;
    const double seconds = (t.utc() - kUnixEpochJd) * static_cast<double>(kDaySeconds);
    const long long utc = static_cast<long long>(std::floor(seconds + 0.0005));
    SvgDay d;
    d.year = d.month = d.day = d.weekday = 0;
    d.instant = svg_instant(utc, offset_at(options.zone, utc), options.zone != nullptr);
    d.fraction = m.illuminated_fraction;
    d.phase_angle = m.phase_angle_deg * kDegree;
    d.limb_angle = m.bright_limb_deg * kDegree;
    double turn = 0.0;  // from north up to the picture's up: the parallactic angle at a place
    if (options.place != nullptr) {
        const SkyPlaces sky =
            moon_and_sun_sky_places(t.tt(), t.ut(), observer_frame(*options.place));
        d.limb_angle = bright_limb_from_zenith(sky.moon, sky.sun);
        turn = sky.moon.parallactic_angle;
    }
    const Result<std::optional<MoonInShadow>> shadow = moon_in_shadow(t);
    if (shadow && shadow.value) {
        const MoonInShadow& e = *shadow.value;
        // The axis' angle turned as the bright limb is: from the zenith
        // with a place; page axes, east left and the zenith or north up.
        const double angle = e.axis_position_angle_deg * kDegree - turn;
        d.umbra_x = -e.axis_distance * std::sin(angle);
        d.umbra_y = -e.axis_distance * std::cos(angle);
        d.umbra_r = e.umbra_radius;
        d.shadowed = std::string(eclipse_type_name(e.eclipse.type)) + " lunar eclipse, now " +
                     eclipse_type_name(e.now);
    }
    d.name = m.name;
    d.phase = std::nullopt;
    d.phase_hour = d.phase_minute = 0;
    return {Status::kOk, svg_moon(d, clock_name(options.zone_label, options.zone),
                                  view_of(options.place).c_str())};
}

}  // namespace lunari
