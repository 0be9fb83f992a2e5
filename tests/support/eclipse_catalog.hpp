// SPDX-License-Identifier: MIT
// The catalog's eclipses of 2001-2100 (tests/data/eclipses, see its
// README), read from the CSV tables.
#ifndef LUNARI_TESTS_SUPPORT_ECLIPSE_CATALOG_HPP
#define LUNARI_TESTS_SUPPORT_ECLIPSE_CATALOG_HPP

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace support {

struct CatalogLunarEclipse {
    int year, month, day;
    double ut_jd;  // greatest eclipse, UT, to the minute
    char type;     // 'N', 'P' or 'T'
    int saros;
    double gamma, penumbral_magnitude, umbral_magnitude;
    double semi_partial_min, semi_total_min;  // -1 where the phase does not occur
};

struct CatalogSolarEclipse {
    int year, month, day;
    double tt_jd;  // greatest eclipse, TT
    double delta_t_s;
    int lunation;  // from the new moon of 2000 January 6
    int saros;
    char type;     // 'P', 'A', 'T' or 'H'
    bool central;  // not partial, and not marked '+' or '-' (non-central)
    double gamma, magnitude, latitude, longitude;
    double central_duration_s;  // -1 when not given
};

// Julian day number of noon of a proleptic Gregorian date.
inline long gregorian_day_number(int year, int month, int day) {
    const long a = (14 - month) / 12;
    const long y = year + 4800 - a;
    const long m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

inline std::vector<std::string> csv_fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

inline double number_or(const std::string& text, double otherwise) {
    return text.empty() || text == "\r" ? otherwise : std::atof(text.c_str());
}

inline std::vector<CatalogLunarEclipse> catalog_lunar_eclipses(const std::string& path) {
    std::vector<CatalogLunarEclipse> eclipses;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::vector<std::string> f = csv_fields(line);
        if (f.size() < 9) continue;
        f.resize(11);
        CatalogLunarEclipse e{};
        e.year = std::atoi(f[0].c_str());
        e.month = std::atoi(f[1].c_str());
        e.day = std::atoi(f[2].c_str());
        int hour = 0, minute = 0;
        std::sscanf(f[3].c_str(), "%d:%d", &hour, &minute);
        e.ut_jd = static_cast<double>(gregorian_day_number(e.year, e.month, e.day)) - 0.5 +
                  (hour * 60 + minute) / 1440.0;
        e.type = f[4][0];
        e.saros = std::atoi(f[5].c_str());
        e.gamma = std::atof(f[6].c_str());
        e.penumbral_magnitude = std::atof(f[7].c_str());
        e.umbral_magnitude = std::atof(f[8].c_str());
        e.semi_partial_min = number_or(f[9], -1);
        e.semi_total_min = number_or(f[10], -1);
        eclipses.push_back(e);
    }
    return eclipses;
}

inline std::vector<CatalogSolarEclipse> catalog_solar_eclipses(const std::string& path) {
    std::vector<CatalogSolarEclipse> eclipses;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::vector<std::string> f = csv_fields(line);
        if (f.size() < 12) continue;
        f.resize(16);
        CatalogSolarEclipse e{};
        e.year = std::atoi(f[0].c_str());
        e.month = std::atoi(f[1].c_str());
        e.day = std::atoi(f[2].c_str());
        int hour = 0, minute = 0, second = 0;
        std::sscanf(f[3].c_str(), "%d:%d:%d", &hour, &minute, &second);
        e.tt_jd = static_cast<double>(gregorian_day_number(e.year, e.month, e.day)) - 0.5 +
                  (hour * 3600 + minute * 60 + second) / 86400.0;
        e.delta_t_s = std::atof(f[4].c_str());
        e.lunation = std::atoi(f[5].c_str());
        e.saros = std::atoi(f[6].c_str());
        e.type = f[7][0];
        e.central = e.type != 'P' && f[7].find_first_of("+-") == std::string::npos;
        e.gamma = std::atof(f[8].c_str());
        e.magnitude = std::atof(f[9].c_str());
        e.latitude = std::atof(f[10].c_str());
        e.longitude = std::atof(f[11].c_str());
        int dm = 0, ds = 0;
        e.central_duration_s =
            std::sscanf(f[15].c_str(), "%dm%ds", &dm, &ds) == 2 ? dm * 60.0 + ds : -1;
        eclipses.push_back(e);
    }
    return eclipses;
}

// The catalog's Delta T (seconds) at a TT Julian day, interpolated between
// its solar eclipses (it gives Delta T only there).
inline double catalog_delta_t(const std::vector<CatalogSolarEclipse>& solar, double tt) {
    if (tt <= solar.front().tt_jd) return solar.front().delta_t_s;
    for (std::size_t i = 1; i < solar.size(); ++i) {
        if (tt <= solar[i].tt_jd) {
            const CatalogSolarEclipse& a = solar[i - 1];
            const CatalogSolarEclipse& b = solar[i];
            return a.delta_t_s + (b.delta_t_s - a.delta_t_s) * (tt - a.tt_jd) / (b.tt_jd - a.tt_jd);
        }
    }
    return solar.back().delta_t_s;
}

}  // namespace support

#endif
