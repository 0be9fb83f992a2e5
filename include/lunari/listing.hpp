// SPDX-License-Identifier: MIT
// The month listing, as the command prints it: the phases dated in a zone
// and a calendar (month_phases, listed_phase), line by line with their
// eclipse marks (month_listing), and the calendar arithmetic the command
// dates clock readings by. lunari itself is a client of it.
//
// month_listing writes into the caller's array and allocates nothing when
// the array holds kMaxShortListing phases or fewer (a listing of up to
// nine months), so a program that lists one month at a time pays no more
// than the walk. Like the rest of the API it keeps no state and calls the
// caller's zone, when one is given, from the calling thread only.
#ifndef LUNARI_LISTING_HPP
#define LUNARI_LISTING_HPP

#include <vector>

#include "lunari/eclipses.hpp"
#include "lunari/export.h"
#include "lunari/instant.hpp"
#include "lunari/phases.hpp"
#include "lunari/vocabulary.hpp"

namespace lunari {

// The month listing: the phases dated in a zone and a calendar.

// What a listing lists: the phases of `model`, dated in `scale` (a zone's
// civil time is reckoned from UTC: `zone` asks for scale kUtc), in the
// zone's civil time when `zone` is given (else the scale's own clock), in
// `calendar`. The classic series is TT as it comes: the command's classic
// listing without options is {kClassic, kTerrestrial, nullptr,
// kJulianGregorian}, printed under the label UT.
struct ListingOptions {
    Model model = Model::kPrecise;
    Scale scale = Scale::kUtc;
    const ZoneRule* zone = nullptr;
    Calendar calendar = Calendar::kProlepticGregorian;
};

// The limits of the listing, as the command's.
inline constexpr int kListingFirstYear = -999999;
inline constexpr int kListingLastYear = 9999;
inline constexpr int kListingMaxMonths = 1200;
inline constexpr int kPreciseListingFirstYear = -1000;  // precise: every month listed
inline constexpr int kPreciseListingLastYear = 3000;

struct MonthPhase {
    CivilTime when;  // the date and time as printed: in the zone and the calendar
    Phase::Kind kind;
    double k;
    int lunation;
    double jd;        // Julian day of the instant in the listing's scale, before any zone
    Scale scale;      // that scale
    bool utc;         // jd is UTC (kUtc from 1972); kUtc before 1972 is UT
    long utc_offset;  // seconds added to reach `when`; 0 without a zone
    char zone_abbreviation[kUtcOffsetAbbreviationSize];  // "" without a zone
};

// The phases whose dates (in the zone and calendar) fall in `count` months
// from month/year on, across year ends, as `lunari MM YYYY N` lists them
// with the options that ask for the same model, scale, zone and calendar.
// kInvalidArgument for a month outside 1..12, a count outside
// 0..kListingMaxMonths or a zone with a scale other than UTC; kOutOfRange
// for a year outside the listing's, a precise listing leaving
// kPreciseListingFirstYear..kPreciseListingLastYear, or the classic series
// converted to UT or UTC leaving the years of Delta T (-1999 to 3100); see
// listing_years.
LUNARI_API Result<std::vector<MonthPhase>> month_phases(int month, int year, int count,
                                                        const ListingOptions& options = {});

// The years a listing of `model` in `scale` can list: the precise model's
// (kPreciseListingFirstYear..kPreciseListingLastYear); the years of Delta T
// (-1999 to 3100) for the classic series in UT or UTC; from
// kListingFirstYear on for the classic series in TT, with no limit above
// the first month's (`last` is INT_MAX). Pure.
struct YearRange {
    int first;
    int last;
};
LUNARI_API YearRange listing_years(Model model, Scale scale);

// The phase dated as month_phases dates its phases under `options` (whose
// model plays no part): the date and time in the zone and calendar
// (seconds truncated), the Julian day in options.scale before any zone, the
// zone's offset and abbreviation. kInvalidArgument as month_phases for the
// zone.
LUNARI_API Result<MonthPhase> listed_phase(const Phase& phase, const ListingOptions& options);

// An instant that is no phase (a rising, a contact) dated as listed_phase
// dates a phase: `when`, jd, scale, utc, utc_offset and zone_abbreviation
// as there; kind, k and lunation are those of no phase (new moon, 0, 0).
// kInvalidArgument as listed_phase.
LUNARI_API Result<MonthPhase> listed_instant(const Instant& t, const ListingOptions& options);

// A line of the listing: the phase and, when it has one and the request
// looked for it, its eclipse, whose greatest eclipse is dated as its phase
// is: the date and time in the zone and calendar, the Julian day in the
// listing's scale before any zone, the zone's offset and abbreviation.
struct ListingPhase {
    MonthPhase phase;
    bool eclipsed;    // false: no eclipse, or none looked for (the rest is then unset)
    Eclipse eclipse;  // its figures, as eclipses() gives them
    CivilTime greatest_when;
    double greatest_jd;
    long greatest_utc_offset;
    char greatest_zone_abbreviation[kUtcOffsetAbbreviationSize];
    // With ListingRequest::supermoons, for a new or full moon (else false,
    // 0, NaN): the geometric distance of the centres at the true syzygy
    // (the precise instant, whatever the listing's model), km; the
    // closeness (D_apogee - D) / (D_apogee - D_perigee) to the two
    // apsides that bracket it (kCloseness only, else NaN); the marks.
    bool has_distance;
    double distance_km;
    double closeness;
    bool supermoon;
    bool micromoon;
    // With ListingRequest::moon_names: a full moon's traditional name
    // ("Wolf Moon" ... "Harvest Moon", "Hunter's Moon"; nullptr for the
    // other phases and without the request); whether a full moon is a blue
    // moon, or a new moon a black moon, in the monthly sense (the second
    // of its kind in a calendar month of the listing's zone and calendar)
    // and in the seasonal sense (the third of four of its kind between an
    // equinox or solstice and the next).
    const char* full_moon_name;
    bool monthly_second;
    bool seasonal_third;
};

// What a listing asks: those of month_phases, the eclipse marks (the
// command's -e, -E) and the shadow rule (--shadow-rule).
struct ListingRequest {
    ListingOptions options;
    EclipseMarks eclipses = EclipseMarks::kNone;
    ShadowRule shadow_rule = ShadowRule::kDanjon;
    // Each eclipse also as this place sees it, in Eclipse::local (the
    // command's --place).
    std::optional<Place> place = std::nullopt;
    // The distance of each new and full moon, and its supermoon or
    // micromoon mark by this rule (the years -1000 to 3000 only, as the
    // eclipses); supermoon_km is kDistance's limit, km.
    SupermoonRule supermoons = SupermoonRule::kNone;
    double supermoon_km = 0.0;
    // The full moons' names and the blue and black moons (years -1000 to
    // 3000): the Harvest Moon is the full moon nearest the September
    // equinox, the Hunter's Moon the next; with `southern`, the March
    // equinox's.
    bool moon_names = false;
    bool southern = false;
};

// Room enough for the phases of `count` months.
constexpr int month_listing_capacity(int count) { return 5 * count + 8; }
// The most phases month_listing writes without allocating: nine months'.
inline constexpr int kMaxShortListing = 56;

// The listing of `count` months from month/year, as `lunari MM YYYY N`
// prints it with the same options: what month_phases gives, each phase
// with its eclipse when request.eclipses asks for them (kOnly keeps only
// the eclipsed ones), written to out[0..n) in time order; the value is n.
// Statuses as month_phases, except that only the first month's year must
// lie within kListingFirstYear..kListingLastYear: as the command's `12 9999
// 2`, a window of the classic series in TT may run on past it.
// kInvalidArgument when capacity is below month_listing_capacity(count) or for a place outside
// valid_place; with eclipses, kOutOfRange
// unless every month lies in kPreciseListingFirstYear..kPreciseListingLastYear. The instants are
// those of month_phases bit for bit. Cost: the walk, about 2 microseconds a precise phase, 0.4 a
// classic one; an eclipse adds a few tens of microseconds to the syzygies that may eclipse. May let
// std::bad_alloc through above kMaxShortListing phases.
LUNARI_API Result<int> month_listing(int month, int year, int count, const ListingRequest& request,
                                     ListingPhase* out, int capacity);

// Calendar arithmetic. A day number counts whole days, the day of Julian
// day jd beginning at its 0h (day number floor(jd + 0.5)); 2440588 is
// 1970-01-01.

// The date of a day number in the calendar: the Julian calendar before 15
// October 1582 and the Gregorian from then on, or the Gregorian
// throughout, at 00:00:00. Years are astronomical (0 is 1 BC). Pure.
// Precondition: |day| below 1e9.
LUNARI_API CivilTime date_of_day_number(long long day, Calendar calendar);

// The other way: the day number of a date in the calendar (astronomical
// years; month 1 to 12; a day past the month's end counts on into the
// next). In the Julian and Gregorian calendar a date before 15 October 1582
// is a Julian date, the ten dates the reform skipped among them. Pure.
// Precondition: |year| below 1e6.
LUNARI_API long long day_number_of_date(int year, int month, int day,
                                        Calendar calendar = Calendar::kProlepticGregorian);

// The UTC second (seconds since 1970-01-01T00:00Z, leap seconds not
// counted) at which the zone's clock reads `clock` (seconds since 1970 as
// the zone's clock counts them). Of two such seconds (the clock set back)
// the earlier; a reading the zone skips (the clock set forward) is read
// with the offset in force before the change. Pure but for the zone's
// rule.
LUNARI_API long long utc_of_clock(long long clock, const ZoneRule& zone);

// The clock time `when` of day number `day` moved by `seconds` (either
// sign), the clock carried into the date, written in the calendar. Pure.
// Precondition: |seconds| below 1e6, |day| below 1e9.
LUNARI_API CivilTime shifted_civil_time(const CivilTime& when, long long day, long seconds,
                                        Calendar calendar);

// The proleptic Gregorian date and time (seconds truncated, as the
// listing truncates them) of a Julian day. Pure. Precondition: |jd| below
// 1e9.
LUNARI_API CivilTime gregorian_time_of(double jd);

}  // namespace lunari

#endif
