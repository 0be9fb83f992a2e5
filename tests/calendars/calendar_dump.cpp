// SPDX-License-Identifier: MIT
// Writes the library's calendars over their whole ranges, one line a
// month or a year, for calendar_sweep_test.py to hold against independent
// implementations:
//   calendar_dump months CALENDAR   every month: year month leap first_day days
//   calendar_dump feasts            every feast of 326-9999 (the Islamic ones by
//                                   the tabular calendar): name calendar day
//   calendar_dump dates CALENDAR FIRST LAST   the date of each day number
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lunari/calendars.hpp"
#include "lunari/listing.hpp"

namespace {

bool calendar_named(const char* name, lunari::LunarCalendar* calendar) {
    for (const lunari::LunarCalendar c :
         {lunari::LunarCalendar::kHebrew, lunari::LunarCalendar::kHijriCivil}) {
        if (std::strcmp(name, lunari::lunar_calendar_name(c)) == 0) {
            *calendar = c;
            return true;
        }
    }
    return false;
}

// Windows of 100 years' days, from `first` until the calendar refuses.
int dump_months(lunari::LunarCalendar calendar, long long first) {
    constexpr long long kStep = 36500;
    for (long long from = first;; from += kStep + 1) {
        lunari::Result<std::vector<lunari::LunarMonth>> months =
            lunari::calendar_months(calendar, from, from + kStep);
        if (!months) {
            // The last stretch: shorten the window to the end of the range.
            long long last = from + kStep;
            while (!months && last > from) {
                last -= 1;
                months = lunari::calendar_months(calendar, from, last);
            }
            if (!months) return 0;
            for (const lunari::LunarMonth& m : months.value) {
                std::printf("%d %d %d %lld %d\n", m.year, m.month, m.leap ? 1 : 0, m.first_day,
                            m.days);
            }
            return 0;
        }
        for (const lunari::LunarMonth& m : months.value) {
            std::printf("%d %d %d %lld %d\n", m.year, m.month, m.leap ? 1 : 0, m.first_day, m.days);
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    lunari::LunarCalendar calendar{};
    if (argc == 3 && std::strcmp(argv[1], "months") == 0 && calendar_named(argv[2], &calendar)) {
        const long long first = calendar == lunari::LunarCalendar::kHebrew ? 347998 : 1948440;
        return dump_months(calendar, first);
    }
    if (argc == 2 && std::strcmp(argv[1], "feasts") == 0) {
        const long long first =
            lunari::day_number_of_date(326, 1, 1, lunari::Calendar::kJulianGregorian);
        const long long last =
            lunari::day_number_of_date(9999, 12, 31, lunari::Calendar::kProlepticGregorian);
        for (long long from = first; from <= last; from += 36501) {
            const long long to = from + 36500 < last ? from + 36500 : last;
            const auto days = lunari::feasts(from, to, lunari::LunarCalendar::kHijriCivil);
            if (!days) return 1;
            for (const lunari::FeastDay& f : days.value) {
                // The astronomical Easter is the reference's to check
                // (astronomical_easter_swe_test.cpp), not the arithmetic's.
                if (f.feast == lunari::Feast::kAstronomicalEaster) continue;
                std::printf("%s|%s|%lld\n", lunari::feast_name(f.feast), f.calendar, f.day);
            }
        }
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[1], "dates") == 0 && calendar_named(argv[2], &calendar)) {
        const long long first = std::atoll(argv[3]);
        const long long last = std::atoll(argv[4]);
        for (long long day = first; day <= last; ++day) {
            const auto date = lunari::calendar_date(calendar, day);
            if (!date) return 1;
            std::printf("%lld %d %d %d %d\n", day, date.value.year, date.value.month,
                        date.value.leap ? 1 : 0, date.value.day);
        }
        return 0;
    }
    (void)std::fprintf(
        stderr, "usage: calendar_dump months hebrew|hijri-civil | feasts | dates CAL FIRST LAST\n");
    return 2;
}
