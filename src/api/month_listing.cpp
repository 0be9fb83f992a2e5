// SPDX-License-Identifier: MIT
// The month listing through the API: the command's own walk
// (listing/phase_listing.hpp), with the caller's zone.
#include <cstring>
#include <memory>
#include <vector>

#include "api/eclipse_value.hpp"
#include "api/phase_search.hpp"
#include "listing/model_choice.hpp"
#include "listing/phase_listing.hpp"
#include "lunari/lunari.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

// The caller's ZoneRule seen as the listing's OffsetRule.
ZoneOffset caller_offset(long long ut_seconds, const void* context) {
    const ZoneRule& rule = *static_cast<const ZoneRule*>(context);
    const UtcOffset offset = rule.offset_at(ut_seconds, rule.context);
    ZoneOffset converted{offset.seconds, ""};
    static_assert(sizeof converted.abbreviation == sizeof offset.abbreviation &&
                      sizeof(ListedPhase::zone_abbreviation) == kUtcOffsetAbbreviationSize,
                  "the abbreviations have one size");
    std::memcpy(converted.abbreviation, offset.abbreviation, sizeof converted.abbreviation);
    converted.abbreviation[sizeof converted.abbreviation - 1] = '\0';
    return converted;
}

// The year of the last month listed, by floor division.
int last_year_of(int month, int year, int count) {
    const long last = year * 12L + (month - 1) + (count > 0 ? count - 1 : 0);
    return static_cast<int>(last >= 0 ? last / 12 : -((-last + 11) / 12));
}

// The command's choice of model and scale for the options (choose_model),
// an explicit scale taking the place of the chosen one.
ModelChoice choice_of(const ListingOptions& options) {
    const ModelRequest request{options.machine_format, options.model == Model::kPrecise,
                               options.model == Model::kClassic,
                               options.scale == Scale::kTerrestrial, options.zone != nullptr};
    ModelChoice choice = choose_model(request);
    if (options.scale == Scale::kUniversal) choice.scale = TimeScale::kUniversal;
    if (options.scale == Scale::kUtc) choice.scale = TimeScale::kUtc;
    return choice;
}

Scale public_scale(TimeScale scale) {
    switch (scale) {
        case TimeScale::kUniversal: return Scale::kUniversal;
        case TimeScale::kUtc: return Scale::kUtc;
        case TimeScale::kSeries:
        case TimeScale::kTerrestrial: break;
    }
    return Scale::kTerrestrial;
}

CivilTime civil_time(const CalendarInstant& w) {
    return CivilTime{w.year, w.month, w.day, w.hour, w.minute, w.second};
}

MonthPhase month_phase(const ListedPhase& p, Scale scale) {
    MonthPhase m{civil_time(p.when),
                 static_cast<Phase::Kind>(p.kind),
                 p.k,
                 brown_lunation_of(p.k),
                 p.jd,
                 scale,
                 p.utc,
                 p.utc_offset,
                 ""};
    std::memcpy(m.zone_abbreviation, p.zone_abbreviation, sizeof m.zone_abbreviation);
    return m;
}

ListingEclipse::Type solar_type(SolarEclipseType type) {
    switch (type) {
        case SolarEclipseType::kPartial: return ListingEclipse::Type::kPartial;
        case SolarEclipseType::kAnnular: return ListingEclipse::Type::kAnnular;
        case SolarEclipseType::kTotal: return ListingEclipse::Type::kTotal;
        case SolarEclipseType::kHybrid: break;
    }
    return ListingEclipse::Type::kHybrid;
}

ListingEclipse::Type lunar_type(LunarEclipseType type) {
    switch (type) {
        case LunarEclipseType::kPenumbral: return ListingEclipse::Type::kPenumbral;
        case LunarEclipseType::kPartial: return ListingEclipse::Type::kPartial;
        case LunarEclipseType::kTotal: break;
    }
    return ListingEclipse::Type::kTotal;
}

ListingEclipse listing_eclipse(const EclipseMark& mark) {
    ListingEclipse e{};
    e.body = ListingEclipse::Body::kNone;
    const SyzygyEclipse& s = mark.eclipse;
    if (s.kind == EclipseKind::kNone) return e;
    e.saros = s.saros;
    if (s.kind == EclipseKind::kSolar) {
        e.body = ListingEclipse::Body::kSolar;
        e.type = solar_type(s.solar.type);
        e.gamma = s.solar.gamma;
        e.magnitude = s.solar.magnitude;
        e.central = s.solar.central;
        e.latitude_deg = s.solar.latitude_deg;
        e.longitude_deg = s.solar.longitude_deg;
        e.central_duration_s = s.solar.central_duration_s;
    } else {
        e.body = ListingEclipse::Body::kLunar;
        e.type = lunar_type(s.lunar.type);
        e.gamma = s.lunar.gamma;
        e.magnitude = s.lunar.umbral_magnitude;
        e.penumbral_magnitude = s.lunar.penumbral_magnitude;
        e.penumbral_duration_s = s.lunar.penumbral_duration_s;
        e.partial_duration_s = s.lunar.partial_duration_s;
        e.total_duration_s = s.lunar.total_duration_s;
    }
    e.greatest_when = civil_time(mark.greatest_when);
    e.greatest_jd = mark.greatest_jd;
    e.greatest_utc_offset = mark.greatest_utc_offset;
    std::memcpy(e.greatest_zone_abbreviation, mark.greatest_zone_abbreviation,
                sizeof e.greatest_zone_abbreviation);
    return e;
}

bool zone_refused(const ListingOptions& options) {
    return options.zone != nullptr &&
           (options.zone->offset_at == nullptr || (options.scale && *options.scale != Scale::kUtc));
}

ListingRule rule_of(const ModelChoice& choice, const ListingOptions& options,
                    const OffsetRule* zone) {
    return ListingRule{choice.model, choice.scale, options.zone != nullptr ? zone : nullptr,
                       options.calendar == Calendar::kProlepticGregorian
                           ? CalendarKind::kProlepticGregorian
                           : CalendarKind::kJulianGregorian};
}

// How far a window may reach: month_phases keeps every month within the
// listing's years; the command, and month_listing, judge the first month's
// year, and a window in TT or of the unconverted series may run on past
// kListingLastYear.
enum class Reach { kEveryMonth, kFirstMonth };

// The status of a listing of `count` months from month/year: its months,
// its years and its zone.
Status listing_status(int month, int year, int count, const ListingOptions& options, Reach reach) {
    if (month < kMinMonth || month > kMaxMonth || count < 0 || count > kListingMaxMonths ||
        zone_refused(options)) {
        return Status::kInvalidArgument;
    }
    const int last_year = last_year_of(month, year, count);
    const int last_checked = reach == Reach::kEveryMonth ? last_year : year;
    if (year < kListingFirstYear || last_checked > kListingLastYear) return Status::kOutOfRange;
    const YearRange years = years_of(choice_of(options));
    if (year < years.first || last_year > years.last) return Status::kOutOfRange;
    return Status::kOk;
}

}  // namespace

ListingChoice listing_choice(const ListingOptions& options) {
    const ModelChoice choice = choice_of(options);
    const YearRange years = years_of(choice);
    return ListingChoice{choice.model == PhaseModel::kPrecise ? Model::kPrecise : Model::kClassic,
                         public_scale(choice.scale), choice.scale == TimeScale::kSeries,
                         years.first, years.last};
}

Result<std::vector<MonthPhase>> month_phases(int month, int year, int count,
                                             const ListingOptions& options) {
    const Status status = listing_status(month, year, count, options, Reach::kEveryMonth);
    if (status != Status::kOk) return {status, {}};
    const ModelChoice choice = choice_of(options);
    const OffsetRule zone{caller_offset, options.zone};
    const ListingRule rule = rule_of(choice, options, &zone);
    std::vector<ListedPhase> listed(static_cast<std::size_t>(listed_phase_capacity(count)));
    const int n =
        list_phases(month, year, count, rule, listed.data(), static_cast<int>(listed.size()));

    Result<std::vector<MonthPhase>> result;
    result.value.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        result.value.push_back(
            month_phase(listed[static_cast<std::size_t>(i)], public_scale(choice.scale)));
    }
    return result;
}

Result<int> month_listing(int month, int year, int count, const ListingRequest& request,
                          ListingPhase* out, int capacity) {
    const ListingOptions& options = request.options;
    const Status status = listing_status(month, year, count, options, Reach::kFirstMonth);
    if (status != Status::kOk) return {status, 0};
    if (out == nullptr || capacity < month_listing_capacity(count) ||
        (request.place && !valid_place(*request.place))) {
        return {Status::kInvalidArgument, 0};
    }
    if (request.eclipses != EclipseMarks::kNone &&
        (year < kPreciseListingFirstYear ||
         last_year_of(month, year, count) > kPreciseListingLastYear)) {
        return {Status::kOutOfRange, 0};
    }
    const ModelChoice choice = choice_of(options);
    const OffsetRule zone{caller_offset, options.zone};
    ListingRule rule = rule_of(choice, options, &zone);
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
    if (room > kMaxListedPhases) {
        long_listing.reset(new ListedPhase[static_cast<std::size_t>(room)]);
        listed = long_listing.get();
    }
    const int n = list_phases(month, year, count, rule, listed, room);
    const Scale scale = public_scale(choice.scale);
    for (int i = 0; i < n; ++i) {
        out[i] = ListingPhase{month_phase(listed[i], scale), listing_eclipse(listed[i].eclipse)};
        const SyzygyEclipse& found = listed[i].eclipse.eclipse;
        if (request.place && found.kind != EclipseKind::kNone) {
            const Eclipse::Type type = eclipse_value(found, Eclipse::ShadowRule::kDanjon).type;
            out[i].eclipse.local = local_eclipse_value(found, type, *request.place);
        }
    }
    return {Status::kOk, n};
}

Result<MonthPhase> listed_instant(const Instant& t, const ListingOptions& options) {
    if (zone_refused(options)) return {Status::kInvalidArgument, {}};
    const ModelChoice choice = choice_of(options);
    const OffsetRule zone{caller_offset, options.zone};
    const ListingRule rule = rule_of(choice, options, &zone);
    const DatedPhase dated = date_instant(t.tt(), rule);
    MonthPhase m{civil_time(dated.when),
                 Phase::Kind::kNewMoon,
                 0.0,
                 brown_lunation_of(0.0),
                 dated.jd,
                 public_scale(choice.scale),
                 dated.utc,
                 dated.offset.seconds,
                 ""};
    std::memcpy(m.zone_abbreviation, dated.offset.abbreviation, sizeof m.zone_abbreviation);
    return {Status::kOk, m};
}

}  // namespace lunari
