// SPDX-License-Identifier: MIT
// lunari: the moon's principal phases as a C++17 library.
//
//   #include <lunari/lunari.hpp>
//   auto now = lunari::Instant::from_system_clock(std::chrono::system_clock::now());
//   auto full = lunari::next_phase(now.value, lunari::Phase::Kind::kFullMoon);
//   if (full) std::puts(full.value.time.iso8601().c_str());
//
// Errors. Every function that can fail returns a Result<T>: a status and a
// value, the value meaningful only when the status is Status::kOk. No
// function throws, except that the functions returning a std::vector or a
// std::string may let std::bad_alloc through, as the standard containers
// do. Why not exceptions: the computation below is free of them by design,
// the C interface (lunari.h) and the Python module translate every status
// one to one without a try block on each path, and an instant out of range
// is an ordinary outcome for a caller sweeping years, not an exceptional
// one. The statuses are those of lunari.h, with the same numbers.
//
// ABI. The stable ABI of liblunari.so.2 is the C interface (lunari.h).
// This C++ layer is exported too, but its std::string, std::vector and
// std::optional members and results hold only between a library and a
// program built with the same toolchain (the same C++ standard library and
// its ABI). An incompatible change moves the major version, the SONAME and
// the Debian package name together.
//
// Threads and state. The library keeps no state: no caches, no globals, no
// time-zone state (it never calls setenv or tzset). Every function may be
// called from any number of threads at once.
//
// Time scales. An Instant carries Terrestrial Time (TT, the scale of the
// theories), Universal Time (UT1), UT = TT - Delta T from lunari's Delta
// T model (the measured values of the IERS and the USNO from 1657 to May
// 2023, extrapolated after, the polynomials of Espenak and Meeus before;
// see delta_t), and Coordinated Universal Time: from 1972-01-01 on UTC =
// TT - 32.184 s - (TAI - UTC), with TAI - UTC from the leap-second table
// of the tz database to its expiry (28 June 2027), and after that from
// leap seconds foretold as the IERS would insert them, so that UTC stays
// within 0.9 s of the model's UT1; before 1972 UTC is taken as UT. A UTC
// Julian day counts days of 86400 s as POSIX time does: the Julian day of
// an instant inside an inserted leap second lies in the second before it
// (iso8601 prints it as second 60). The system clock counts UTC (POSIX
// time), and is read and written as UTC.
//
// Accuracy. The precise model (ELP/MPP02 and VSOP87) finds the phases of
// 1900-2100 to a few hundredths of a second RMS against the Swiss
// Ephemeris, and to a few seconds at worst from -1000 to 3000. The classic
// model is the classical lunar-phase series: minutes near 1900-2100, worse
// far from it, over a much longer span. UT adds the uncertainty of Delta T.
#ifndef LUNARI_LUNARI_HPP
#define LUNARI_LUNARI_HPP

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "lunari/export.h"
#include "lunari/lunari.h"
#include "lunari/place.hpp"
#include "lunari/posix_time.hpp"
#include "lunari/vocabulary.hpp"

namespace lunari {

// Why a call failed. The numbers are those of LUNARI_OK ... in lunari.h.
enum class Status : int {
    kOk = LUNARI_OK,
    kOutOfRange = LUNARI_ERANGE,       // an instant or window outside the years served
    kInvalidArgument = LUNARI_EINVAL,  // an argument outside its domain
    kNotAvailable = LUNARI_ENOTAVAIL,  // not computed by this version of the library
};

// The text lunari_strerror gives for the status. A static string.
LUNARI_API const char* status_message(Status status);

// A value and the status of the call that made it. `value` is meaningful
// only when `status` is kOk (it is then value-initialised otherwise).
template <class T>
struct Result {
    Status status = Status::kOk;
    T value{};

    bool ok() const { return status == Status::kOk; }
    explicit operator bool() const { return ok(); }
};

// Julian years of TT (2000 + (jd_tt - 2451545) / 365.25) over which an
// Instant can be made: those of the Delta T model.
inline constexpr double kFirstJd = 990910.25;  // Julian year -1999.0
inline constexpr double kEndJd = 2853685.25;   // Julian year 3101.0

// An instant, in TT, UT and UTC. Made only through the from_ functions, which
// check the range; a default Instant is J2000.0 (2000-01-01 12:00 TT).
class Instant {
   public:
    // J2000.0: 2000-01-01 12:00 TT, as from_tt(2451545.0) makes it: UT and
    // UTC written out (Delta T 63.83 s, TAI - UTC 32 s there), so that a
    // default instant, and an array of structs that hold one, costs nothing
    // to make (a test holds the two equal).
    constexpr Instant() : tt_(2451545.0), ut_(2451544.9992612381), utc_(2451544.9992571296) {}

    // From a Julian day of TT; UT = TT - delta_t(TT) / 86400.
    // kOutOfRange unless kFirstJd <= jd_tt < kEndJd (and finite).
    LUNARI_API static Result<Instant> from_tt(double jd_tt);

    // From a Julian day of UT; TT found by iterating TT = UT + Delta T(TT)
    // (at most five evaluations of Delta T; the last steps change TT by
    // nanoseconds or nothing); ut() is then exactly jd_ut. kOutOfRange as
    // from_tt.
    LUNARI_API static Result<Instant> from_ut(double jd_ut);

    // From a Julian day of UTC: from 1972 on, TT = UTC + 32.184 s + (TAI -
    // UTC); a second repeated by a leap second is read as the first of the
    // two. Before 1972 the day is UT, as from_ut. utc() is then exactly
    // jd_utc. kOutOfRange as from_tt.
    LUNARI_API static Result<Instant> from_utc(double jd_utc);

    // From a UTC clock: `posix_seconds` whole seconds since 1970-01-01
    // 00:00:00 UTC as POSIX counts them (days of 86400 s), and, with
    // in_leap_second, the inserted leap second that follows that second
    // (which must then be 23:59:59 of a day that ends with one: else
    // kInvalidArgument). The instant is from_utc's of the second, and a
    // leap second begins one second of TT after the 23:59:59 before it.
    // Before 1972 the clock is UT (and there are no leap seconds). This is
    // how lunari --at reads an instant. kOutOfRange as from_tt.
    LUNARI_API static Result<Instant> from_utc_seconds(long long posix_seconds,
                                                       bool in_leap_second = false);

    // From a UTC date and time in the proleptic Gregorian calendar
    // (astronomical years): second in [0, 61), 60 and above only within an
    // inserted leap second (2016-12-31 23:59:60). The whole second as
    // from_utc_seconds, the fraction added in TT. kInvalidArgument for a
    // field outside its domain, kOutOfRange as from_tt.
    LUNARI_API static Result<Instant> from_utc(int year, int month, int day, int hour, int minute,
                                               double second);

    // From the system clock, whose POSIX time is UTC, to the microsecond.
    // (A system_clock of nanoseconds spans the years 1678 to 2262; beyond
    // them, make the instant with from_utc.)
    LUNARI_API static Result<Instant> from_system_clock(std::chrono::system_clock::time_point t);

    // Julian day of TT, of UT (UT1) and of UTC.
    double tt() const { return tt_; }
    double ut() const { return ut_; }
    double utc() const { return utc_; }

    // Delta T = TT - UT in seconds, from the model at tt() (see delta_t).
    LUNARI_API double delta_t() const;

    // The instant in `scale`.
    double jd(Scale scale) const {
        return scale == Scale::kTerrestrial ? tt_ : scale == Scale::kUtc ? utc_ : ut_;
    }

    // The UTC instant as a system-clock time point, to the nearest
    // microsecond (a Julian day near the present resolves about 40
    // microseconds). Precondition: within the system clock's years.
    LUNARI_API std::chrono::system_clock::time_point to_system_clock() const;

    // ISO 8601 text in the proleptic Gregorian calendar: in UTC with a "Z"
    // ("2025-01-13T22:26:54Z"), in UT1 and in TT without a designator (ISO
    // 8601 has none for them; the caller knows the scale). Seconds are
    // truncated as the command truncates them; fraction_digits (0 to 6)
    // adds that many truncated decimals. Years outside 0000-9999 are
    // expanded to a sign and six digits.
    LUNARI_API std::string iso8601(Scale scale = Scale::kUtc, int fraction_digits = 0) const;

    friend bool operator==(const Instant& a, const Instant& b) {
        return a.tt_ == b.tt_ && a.ut_ == b.ut_ && a.utc_ == b.utc_;
    }
    friend bool operator!=(const Instant& a, const Instant& b) { return !(a == b); }
    friend bool operator<(const Instant& a, const Instant& b) { return a.tt_ < b.tt_; }

   private:
    Instant(double tt, double ut, double utc) : tt_(tt), ut_(ut), utc_(utc) {}
    double tt_;
    double ut_;
    double utc_;
};

// Delta T = TT - UT in seconds at the instant: t.delta_t(). Uncertainty:
// a few hundredths of a second where monthly values exist (1974 to the
// last measured month), about a second in the 18th and 19th centuries,
// minutes before 1600; after the last measured month it grows by roughly
// a second a year.
LUNARI_API double delta_t(const Instant& t);

// An instant of an eclipse seen from a place, with the body's place in
// that sky: the Sun's for a solar eclipse, the Moon's for a lunar one.
struct EclipseContact {
    Instant time;
    double altitude_deg = 0;  // geometric (no refraction), of the centre, topocentric
    double azimuth_deg = 0;   // from north through east, [0, 360)
};

// An eclipse as a place on the Earth sees it (Eclipse::local, from
// eclipses(from, to, place) and the listing with a place): Eclipse's
// figures are the Earth's, these the place's.
//
// Solar eclipses are judged on the topocentric apparent discs, with the
// radii of the global eclipses: the Moon's k = 0.2724880 Earth radii for
// c1, c4, the magnitude and the obscuration, k = 0.2722810 for c2 and c3,
// the Sun's 959.63 arcseconds at 1 au. The circumstances hold whatever
// the Sun's altitude, the Earth taken as transparent. Lunar eclipses keep
// their global contacts; the place adds the Moon's altitude and azimuth.
// Up and down follow the rise and set rule: the upper limb at -34' of
// geometric altitude.
//
// Against the Swiss Ephemeris' topocentric places with the same radii,
// 1901-2100 (5,400 solar and 2,736 lunar eclipse-places): contacts within
// 2 s but where the discs graze (there within 0.25" of separation),
// maximum within 0.6 s, magnitude and obscuration within 0.0001, the
// Sun's and the Moon's altitudes within 0.001 degree, the type and the
// visibility right at every place.
struct LocalEclipse {
    // Solar: false when the discs do not meet at the place (type "none").
    // Lunar: always true.
    bool eclipsed = false;
    // Solar: kPartial, kAnnular or kTotal at the place. Lunar: the
    // eclipse's own type.
    EclipseType type = EclipseType::kPartial;
    double magnitude = 0;       // solar: the share of the Sun's diameter covered at maximum
                                // (above 1 when total)
    double obscuration = 0;     // solar: the share of the Sun's disc covered at maximum
    double diameter_ratio = 0;  // solar: the Moon's apparent diameter over the Sun's there, at
                                // maximum (the canon's magnitude of a central eclipse)
    // Solar contacts; c2 and c3 only where the eclipse is central at the
    // place.
    std::optional<EclipseContact> c1, c2, c3, c4;
    // Lunar contacts under the eclipse's shadow rule, those it has.
    std::optional<EclipseContact> p1, u1, u2, u3, u4, p4;
    std::optional<EclipseContact> maximum;  // solar: the least separation; lunar: greatest
    // The body up at some instant between c1 and c4 (solar), between U1
    // and U4 (partial and total lunar) or P1 and P4 (penumbral).
    bool visible = false;
    // The Sun rising or setting between c1 and c4; the Moon between p1
    // and p4.
    std::optional<Instant> sunrise, sunset, moonrise, moonset;
    // The standard error of Delta T at greatest eclipse, where the model
    // states one (before 1600): a minute of it moves the track by about
    // 0.25 degree of longitude.
    std::optional<double> delta_t_uncertainty_s;
    // Solar, when the eclipse is visible but its maximum comes with the Sun
    // down: the greatest phase the place sees, at the sunrise after the
    // maximum or the sunset before it, with the magnitude and obscuration
    // there (magnitude and obscuration above are the maximum's).
    struct VisibleMaximum {
        Instant time;
        double magnitude = 0;
        double obscuration = 0;
    };
    std::optional<VisibleMaximum> visible_maximum;
};

// An eclipse, solar or lunar, at its greatest: what the eclipse canons
// list (the Five Millennium Canons of Solar and Lunar Eclipses, Espenak and
// Meeus, NASA TP-2006-214141 and TP-2009-214172), from the precise theories
// whatever model dates the phases. A solar eclipse is that of a true new
// moon, a lunar one that of a true full moon.
//
// Accuracy against the catalog of 2001-2100: solar gamma and magnitude
// within 0.0001, greatest eclipse within 0.6 s, the place within 0.12
// degree, the central duration within 0.7 s; lunar gamma within 0.0008,
// magnitudes within 0.0011 (under the catalog's Chauvenet rule), phase
// durations within a minute; every type and saros of the catalog.
struct Eclipse {
    EclipseBody body = EclipseBody::kSolar;
    EclipseType type = EclipseType::kPartial;
    Instant greatest;                 // the instant of greatest eclipse: the shadow axis closest to
                                      // Earth's centre (solar), the Moon's centre closest to the
                                      // shadow's axis (lunar)
    double magnitude = 0;             // solar: the fraction of the Sun's diameter covered at
                                      // greatest eclipse (for a central eclipse the ratio of the
                                      // apparent diameters); lunar: the umbral magnitude, the
                                      // fraction of the Moon's diameter in the umbra (< 0: outside)
    double gamma = 0;                 // least distance of the shadow axis from Earth's centre
                                      // (solar) or of the Moon's centre from the axis (lunar), in
                                      // Earth's equatorial radii, positive north
    int saros = 0;                    // the saros series, numbered as the canons number them
    double penumbral_magnitude = 0;   // lunar: the fraction of the Moon's diameter in the
                                      // penumbra; 0 for a solar eclipse
    bool central = false;             // solar: the shadow axis meets the Earth
    double latitude_deg = 0;          // solar: where greatest eclipse is seen, north positive
    double longitude_deg = 0;         // solar: east positive
    double central_duration_s = 0;    // solar: the central phase there, seconds; 0 when not
                                      // central
    double penumbral_duration_s = 0;  // lunar: first to last contact with the penumbra, s
    double partial_duration_s = 0;    // lunar: with the umbra; 0 for a penumbral eclipse
    double total_duration_s = 0;      // lunar: the Moon wholly in the umbra; 0 unless total
    ShadowRule shadow_rule = ShadowRule::kDanjon;  // lunar: the rule the figures follow
    std::optional<LocalEclipse> local;             // with a place: the eclipse seen from it
};

// A principal phase.
struct Phase {
    using Kind = PhaseKind;
    Kind kind;
    Instant time;
    int lunation;  // Brown's lunation number: 1 began with the new moon of 1923 January 17
    double k;      // lunations since the new moon of January 1900, a multiple of 0.25
    std::optional<Eclipse> eclipse;  // with PhaseOptions::eclipses, the eclipse of this new or
                                     // full moon (its greatest may fall outside the window)
};

// phase_name(kind): "new moon", "first quarter", "full moon", "third
// quarter" (vocabulary.hpp).

struct PhaseOptions {
    Model model = Model::kPrecise;
    Scale scale = Scale::kUtc;  // the scale the window [from, to) is judged in
    bool eclipses = false;      // also tell which new and full moons are eclipses
                                // (years -1000 to 3000 only, whatever the model)
    ShadowRule shadow_rule = ShadowRule::kDanjon;  // for lunar eclipses
};

// Julian days of TT of the years the precise model serves: Julian years
// -1000.0 to 3001.0, as kFirstJd counts them.
inline constexpr double kPreciseFirstJd = LUNARI_PRECISE_FIRST_JD;
inline constexpr double kPreciseEndJd = LUNARI_PRECISE_END_JD;

// Every principal phase with from <= time < to in options.scale, in time
// order. The instants are bit for bit those the command prints: TT from
// the model, UT = TT - Delta T(TT) / 86400.
// kOutOfRange when the window leaves the precise model's years (precise)
// or the Instant range (classic), or with options.eclipses the precise
// model's years under either model (a window leaves them when either end
// lies outside [first, end]: the window is half-open, as the years are, so
// it may end at kPreciseEndJd); kInvalidArgument when to < from (an
// empty window, to == from, gives no phases).
// With options.eclipses each new and full moon carries its eclipse, if it
// has one: the one the command marks with --eclipses for that phase.
// Cost: about 2 microseconds a phase (precise), a century's 4,950 phases
// in about 10 ms; eclipses add about 8 ms a century.
LUNARI_API Result<std::vector<Phase>> phases(const Instant& from, const Instant& to,
                                             const PhaseOptions& options = {});

// The first phase strictly after `after` (of `kind`, or of any kind), and
// the last strictly before `before`. kOutOfRange when `after`/`before` or
// the phase found lies outside the model's years.
LUNARI_API Result<Phase> next_phase(const Instant& after,
                                    std::optional<Phase::Kind> kind = std::nullopt,
                                    Model model = Model::kPrecise);
LUNARI_API Result<Phase> previous_phase(const Instant& before,
                                        std::optional<Phase::Kind> kind = std::nullopt,
                                        Model model = Model::kPrecise);

// Every eclipse, solar and lunar, whose greatest eclipse falls in
// [from, to), in time order (instants compare as Instants do, by TT).
// The eclipses and their figures are those the command prints with
// --eclipses-only and the same --shadow-rule, bit for bit. kOutOfRange
// unless from and to lie within kPreciseFirstJd..kPreciseEndJd (TT: the
// years -1000 to 3000); kInvalidArgument when to < from.
// Cost: about 9 ms a century (some 450 eclipses among 2,474 syzygies).
LUNARI_API Result<std::vector<Eclipse>> eclipses(const Instant& from, const Instant& to,
                                                 ShadowRule shadow_rule = ShadowRule::kDanjon);

// The same eclipses, each with `local`: the eclipse as `place` sees it.
// kInvalidArgument also for a place outside valid_place. Cost: a few tens
// of microseconds more an eclipse, a few hundred where the Sun or the Moon
// may rise or set during it.
LUNARI_API Result<std::vector<Eclipse>> eclipses(const Instant& from, const Instant& to,
                                                 const Place& place,
                                                 ShadowRule shadow_rule = ShadowRule::kDanjon);

// How the Moon looks from the Earth's centre at an instant: from the
// geocentric apparent places of the Moon (ELP/MPP02) and the Sun (VSOP87),
// on the true equator, ecliptic and equinox of date. Against the Swiss
// Ephemeris at the same TT, 1900-2100: the fraction within 0.0002, the
// angles within 0.005 degrees, the bright limb within 0.1 degrees, the
// distance within 2 km, the age within 2 s (5 s from -1000 to 3000).
struct Moon {
    Instant at;
    MoonName name;
    double illuminated_fraction;      // (1 + cos phase angle) / 2, [0, 1]
    double phase_angle_deg;           // Sun-Moon-Earth, [0, 180]
    double elongation_deg;            // the arc Moon-Sun, [0, 180]
    double longitude_difference_deg;  // the Moon's longitude minus the Sun's, [0, 360)
    double age_days;                  // since the last true new moon, days of TT
    double distance_km;               // the Earth's centre to the Moon's
    double diameter_arcmin;           // apparent, from the mean radius 1737.4 km
    double bright_limb_deg;           // position angle of the bright limb's midpoint, from
                                      // north through east, [0, 360)
    bool waxing;                      // the longitude difference below 180 degrees
    Phase previous;                   // the last principal phase at or before `at` (TT)
    Phase next;                       // the first after it
};

// The Moon at `t`, from the precise theories: kOutOfRange unless
// kPreciseFirstJd <= t.tt() < kPreciseEndJd, and the principal phases
// either side within those years too (in the first and last days of them
// they are not). Cost: about 10 microseconds.
LUNARI_API Result<Moon> moon_at(const Instant& t);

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

}  // namespace lunari

#endif
