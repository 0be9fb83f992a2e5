// SPDX-License-Identifier: MIT
#include "cli/calendar_command.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/arguments.hpp"
#include "lunari/calendars.hpp"
#include "lunari/listing.hpp"
#include "lunari/posix_time.hpp"
#include "output/formats.hpp"

namespace lunari {

namespace {

// The calendars --calendar names, in the order of LunarCalendar.
const char* const kCalendarNames[] = {"chinese", "hijri", "hijri-civil", "hebrew"};
constexpr int kCalendarCount = static_cast<int>(sizeof kCalendarNames / sizeof kCalendarNames[0]);
// The calendars this version computes, in the order --on lists them.
constexpr LunarCalendar kComputed[] = {LunarCalendar::kChinese, LunarCalendar::kHebrew,
                                       LunarCalendar::kHijri, LunarCalendar::kHijriCivil};
// The calendars --on gives without --calendar (the Umm al-Qura date only
// with --calendar=hijri, for now).
bool listed_by_on(LunarCalendar calendar) { return calendar != LunarCalendar::kHijri; }

// The feasts' names in the classic table and iCalendar.
const char* feast_title(Feast feast) {
    switch (feast) {
        case Feast::kWesternEaster: return "Easter (Western)";
        case Feast::kOrthodoxEaster: return "Easter (Orthodox)";
        case Feast::kPassover: return "Passover";
        case Feast::kRoshHashanah: return "Rosh Hashanah";
        case Feast::kYomKippur: return "Yom Kippur";
        case Feast::kRamadan: return "Ramadan begins";
        case Feast::kEidAlFitr: return "Eid al-Fitr";
        case Feast::kEidAlAdha: return "Eid al-Adha";
        case Feast::kIslamicNewYear: return "Islamic New Year";
        case Feast::kChineseNewYear: return "Chinese New Year";
        case Feast::kLanternFestival: return "Lantern Festival";
        case Feast::kDragonBoatFestival: return "Dragon Boat Festival";
        case Feast::kMidAutumnFestival: return "Mid-Autumn Festival";
        case Feast::kAstronomicalEaster: return "Easter (astronomical)";
    }
    return "";
}

const char* const kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

#if defined(__GNUC__)
__attribute__((format(printf, 3, 4)))
#endif
bool
fail(char* message, std::size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
    (void)std::vsnprintf(message, size, format, arguments);
    va_end(arguments);
    return false;
}

bool fail_line(CommandLine& line, const char* text) {
    line.action = Action::kError;
    const std::size_t length = std::min(std::strlen(text), sizeof line.error - 1);
    std::memcpy(line.error, text, length);
    line.error[length] = '\0';
    return false;
}

// The mode's name in messages.
const char* mode_name(const CommandLine& line) {
    if (line.feasts) return "--feasts";
    if (line.on != nullptr) return "--on";
    return "--calendar";
}

// An ISO date: [+-]YYYY...-MM-DD, four to six digits of year, a real day
// of the proleptic Gregorian calendar; its day number.
bool read_iso_date(const char* text, long long* day) {
    const char* p = text;
    int sign = 1;
    if (*p == '+' || *p == '-') sign = *p++ == '-' ? -1 : 1;
    long year = 0;
    int digits = 0;
    while (*p >= '0' && *p <= '9' && digits < 7) {
        year = year * 10 + (*p++ - '0');
        ++digits;
    }
    if (digits < 4 || digits > 6 || (digits > 4 && text[0] != '+' && text[0] != '-')) return false;
    const auto two = [](const char* q, int* value) {
        if (q[0] < '0' || q[0] > '9' || q[1] < '0' || q[1] > '9') return false;
        *value = (q[0] - '0') * 10 + (q[1] - '0');
        return true;
    };
    int month = 0, dom = 0;
    if (*p != '-' || !two(p + 1, &month) || p[3] != '-' || !two(p + 4, &dom) || p[6] != '\0') {
        return false;
    }
    if (month < 1 || month > 12 || dom < 1) return false;
    const int y = static_cast<int>(sign * year);
    const long long first = day_number_of_date(y, month, 1, Calendar::kProlepticGregorian);
    const long long next = month == 12
                               ? day_number_of_date(y + 1, 1, 1, Calendar::kProlepticGregorian)
                               : day_number_of_date(y, month + 1, 1, Calendar::kProlepticGregorian);
    if (dom > next - first) return false;
    *day = first + dom - 1;
    return true;
}

// The ISO text of a day: YYYY-MM-DD, expanded to a sign and six digits
// outside 0000-9999.
void iso_date(long long day, char* text, std::size_t size) {
    (void)format_iso_date(date_of_day_number(day, Calendar::kProlepticGregorian), text, size);
}

// The classic table's date: M/DD/YYYY in the listing's calendar.
void classic_date(long long day, char* text, std::size_t size) {
    const CivilTime d = date_of_day_number(day, Calendar::kJulianGregorian);
    (void)std::snprintf(text, size, "%2d/%02d/%d", d.month, d.day, d.year);
}

// The day numbers of the line's window of months; false when it is empty.
bool window_days(const CommandLine& line, Calendar calendar, long long* first, long long* last) {
    if (line.month_count <= 0) return false;
    const long end = line.year * 12L + (line.month - 1) + line.month_count;
    const long end_year = end >= 0 ? end / 12 : -((-end + 11) / 12);
    const int end_month = static_cast<int>(end - end_year * 12) + 1;
    *first = day_number_of_date(line.year, line.month, 1, calendar);
    *last = day_number_of_date(static_cast<int>(end_year), end_month, 1, calendar) - 1;
    return true;
}

// The years (in the listing's calendar) of a calendar's served days.
void served_years(LunarCalendar calendar, int* first, int* last) {
    const Result<DayRange> days = calendar_days(calendar);
    *first = date_of_day_number(days.value.first, Calendar::kJulianGregorian).year;
    *last = date_of_day_number(days.value.last, Calendar::kJulianGregorian).year;
}

void put_number(Output& out, long long value) {
    char text[32];
    (void)std::snprintf(text, sizeof text, "%lld", value);
    put(out, text);
}

// ---- The months.

void put_molad_words(Output& out, long long parts) {
    const Molad m = molad_of(parts);
    char text[48];
    (void)std::snprintf(text, sizeof text, "%dd %dh %dp", m.weekday, m.hours, m.parts);
    put(out, text);
}

void put_molad_clock(Output& out, long long parts, Calendar calendar, bool iso) {
    const CivilTime t = molad_mean_time(parts, calendar);
    char text[64];
    if (iso) {
        char date[24];
        iso_date(day_number_of_date(t.year, t.month, t.day, calendar), date, sizeof date);
        (void)std::snprintf(text, sizeof text, "%sT%02d:%02d:%02d", date, t.hour, t.minute,
                            t.second);
    } else {
        // The civil day's weekday: day number 0 was a Monday.
        const long long day = day_number_of_date(t.year, t.month, t.day, calendar);
        (void)std::snprintf(text, sizeof text, "%s %2d/%02d/%d %2d:%02d:%02d",
                            kWeekdays[((day + 1) % 7 + 7) % 7], t.month, t.day, t.year, t.hour,
                            t.minute, t.second);
    }
    put(out, text);
}

// The width of UTF-8 text in characters.
int text_width(const char* text) {
    int width = 0;
    for (const char* p = text; *p != '\0'; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++width;
    return width;
}

void put_padded(Output& out, const char* text, int width) {
    put(out, text);
    for (int i = text_width(text); i < width; ++i) put(out, " ");
}

// A Chinese month's year's name, a Chinese or Umm al-Qura month's new moon
// in UTC, and its doubt.
void put_new_moon(Output& out, const LunarMonth& m, bool iso) {
    if (!m.has_new_moon) return;
    char text[160];
    if (m.calendar == LunarCalendar::kChinese) {
        const CycleYearName y = cycle_year_name(m.cycle_year);
        (void)std::snprintf(text, sizeof text, "%s%s%s %s%s %s", iso ? ", " : "  ", y.stem,
                            y.branch, y.stem_character, y.branch_character, y.animal);
        put(out, text);
    }
    put(out, iso ? ", new moon " : "  new moon ");
    put(out, m.new_moon.iso8601().c_str());
    if (m.uncertain) {
        (void)std::snprintf(text, sizeof text,
                            iso ? ", uncertain (margin %.0f s)" : "  uncertain (margin %.0f s)",
                            m.margin_s);
        put(out, text);
    }
}

void write_months_classic(Output& out, const std::vector<LunarMonth>& months) {
    for (const LunarMonth& m : months) {
        char text[96];
        classic_date(m.first_day, text, sizeof text);
        put(out, " ");
        put(out, text);
        put(out, "  ");
        put_padded(out, m.name, 17);
        (void)std::snprintf(text, sizeof text, "%5d  %2d%s  %2d days", m.year, m.month,
                            m.leap ? "L" : " ", m.days);
        put(out, text);
        if (m.has_molad) {
            put(out, "  molad ");
            put_molad_words(out, m.molad_parts);
            put(out, " = ");
            put_molad_clock(out, m.molad_parts, Calendar::kJulianGregorian, false);
            put(out, " JMT");
        }
        put_new_moon(out, m, false);
        put(out, "\n");
    }
}

void write_months_iso(Output& out, const std::vector<LunarMonth>& months) {
    for (const LunarMonth& m : months) {
        char text[96];
        iso_date(m.first_day, text, sizeof text);
        put(out, text);
        (void)std::snprintf(text, sizeof text, " %s %d-%02d%s ", lunar_calendar_name(m.calendar),
                            m.year, m.month, m.leap ? "L" : "");
        put(out, text);
        put(out, m.name);
        (void)std::snprintf(text, sizeof text, ", %d days", m.days);
        put(out, text);
        if (m.has_molad) {
            put(out, ", molad ");
            put_molad_words(out, m.molad_parts);
            put(out, " ");
            put_molad_clock(out, m.molad_parts, Calendar::kProlepticGregorian, true);
            put(out, " JMT");
        }
        put_new_moon(out, m, true);
        put(out, "\n");
    }
}

void put_json_head(Output& out, LunarCalendar calendar, int year, int month, bool leap,
                   const char* name) {
    put(out, "{\"calendar\":\"");
    put(out, lunar_calendar_name(calendar));
    put(out, "\",\"year\":");
    put_number(out, year);
    put(out, ",\"month\":");
    put_number(out, month);
    // The names are the library's static UTF-8 strings, with no quote,
    // backslash or control character: written as they are.
    put(out, leap ? ",\"leap\":true,\"name\":\"" : ",\"leap\":false,\"name\":\"");
    put(out, name);
    put(out, "\"");
}

void write_months_json(Output& out, const std::vector<LunarMonth>& months) {
    for (const LunarMonth& m : months) {
        put_json_head(out, m.calendar, m.year, m.month, m.leap, m.name);
        char text[48];
        iso_date(m.first_day, text, sizeof text);
        put(out, ",\"first_day\":\"");
        put(out, text);
        put(out, "\",\"first_day_jdn\":");
        put_number(out, m.first_day);
        put(out, ",\"days\":");
        put_number(out, m.days);
        if (m.has_new_moon) {
            put(out, ",\"new_moon\":\"");
            put(out, m.new_moon.iso8601().c_str());
            put(out, "\",\"new_moon_jd\":");
            format_json_number(m.new_moon.utc(), text, sizeof text);
            put(out, text);
            put(out, ",\"scale\":\"UTC\"");
            if (m.calendar == LunarCalendar::kChinese) {
                put(out, ",\"cycle_year\":");
                put_number(out, m.cycle_year);
            }
            put(out, m.uncertain ? ",\"uncertain\":true,\"margin_s\":"
                                 : ",\"uncertain\":false,\"margin_s\":");
            (void)std::snprintf(text, sizeof text, "%.0f", std::floor(m.margin_s));
            put(out, text);
        } else {
            put(out, ",\"new_moon\":null");
        }
        if (m.has_molad) {
            put(out, ",\"molad\":\"");
            put_molad_words(out, m.molad_parts);
            put(out, "\",\"molad_time\":\"");
            put_molad_clock(out, m.molad_parts, Calendar::kProlepticGregorian, true);
            put(out, "\",\"molad_jd\":");
            format_json_number(molad_jd_ut(m.molad_parts), text, sizeof text);
            put(out, text);
            put(out, ",\"scale\":\"UT\"");
        }
        put(out, "}\n");
    }
}

// An all-day event of iCalendar.
void put_ics_day(Output& out, const char* uid, const char* stamp, long long day,
                 const char* summary) {
    put_ics_line(out, "BEGIN:VEVENT");
    put_ics_line(out, uid);
    put_ics_line(out, stamp);
    char text[96];
    const CivilTime d = date_of_day_number(day, Calendar::kProlepticGregorian);
    (void)std::snprintf(text, sizeof text, "DTSTART;VALUE=DATE:%04d%02d%02d", d.year, d.month,
                        d.day);
    put_ics_line(out, text);
    const CivilTime e = date_of_day_number(day + 1, Calendar::kProlepticGregorian);
    (void)std::snprintf(text, sizeof text, "DTEND;VALUE=DATE:%04d%02d%02d", e.year, e.month, e.day);
    put_ics_line(out, text);
    put_ics_line(out, summary);
    put_ics_line(out, "TRANSP:TRANSPARENT");
    put_ics_line(out, "END:VEVENT");
}

void ics_stamp(long long seconds, char* text, std::size_t size) {
    const PosixDay posix = posix_day(seconds);
    const long long within = posix.second;
    const CivilTime d = date_of_day_number(posix.day, Calendar::kProlepticGregorian);
    (void)std::snprintf(text, size, "DTSTAMP:%04d%02d%02dT%02lld%02lld%02lldZ", d.year, d.month,
                        d.day, within / 3600, within / 60 % 60, within % 60);
}

void put_ics_head_named(Output& out, const char* name) {
    const FormatContext context{Scale::kUtc, false, false, true, 0, LUNARI_VERSION};
    put_ics_head(out, context);
    put_ics_line(out, name);
}

void write_months_ics(Output& out, const std::vector<LunarMonth>& months, long long stamp_seconds,
                      LunarCalendar calendar) {
    char text[160];
    (void)std::snprintf(text, sizeof text, "X-WR-CALNAME:%s months", lunar_calendar_name(calendar));
    put_ics_head_named(out, text);
    char stamp[48];
    ics_stamp(stamp_seconds, stamp, sizeof stamp);
    for (const LunarMonth& m : months) {
        char uid[96];
        (void)std::snprintf(uid, sizeof uid, "UID:%s-%d-%02d%s@lunari",
                            lunar_calendar_name(m.calendar), m.year, m.month, m.leap ? "L" : "");
        (void)std::snprintf(text, sizeof text, "SUMMARY:1 %s %d", m.name, m.year);
        put_ics_day(out, uid, stamp, m.first_day, text);
    }
    put_ics_line(out, "END:VCALENDAR");
}

// ---- The dates.

void write_date(Output& out, const LunarDate& d, long long day, Format format) {
    char text[96];
    switch (format) {
        case Format::kClassic:
            (void)std::snprintf(text, sizeof text, " %-12s %2d ", lunar_calendar_name(d.calendar),
                                d.day);
            put(out, text);
            put(out, d.name);
            (void)std::snprintf(text, sizeof text, " %d", d.year);
            put(out, text);
            if (d.cycle_year != 0) {
                const CycleYearName y = cycle_year_name(d.cycle_year);
                (void)std::snprintf(text, sizeof text, " %s%s %s%s %s", y.stem, y.branch,
                                    y.stem_character, y.branch_character, y.animal);
                put(out, text);
            }
            put(out, "\n");
            break;
        case Format::kIso:
            iso_date(day, text, sizeof text);
            put(out, text);
            (void)std::snprintf(text, sizeof text, " %s %d-%02d%s-%02d ",
                                lunar_calendar_name(d.calendar), d.year, d.month, d.leap ? "L" : "",
                                d.day);
            put(out, text);
            put(out, d.name);
            put(out, "\n");
            break;
        default:
            put_json_head(out, d.calendar, d.year, d.month, d.leap, d.name);
            put(out, ",\"day\":");
            put_number(out, d.day);
            if (d.cycle_year != 0) {
                put(out, ",\"cycle_year\":");
                put_number(out, d.cycle_year);
            }
            iso_date(day, text, sizeof text);
            put(out, ",\"date\":\"");
            put(out, text);
            put(out, "\",\"jdn\":");
            put_number(out, day);
            put(out, "}\n");
            break;
    }
}

// ---- The feasts.

// Where the astronomical Easter falls on another day than the computus':
// `lead` and "Western", "Orthodox" or both; "" where it does not.
std::string differs_words(const FeastDay& f, const char* lead) {
    if (!f.differs_from_western && !f.differs_from_orthodox) return "";
    std::string words = lead;
    if (f.differs_from_western) words += "Western";
    if (f.differs_from_western && f.differs_from_orthodox) words += " and ";
    if (f.differs_from_orthodox) words += "Orthodox";
    return words;
}

void write_feasts(Output& out, const std::vector<FeastDay>& days, Format format,
                  long long stamp_seconds) {
    char text[160];
    char stamp[48];
    if (format == Format::kIcs) {
        put_ics_head_named(out, "X-WR-CALNAME:Feasts");
        ics_stamp(stamp_seconds, stamp, sizeof stamp);
    }
    for (const FeastDay& f : days) {
        switch (format) {
            case Format::kClassic:
                classic_date(f.day, text, sizeof text);
                put(out, " ");
                put(out, text);
                put(out, "  ");
                put_padded(out, feast_title(f.feast), 22);
                put(out, f.calendar);
                put(out, differs_words(f, "  differs from ").c_str());
                put(out, "\n");
                break;
            case Format::kIso:
                iso_date(f.day, text, sizeof text);
                put(out, text);
                put(out, " ");
                put(out, feast_title(f.feast));
                put(out, " (");
                put(out, f.calendar);
                put(out, differs_words(f, ", differs from ").c_str());
                put(out, ")\n");
                break;
            case Format::kJson:
                put(out, "{\"event\":\"feast\",\"feast\":\"");
                put(out, feast_name(f.feast));
                put(out, "\",\"calendar\":\"");
                put(out, f.calendar);
                iso_date(f.day, text, sizeof text);
                put(out, "\",\"date\":\"");
                put(out, text);
                put(out, "\",\"jdn\":");
                put_number(out, f.day);
                if (f.feast == Feast::kAstronomicalEaster) {
                    put(out, f.differs_from_western ? ",\"differs_from_western\":true"
                                                    : ",\"differs_from_western\":false");
                    put(out, f.differs_from_orthodox ? ",\"differs_from_orthodox\":true"
                                                     : ",\"differs_from_orthodox\":false");
                }
                put(out, "}\n");
                break;
            default: {
                char uid[96];
                const CivilTime d = date_of_day_number(f.day, Calendar::kProlepticGregorian);
                (void)std::snprintf(uid, sizeof uid, "UID:feast-%04d%02d%02d-%d@lunari", d.year,
                                    d.month, d.day, static_cast<int>(f.feast));
                (void)std::snprintf(text, sizeof text, "SUMMARY:%s", feast_title(f.feast));
                put_ics_day(out, uid, stamp, f.day, text);
                break;
            }
        }
    }
    if (format == Format::kIcs) put_ics_line(out, "END:VCALENDAR");
}

bool calendar_of_line(const CommandLine& line, LunarCalendar* calendar) {
    const int chosen = match_keyword(line.calendar, kCalendarNames, kCalendarCount);
    if (chosen < 0) return false;
    *calendar = static_cast<LunarCalendar>(chosen);
    return true;
}

}  // namespace

bool asks_for_calendars(const CommandLine& line) {
    return line.calendar != nullptr || line.on != nullptr || line.feasts;
}

bool check_calendar_options(CommandLine& line) {
    const char* mode = mode_name(line);
    char text[2 * kCommandLineErrorSize];
    const auto refuse = [&](const char* option, const char* why) {
        (void)std::snprintf(text, sizeof text, "%s cannot be combined with %s: %s", mode, option,
                            why);
        return fail_line(line, text);
    };
    if (line.feasts && line.on != nullptr) return refuse("--on", "--on gives one day's dates");
    if (line.classic) return refuse("--classic", "the calendars are always computed exactly");
    if (line.zone != nullptr || line.terrestrial) {
        return refuse(line.zone != nullptr ? "--zone" : "--tt",
                      "the dates are civil days, and the molad is reckoned in Jerusalem mean time");
    }
    if (line.eclipses != EclipseMarks::kNone || line.shadow_rule_given) {
        return refuse("--eclipses", "it marks the phases of a listing");
    }
    if (line.now || line.at != nullptr || line.picture != PictureRequest::kNone) {
        return refuse(line.now             ? "--now"
                      : line.at != nullptr ? "--at"
                                           : "--picture",
                      "they show the Moon at an instant");
    }
    if (line.rise_set || line.place_given || line.visible) {
        return refuse(line.rise_set      ? "--rise-set"
                      : line.place_given ? "--place"
                                         : "--visible",
                      "the calendars are the same everywhere");
    }
    if (line.format == Format::kSvg) return refuse("--format=svg", "it draws the phases");
    if (line.supermoons != SupermoonRule::kNone || line.moon_names) {
        return refuse(line.moon_names ? "--moon-names" : "--supermoons",
                      "they mark the phases of a listing");
    }
    if (line.sun || line.seasons || line.solar_terms) {
        return refuse(line.sun       ? "--sun"
                      : line.seasons ? "--seasons"
                                     : "--solar-terms",
                      "they are modes of their own");
    }
    if (line.orbit != OrbitMode::kNone)
        return refuse("--apsides, --nodes or --declination", "they are modes of their own");
    if (line.calendar != nullptr) {
        const int chosen = match_keyword(line.calendar, kCalendarNames, kCalendarCount);
        if (chosen < 0) {
            keyword_failure(chosen, line.calendar, "calendar", kCalendarNames, kCalendarCount,
                            line.error, sizeof line.error);
            line.action = Action::kError;
            return false;
        }
        const auto calendar = static_cast<LunarCalendar>(chosen);
        if (line.feasts && calendar != LunarCalendar::kHijriCivil &&
            calendar != LunarCalendar::kHijri) {
            return fail_line(line,
                             "--feasts takes --calendar=hijri or hijri-civil, the rule of the "
                             "Islamic feasts, and no other calendar");
        }
    }
    if (line.on != nullptr) {
        long long day = 0;
        if (!read_iso_date(line.on, &day)) {
            char quoted[kQuotedSize];
            quote_argument(line.on, quoted, sizeof quoted);
            (void)std::snprintf(text, sizeof text,
                                "invalid date '%s': --on takes an ISO date, YYYY-MM-DD "
                                "(proleptic Gregorian)",
                                quoted);
            return fail_line(line, text);
        }
        if (line.operand_count > 0) {
            char quoted[kQuotedSize];
            quote_argument(line.operands[0], quoted, sizeof quoted);
            (void)std::snprintf(text, sizeof text, "extra operand '%s': --on takes no months",
                                quoted);
            return fail_line(line, text);
        }
    }
    line.calendar_mode = true;
    return true;
}

bool write_calendars(Output& out, const CommandLine& line, long long stamp, const char* banner,
                     char* message, std::size_t size) {
    LunarCalendar calendar = LunarCalendar::kHijriCivil;
    const bool one_calendar = line.calendar != nullptr && calendar_of_line(line, &calendar);
    const Calendar civil = line.format == Format::kClassic ? Calendar::kJulianGregorian
                                                           : Calendar::kProlepticGregorian;

    if (line.on != nullptr) {
        long long day = 0;
        (void)read_iso_date(line.on, &day);
        std::vector<LunarDate> dates;
        for (const LunarCalendar c : kComputed) {
            if (one_calendar ? c != calendar : !listed_by_on(c)) continue;
            const Result<LunarDate> date = calendar_date(c, day);
            if (date) {
                dates.push_back(date.value);
            } else if (one_calendar) {
                int first = 0, last = 0;
                served_years(c, &first, &last);
                return fail(message, size, "--calendar=%s covers the years %d to %d",
                            lunar_calendar_name(c), first, last);
            }
        }
        if (dates.empty()) {
            return fail(message, size, "--on: no calendar of this version serves %s", line.on);
        }
        if (line.format == Format::kIcs) {
            return fail(message, size,
                        "--on cannot be combined with --format=ics: it gives no events");
        }
        if (line.format == Format::kClassic) {
            put(out, banner);
            char text[48];
            iso_date(day, text, sizeof text);
            put(out, " ");
            put(out, text);
            put(out, "\n");
        }
        for (const LunarDate& d : dates) write_date(out, d, day, line.format);
        return true;
    }

    long long first = 0, last = -1;
    const bool any = window_days(line, civil, &first, &last);
    if (line.format == Format::kIcs) {
        const long end_year = (line.year * 12L + line.month - 1 + line.month_count - 1) / 12;
        if (line.year < 1 || end_year > 9999) {
            return fail(message, size, "--format=ics covers the years 1 to 9999");
        }
    }
    if (line.feasts) {
        std::vector<FeastDay> days;
        if (any) {
            const Result<std::vector<FeastDay>> found =
                feasts(first, last, one_calendar ? calendar : LunarCalendar::kHijri);
            if (!found) return fail(message, size, "--feasts covers the years 326 to 9999");
            days = found.value;
        }
        if (line.format == Format::kClassic) put(out, banner);
        write_feasts(out, days, line.format, stamp);
        return true;
    }
    std::vector<LunarMonth> months;
    if (any) {
        const Result<std::vector<LunarMonth>> found = calendar_months(calendar, first, last);
        if (!found) {
            int first_year = 0, last_year = 0;
            served_years(calendar, &first_year, &last_year);
            return fail(message, size, "--calendar=%s covers the years %d to %d",
                        lunar_calendar_name(calendar), first_year, last_year);
        }
        months = found.value;
    }
    switch (line.format) {
        case Format::kClassic:
            put(out, banner);
            write_months_classic(out, months);
            break;
        case Format::kIso: write_months_iso(out, months); break;
        case Format::kJson: write_months_json(out, months); break;
        default: write_months_ics(out, months, stamp, calendar); break;
    }
    return true;
}

}  // namespace lunari
