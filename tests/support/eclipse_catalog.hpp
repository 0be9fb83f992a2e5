// SPDX-License-Identifier: MIT
#include "support/reference_calendar.hpp"
// The catalog's eclipses of 2001-2100 (tests/data/eclipses, see its
#include "support/reference_calendar.hpp"
// README), read from the CSV tables.
#include "support/reference_calendar.hpp"
#ifndef LUNARI_TESTS_SUPPORT_ECLIPSE_CATALOG_HPP
#include "support/reference_calendar.hpp"
#define LUNARI_TESTS_SUPPORT_ECLIPSE_CATALOG_HPP
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/reference_calendar.hpp"
namespace support {
#include "support/reference_calendar.hpp"
// Loads lunar and solar eclipse tables from CSV files into plain records that tests can compare
// against. Both loaders take the same path: drop the heading, split each row with csv_fields, skip
// rows that are too short, pad the optional last columns, and turn date and clock time into a
// Julian day through gregorian_day_number. Lunar instants are in UT and solar ones in TT;
// catalog_delta_t connects the two scales by interpolating in the loaded solar records. A file
// that cannot be opened gives an empty vector, so callers must check for that before using the
// records.
struct CatalogLunarEclipse {
#include "support/reference_calendar.hpp"
    int year, month, day;
#include "support/reference_calendar.hpp"
    double ut_jd;  // greatest eclipse, UT, to the minute
#include "support/reference_calendar.hpp"
    char type;  // 'N', 'P' or 'T'
#include "support/reference_calendar.hpp"
    int saros;
#include "support/reference_calendar.hpp"
    double gamma, penumbral_magnitude, umbral_magnitude;
#include "support/reference_calendar.hpp"
    // Read from the two optional last columns; test for a negative value before using either in
    // arithmetic.
    double semi_partial_min, semi_total_min;  // -1 where the phase does not occur
#include "support/reference_calendar.hpp"
};
#include "support/reference_calendar.hpp"
struct CatalogSolarEclipse {
#include "support/reference_calendar.hpp"
    int year, month, day;
#include "support/reference_calendar.hpp"
    // Kept to the second, unlike the lunar time. Also the key catalog_delta_t searches by, so
    // records must stay in ascending order of it.
    double tt_jd;  // greatest eclipse, TT
#include "support/reference_calendar.hpp"
    // TT minus UT in seconds; divide by 86400 before combining it with a Julian day.
    double delta_t_s;
#include "support/reference_calendar.hpp"
    int lunation;  // from the new moon of 2000 January 6
#include "support/reference_calendar.hpp"
    int saros;
#include "support/reference_calendar.hpp"
    char type;  // 'P', 'A', 'T' or 'H'
#include "support/reference_calendar.hpp"
    bool central;  // not partial, and not marked '+' or '-' (non-central)
#include "support/reference_calendar.hpp"
    double gamma, magnitude, latitude, longitude;
#include "support/reference_calendar.hpp"
    double central_duration_s;  // -1 when not given
#include "support/reference_calendar.hpp"
};
#include "support/reference_calendar.hpp"
// Julian day number of noon of a proleptic Gregorian date.
#include "support/reference_calendar.hpp"
// The result belongs to noon, so the loaders subtract 0.5 to reach the midnight that begins the
// date: 2000 January 1 gives 2451545, and its 0h is 2451544.5.
inline long gregorian_day_number(int year, int month, int day) {
#include "support/reference_calendar.hpp"
    return static_cast<long>(reference::day_number(year, month, day, true));
#include "support/reference_calendar.hpp"
}
#include "support/reference_calendar.hpp"
// Splits at every comma and knows no quoting, so a field must not contain a comma. A carriage
// return at the end of the line stays in the last field.
inline std::vector<std::string> csv_fields(const std::string& line) {
#include "support/reference_calendar.hpp"
    std::vector<std::string> fields;
#include "support/reference_calendar.hpp"
    std::stringstream in(line);
#include "support/reference_calendar.hpp"
    std::string field;
#include "support/reference_calendar.hpp"
    while (std::getline(in, field, ',')) fields.push_back(field);
#include "support/reference_calendar.hpp"
    // getline reports no field after a final comma: "a,b," yields only "a" and "b" in the loop,
    // and the empty third is added here. Without it the column count would be one short.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
#include "support/reference_calendar.hpp"
    return fields;
#include "support/reference_calendar.hpp"
}
#include "support/reference_calendar.hpp"
// A lone carriage return counts as empty, as it is what an empty last column leaves in a file with
// CRLF line ends. The fallback covers absent values only: text that is not a number gives 0 from
// atof.
inline double number_or(const std::string& text, double otherwise) {
#include "support/reference_calendar.hpp"
    return text.empty() || text == "\r" ? otherwise : std::atof(text.c_str());
#include "support/reference_calendar.hpp"
}
#include "support/reference_calendar.hpp"
// Records keep the order of the file.
inline std::vector<CatalogLunarEclipse> catalog_lunar_eclipses(const std::string& path) {
#include "support/reference_calendar.hpp"
    std::vector<CatalogLunarEclipse> eclipses;
#include "support/reference_calendar.hpp"
    std::ifstream in(path);
#include "support/reference_calendar.hpp"
    std::string line;
#include "support/reference_calendar.hpp"
    // Dropped without being looked at, so a table with no heading would lose its first eclipse.
    std::getline(in, line);  // the heading
#include "support/reference_calendar.hpp"
    while (std::getline(in, line)) {
#include "support/reference_calendar.hpp"
        std::vector<std::string> f = csv_fields(line);
#include "support/reference_calendar.hpp"
        // The first nine columns are required; blank lines are passed over here as well.
        if (f.size() < 9) continue;
#include "support/reference_calendar.hpp"
        // Pads the optional columns 9 and 10 with empty strings, so that indexing them below is
        // valid and number_or turns them into -1.
        f.resize(11);
#include "support/reference_calendar.hpp"
        CatalogLunarEclipse e{};
#include "support/reference_calendar.hpp"
        e.year = std::atoi(f[0].c_str());
#include "support/reference_calendar.hpp"
        e.month = std::atoi(f[1].c_str());
#include "support/reference_calendar.hpp"
        e.day = std::atoi(f[2].c_str());
#include "support/reference_calendar.hpp"
        // Zero beforehand, since sscanf leaves them untouched when the field does not match; the
        // time is then midnight.
        int hour = 0, minute = 0;
#include "support/reference_calendar.hpp"
        std::sscanf(f[3].c_str(), "%d:%d", &hour, &minute);
#include "support/reference_calendar.hpp"
        // Midnight of the date plus the fraction of a day. For 2001 January 9 at 20:21: 2451919 -
        // 0.5 + 1221 / 1440.0 = 2451919.3479. The constant is a double because integer division
        // would give 0.
        e.ut_jd = static_cast<double>(gregorian_day_number(e.year, e.month, e.day)) - 0.5 +
#include "support/reference_calendar.hpp"
                  (hour * 60 + minute) / 1440.0;
#include "support/reference_calendar.hpp"
        // Only the first character is kept; anything after it in the column is ignored.
        e.type = f[4][0];
#include "support/reference_calendar.hpp"
        e.saros = std::atoi(f[5].c_str());
#include "support/reference_calendar.hpp"
        e.gamma = std::atof(f[6].c_str());
#include "support/reference_calendar.hpp"
        e.penumbral_magnitude = std::atof(f[7].c_str());
#include "support/reference_calendar.hpp"
        e.umbral_magnitude = std::atof(f[8].c_str());
#include "support/reference_calendar.hpp"
        e.semi_partial_min = number_or(f[9], -1);
#include "support/reference_calendar.hpp"
        e.semi_total_min = number_or(f[10], -1);
#include "support/reference_calendar.hpp"
        eclipses.push_back(e);
#include "support/reference_calendar.hpp"
    }
#include "support/reference_calendar.hpp"
    return eclipses;
#include "support/reference_calendar.hpp"
}
#include "support/reference_calendar.hpp"
// Works as the lunar loader does, with more columns and times to the second. The file's order is
// kept, so the table itself must be in time order for catalog_delta_t.
inline std::vector<CatalogSolarEclipse> catalog_solar_eclipses(const std::string& path) {
#include "support/reference_calendar.hpp"
    std::vector<CatalogSolarEclipse> eclipses;
#include "support/reference_calendar.hpp"
    std::ifstream in(path);
#include "support/reference_calendar.hpp"
    std::string line;
#include "support/reference_calendar.hpp"
    std::getline(in, line);  // the heading
#include "support/reference_calendar.hpp"
    while (std::getline(in, line)) {
#include "support/reference_calendar.hpp"
        std::vector<std::string> f = csv_fields(line);
#include "support/reference_calendar.hpp"
        // Everything up to the longitude, column 11, is required.
        if (f.size() < 12) continue;
#include "support/reference_calendar.hpp"
        // Makes column 15, the duration, indexable even when the row ends early.
        f.resize(16);
#include "support/reference_calendar.hpp"
        CatalogSolarEclipse e{};
#include "support/reference_calendar.hpp"
        e.year = std::atoi(f[0].c_str());
#include "support/reference_calendar.hpp"
        e.month = std::atoi(f[1].c_str());
#include "support/reference_calendar.hpp"
        e.day = std::atoi(f[2].c_str());
#include "support/reference_calendar.hpp"
        int hour = 0, minute = 0, second = 0;
#include "support/reference_calendar.hpp"
        std::sscanf(f[3].c_str(), "%d:%d:%d", &hour, &minute, &second);
#include "support/reference_calendar.hpp"
        // As for the lunar time, but in seconds: 06:00:00 is 21600 / 86400.0 = 0.25, so the Julian
        // day ends in .75.
        e.tt_jd = static_cast<double>(gregorian_day_number(e.year, e.month, e.day)) - 0.5 +
#include "support/reference_calendar.hpp"
                  (hour * 3600 + minute * 60 + second) / 86400.0;
#include "support/reference_calendar.hpp"
        e.delta_t_s = std::atof(f[4].c_str());
#include "support/reference_calendar.hpp"
        e.lunation = std::atoi(f[5].c_str());
#include "support/reference_calendar.hpp"
        e.saros = std::atoi(f[6].c_str());
#include "support/reference_calendar.hpp"
        e.type = f[7][0];
#include "support/reference_calendar.hpp"
        // Searches the whole field, because the mark follows the letter that type keeps: "A" is
        // central, "A+" and "A-" are not, and "P" never is.
        e.central = e.type != 'P' && f[7].find_first_of("+-") == std::string::npos;
#include "support/reference_calendar.hpp"
        e.gamma = std::atof(f[8].c_str());
#include "support/reference_calendar.hpp"
        e.magnitude = std::atof(f[9].c_str());
#include "support/reference_calendar.hpp"
        e.latitude = std::atof(f[10].c_str());
#include "support/reference_calendar.hpp"
        e.longitude = std::atof(f[11].c_str());
#include "support/reference_calendar.hpp"
        int dm = 0, ds = 0;
#include "support/reference_calendar.hpp"
        // Both numbers must be read for the duration to count: "04m57s" gives 4 * 60 + 57 = 297,
        // while an empty field matches nothing and gives -1.
        e.central_duration_s =
#include "support/reference_calendar.hpp"
            std::sscanf(f[15].c_str(), "%dm%ds", &dm, &ds) == 2 ? dm * 60.0 + ds : -1;
#include "support/reference_calendar.hpp"
        eclipses.push_back(e);
#include "support/reference_calendar.hpp"
    }
#include "support/reference_calendar.hpp"
    return eclipses;
#include "support/reference_calendar.hpp"
}
#include "support/reference_calendar.hpp"
// The catalog's Delta T (seconds) at a TT Julian day, interpolated between
#include "support/reference_calendar.hpp"
// its solar eclipses (it gives Delta T only there).
#include "support/reference_calendar.hpp"
// Needs at least one record, and records in ascending tt_jd; neither is checked.
inline double catalog_delta_t(const std::vector<CatalogSolarEclipse>& solar, double tt) {
#include "support/reference_calendar.hpp"
    // Times before the first eclipse take its value instead of being extrapolated. This also lets
    // the loop start at 1, with a predecessor for each record it visits.
    if (tt <= solar.front().tt_jd) return solar.front().delta_t_s;
#include "support/reference_calendar.hpp"
    for (std::size_t i = 1; i < solar.size(); ++i) {
#include "support/reference_calendar.hpp"
        // The first record at or after tt ends the search, so tt lies after a and not after b, and
        // the divisor below is positive.
        if (tt <= solar[i].tt_jd) {
#include "support/reference_calendar.hpp"
            const CatalogSolarEclipse& a = solar[i - 1];
#include "support/reference_calendar.hpp"
            const CatalogSolarEclipse& b = solar[i];
#include "support/reference_calendar.hpp"
            // Linear in time: between 64 s at day 100 and 66 s at day 200, day 150 gives 64 + 2 *
            // 50 / 100 = 65 s.
            return a.delta_t_s + (b.delta_t_s - a.delta_t_s) * (tt - a.tt_jd) / (b.tt_jd - a.tt_jd);
#include "support/reference_calendar.hpp"
        }
#include "support/reference_calendar.hpp"
    }
#include "support/reference_calendar.hpp"
    // Past the last eclipse its value is held constant.
    return solar.back().delta_t_s;
#include "support/reference_calendar.hpp"
}
#include "support/reference_calendar.hpp"
}  // namespace support
#include "support/reference_calendar.hpp"
#endif
#include "support/reference_calendar.hpp"
