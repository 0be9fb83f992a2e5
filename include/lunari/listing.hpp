// SPDX-License-Identifier: MIT
// The month listing line by line, with everything the command prints:
// the phases of month_phases with their eclipse marks, the model and scale
// the command chooses, the years a choice can list, and the calendar
// arithmetic the command dates clock readings by. Included by
// <lunari/lunari.hpp>; lunari itself is a client of it.
//
// month_listing writes into the caller's array and allocates nothing when
// the array holds kMaxShortListing phases or fewer (a listing of up to
// nine months), so a program that lists one month at a time pays no more
// than the walk. Like the rest of the API it keeps no state and calls the
// caller's zone, when one is given, from the calling thread only.
#ifndef LUNARI_LISTING_HPP
#define LUNARI_LISTING_HPP

#include "lunari/export.h"
#include "lunari/listing_marks.hpp"
#include "lunari/lunari.hpp"

namespace lunari {

// The eclipse at a listed new or full moon, as the command prints it.
struct ListingEclipse {
    enum class Body { kNone, kSolar, kLunar };
    // Solar: kPartial, kAnnular, kTotal, kHybrid; lunar: kPenumbral,
    // kPartial, kTotal.
    enum class Type { kPartial, kAnnular, kTotal, kHybrid, kPenumbral };
    Body body;  // kNone: no eclipse, or none looked for (the rest is then zero)
    Type type;
    int saros;                    // the saros series
    double gamma;                 // the shadow axis (solar) or the Moon's centre (lunar) from
                                  // the other body's centre at greatest eclipse, equatorial
                                  // Earth radii, north positive
    double magnitude;             // solar: the canon's magnitude; lunar: the umbral magnitude
    double penumbral_magnitude;   // lunar only
    bool central;                 // solar: the shadow axis meets the Earth
    double latitude_deg;          // solar: where greatest eclipse is seen, north positive
    double longitude_deg;         // east positive
    double central_duration_s;    // solar: the central phase there; 0 when not central
    double penumbral_duration_s;  // lunar: first to last contact with the penumbra
    double partial_duration_s;    // lunar: with the umbra; 0 for a penumbral eclipse
    double total_duration_s;      // lunar: the Moon wholly in the umbra; 0 unless total
    // Greatest eclipse, dated as its phase is: the date and time in the
    // zone and calendar, the Julian day in the listing's scale before any
    // zone, the zone's offset and abbreviation.
    CivilTime greatest_when;
    double greatest_jd;
    long greatest_utc_offset;
    char greatest_zone_abbreviation[kUtcOffsetAbbreviationSize];
    std::optional<LocalEclipse> local;  // with ListingRequest::place: the eclipse seen from it
};

// A line of the listing: the phase and its eclipse.
struct ListingPhase {
    MonthPhase phase;
    ListingEclipse eclipse;
};

// What the command's options ask of a listing: those of month_phases, the
// eclipse marks (-e, -E) and the shadow rule (--shadow-rule).
struct ListingRequest {
    ListingOptions options;
    EclipseMarks eclipses = EclipseMarks::kNone;
    ShadowRule shadow_rule = ShadowRule::kDanjon;
    std::optional<Place> place =
        std::nullopt;  // each eclipse also as this place sees it (the command's --place)
};

// The model and scale a listing takes for its options, as the command
// chooses them (see ListingOptions), and the years it can list: the
// precise model's (kPreciseListingFirstYear..kPreciseListingLastYear); the
// years of Delta T (-1999 to 3100) for the classic series in UT or UTC;
// from kListingFirstYear on, for the series in TT or unconverted, with no
// limit above the first month's (last_year is INT_MAX).
// `unconverted` is the classic series as it comes (its TT, printed by the
// classic listing without options under the label UT); `scale` is then
// kTerrestrial.
struct ListingChoice {
    Model model;
    Scale scale;
    bool unconverted;
    int first_year;
    int last_year;
};

// Pure. The zone and calendar of `options` play no part beyond a zone
// choosing UTC.
LUNARI_API ListingChoice listing_choice(const ListingOptions& options);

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
// 2`, a window in TT or of the unconverted series may run on past it.
// kInvalidArgument when capacity is below month_listing_capacity(count) or for a place outside
// valid_place; with eclipses, kOutOfRange
// unless every month lies in kPreciseListingFirstYear..kPreciseListingLastYear. The instants are
// those of month_phases bit for bit. Cost: the walk, about 2 microseconds a precise phase, 0.4 a
// classic one; an eclipse adds a few tens of microseconds to the syzygies that may eclipse. May let
// std::bad_alloc through above kMaxShortListing phases.
LUNARI_API Result<int> month_listing(int month, int year, int count, const ListingRequest& request,
                                     ListingPhase* out, int capacity);

// The instant t dated as the listing under `options` dates its phases:
// the date and time in its zone and calendar (seconds truncated), the
// Julian day in the chosen scale, before any zone, and the zone's offset.
// The `kind`, `k` and `lunation` of the value are those of a new moon of
// lunation 0 and mean nothing. kInvalidArgument as month_phases.
LUNARI_API Result<MonthPhase> listed_instant(const Instant& t, const ListingOptions& options);

// Calendar arithmetic. A day number counts whole days, the day of Julian
// day jd beginning at its 0h (day number floor(jd + 0.5)); 2440588 is
// 1970-01-01.

// The date of a day number in the calendar: the Julian calendar before 15
// October 1582 and the Gregorian from then on, or the Gregorian
// throughout, at 00:00:00. Years are astronomical (0 is 1 BC). Pure.
// Precondition: |day| below 1e9.
LUNARI_API CivilTime date_of_day_number(long long day, Calendar calendar);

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
