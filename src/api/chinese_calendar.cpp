// SPDX-License-Identifier: MIT
#include "api/chinese_calendar.hpp"

#include <algorithm>
#include <cmath>

#include "calendar/civil_calendar.hpp"
#include "lunari/phases.hpp"
#include "lunari/sun.hpp"
#include "numerics_guard.hpp"
#include "time/delta_t_uncertainty.hpp"

namespace lunari {

namespace {

// Beijing's mean solar time, 116°25′ E, and China's standard time.
constexpr double kBeijingMeanTimeSeconds = (116.0 + 25.0 / 60.0) * 240.0;
// Seconds east of Greenwich, like the mean time above, which comes to 27940 s or 7 h 45 min 40 s.
constexpr double kChinaStandardSeconds = 8 * 3600.0;
// The stated error of the engine's new moons, solar terms, sunsets and
// moonsets, seconds.
constexpr double kEngineErrorSeconds = 2.0;
// The floor of calendar_margin_limit_s: a day boundary nearer than a minute counts as uncertain
// however small the stated errors are.
constexpr double kLeastMarginSeconds = 60.0;
// The December solstice: the term of 270 degrees.
constexpr int kDecemberSolsticeIndex = 18;

const char* const kMonthNames[12] = {"Zhengyue", "Eryue", "Sanyue", "Siyue",  "Wuyue",   "Liuyue",
                                     "Qiyue",    "Bayue", "Jiuyue", "Shiyue", "Dongyue", "Layue"};
const char* const kLeapMonthNames[12] = {"Run Zhengyue", "Run Eryue",  "Run Sanyue",  "Run Siyue",
                                         "Run Wuyue",    "Run Liuyue", "Run Qiyue",   "Run Bayue",
                                         "Run Jiuyue",   "Run Shiyue", "Run Dongyue", "Run Layue"};

// The day in China's time that holds an instant, and the seconds from the
// instant to the nearer midnight.
struct ChinaDay {
    // Counted as gregorian_day_number counts, so the two can be compared directly.
    long long day;
    double margin_s;
};

// Adding 0.5 moves the Julian date's change of day from noon to midnight. JD 2460310.0 UTC becomes
// 2460310.83 in China's standard time: day 2460310, 72000 s into it, so the margin is the 14400 s
// left to midnight.
ChinaDay china_day(const Instant& t) {
    // 1929-01-01 00:00 UTC+8 is JD 2425612.1666...
    static const double kStandardFrom =
        static_cast<double>(gregorian_day_number(1929, 1, 1)) - 0.5 - 8.0 / 24.0;
    const double offset =
        t.utc() >= kStandardFrom ? kChinaStandardSeconds : kBeijingMeanTimeSeconds;
    const double local = t.utc() + 0.5 + offset / kSecondsPerDay;
    const double day = std::floor(local);
    const double within = (local - day) * kSecondsPerDay;
    return ChinaDay{static_cast<long long>(day), std::fmin(within, kSecondsPerDay - within)};
}

// The day is worked out once and kept with its instant, because the calendar's rules compare whole
// days in China, not the order of instants within a day.
struct DatedInstant {
    Instant time;
    ChinaDay day;
    int index;  // the solar term's index, 0 for a new moon
};

// The start of the day in TT, held a day inside the ends of the precise range, so a search near
// either end is shortened instead of failing.
Instant instant_of_day(long long day) {
    const double jd =
        std::clamp(static_cast<double>(day) - 0.5, kPreciseFirstJd + 1.0, kPreciseEndJd - 1.0);
    return Instant::from_tt(jd).value;
}

}  // namespace

// The limit grows with the uncertainty of Delta T at the date: a sigma of 10 s gives 32 s and so
// the floor of 60 s, a sigma of 30 s gives 92 s.
double calendar_margin_limit_s(const Instant& t) {
    return std::fmax(kLeastMarginSeconds,
                     3.0 * delta_t_sigma_seconds(t.tt()) + kEngineErrorSeconds);
}

// chinese_months does not consult these two bounds itself; keeping within them is up to its
// caller.
long long chinese_first_day() { return gregorian_day_number(1645, 1, 1); }
long long chinese_last_day() { return gregorian_day_number(3000, 11, 21); }

// Appends to *months the months whose first day lies from first_day to last_day, both included; a
// month already running on first_day is not given. The list is not cleared, and a failed search
// adds nothing. Months are numbered from one December solstice to the next, so whole solstice
// years are worked out and filtered at the end.
Status chinese_months(long long first_day, long long last_day, std::vector<LunarMonth>* months) {
    int first_year = 0, last_year = 0, m = 0, d = 0;
    date_of_day(first_day, Calendar::kProlepticGregorian, &first_year, &m, &d);
    date_of_day(last_day, Calendar::kProlepticGregorian, &last_year, &m, &d);
    // From the solstice before first_day: that of its own year from 23
    // December on (the solstice falls on 21 or 22 December in China).
    const int solstice_year =
        first_day >= gregorian_day_number(first_year, 12, 23) ? first_year : first_year - 1;
    const Instant from = instant_of_day(gregorian_day_number(solstice_year, 11, 1));
    // The months up to last_day need the solstice that ends their year of
    // months: that of last_year, unless last_day may lie in or after its
    // month 11 (which begins on 22 November at the earliest).
    const bool late = last_day >= gregorian_day_number(last_year, 11, 15);
    // For a last_day of 1 June 2024 the search ends on 15 January 2025, past the solstice of 2024.
    // For 1 December 2024 it ends on 1 February 2026, past that of 2025.
    const Instant to = instant_of_day(late ? gregorian_day_number(last_year + 2, 2, 1)
                                           : gregorian_day_number(last_year + 1, 1, 15));
    const Result<std::vector<SolarTerm>> terms = solar_terms(from, to);
    PhaseOptions options;
    options.scale = Scale::kTerrestrial;
    // The new moons start a month before the terms, since the month that holds the first solstice
    // begins before it.
    const Result<std::vector<Phase>> phases_found =
        phases(instant_of_day(gregorian_day_number(solstice_year, 10, 1)), to, options);
    if (!terms) return terms.status;
    if (!phases_found) return phases_found.status;

    std::vector<DatedInstant> new_moons;
    for (const Phase& p : phases_found.value) {
        if (p.kind == PhaseKind::kNewMoon) {
            new_moons.push_back(DatedInstant{p.time, china_day(p.time), 0});
        }
    }
    std::vector<DatedInstant> principal;
    for (const SolarTerm& t : terms.value) {
        if (t.principal) principal.push_back(DatedInstant{t.time, china_day(t.time), t.index});
    }
    // The month (index into new_moons) that holds a day: the last that
    // begins on or before it; -1 if none.
    const auto month_holding = [&new_moons](long long day) {
        // Relies on new_moons being in order of time, so that the last match is the latest month.
        int found = -1;
        for (int k = 0; k < static_cast<int>(new_moons.size()); ++k) {
            if (new_moons[static_cast<std::size_t>(k)].day.day <= day) found = k;
        }
        return found;
    };
    // These point into principal, which must not grow from here on.
    std::vector<const DatedInstant*> solstices;
    for (const DatedInstant& t : principal) {
        if (t.index == kDecemberSolsticeIndex) solstices.push_back(&t);
    }
    // Each pair of solstices bounds one run: i is the month holding the first, j the month holding
    // the second, which belongs to the next run as its month 11.
    for (std::size_t s = 0; s + 1 < solstices.size(); ++s) {
        const int i = month_holding(solstices[s]->day.day);
        const int j = month_holding(solstices[s + 1]->day.day);
        if (i < 0 || j < 0 || j + 1 > static_cast<int>(new_moons.size())) continue;
        // Twelve months from one month 11 to the next is a common year; thirteen means one of them
        // must be a leap month.
        const bool leap_year = j - i == 13;
        // The principal terms on the days of month k: from its first day
        // to the day before the next month's.
        const auto terms_in = [&](int k, bool* any, double* margin, const Instant** closest) {
            *any = false;
            // margin and closest come in with the caller's values and change only for a nearer
            // term, while any reports every term in the month, near an edge or not.
            for (const DatedInstant& t : principal) {
                const long long day = t.day.day;
                if (day < new_moons[static_cast<std::size_t>(k)].day.day ||
                    day >= new_moons[static_cast<std::size_t>(k) + 1].day.day)
                    continue;
                *any = true;
                // Only a term on the first or last day of the month could move to a neighbouring
                // month if its day were off by one.
                const bool on_edge = day == new_moons[static_cast<std::size_t>(k)].day.day ||
                                     day == new_moons[static_cast<std::size_t>(k) + 1].day.day - 1;
                // Outside a leap year, moving a term other than the solstice changes no month's
                // number, so its margin is ignored.
                const bool decides = t.index == kDecemberSolsticeIndex || leap_year;
                if (on_edge && decides && t.day.margin_s < *margin) {
                    *margin = t.day.margin_s;
                    *closest = &t.time;
                }
            }
        };
        int leap = -1;
        if (leap_year) {
            // The leap month is the first after month 11 without a principal term; a later one
            // without a term keeps its ordinary number. Month i need not be tested, as it holds
            // the solstice.
            for (int k = i + 1; k < j && leap < 0; ++k) {
                bool any = false;
                double margin = 1e9;
                const Instant* closest = nullptr;
                terms_in(k, &any, &margin, &closest);
                if (!any) leap = k;
            }
        }
        // Numbering starts at 11 in the solstice's year. If the fifth month of the run is the leap
        // one, the run goes 11, 12, 1, 2, leap 2, 3: the leap month repeats previous and number
        // does not advance.
        int number = 11, year = 0, previous = 11;
        date_of_day(solstices[s]->day.day, Calendar::kProlepticGregorian, &year, &m, &d);
        for (int k = i; k < j; ++k) {
            LunarMonth month;
            month.calendar = LunarCalendar::kChinese;
            month.leap = k == leap;
            month.month = month.leap ? previous : number;
            if (!month.leap) {
                previous = number;
                number = number % 12 + 1;
            }
            // The year changes at month 1, so months 11 and 12 keep the year of the solstice they
            // follow. A leap month 1 stays in the year already begun.
            if (month.month == 1 && !month.leap) {
                date_of_day(new_moons[static_cast<std::size_t>(k)].day.day,
                            Calendar::kProlepticGregorian, &year, &m, &d);
            }
            month.year = year;
            // Year 2024 gives 2020 % 60 = 40 and so 41. The second remainder keeps the result from
            // 1 to 60 for years before 4 as well.
            month.cycle_year = static_cast<int>(((year - 4) % 60 + 60) % 60) + 1;
            month.name =
                month.leap ? kLeapMonthNames[month.month - 1] : kMonthNames[month.month - 1];
            month.first_day = new_moons[static_cast<std::size_t>(k)].day.day;
            // The length is the difference of two first days, so it follows from the days in
            // China, not from the time between the new moons.
            month.days = static_cast<int>(new_moons[static_cast<std::size_t>(k) + 1].day.day -
                                          new_moons[static_cast<std::size_t>(k)].day.day);
            month.has_new_moon = true;
            month.new_moon = new_moons[static_cast<std::size_t>(k)].time;
            // Starts from the new moon's own distance to midnight; terms_in then lowers it if a
            // deciding term lies closer. The limit is taken at whichever instant won, as the error
            // differs with the date.
            double margin = new_moons[static_cast<std::size_t>(k)].day.margin_s;
            const Instant* closest = &new_moons[static_cast<std::size_t>(k)].time;
            bool any = false;
            terms_in(k, &any, &margin, &closest);
            month.margin_s = margin;
            month.uncertain = margin < calendar_margin_limit_s(*closest);
            if (month.first_day >= first_day && month.first_day <= last_day)
                months->push_back(month);
        }
    }
    return Status::kOk;
}

// Stem and branch both advance each year and repeat together after 60, the least common multiple
// of 10 and 12. Year 41 gives stem 0 and branch 4: Jia, Chen, Dragon. The strings are static, so
// the pointers stay valid.
CycleYearName cycle_year_name(int cycle_year) {
    static const char* const kStems[10] = {"Jia", "Yi",   "Bing", "Ding", "Wu",
                                           "Ji",  "Geng", "Xin",  "Ren",  "Gui"};
    static const char* const kStemCharacters[10] = {"甲", "乙", "丙", "丁", "戊",
                                                    "己", "庚", "辛", "壬", "癸"};
    static const char* const kBranches[12] = {"Zi", "Chou", "Yin",  "Mao", "Chen", "Si",
                                              "Wu", "Wei",  "Shen", "You", "Xu",   "Hai"};
    static const char* const kBranchCharacters[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                                      "午", "未", "申", "酉", "戌", "亥"};
    static const char* const kAnimals[12] = {"Rat",    "Ox",      "Tiger", "Rabbit",
                                             "Dragon", "Snake",   "Horse", "Goat",
                                             "Monkey", "Rooster", "Dog",   "Pig"};
    CycleYearName name;
    // Outside 1 to 60 the name is returned as constructed, before the remainders could yield a
    // negative index.
    if (cycle_year < 1 || cycle_year > 60) return name;
    const int stem = (cycle_year - 1) % 10;
    const int branch = (cycle_year - 1) % 12;
    name.stem = kStems[stem];
    name.branch = kBranches[branch];
    name.stem_character = kStemCharacters[stem];
    name.branch_character = kBranchCharacters[branch];
    name.animal = kAnimals[branch];
    return name;
}

}  // namespace lunari
