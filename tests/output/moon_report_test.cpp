// SPDX-License-Identifier: MIT
// The eight names by the 12-hour rule, and the classic block and the JSON
// object of the Moon at an instant, written from a fixed state.
#include "output/moon_report.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "events/moon_state.hpp"

namespace {

using lunari::MoonName;
using lunari::PrincipalPhase;

// Pins down how a phase name is chosen and the exact text two report writers produce. The naming
// test calls moon_phase_name directly, with a pair of principal phases around each instant. The
// writer tests start from the hand-filled report of sample_report, change a few fields where
// needed, and pass it with a FormatContext through written, which collects the writer's bytes from
// a memory stream. No lunar position is computed here, so the expected strings depend on the fixed
// state and on formatting alone.
TEST(MoonName, PrincipalNamesHoldTwelveHours) {
    // Phases 7.5 days apart, at TT 100 and 107.5.
    struct Case {
        // 0 to 3 stand for new moon, first quarter, full moon and third quarter; the following
        // phase is derived from this in the loop.
        int previous_kind;
        double tt;
        MoonName name;
    };
    // Both limits are inclusive: with phases at 100 and 107.5, the earlier name holds through
    // 100.5 and the later one starts at 107.0. Just inside those limits, at 100.5000001 and
    // 106.9999999, the intermediate name applies.
    const Case cases[] = {
        {0, 100.0, MoonName::kNewMoon},
        {0, 100.5, MoonName::kNewMoon},
        {0, 100.5000001, MoonName::kWaxingCrescent},
        {0, 106.9999999, MoonName::kWaxingCrescent},
        {0, 107.0, MoonName::kFirstQuarter},
        {1, 100.25, MoonName::kFirstQuarter},
        {1, 103.0, MoonName::kWaxingGibbous},
        {1, 107.2, MoonName::kFullMoon},
        {2, 100.4, MoonName::kFullMoon},
        {2, 104.0, MoonName::kWaningGibbous},
        {2, 107.1, MoonName::kThirdQuarter},
        {3, 100.1, MoonName::kThirdQuarter},
        {3, 101.0, MoonName::kWaningCrescent},
        {3, 107.4, MoonName::kNewMoon},
    };
    for (const Case& c : cases) {
        const PrincipalPhase previous{c.previous_kind, 4.0 + 0.25 * c.previous_kind, 100.0};
        // The kind wraps, so a third quarter (3) is followed by a new moon (0). The second field
        // does not wrap: it goes from 4.75 to 5.0 in that case.
        const PrincipalPhase next{(c.previous_kind + 1) % 4, 4.25 + 0.25 * c.previous_kind, 107.5};
        EXPECT_EQ(lunari::moon_phase_name(c.tt, previous, next), c.name)
            << c.previous_kind << " " << c.tt;
    }
}

lunari::MonthPhase listed(int year, int month, int day, int hour, int minute, int second, int kind,
                          double jd) {
    // Value-initialised, so the zone abbreviation stays empty unless a test fills it in.
    lunari::MonthPhase p{};
    p.when = lunari::CivilTime{year, month, day, hour, minute, second};
    p.kind = static_cast<lunari::Phase::Kind>(kind);
    // Stored as given, not derived from the civil time; callers must keep the two consistent.
    p.jd = jd;
    return p;
}

lunari::MoonReport sample_report() {
    lunari::MoonReport r{};
    // Chosen to show rounding: the classic block prints 100.0 % while the JSON keeps 0.99962.
    r.moon.illuminated_fraction = 0.99962;
    r.moon.phase_angle_deg = 2.25;
    r.moon.elongation_deg = 177.75;
    r.moon.longitude_difference_deg = 180.5;
    // 0.6 of a day is 14.4 hours, printed as 14 days 14 hours.
    r.moon.age_days = 14.6;
    r.moon.distance_km = 362998.4;
    r.moon.diameter_arcmin = 32.91;
    r.moon.bright_limb_deg = 270.25;
    r.moon.waxing = false;
    r.moon.libration_longitude_deg = -1.2349;
    r.moon.libration_latitude_deg = 4.2051;
    r.moon.axis_position_angle_deg = -15.08;
    r.moon.name = lunari::MoonName::kFullMoon;
    // Kind 0 here is a new moon, yet both writers are expected to say full moon: the heading's
    // name comes from moon.name, not from this entry.
    r.instant = listed(2025, 3, 14, 6, 58, 0, 0, 2460748.7902777777);
    r.previous = listed(2025, 3, 6, 16, 31, 51, 1, 2460741.188784722);
    r.next = listed(2025, 3, 22, 11, 29, 38, 3, 2460756.978912037);
    return r;
}

// Writer is any callable taking the output, the report and the context, so one helper serves both
// the classic and the JSON writer.
template <typename Writer>
std::string written(Writer writer, const lunari::MoonReport& report,
                    const lunari::FormatContext& context) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    lunari::Output out{stream, true};
    writer(out, report, context);
    EXPECT_TRUE(lunari::finish(out));
    // The stream must be closed before buffer and size are read, since open_memstream brings them
    // up to date only on a flush or close. The buffer outlives the stream and is freed below.
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

const lunari::FormatContext kUt{lunari::Scale::kUniversal, false, false, true, 0, ""};

TEST(MoonReport, ClassicBlock) {
    EXPECT_EQ(written(lunari::write_moon_classic, sample_report(), kUt),
              "  3/14/2025  6:58:00 UT  Full moon\n"
              "   Illuminated:  100.0 %\n"
              "   Age:          14 days 14 hours\n"
              "   Distance:     362998 km, diameter 32.9'\n"
              "   Libration:    -1.23 in longitude, +4.21 in latitude; axis -15.08 degrees\n"
              "   Previous:      3/06/2025 16:31:51 UT  First quarter\n"
              "   Next:          3/22/2025 11:29:38 UT  Third quarter\n");
}

TEST(MoonReport, ClassicBlockInTtAndInAZone) {
    lunari::MoonReport r = sample_report();
    // 0.04 of a day is 0.96 hours and prints as 0 hours, so hours are cut, not rounded; the
    // singular "day" is checked too.
    r.moon.age_days = 1.04;
    r.moon.name = lunari::MoonName::kWaxingCrescent;
    // Differs from kUt in the scale alone. The clock reading stays 6:58:00, so the writer labels
    // the stored time and does not convert it.
    const lunari::FormatContext tt{lunari::Scale::kTerrestrial, false, false, true, 0, ""};
    const std::string head =
        "  3/14/2025  6:58:00 TT  Waxing crescent\n"
        "   Illuminated:  100.0 %\n"
        "   Age:          1 day 0 hours\n";
    EXPECT_EQ(written(lunari::write_moon_classic, r, tt).substr(0, head.size()), head);
    std::strcpy(r.instant.zone_abbreviation, "CET");
    std::strcpy(r.previous.zone_abbreviation, "CET");
    // A different abbreviation from the other two times, to show that each line prints its own.
    std::strcpy(r.next.zone_abbreviation, "CEST");
    const lunari::FormatContext zoned{lunari::Scale::kUniversal, false, true, true, 0, ""};
    const std::string text = written(lunari::write_moon_classic, r, zoned);
    // 41 characters are the whole heading without its newline.
    EXPECT_EQ(text.substr(0, 41), "  3/14/2025  6:58:00 CET  Waxing crescent");
    EXPECT_NE(text.find("11:29:38 CEST  Third quarter\n"), std::string::npos) << text;
}

TEST(MoonReport, JsonObject) {
    // Numbers are compared as text, so this also fixes how many digits are printed.
    EXPECT_EQ(written(lunari::write_moon_json, sample_report(), kUt),
              "{\"time\":\"2025-03-14T06:58:00Z\",\"jd\":2460748.7902777777,\"scale\":\"UT\","
              "\"phase\":\"full moon\",\"illuminated_fraction\":0.99962,\"phase_angle_deg\":2.25,"
              "\"elongation_deg\":177.75,\"longitude_difference_deg\":180.5,\"age_days\":14.6,"
              "\"distance_km\":362998.4,\"diameter_arcmin\":32.91,\"bright_limb_deg\":270.25,"
              "\"waxing\":false,\"libration_longitude_deg\":-1.2349,"
              "\"libration_latitude_deg\":4.2051,\"axis_position_angle_deg\":-15.08,"
              "\"previous\":{\"phase\":\"first quarter\",\"time\":\"2025-03-06T16:31:51Z\","
              "\"jd\":2460741.188784722},"
              "\"next\":{\"phase\":\"third quarter\",\"time\":\"2025-03-22T11:29:38Z\","
              "\"jd\":2460756.978912037}}\n");
}

}  // namespace
