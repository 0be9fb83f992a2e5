// SPDX-License-Identifier: MIT
// The month listing through the API: the command's own walk
// (listing/phase_listing.hpp), in the caller's model, scale, zone and
// calendar.
#include <climits>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "api/eclipse_value.hpp"
#include "api/moon_names.hpp"
#include "api/phase_search.hpp"
#include "events/precise_phase.hpp"
#include "listing/phase_listing.hpp"
#include "lunari/listing.hpp"
#include "lunari/lunari.hpp"
#include "numerics_guard.hpp"
#include "orbit/supermoon.hpp"
#include "time/delta_t.hpp"

namespace lunari {

// Turns the phases found by list_phases into the API's own values, either as a vector of
// MonthPhase or as ListingPhase lines in a caller's buffer. Both paths first put month, years,
// count and zone through listing_status, then walk with a ListingRule built from the options. The
// richer path adds its marks in passes over the same lines: dates and eclipses first, then
// distances, then moon names. Single phases and bare instants skip the walk and are dated directly
// by date_instant. No state is kept between calls.
static_assert(kPreciseListingFirstYear == kPreciseFirstYear &&
                  kPreciseListingLastYear == kPreciseLastYear && kListingFirstYear == kMinYear &&
                  kListingLastYear == kMaxYear && kListingMaxMonths == kMaxMachineMonthCount,
              "the API's limits are the walk's");
// The abbreviations are copied below as whole arrays with memcpy, so a change of size must stop
// the build here.
static_assert(kUtcOffsetAbbreviationSize == sizeof(ListedPhase::zone_abbreviation),
              "the abbreviations have one size");

namespace {

// The year of the last month listed, by floor division.
int last_year_of(int month, int year, int count) {
    // Months are counted from January of year 0, so November 2024 with count 3 gives 24288 + 10 +
    // 2 = 24300, which is year 2025. A count of zero is judged as the first month alone.
    const long last = year * 12L + (month - 1) + (count > 0 ? count - 1 : 0);
    // Integer division truncates toward zero, so negative totals are rounded away from it by hand.
    // December of year -1 is month -1, and -((1 + 11) / 12) gives -1 where a plain division would
    // give 0.
    return static_cast<int>(last >= 0 ? last / 12 : -((-last + 11) / 12));
}

MonthPhase month_phase(const ListedPhase& p, Scale scale) {
    MonthPhase m{p.when, p.kind, p.k, brown_lunation_of(p.k), p.jd, scale, p.utc, p.utc_offset, ""};
    std::memcpy(m.zone_abbreviation, p.zone_abbreviation, sizeof m.zone_abbreviation);
    return m;
}

// The line of a listed phase, written in place: the greatest eclipse's
// date is zero when there is no eclipse.
void write_line(const ListedPhase& p, const ListingRule& rule, ListingPhase* line) {
    line->phase = month_phase(p, rule.scale);
    line->has_distance = false;
    line->distance_km = 0.0;
    // NaN means that no closeness was computed. It compares unequal even to itself, so
    // has_distance is the field to test.
    line->closeness = std::numeric_limits<double>::quiet_NaN();
    line->supermoon = false;
    line->micromoon = false;
    const EclipseMark& mark = p.eclipse;
    line->eclipsed = mark.eclipse.found;
    // The line may lie in a caller's reused buffer, so the fields of an absent eclipse are reset
    // rather than left with old values.
    if (!line->eclipsed) {
        line->eclipse = Eclipse{};
        line->greatest_when = CivilTime{};
        line->greatest_jd = 0;
        line->greatest_utc_offset = 0;
        line->greatest_zone_abbreviation[0] = '\0';
        return;
    }
    line->eclipse = eclipse_value(mark.eclipse, rule.shadow_rule);
    line->greatest_when = mark.greatest_when;
    line->greatest_jd = mark.greatest_jd;
    line->greatest_utc_offset = mark.greatest_utc_offset;
    std::memcpy(line->greatest_zone_abbreviation, mark.greatest_zone_abbreviation,
                sizeof line->greatest_zone_abbreviation);
}

// The distances and supermoon marks of the new and full moons of
// out[0..n), at their true instants (write_line cleared every line's).
void mark_syzygies(const ListingRequest& request, ListingPhase* out, int n) {
    // Sized once (a growing std::vector<double> would export its
    // reallocation from the library).
    std::vector<double> tt(static_cast<std::size_t>(n));
    // Maps each packed syzygy back to its line: for new moon, first quarter, full moon and last
    // quarter it holds 0 and 2. Quarters keep the cleared values.
    std::vector<int> line_of(static_cast<std::size_t>(n));
    std::size_t syzygies = 0;
    for (int i = 0; i < n; ++i) {
        const ListingPhase& line = out[i];
        const PhaseKind kind = line.phase.kind;
        if (kind != PhaseKind::kNewMoon && kind != PhaseKind::kFullMoon) continue;
        // The instant is computed again from k by the precise series, so the distance does not
        // depend on the model or scale the line is dated in.
        tt[syzygies] = precise_phase_instant(line.phase.k);
        line_of[syzygies] = i;
        ++syzygies;
    }
    std::vector<SupermoonMark> marks(syzygies);
    // Only the first `syzygies` entries of tt are filled, so that count is passed and not the
    // vector's size.
    mark_supermoons(tt.data(), static_cast<int>(syzygies), request.supermoons, request.supermoon_km,
                    marks.data());
    for (std::size_t j = 0; j < syzygies; ++j) {
        ListingPhase& line = out[line_of[j]];
        line.has_distance = true;
        line.distance_km = marks[j].distance_km;
        line.closeness = marks[j].closeness;
        line.supermoon = marks[j].supermoon;
        line.micromoon = marks[j].micromoon;
    }
}

// A null zone is accepted in every scale; a zone that is given needs its offset_at function and
// the UTC scale.
bool zone_refused(const ListingOptions& options) {
    return options.zone != nullptr &&
           (options.zone->offset_at == nullptr || options.scale != Scale::kUtc);
}

// Eclipse marks and the shadow rule are not set here; month_listing adds them to its own copy.
ListingRule rule_of(const ListingOptions& options) {
    return ListingRule{options.model, options.scale, options.zone, options.calendar};
}

// How far a window may reach: month_phases keeps every month within the
// listing's years; the command, and month_listing, judge the first month's
// year, and a window of the classic series in TT may run on past
// kListingLastYear.
enum class Reach { kEveryMonth, kFirstMonth };

// The status of a listing of `count` months from month/year: its months,
// its years and its zone.
Status listing_status(int month, int year, int count, const ListingOptions& options, Reach reach) {
    // Bad arguments are reported ahead of years out of range, and month and count are bounded
    // before last_year_of uses them.
    if (month < kMinMonth || month > kMaxMonth || count < 0 || count > kListingMaxMonths ||
        zone_refused(options)) {
        return Status::kInvalidArgument;
    }
    const int last_year = last_year_of(month, year, count);
    const int last_checked = reach == Reach::kEveryMonth ? last_year : year;
    if (year < kListingFirstYear || last_checked > kListingLastYear) return Status::kOutOfRange;
    // This second test takes in the last month whatever the reach, so kFirstMonth lets a window
    // run on only where listing_years sets no real upper limit.
    const YearRange years = listing_years(options.model, options.scale);
    if (year < years.first || last_year > years.last) return Status::kOutOfRange;
    return Status::kOk;
}

}  // namespace

YearRange listing_years(Model model, Scale scale) {
    // The precise model's years apply in every scale, so the model is tested first.
    if (model == Model::kPrecise) return YearRange{kPreciseFirstYear, kPreciseLastYear};
    if (scale == Scale::kUniversal || scale == Scale::kUtc) {
        return YearRange{kDeltaTFirstYear, kDeltaTLastYear};
    }
    // The operands' own limits; a window may run on past kMaxYear.
    return YearRange{kMinYear, INT_MAX};
}

Result<std::vector<MonthPhase>> month_phases(int month, int year, int count,
                                             const ListingOptions& options) {
    const Status status = listing_status(month, year, count, options, Reach::kEveryMonth);
    if (status != Status::kOk) return {status, {}};
    const ListingRule rule = rule_of(options);
    // The capacity is an upper bound; only the n entries that list_phases reports are converted.
    std::vector<ListedPhase> listed(static_cast<std::size_t>(listed_phase_capacity(count)));
    const int n =
        list_phases(month, year, count, rule, listed.data(), static_cast<int>(listed.size()));

    Result<std::vector<MonthPhase>> result;
    result.value.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        result.value.push_back(month_phase(listed[static_cast<std::size_t>(i)], rule.scale));
    }
    return result;
}

Result<int> month_listing(int month, int year, int count, const ListingRequest& request,
                          ListingPhase* out, int capacity) {
    const ListingOptions& options = request.options;
    const Status status = listing_status(month, year, count, options, Reach::kFirstMonth);
    if (status != Status::kOk) return {status, 0};
    // The buffer must hold the full capacity for the count, even if fewer phases turn up, and
    // nothing is written to it before all the checks have passed.
    if (out == nullptr || capacity < month_listing_capacity(count) ||
        (request.place && !valid_place(*request.place))) {
        return {Status::kInvalidArgument, 0};
    }
    // Eclipses, supermoons and names need the precise series' years even when the dates come from
    // the classic model, and here the last month counts too.
    if ((request.eclipses != EclipseMarks::kNone || request.supermoons != SupermoonRule::kNone ||
         request.moon_names) &&
        (year < kPreciseListingFirstYear ||
         last_year_of(month, year, count) > kPreciseListingLastYear)) {
        return {Status::kOutOfRange, 0};
    }
    ListingRule rule = rule_of(options);
    rule.eclipses = request.eclipses;
    rule.shadow_rule = request.shadow_rule;
    static_assert(
        listed_phase_capacity(9) <= kMaxShortListing && kMaxShortListing == kMaxListedPhases,
        "nine months fit the short listing");
    const int room = listed_phase_capacity(count);
    // list_phases writes every phase it counts: the arrays are left
    // uninitialised.
    ListedPhase short_listing[kMaxListedPhases];
    std::unique_ptr<ListedPhase[]> long_listing;
    ListedPhase* listed = short_listing;
    // Windows of up to nine months fit the stack array; longer ones take a heap array that is
    // freed on every return.
    if (room > kMaxListedPhases) {
        long_listing.reset(new ListedPhase[static_cast<std::size_t>(room)]);
        listed = long_listing.get();
    }
    const int n = list_phases(month, year, count, rule, listed, room);
    for (int i = 0; i < n; ++i) {
        // This pass must come before mark_syzygies, since write_line clears the distance and
        // supermoon fields.
        write_line(listed[i], rule, &out[i]);
        if (request.place && out[i].eclipsed) {
            out[i].eclipse.local = local_eclipse_value(listed[i].eclipse.eclipse, *request.place);
        }
    }
    if (request.supermoons != SupermoonRule::kNone) mark_syzygies(request, out, n);
    if (request.moon_names) {
        name_moons(request.southern, out, n);
    } else {
        // write_line does not touch the name fields, so they are cleared here or they would keep
        // whatever the caller's buffer held.
        for (int i = 0; i < n; ++i) {
            out[i].full_moon_name = nullptr;
            out[i].monthly_second = false;
            out[i].seasonal_third = false;
        }
    }
    return {Status::kOk, n};
}

Result<MonthPhase> listed_phase(const Phase& phase, const ListingOptions& options) {
    if (zone_refused(options)) return {Status::kInvalidArgument, {}};
    const DatedPhase dated = date_instant(phase.time.tt(), rule_of(options));
    // Kind, k and lunation are carried over from the phase; only the date, Julian date and offset
    // come from the dating.
    MonthPhase m{dated.when, phase.kind,           phase.k, phase.lunation, dated.jd, options.scale,
                 dated.utc,  dated.offset.seconds, ""};
    std::memcpy(m.zone_abbreviation, dated.offset.abbreviation, sizeof m.zone_abbreviation);
    return {Status::kOk, m};
}

Result<MonthPhase> listed_instant(const Instant& t, const ListingOptions& options) {
    // The instant is wrapped in a placeholder phase to share the dating path, so the result always
    // says new moon and only its date, Julian date and offset fields tell anything about t.
    return listed_phase(Phase{Phase::Kind::kNewMoon, t, 0, 0.0, std::nullopt}, options);
}

}  // namespace lunari
