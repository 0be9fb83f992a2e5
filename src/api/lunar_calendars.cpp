// SPDX-License-Identifier: MIT
// The Moon's calendars for the API: the months, the date in one, the
// feasts, from the arithmetic calendars of src/lunar_calendar/.
#include <algorithm>
#include <cmath>

#include "api/chinese_calendar.hpp"
#include "api/umm_al_qura.hpp"
#include "calendar/civil_calendar.hpp"
#include "lunar_calendar/computus.hpp"
#include "lunar_calendar/hebrew_calendar.hpp"
#include "lunar_calendar/tabular_hijri.hpp"
#include "lunari/calendars.hpp"
#include "lunari/phases.hpp"
#include "lunari/posix_time.hpp"
#include "lunari/sun.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

// The longest window a call takes: 120 Julian years of days.
constexpr long long kLongestWindowDays = 43830;

// The feasts' years: from the first Easter the Julian computus serves to
// the last four-digit year.
constexpr int kFirstFeastYear = kJulianEasterFirstYear;
constexpr int kLastFeastYear = kEasterLastYear;

// Jerusalem's mean time: 35°13′47″ E, 4 minutes of time a degree.
constexpr double kJerusalemMeanTimeSeconds = (35.0 + 13.0 / 60.0 + 47.0 / 3600.0) * 240.0;

// Indexed by month - 1 with Nisan as month 1, although the year itself begins at Tishrei, month 7.
// The plain "Adar" is reached in common years alone.
const char* const kHebrewMonthNames[12] = {"Nisan",  "Iyyar", "Sivan",   "Tammuz",
                                           "Av",     "Elul",  "Tishrei", "Heshvan",
                                           "Kislev", "Tevet", "Shevat",  "Adar"};
// Shared by both Hijri calendars and indexed by month - 1.
const char* const kHijriMonthNames[12] = {"Muharram",
                                          "Safar",
                                          "Rabi\u02bf al-awwal",
                                          "Rabi\u02bf al-thani",
                                          "Jumada al-awwal",
                                          "Jumada al-thani",
                                          "Rajab",
                                          "Sha\u02bfban",
                                          "Ramadan",
                                          "Shawwal",
                                          "Dhu al-Qa\u02bfdah",
                                          "Dhu al-Hijjah"};

// A leap year has month 12 twice, told apart by the leap flag: leap gives "Adar I", not leap "Adar
// II". In a common year month 12 falls through to the table and reads "Adar".
const char* hebrew_month_name(long long year, HebrewMonth m) {
    if (m.month == 12 && hebrew_leap_year(year)) return m.leap ? "Adar I" : "Adar II";
    return kHebrewMonthNames[m.month - 1];
}

// The days a calendar serves; false for the calendars not computed here.
bool served_days(LunarCalendar calendar, DayRange* range) {
    // Both ends of a range are inclusive. The arithmetic calendars find their last day as the day
    // before the first day of the year after the last one served, so no year length is needed.
    switch (calendar) {
        case LunarCalendar::kHebrew:
            *range = DayRange{hebrew_new_year(kHebrewFirstYear),
                              hebrew_new_year(kHebrewLastYear + 1) - 1};
            return true;
        case LunarCalendar::kHijriCivil:
            *range = DayRange{tabular_hijri_day(kHijriCivilFirstYear, 1, 1),
                              tabular_hijri_day(kHijriCivilLastYear + 1, 1, 1) - 1};
            return true;
        case LunarCalendar::kChinese:
            *range = DayRange{chinese_first_day(), chinese_last_day()};
            return true;
        case LunarCalendar::kHijri:
            *range = DayRange{umm_al_qura_first_day(), umm_al_qura_last_day()};
            return true;
    }
    // Reached by a value that no case names; the public functions turn it into kNotAvailable.
    return false;
}

// The ends are inclusive, so a window of one day has last_day equal to first_day, and a difference
// of 43830 still passes. This judges the shape of the window alone; the callers compare it with
// the served days afterwards, so a reversed window reads as an invalid argument and not as out of
// range.
Status check_window(long long first_day, long long last_day) {
    if (last_day < first_day || last_day - first_day > kLongestWindowDays) {
        return Status::kInvalidArgument;
    }
    return Status::kOk;
}

// `index` is the month's place in the year, from 0 at Tishrei, while month.month is its number
// from Nisan; the two must not be mixed. The first day is passed in because the caller already has
// it from adding up month lengths.
LunarMonth hebrew_month(long long year, int index, long long first_day) {
    const HebrewMonth m = hebrew_month_at(year, index);
    LunarMonth month;
    month.calendar = LunarCalendar::kHebrew;
    month.year = static_cast<int>(year);
    month.month = m.month;
    month.leap = m.leap;
    month.name = hebrew_month_name(year, m);
    month.first_day = first_day;
    month.days = hebrew_month_days(year, index);
    month.has_molad = true;
    month.molad_parts = hebrew_molad_parts(year, index);
    return month;
}

// Finds the month that holds first_day, then walks forward by month lengths, so the day-to-date
// conversion is needed once.
void hebrew_months(long long first_day, long long last_day, std::vector<LunarMonth>* months) {
    const HebrewDate at = hebrew_date_of_day(first_day);
    long long year = at.year;
    int index = at.index;
    // Back to the first day of that month: if first_day is the 10th, the walk starts 9 days
    // earlier.
    long long day = first_day - (at.day - 1);
    while (day <= last_day) {
        // The starting month is left out when it began before the window; a month belongs to the
        // window by its first day.
        if (day >= first_day) months->push_back(hebrew_month(year, index, day));
        day += hebrew_month_days(year, index);
        // The step to the next month comes after its length has been added, since the length
        // depends on the old year and index. The year turns after 12 or 13 months, at Tishrei.
        if (++index == hebrew_months_in_year(year)) {
            index = 0;
            ++year;
        }
    }
}

// Unlike the Hebrew walk, this computes the first day directly from year and number, so nothing is
// carried from one month to the next.
LunarMonth hijri_civil_month(long long year, int number) {
    LunarMonth month;
    month.calendar = LunarCalendar::kHijriCivil;
    month.year = static_cast<int>(year);
    month.month = number;
    month.name = kHijriMonthNames[number - 1];
    month.first_day = tabular_hijri_day(year, number, 1);
    month.days = tabular_hijri_month_days(year, number);
    return month;
}

// Starts at the month that holds first_day and lists those that begin inside the window.
void hijri_civil_months(long long first_day, long long last_day, std::vector<LunarMonth>* months) {
    const TabularHijriDate at = tabular_hijri_date_of_day(first_day);
    long long year = at.year;
    int number = at.month;
    for (;;) {
        const LunarMonth month = hijri_civil_month(year, number);
        // The test needs a finished month, so the walk builds one month past the window before it
        // stops. At the end of the served range that is month 1 of the year after the last.
        if (month.first_day > last_day) break;
        if (month.first_day >= first_day) months->push_back(month);
        if (++number == 13) {
            number = 1;
            ++year;
        }
    }
}

// The filter that lets the feast functions compute whole years or months and offer each feast
// without looking at the window; a day outside it is dropped silently.
void add_feast(Feast feast, const char* calendar, long long day, const DayRange& window,
               std::vector<FeastDay>* days) {
    if (day >= window.first && day <= window.last) days->push_back(FeastDay{feast, calendar, day});
}

// Goes through the Hebrew years that touch the window. The window is first cut to the served days,
// so the date conversion is not asked for a day outside them; a window with no served day adds
// nothing and is no error.
void hebrew_feasts(const DayRange& window, std::vector<FeastDay>* days) {
    DayRange served{};
    (void)served_days(LunarCalendar::kHebrew, &served);
    const long long first = std::max(window.first, served.first);
    const long long last = std::min(window.last, served.last);
    if (first > last) return;
    // The Hebrew year turns in autumn, so one civil year touches two of them: its Passover belongs
    // to the first and its Rosh Hashanah to the second.
    const long long first_year = hebrew_date_of_day(first).year;
    const long long last_year = hebrew_date_of_day(last).year;
    for (long long year = first_year; year <= last_year; ++year) {
        const long long new_year = hebrew_new_year(year);
        add_feast(Feast::kRoshHashanah, "hebrew", new_year, window, days);
        // Yom Kippur is 10 Tishrei, nine days after the new year.
        add_feast(Feast::kYomKippur, "hebrew", new_year + 9, window, days);
        // 15 Nisan: the months from Tishrei to Nisan, then 14 days.
        const int nisan = hebrew_month_index(year, 1, false);
        // The months before Nisan vary in number and length, so they are added one by one. In a
        // common year Nisan has index 6; with 30, 29, 30, 29, 30 and 29 days before it, 1 Nisan is
        // new_year + 177 and Passover new_year + 191. A leap year has one month more to add.
        long long day = new_year;
        for (int i = 0; i < nisan; ++i) day += hebrew_month_days(year, i);
        add_feast(Feast::kPassover, "hebrew", day + 14, window, days);
    }
}

// Goes through Hijri years and not civil ones: a Hijri year has 354 or 355 days, so a civil year
// can hold the same feast twice, and both are found.
void hijri_civil_feasts(const DayRange& window, std::vector<FeastDay>* days) {
    DayRange served{};
    (void)served_days(LunarCalendar::kHijriCivil, &served);
    const long long first = std::max(window.first, served.first);
    const long long last = std::min(window.last, served.last);
    if (first > last) return;
    const long long first_year = tabular_hijri_date_of_day(first).year;
    const long long last_year = tabular_hijri_date_of_day(last).year;
    for (long long year = first_year; year <= last_year; ++year) {
        add_feast(Feast::kIslamicNewYear, "hijri-civil", tabular_hijri_day(year, 1, 1), window,
                  days);
        add_feast(Feast::kRamadan, "hijri-civil", tabular_hijri_day(year, 9, 1), window, days);
        add_feast(Feast::kEidAlFitr, "hijri-civil", tabular_hijri_day(year, 10, 1), window, days);
        // Eid al-Adha is the 10th of month 12, the one feast here that is not on the first of a
        // month.
        add_feast(Feast::kEidAlAdha, "hijri-civil", tabular_hijri_day(year, 12, 10), window, days);
    }
}

// Works from a list of months and not from years. Months are listed by their first day, so the
// search begins 30 days early to catch one that began before the window and has its feast inside
// it: if the window opens on 10 Dhu al-Hijjah, that month began 9 days before. Feasts of the added
// days are dropped by add_feast.
Status umm_al_qura_feasts(const DayRange& window, std::vector<FeastDay>* days) {
    // Eid al-Adha, the latest feast of a month, falls on its 10th day.
    const long long first = std::max(window.first - 30, umm_al_qura_first_day());
    const long long last = std::min(window.last, umm_al_qura_last_day());
    // A window wholly outside the served days is a success with no feasts, so the other calendars'
    // feasts can still be listed.
    if (first > last) return Status::kOk;
    std::vector<LunarMonth> months;
    const Status status = umm_al_qura_months(first, last, &months);
    if (status != Status::kOk) return status;
    for (const LunarMonth& m : months) {
        if (m.month == 1) add_feast(Feast::kIslamicNewYear, "hijri", m.first_day, window, days);
        if (m.month == 9) add_feast(Feast::kRamadan, "hijri", m.first_day, window, days);
        if (m.month == 10) add_feast(Feast::kEidAlFitr, "hijri", m.first_day, window, days);
        // The first of the month plus 9 is its 10th day.
        if (m.month == 12) add_feast(Feast::kEidAlAdha, "hijri", m.first_day + 9, window, days);
    }
    return Status::kOk;
}

// Looks back 30 days for the same reason as the Umm al-Qura feasts, with the feasts placed by
// counting from each month's first day.
Status chinese_feasts(const DayRange& window, std::vector<FeastDay>* days) {
    // A month 1 or 8 that began up to 14 days before the window holds a
    // feast in it.
    const long long first = std::max(window.first - 30, chinese_first_day());
    const long long last = std::min(window.last, chinese_last_day());
    if (first > last) return Status::kOk;
    std::vector<LunarMonth> months;
    const Status status = chinese_months(first, last, &months);
    if (status != Status::kOk) return status;
    for (const LunarMonth& m : months) {
        // A leap month bears the number of the month before it, so without this line a leap month
        // 5 would give a second Dragon Boat Festival.
        if (m.leap) continue;
        // New Year is the 1st of month 1 and the Lantern Festival its 15th, hence 14 days later.
        if (m.month == 1) {
            add_feast(Feast::kChineseNewYear, "chinese", m.first_day, window, days);
            add_feast(Feast::kLanternFestival, "chinese", m.first_day + 14, window, days);
        }
        // The 5th day of month 5.
        if (m.month == 5)
            add_feast(Feast::kDragonBoatFestival, "chinese", m.first_day + 4, window, days);
        if (m.month == 8)
            add_feast(Feast::kMidAutumnFestival, "chinese", m.first_day + 14, window, days);
    }
    return Status::kOk;
}

// The civil years of the window's two ends bound the search, and the month and day read with them
// are not used. Both Easters fall far from the turn of the year, so no neighbouring year has to be
// tried.
void easter_feasts(const DayRange& window, std::vector<FeastDay>* days) {
    int first_year = 0, last_year = 0, month = 0, day = 0;
    date_of_day(window.first, Calendar::kProlepticGregorian, &first_year, &month, &day);
    date_of_day(window.last, Calendar::kProlepticGregorian, &last_year, &month, &day);
    for (int year = first_year; year <= last_year; ++year) {
        // Before the first year of the Gregorian computus there is an Orthodox date alone.
        if (year >= kGregorianEasterFirstYear) {
            add_feast(Feast::kWesternEaster, "gregorian", gregorian_easter_day(year), window, days);
        }
        add_feast(Feast::kOrthodoxEaster, "julian", julian_easter_day(year), window, days);
    }
}

// The astronomical Easter of `year`: the day number of the Sunday after the
// day, in Jerusalem's mean time, of the first full moon after the March
// equinox. False outside the precise theories' years.
bool astronomical_easter_day(int year, long long* day) {
    // March holds the March equinox and no other season, so the first season found in this window
    // is the equinox wanted. A year outside the range of instants fails here already.
    const Result<Instant> from = Instant::from_utc(year, 3, 1, 0, 0, 0);
    const Result<Instant> to = Instant::from_utc(year, 4, 1, 0, 0, 0);
    if (!from || !to) return false;
    const Result<std::vector<Season>> found = seasons(from.value, to.value);
    if (!found || found.value.empty()) return false;
    // The search starts at the equinox's instant and not at the beginning of its day, so a full
    // moon earlier on the same day does not count.
    const Result<Phase> full = next_phase(found.value.front().time, PhaseKind::kFullMoon);
    if (!full) return false;
    // A Julian day turns at noon; the half day moves the turn to midnight, and the mean time adds
    // about 2 h 20 min 55 s. A full moon at 22:00 UTC is thus at about 0:21 in Jerusalem, on the
    // next day.
    const double local = full.value.time.utc() + 0.5 + kJerusalemMeanTimeSeconds / kSecondsPerDay;
    // The step from this day to Easter is 1 to 7 days and not 0: a full moon on a Saturday gives
    // the next day, one on a Sunday gives the Sunday a week later.
    const auto full_day = static_cast<long long>(std::floor(local));
    // Day number 0 was a Monday: a Sunday has (day + 1) % 7 == 0.
    *day = full_day + 7 - ((full_day + 1) % 7 + 7) % 7;
    return true;
}

// Tests the window itself instead of using add_feast, because the entry also carries how it
// compares with the two computed Easters.
void astronomical_easter_feasts(const DayRange& window, std::vector<FeastDay>* days) {
    int first_year = 0, last_year = 0, month = 0, day = 0;
    date_of_day(window.first, Calendar::kProlepticGregorian, &first_year, &month, &day);
    date_of_day(window.last, Calendar::kProlepticGregorian, &last_year, &month, &day);
    for (int year = first_year; year <= last_year; ++year) {
        long long easter = 0;
        // A year whose equinox or full moon cannot be found is passed over, so the window's other
        // feasts are still listed.
        if (!astronomical_easter_day(year, &easter)) continue;
        if (easter < window.first || easter > window.last) continue;
        FeastDay f{Feast::kAstronomicalEaster, "astronomical", easter};
        // False also for years before the Gregorian computus, which have no western date to differ
        // from.
        f.differs_from_western =
            year >= kGregorianEasterFirstYear && easter != gregorian_easter_day(year);
        f.differs_from_orthodox = easter != julian_easter_day(year);
        days->push_back(f);
    }
}

}  // namespace

// The feast functions write these same spellings as literals into their entries, so a changed name
// must be changed there too. A value without a case gives an empty string.
const char* lunar_calendar_name(LunarCalendar calendar) {
    switch (calendar) {
        case LunarCalendar::kChinese: return "chinese";
        case LunarCalendar::kHijri: return "hijri";
        case LunarCalendar::kHijriCivil: return "hijri-civil";
        case LunarCalendar::kHebrew: return "hebrew";
    }
    return "";
}

// Gives the empty string for a value without a case, as lunar_calendar_name does.
const char* feast_name(Feast feast) {
    switch (feast) {
        case Feast::kWesternEaster: return "western easter";
        case Feast::kOrthodoxEaster: return "orthodox easter";
        case Feast::kPassover: return "passover";
        case Feast::kRoshHashanah: return "rosh hashanah";
        case Feast::kYomKippur: return "yom kippur";
        case Feast::kRamadan: return "ramadan";
        case Feast::kEidAlFitr: return "eid al-fitr";
        case Feast::kEidAlAdha: return "eid al-adha";
        case Feast::kIslamicNewYear: return "islamic new year";
        case Feast::kChineseNewYear: return "chinese new year";
        case Feast::kLanternFestival: return "lantern festival";
        case Feast::kDragonBoatFestival: return "dragon boat festival";
        case Feast::kMidAutumnFestival: return "mid-autumn festival";
        case Feast::kAstronomicalEaster: return "astronomical easter";
    }
    return "";
}

// Splits a count of parts since the epoch into weekday, hours and parts, with the hours counted
// from 18:00 of the evening before. For 5604 parts the whole days are 0 and the weekday 2, Monday;
// 5604 = 5 * 1080 + 204 gives 5 hours 204 parts.
Molad molad_of(long long molad_parts) {
    // The division rounds down, so the remainder is not negative even for a count before the
    // epoch.
    const long long days = floor_div(molad_parts, kHebrewPartsPerDay);
    const long long within = molad_parts - days * kHebrewPartsPerDay;
    Molad molad;
    // The epoch's day is a Monday, the week's day 2.
    molad.weekday = static_cast<int>(((days + 1) % 7 + 7) % 7) + 1;
    molad.hours = static_cast<int>(within / kHebrewPartsPerHour);
    molad.parts = static_cast<int>(within % kHebrewPartsPerHour);
    return molad;
}

// The same count as a civil date and clock time, in Jerusalem's mean time. For 5604 parts: 19440 +
// 5604 = 25044, less than a day's 25920, so the date is the day before the epoch's; 25044 * 10 / 3
// = 83480 s, which is 23:11:20.
CivilTime molad_mean_time(long long molad_parts, Calendar calendar) {
    // From the midnight that begins the civil day before the epoch's day:
    // 18 hours, then the parts; a part is 10/3 s.
    const long long parts = 18 * kHebrewPartsPerHour + molad_parts;
    const long long days = floor_div(parts, kHebrewPartsPerDay);
    // Multiplied before it is divided, so that the thirds of a second are cut off once, at the
    // end.
    const long long seconds = (parts - days * kHebrewPartsPerDay) * 10 / 3;
    CivilTime time{0, 1, 1, 0, 0, 0};
    date_of_day(kHebrewEpochDay - 1 + days, calendar, &time.year, &time.month, &time.day);
    time.hour = static_cast<int>(seconds / 3600);
    time.minute = static_cast<int>(seconds / 60 % 60);
    time.second = static_cast<int>(seconds % 60);
    return time;
}

// Turns the mean time into UT by taking off Jerusalem's lead, as the place lies east of Greenwich.
// Whole days and the part of a day are kept apart as integers until the sum. A count of 0 gives
// kHebrewEpochDay - 0.75, less about 0.0979 day for the longitude.
double molad_jd_ut(long long molad_parts) {
    // The epoch's day begins at its day number - 0.5; 18:00 the evening
    // before is 0.25 day earlier.
    const long long days = floor_div(molad_parts, kHebrewPartsPerDay);
    const long long within = molad_parts - days * kHebrewPartsPerDay;
    return static_cast<double>(kHebrewEpochDay - 1 + days) + 0.25 +
           static_cast<double>(within) / static_cast<double>(kHebrewPartsPerDay) -
           kJerusalemMeanTimeSeconds / kSecondsPerDay;
}

// The range is written straight into the result; the status is touched only if the calendar is not
// served.
Result<DayRange> calendar_days(LunarCalendar calendar) {
    Result<DayRange> result;
    if (!served_days(calendar, &result.value)) result.status = Status::kNotAvailable;
    return result;
}

// The checks go from the calendar to the window's shape to the served days, and the first that
// fails gives the status.
Result<std::vector<LunarMonth>> calendar_months(LunarCalendar calendar, long long first_day,
                                                long long last_day) {
    Result<std::vector<LunarMonth>> result;
    DayRange served{};
    if (!served_days(calendar, &served)) {
        result.status = Status::kNotAvailable;
        return result;
    }
    result.status = check_window(first_day, last_day);
    if (!result) return result;
    // The whole window must be served, where feasts instead cuts it to each calendar's own days.
    if (first_day < served.first || last_day > served.last) {
        result.status = Status::kOutOfRange;
        return result;
    }
    if (calendar == LunarCalendar::kChinese) {
        result.status = chinese_months(first_day, last_day, &result.value);
    } else if (calendar == LunarCalendar::kHijri) {
        result.status = umm_al_qura_months(first_day, last_day, &result.value);
        // The names of the Hijri months are filled in here from the shared table.
        for (LunarMonth& m : result.value) m.name = kHijriMonthNames[m.month - 1];
    } else if (calendar == LunarCalendar::kHebrew) {
        hebrew_months(first_day, last_day, &result.value);
    } else {
        hijri_civil_months(first_day, last_day, &result.value);
    }
    return result;
}

// The two arithmetic calendars convert the day directly. The other two have their months listed up
// to the day, and the date is counted from the last of them.
Result<LunarDate> calendar_date(LunarCalendar calendar, long long day) {
    Result<LunarDate> result;
    DayRange served{};
    if (!served_days(calendar, &served)) {
        result.status = Status::kNotAvailable;
        return result;
    }
    if (day < served.first || day > served.last) {
        result.status = Status::kOutOfRange;
        return result;
    }
    LunarDate& date = result.value;
    date.calendar = calendar;
    if (calendar == LunarCalendar::kChinese) {
        // The month that holds the day began at most 30 days before it.
        std::vector<LunarMonth> months;
        // The list can hold two months: for the first day of a month, the one before began 29 or
        // 30 days earlier and is listed too. The last entry is the month that holds the day. The
        // start is kept from going before the served days.
        result.status = chinese_months(std::max(day - 30, served.first), day, &months);
        if (!result || months.empty()) {
            // An empty list with a good status would leave back() without an element to read, so
            // it becomes kOutOfRange.
            if (result) result.status = Status::kOutOfRange;
            return result;
        }
        const LunarMonth& m = months.back();
        date.year = m.year;
        date.month = m.month;
        date.leap = m.leap;
        date.name = m.name;
        // The month's first day is day 1, hence the added one.
        date.day = static_cast<int>(day - m.first_day) + 1;
        date.cycle_year = m.cycle_year;
    } else if (calendar == LunarCalendar::kHijri) {
        // The month that holds the day began at most 30 days before it.
        std::vector<LunarMonth> months;
        result.status = umm_al_qura_months(std::max(day - 30, served.first), day, &months);
        if (!result || months.empty()) {
            if (result) result.status = Status::kOutOfRange;
            return result;
        }
        const LunarMonth& m = months.back();
        date.year = m.year;
        date.month = m.month;
        date.name = kHijriMonthNames[m.month - 1];
        date.day = static_cast<int>(day - m.first_day) + 1;
    } else if (calendar == LunarCalendar::kHebrew) {
        const HebrewDate at = hebrew_date_of_day(day);
        // Turns the place in the year into the number from Nisan and the leap flag, which the name
        // depends on.
        const HebrewMonth m = hebrew_month_at(at.year, at.index);
        date.year = static_cast<int>(at.year);
        date.month = m.month;
        date.leap = m.leap;
        date.name = hebrew_month_name(at.year, m);
        date.day = at.day;
    } else {
        const TabularHijriDate at = tabular_hijri_date_of_day(day);
        date.year = static_cast<int>(at.year);
        date.month = at.month;
        date.name = kHijriMonthNames[at.month - 1];
        date.day = at.day;
    }
    return result;
}

// Gathers the feasts of each calendar in turn and sorts them at the end, so each feast function
// may append in its own order.
Result<std::vector<FeastDay>> feasts(long long first_day, long long last_day,
                                     LunarCalendar hijri_rule) {
    Result<std::vector<FeastDay>> result;
    // Only the two Hijri reckonings can be chosen between; any other calendar here is refused
    // before the window is looked at.
    if (hijri_rule != LunarCalendar::kHijriCivil && hijri_rule != LunarCalendar::kHijri) {
        result.status = Status::kInvalidArgument;
        return result;
    }
    result.status = check_window(first_day, last_day);
    if (!result) return result;
    // The lower bound is 1 January in the Julian calendar, the upper one 31 December in the
    // Gregorian.
    if (first_day < julian_day_number(kFirstFeastYear, 1, 1) ||
        last_day > gregorian_day_number(kLastFeastYear, 12, 31)) {
        result.status = Status::kOutOfRange;
        return result;
    }
    const DayRange window{first_day, last_day};
    easter_feasts(window, &result.value);
    astronomical_easter_feasts(window, &result.value);
    hebrew_feasts(window, &result.value);
    if (hijri_rule == LunarCalendar::kHijriCivil) {
        hijri_civil_feasts(window, &result.value);
    } else {
        result.status = umm_al_qura_feasts(window, &result.value);
        // The vector may already hold feasts of other calendars when this returns, so the status
        // and not the size tells whether the list is complete.
        if (!result) return result;
    }
    result.status = chinese_feasts(window, &result.value);
    if (!result) return result;
    std::stable_sort(result.value.begin(), result.value.end(),
                     [](const FeastDay& a, const FeastDay& b) {
                         // Feasts on the same day follow the order of the Feast values, as when
                         // the western and the orthodox Easter coincide, so the result does not
                         // depend on which function ran first.
                         return a.day != b.day ? a.day < b.day : a.feast < b.feast;
                     });
    return result;
}

}  // namespace lunari
