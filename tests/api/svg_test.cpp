// SPDX-License-Identifier: MIT
// The discs of the SVG pictures turned as the sky shows them: the
// direction of each day's bright limb on the page, read back from the
// terminator's ellipse in the markup (its axis lies along the bright
// limb), against moon_at's position angle (north up, east left) and, with
// a place, against moon_sky's angle from the zenith, computed from the full
// topocentric places at the same instant; and what the pictures refuse.
#include "lunari/svg.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "support/reference_calendar.hpp"

namespace {

constexpr double kDegree = 0.017453292519943295;

struct DrawnDay {
    std::string instant;
    double fraction;
    double limb_deg;  // from up towards the left, [0, 360)
};

// The direction on the page, from up towards the left, of the bright limb
// of the lit path that starts at `at`: its terminator's ellipse, the
// second arc, has its x axis along it, b = (-sin t, -cos t) with y down.
double limb_of_path(const std::string& svg, std::size_t at) {
    const std::size_t first = svg.find('A', at);
    const std::size_t second = svg.find('A', first + 1);
    const std::size_t rotation = svg.find(' ', second);
    const double phi = std::strtod(svg.c_str() + rotation + 1, nullptr) * kDegree;
    double limb = std::atan2(-std::cos(phi), -std::sin(phi)) / kDegree;
    if (limb < 0) limb += 360.0;
    return limb;
}

// The value of attribute `name` in the element at or after `at`.
std::string attribute(const std::string& svg, std::size_t at, const std::string& name) {
    const std::size_t start = svg.find(name + "=\"", at) + name.size() + 2;
    return svg.substr(start, svg.find('"', start) - start);
}

// Each day's instant, fraction and the bright limb's direction on the page.
std::vector<DrawnDay> drawn_days(const std::string& svg) {
    std::vector<DrawnDay> days;
    for (std::size_t at = svg.find("<g class=\"day\""); at != std::string::npos;
         at = svg.find("<g class=\"day\"", at + 1)) {
        days.push_back(
            {attribute(svg, at, "data-instant"),
             std::strtod(attribute(svg, at, "data-illuminated-fraction").c_str(), nullptr),
             limb_of_path(svg, svg.find("<path class=\"lit\"", at))});
    }
    return days;
}

lunari::Instant instant_of(const std::string& rfc3339) {
    // "YYYY-MM-DDTHH:MM:SS" then "Z" or an offset.
    const int year = std::atoi(rfc3339.substr(0, 4).c_str());
    const int month = std::atoi(rfc3339.substr(5, 2).c_str());
    const int day = std::atoi(rfc3339.substr(8, 2).c_str());
    const int hour = std::atoi(rfc3339.substr(11, 2).c_str());
    const int minute = std::atoi(rfc3339.substr(14, 2).c_str());
    long offset = 0;
    if (rfc3339.size() > 19 && rfc3339[19] != 'Z') {
        offset = (std::atoi(rfc3339.substr(20, 2).c_str()) * 60 +
                  std::atoi(rfc3339.substr(23, 2).c_str())) *
                 60 * (rfc3339[19] == '-' ? -1 : 1);
    }
    const long long days = reference::gregorian_days_since_1970(year, month, day);
    const double seconds = static_cast<double>(days * 86400 + hour * 3600 + minute * 60 - offset);
    return lunari::Instant::from_utc(2440587.5 + seconds / 86400.0).value;
}

double angle_between(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

TEST(SvgPictures, NorthUpAsTheMoonAtAnInstant) {
    const std::vector<DrawnDay> days = drawn_days(lunari::calendar_svg(1, 2025, 3).value);
    ASSERT_EQ(days.size(), 90u);
    for (const DrawnDay& d : days) {
        const lunari::Moon moon = lunari::moon_at(instant_of(d.instant)).value;
        if (moon.illuminated_fraction < 0.01 || moon.illuminated_fraction > 0.99) continue;
        EXPECT_LT(angle_between(d.limb_deg, moon.bright_limb_deg), 0.02) << d.instant;
    }
}

TEST(SvgPictures, ZenithUpAsThePlaceSeesIt) {
    const lunari::Place places[] = {{52.52, 13.405, 34}, {-33.87, 151.21, 0}, {64.15, -21.94, 0}};
    for (const lunari::Place& place : places) {
        lunari::CalendarSvgOptions options;
        options.place = &place;
        const std::string svg = lunari::calendar_svg(6, 2024, 2, options).value;
        EXPECT_NE(svg.find("the zenith up"), std::string::npos);
        const std::vector<DrawnDay> days = drawn_days(svg);
        ASSERT_EQ(days.size(), 61u);
        int turned = 0;
        for (const DrawnDay& d : days) {
            const lunari::Instant t = instant_of(d.instant);
            const lunari::MoonSky sky = lunari::moon_sky(t, place, t, t).value;
            const lunari::Moon moon = lunari::moon_at(t).value;
            if (moon.illuminated_fraction < 0.01 || moon.illuminated_fraction > 0.99) continue;
            EXPECT_LT(angle_between(d.limb_deg, sky.bright_limb_zenith_deg), 0.02)
                << place.latitude_deg << " " << d.instant;
            if (angle_between(d.limb_deg, moon.bright_limb_deg) > 5.0) ++turned;
        }
        EXPECT_GT(turned, 40) << "the discs are not turned from north up";
    }
    // The single disc too.
    const lunari::Instant t = instant_of("2025-03-18T06:00:00Z");
    lunari::MoonSvgOptions moon_options;
    moon_options.place = &places[0];
    const std::string disc = lunari::moon_svg(t, moon_options).value;
    const std::size_t path = disc.find("<path class=\"lit\"");
    ASSERT_NE(path, std::string::npos);
    const double limb = limb_of_path(disc, path);
    EXPECT_LT(
        angle_between(limb, lunari::moon_sky(t, places[0], t, t).value.bright_limb_zenith_deg),
        0.01);
}

TEST(SvgPictures, RefusedArguments) {
    const lunari::Place pole{90.0, 0.0, 0.0};
    lunari::CalendarSvgOptions options;
    options.place = &pole;
    EXPECT_EQ(lunari::calendar_svg(1, 2025, 1, options).status, lunari::Status::kInvalidArgument);
    EXPECT_EQ(lunari::calendar_svg(0, 2025, 1).status, lunari::Status::kInvalidArgument);
    EXPECT_EQ(lunari::calendar_svg(1, 2025, 1201).status, lunari::Status::kInvalidArgument);
    EXPECT_EQ(lunari::calendar_svg(1, 3001, 1).status, lunari::Status::kOutOfRange);
    EXPECT_EQ(lunari::calendar_svg(1, 2025, 0).status, lunari::Status::kOk);
}

}  // namespace
