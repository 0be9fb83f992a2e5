// SPDX-License-Identifier: MIT
// The words of liblunari, defined once: the time scales, the models, the
// calendars, the shadow rules, the Moon's eight names, the eclipses' bodies
// and types, the seconds of a day, a civil time and a zone's rule. Plain enumerations and plain
// structs, with nothing else, shared by the API (<lunari/lunari.hpp>,
// <lunari/listing.hpp>) and the computation behind it.
#ifndef LUNARI_VOCABULARY_HPP
#define LUNARI_VOCABULARY_HPP

#include "lunari/export.h"

namespace lunari {

// The time scales.
enum class Scale {
    kUniversal,    // UT1: UT = TT - Delta T
    kTerrestrial,  // TT
    kUtc,          // UTC from 1972 (TT - 32.184 s - (TAI - UTC)), UT before
};

// Where the phase instants come from.
enum class Model {
    kClassic,  // the classical lunar-phase series: minutes, in dynamical time
    kPrecise,  // the true phases from ELP/MPP02 and VSOP87
};

// Which calendar dates are written in.
enum class Calendar {
    kJulianGregorian,     // Julian before 15 October 1582, Gregorian from then on (the listing)
    kProlepticGregorian,  // Gregorian throughout (ISO 8601, JSON, iCalendar)
};

// How Earth's shadow is enlarged by its atmosphere, for lunar eclipses.
enum class ShadowRule {
    kDanjon,     // Earth's radius enlarged by 1/85 (Danjon 1951), as the canon and the
                 // Connaissance des Temps take it
    kChauvenet,  // the shadow radii enlarged by 1/50 (Chauvenet 1891), as the Astronomical
                 // Almanac and older catalogues take it
};

// Which phases of a listing carry their eclipses.
enum class EclipseMarks {
    kNone,  // no eclipse looked for
    kMark,  // every phase, the eclipsed new and full moons marked
    kOnly,  // only the eclipsed new and full moons, marked
};

// Which new and full moons of a listing carry their distance and a
// supermoon or micromoon mark (see ListingRequest::supermoons).
enum class SupermoonRule {
    kNone,       // no distance given
    kCloseness,  // closeness to the bracketing perigee: >= 0.90 super, <= 0.10 micro
    kDistance,   // nearer than ListingRequest::supermoon_km: super; no micromoons
};

// A principal phase of the Moon, in a lunation's order.
enum class PhaseKind { kNewMoon = 0, kFirstQuarter = 1, kFullMoon = 2, kThirdQuarter = 3 };

// A body's crossing of the horizon upwards, its upper transit, its
// crossing downwards.
enum class HorizonEventKind { kRise, kTransit, kSet };

// The lunar phase by name. A principal name holds within 12 hours of its
// phase's instant; between them, the name of the interval.
enum class MoonName {
    kNewMoon,
    kWaxingCrescent,
    kFirstQuarter,
    kWaxingGibbous,
    kFullMoon,
    kWaningGibbous,
    kThirdQuarter,
    kWaningCrescent,
};

// The body an eclipse darkens.
enum class EclipseBody { kSolar, kLunar };

// Solar: partial, annular, total, hybrid. Lunar: penumbral, partial, total.
// The numbers are those of LUNARI_ECLIPSE_PARTIAL ... in lunari.h.
enum class EclipseType { kPartial, kAnnular, kTotal, kHybrid, kPenumbral };

// The seconds of a day: a Julian day's, and a UTC day's as POSIX counts
// them (an inserted leap second has no number of its own).
inline constexpr double kSecondsPerDay = 86400.0;

// A calendar date and a clock time, seconds truncated.
struct CivilTime {
    int year;  // astronomical numbering: 0 is 1 BC
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// A zone's offset from UT and its abbreviation.
inline constexpr int kUtcOffsetAbbreviationSize = 16;
struct UtcOffset {
    long seconds;  // east of Greenwich positive
    char abbreviation[kUtcOffsetAbbreviationSize];
};

// The zone, supplied by the caller: the offset in force at an instant given
// in whole seconds of UTC (UT before 1972) since 1970-01-01 00:00:00. The
// listing calls it once for each instant it dates, from the calling thread;
// `context` is passed through. The library holds no zone of its own.
struct ZoneRule {
    UtcOffset (*offset_at)(long long utc_seconds, const void* context);
    const void* context;
};

// The calendars of months a new moon begins (LunarCalendar; Calendar is
// the civil calendar dates are written in).
enum class LunarCalendar {
    kChinese,     // the Chinese calendar's rules of compilation (GB/T 33661-2017)
    kHijri,       // the Islamic calendar by the Umm al-Qura rule
    kHijriCivil,  // the tabular Islamic calendar, 30-year cycle, civil epoch
    kHebrew,      // the arithmetic Hebrew calendar
};

// The feasts the Moon sets, each in its calendar.
enum class Feast {
    kWesternEaster,       // the Gregorian computus, from 1583
    kOrthodoxEaster,      // the Julian computus, from 326
    kPassover,            // 15 Nisan
    kRoshHashanah,        // 1 Tishrei
    kYomKippur,           // 10 Tishrei
    kRamadan,             // 1 Ramadan
    kEidAlFitr,           // 1 Shawwal
    kEidAlAdha,           // 10 Dhu al-Hijjah
    kIslamicNewYear,      // 1 Muharram
    kChineseNewYear,      // 1/1 of the Chinese calendar
    kLanternFestival,     // 1/15
    kDragonBoatFestival,  // 5/5
    kMidAutumnFestival,   // 8/15
    kAstronomicalEaster,  // the Sunday after the first full moon after the March
                          // equinox, dated in Jerusalem's mean time
};

// The words of the vocabulary: one table for each enumeration above that
// the outputs name, the words in the order of the enumeration's numbers,
// as the JSON, the pictures and the bindings write them. The tables'
// numbers and words are those of lunari_name in lunari.h.
enum class NameTable {
    kPhaseKind,    // "new moon", "first quarter", "full moon", "third quarter"
    kMoonName,     // "new moon", "waxing crescent", ..., "waning crescent"
    kMoonTitle,    // "New moon", "Waxing crescent", ...: as the tables print them
    kEclipseBody,  // "solar", "lunar"
    kEclipseType,  // "partial", "annular", "total", "hybrid", "penumbral"
    kShadowRule,   // "danjon", "chauvenet"
    kHorizonEvent  // "rise", "transit", "set"
};

// A table's words: words[0 .. count - 1], static strings.
struct NameList {
    const char* const* words;
    int count;
};
LUNARI_API NameList names(NameTable table);

// The number of `text` in the table (exact, case and all); -1 for any other
// text or a null one.
LUNARI_API int named(NameTable table, const char* text);

// The words of one value (static strings): "solar"; "total"; "danjon";
// "full moon" (a kind or a name); "Full moon", "Waxing gibbous" (titles).
LUNARI_API const char* eclipse_body_name(EclipseBody body);
LUNARI_API const char* eclipse_type_name(EclipseType type);
LUNARI_API const char* shadow_rule_name(ShadowRule rule);
LUNARI_API const char* phase_name(PhaseKind kind);
LUNARI_API const char* phase_name(MoonName name);
LUNARI_API const char* phase_title(PhaseKind kind);
LUNARI_API const char* phase_title(MoonName name);
LUNARI_API const char* horizon_event_name(HorizonEventKind kind);

// The parser: the value a word names, as the tables above spell it. False
// (and *value untouched) for another word.
LUNARI_API bool parse_name(const char* text, PhaseKind* value);
LUNARI_API bool parse_name(const char* text, MoonName* value);
LUNARI_API bool parse_name(const char* text, EclipseBody* value);
LUNARI_API bool parse_name(const char* text, EclipseType* value);
LUNARI_API bool parse_name(const char* text, ShadowRule* value);
LUNARI_API bool parse_name(const char* text, HorizonEventKind* value);

// "chinese", "hijri", "hijri-civil", "hebrew"; "western easter",
// "orthodox easter", "passover", "rosh hashanah", "yom kippur", "ramadan",
// "eid al-fitr", "eid al-adha", "islamic new year", "chinese new year",
// "lantern festival", "dragon boat festival", "mid-autumn festival".
// Static strings.
LUNARI_API const char* lunar_calendar_name(LunarCalendar calendar);
LUNARI_API const char* feast_name(Feast feast);

}  // namespace lunari

#endif
