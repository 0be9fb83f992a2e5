// SPDX-License-Identifier: MIT
// Every instant the API returns is, bit for bit, the one the command
// prints: the built lunari's JSON Lines (whose "jd" is the shortest text
// that reads back as the same double, in the scale its "scale" names)
// against phases() over the same window, the classic listing against
// month_phases(), and the Moon of --at against moon_at().
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lunari/lunari.h"
#include "lunari/lunari.hpp"
#include "lunari/observer.h"
#include "lunari/orbit.h"
#include "lunari/svg.hpp"
#include "support/run_command.hpp"

namespace {

// What one JSON line says of a phase. The phase, scale and model stay text, to be compared with
// the library's names.
struct Printed {
    std::string phase;
    double jd;
    int lunation;
    std::string scale;
    std::string model;
};

// Reads one value from a JSON line without a parser: a string loses its quotes, a number or
// boolean is returned as written, and a missing key gives "". The first match wins, so a key that
// also occurs in a nested object needs that object cut out first.
std::string field(const std::string& line, const std::string& name) {
    // The opening quote belongs to the key, so that a search for jd does not stop at greatest_jd.
    const std::string key = "\"" + name + "\":";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return "";
    std::size_t start = at + key.size();
    if (line[start] == '"') {
        // The value ends at the next quote; escape sequences are not interpreted, so this serves
        // plain names and dates only.
        return line.substr(start + 1, line.find('"', start + 1) - start - 1);
    }
    return line.substr(start, line.find_first_of(",}", start) - start);
}

// Runs the command and turns each output line into a Printed. The status is checked with EXPECT
// because ASSERT cannot be used in a function that returns a value; callers compare the number of
// lines as well.
std::vector<Printed> run_json(const std::vector<std::string>& args) {
    const support::Outcome outcome = support::run_command(LUNARI_BINARY, args);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::vector<Printed> printed;
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) {
        // strtod gives back the very double the command held, since the text is the shortest that
        // reads back to it; this is what allows comparison without a tolerance.
        printed.push_back({field(line, "phase"), std::strtod(field(line, "jd").c_str(), nullptr),
                           std::atoi(field(line, "lunation").c_str()), field(line, "scale"),
                           field(line, "model")});
    }
    return printed;
}

// These three take the value without looking at the status, so they are for days within the
// library's range.
lunari::Instant at_tt(double jd) { return lunari::Instant::from_tt(jd).value; }
lunari::Instant at_ut(double jd) { return lunari::Instant::from_ut(jd).value; }
lunari::Instant at_utc(double jd) { return lunari::Instant::from_utc(jd).value; }

// Builds an instant from a Julian day in the given scale, so that a window can be bounded in the
// same scale as the listing it is compared with.
lunari::Instant at(double jd, lunari::Scale scale) {
    switch (scale) {
        case lunari::Scale::kUniversal: return at_ut(jd);
        case lunari::Scale::kUtc: return at_utc(jd);
        case lunari::Scale::kTerrestrial: break;
    }
    return at_tt(jd);
}

// The JSON's name for the scale of a jd: UTC is "UT" before 1972, where it
// is taken as UT.
std::string scale_label(lunari::Scale scale, double jd_utc) {
    switch (scale) {
        case lunari::Scale::kUniversal: return "UT";
        // 2441317.5 is 00:00 on 1 January 1972. That instant itself is already UTC; a phase a day
        // earlier, at 2441316.5, is labelled UT.
        case lunari::Scale::kUtc: return jd_utc >= 2441317.5 ? "UTC" : "UT";
        case lunari::Scale::kTerrestrial: break;
    }
    return "TT";
}

// Julian day of 00:00 on 1 January of a proleptic Gregorian year.
double new_year(int year) {
    const long long y = year - 1;  // days before the year, from 0001-01-01 (JD 1721425.5)
    // C++ division truncates toward zero, but leap days before year 1 need the floor. For y = -1
    // this gives -((1 + 3) / 4) = -1, where plain division would give 0 and lose the leap day of
    // year 0.
    const long long floor4 = y >= 0 ? y / 4 : -((-y + 3) / 4);
    const long long floor100 = y >= 0 ? y / 100 : -((-y + 99) / 100);
    const long long floor400 = y >= 0 ? y / 400 : -((-y + 399) / 400);
    // For the year 2000, y is 1999: 729635 + 499 - 19 + 4 = 730119 days, which gives JD 2451544.5,
    // midnight before the noon of J2000.
    return 1721425.5 + static_cast<double>(365 * y + floor4 - floor100 + floor400);
}

// One listing described twice: by the command's arguments and by the year, model and scale for the
// API. The two descriptions must mean the same 100 years, since nothing derives one from the
// other.
struct Century {
    const char* name;
    std::vector<std::string> args;  // the command line after lunari
    int first_year;
    lunari::Model model;
    lunari::Scale scale;
};

// Each case lists 1200 months with the command, then asks phases() for the same span and walks
// both lists in step.
TEST(CommandAgreement, EveryInstantOfACenturyBitForBit) {
    // The machine formats give UTC (UT before 1972) unless --tt.
    const Century cases[] = {
        {"precise UTC 2000-2099",
         {"-f", "json", "1", "2000", "1200"},
         2000,
         lunari::Model::kPrecise,
         lunari::Scale::kUtc},
        {"precise UT and UTC 1950-2049",
         {"-p", "-f", "json", "1", "1950", "1200"},
         1950,
         lunari::Model::kPrecise,
         lunari::Scale::kUtc},
        {"precise TT 2000-2099",
         {"-p", "--tt", "-f", "json", "1", "2000", "1200"},
         2000,
         lunari::Model::kPrecise,
         lunari::Scale::kTerrestrial},
        {"precise UT 1600-1699",
         {"-p", "-f", "json", "1", "1600", "1200"},
         1600,
         lunari::Model::kPrecise,
         lunari::Scale::kUtc},
        {"precise UT -1000 to -901",
         {"-p", "-f", "json", "1", "-1000", "1200"},
         -1000,
         lunari::Model::kPrecise,
         lunari::Scale::kUtc},
        {"precise UTC 2900-2999",
         {"-p", "-f", "json", "1", "2900", "1200"},
         2900,
         lunari::Model::kPrecise,
         lunari::Scale::kUtc},
        {"classic UTC 1900-1999",
         {"--classic", "-f", "json", "1", "1900", "1200"},
         1900,
         lunari::Model::kClassic,
         lunari::Scale::kUtc},
        {"classic TT 1900-1999",
         {"--classic", "--tt", "-f", "json", "1", "1900", "1200"},
         1900,
         lunari::Model::kClassic,
         lunari::Scale::kTerrestrial},
    };
    for (const Century& c : cases) {
        const std::vector<Printed> printed = run_json(c.args);
        // A century has about 1237 lunations, hence some 4947 phases. The bound keeps an empty or
        // cut listing from passing as agreement.
        ASSERT_GT(printed.size(), 4900u) << c.name;
        const double from = new_year(c.first_year);
        // 1200 months from January end at the New Year 100 years on, so both edges come from
        // new_year.
        const double to = new_year(c.first_year + 100);
        lunari::PhaseOptions options;
        options.model = c.model;
        options.scale = c.scale;
        // The bounds are in the scale of the listing, so a phase close to midnight at either edge
        // falls on the same side for both. Bounds in another scale would shift by Delta T.
        const auto found = lunari::phases(at(from, c.scale), at(to, c.scale), options);
        ASSERT_TRUE(found) << c.name;
        // Equal lengths are required before the loop, which indexes both lists with the same i.
        ASSERT_EQ(found.value.size(), printed.size()) << c.name;
        // ASSERT stops at the first difference; one phase out of step would otherwise report
        // thousands of failures.
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const lunari::Phase& p = found.value[i];
            ASSERT_EQ(p.time.jd(c.scale), printed[i].jd) << c.name << " line " << i + 1;
            // The label is judged line by line from the phase's own UTC, so the 1950-2049 case has
            // to change from UT to UTC partway through.
            ASSERT_EQ(scale_label(c.scale, p.time.utc()), printed[i].scale) << c.name;
            ASSERT_EQ(c.model == lunari::Model::kPrecise ? "precise" : "classic", printed[i].model)
                << c.name;
            ASSERT_EQ(lunari::phase_name(p.kind), printed[i].phase) << c.name;
            ASSERT_EQ(p.lunation, printed[i].lunation) << c.name;
        }
    }
}

// The classic listing's lines, "  1/06/2000 18:14:57 UT  New moon", against
// month_phases() in the Julian-Gregorian calendar: the command line without
// options (the series in its own TT), and with --precise and --classic
// (UT1 under the label UT).
TEST(CommandAgreement, MonthListingAsPrinted) {
    // The arguments end in month, year and count, whatever options precede them; the API call
    // below reads its numbers from there.
    struct Case {
        std::vector<std::string> args;
        lunari::Model model;
        lunari::Scale scale;
    };
    const lunari::Model classic = lunari::Model::kClassic, precise = lunari::Model::kPrecise;
    const lunari::Scale tt = lunari::Scale::kTerrestrial, ut1 = lunari::Scale::kUniversal;
    // Besides ordinary months, the cases take in October 1582, where the Julian calendar gives way
    // to the Gregorian, years before 1 and the far ends of the year range.
    const Case cases[] = {
        {{"1", "2000", "9"}, classic, tt},
        {{"10", "1582", "3"}, classic, tt},
        {{"3", "-44", "9"}, classic, tt},
        {{"1", "-999999", "9"}, classic, tt},
        {{"12", "9999", "1"}, classic, tt},
        {{"-p", "1", "2025", "9"}, precise, ut1},
        {{"-p", "2", "-1000", "9"}, precise, ut1},
        {{"--classic", "1", "2000", "9"}, classic, ut1},
        {{"--classic", "10", "1582", "3"}, classic, ut1},
    };
    for (const Case& c : cases) {
        const support::Outcome outcome = support::run_command(LUNARI_BINARY, c.args);
        ASSERT_EQ(outcome.status, 0);
        // Counting back from the end finds the operands whether or not an option such as -p comes
        // first.
        const std::size_t n = c.args.size();
        const lunari::ListingOptions options{c.model, c.scale, nullptr,
                                             lunari::Calendar::kJulianGregorian};
        const auto listed =
            lunari::month_phases(std::atoi(c.args[n - 3].c_str()), std::atoi(c.args[n - 2].c_str()),
                                 std::atoi(c.args[n - 1].c_str()), options);
        ASSERT_TRUE(listed);
        // The expected output is built whole, heading included, so that a missing, extra or
        // reordered line shows up as well as a wrong one.
        std::string expected = " Selenar\n";
        // Indexed by the phase's kind, so the order must follow the numbering: 0 new, 1 first
        // quarter, 2 full, 3 third quarter.
        const char* const names[4] = {"New moon", "First quarter", "Full moon", "Third quarter"};
        for (const lunari::MonthPhase& p : listed.value) {
            // The label UT is fixed in the format for every case, also for those whose time is the
            // series' TT.
            char line[96];
            (void)std::snprintf(line, sizeof line, "%3d/%02d/%d %2d:%02d:%02d UT  %s\n",
                                p.when.month, p.when.day, p.when.year, p.when.hour, p.when.minute,
                                p.when.second, names[static_cast<int>(p.kind)]);
            expected += line;
        }
        EXPECT_EQ(outcome.out, expected) << c.args[n - 3] << " " << c.args[n - 2];
    }
}

}  // namespace

namespace {

// A missing field arrives as "" and reads as 0.
double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The object of key "previous" or "next" in the Moon's JSON line.
std::string object_of(const std::string& line, const std::string& key) {
    // Searching for the key together with the opening brace finds the nested object and not a
    // plain value of that name.
    const std::size_t at = line.find("\"" + key + "\":{");
    if (at == std::string::npos) return "";
    // Runs through the first closing brace, so the object must not contain another. The brace is
    // kept because field() needs a comma or brace to end the last value.
    return line.substr(at, line.find('}', at) - at + 1);
}

// lunari --format=json --at=... against moon_at() at the instant the
// command read (its "jd" in its "scale"): every number bit for bit, and
// the C interface's copy of it.
// lunari_tt_of_utc gives the TT of --at bit for bit: whole seconds of UTC,
// the leap second of 2016 and the seconds either side of it among them.
TEST(CommandAgreement, TtOfUtcAsAtReadsIt) {
    // The command reads the text while the C function gets the UTC fields. The third text,
    // 00:59:60 at +01:00, is 23:59:60 UTC on the day before, so the leap second must survive the
    // change of offset.
    const struct {
        const char* at;
        int year, month, day, hour, minute, second;
    } cases[] = {
        {"2016-12-31T23:59:59Z", 2016, 12, 31, 23, 59, 59},
        {"2016-12-31T23:59:60Z", 2016, 12, 31, 23, 59, 60},
        {"2017-01-01T00:59:60+01:00", 2016, 12, 31, 23, 59, 60},
        {"2017-01-01T00:00:00Z", 2017, 1, 1, 0, 0, 0},
        {"1972-06-30T23:59:60Z", 1972, 6, 30, 23, 59, 60},
        {"2025-03-14T06:58:43Z", 2025, 3, 14, 6, 58, 43},
        {"1972-01-01T00:00:00Z", 1972, 1, 1, 0, 0, 0},
        {"2999-12-31T23:59:59Z", 2999, 12, 31, 23, 59, 59},
    };
    // Around the end of 2016 the seconds 59, 60 and 00 have to give three different TT readings
    // one second apart: 00:01:07.184, 00:01:08.184 and 00:01:09.184, since TT - UTC grows from
    // 68.184 to 69.184 s.
    for (const auto& c : cases) {
        // With --tt the printed jd is already TT, so it can be compared with the C result without
        // a conversion that might round.
        const support::Outcome outcome = support::run_command(
            LUNARI_BINARY, {"--format=json", "--tt", std::string("--at=") + c.at});
        ASSERT_EQ(outcome.status, 0) << c.at << ": " << outcome.err;
        // Checked before the number, because a jd in another scale would differ by about a minute
        // and look like an error in the arithmetic.
        ASSERT_EQ(field(outcome.out, "scale"), "TT") << c.at;
        double jd_tt = 0;
        ASSERT_EQ(lunari_tt_of_utc(c.year, c.month, c.day, c.hour, c.minute, c.second, &jd_tt),
                  LUNARI_OK)
            << c.at;
        EXPECT_EQ(jd_tt, number(field(outcome.out, "jd"))) << c.at;
    }
}

// The instant is rebuilt from the jd and scale the command printed and given to moon_at(), so the
// test checks the Moon's figures and not how --at is parsed. Lines in UT are also put to the C
// interface.
TEST(CommandAgreement, MoonAtAnInstantBitForBit) {
    // The inputs mix seconds since 1970, UTC texts, an offset and TT readings, on both sides of
    // 1972. 2025-01-13T22:26:54Z and @1736807214 are the same second written in two ways.
    const std::vector<std::vector<std::string>> cases = {
        {"--at=@0"},
        {"--at=@-2208988800"},  // 1900-01-01
        {"--at=@63072000"},     // 1972-01-01
        {"--at=@946728000"},    // 2000-01-01T12:00Z
        {"--at=2025-01-13T22:26:54Z"},
        {"--at=2025-03-14T07:58+01:00"},
        {"--at=@1736807214"},
        {"--at=1600-02-29T03:04:05Z"},
        {"--at=-0999-01-01T00:00Z"},
        {"--at=2999-12-31T23:59:59Z"},
        {"--tt", "--at=2025-01-13T22:26:54"},
        {"--tt", "--at=1066-10-14T09:00"},
        {"--tt", "--at=@1736807214"},
    };
    for (const std::vector<std::string>& given : cases) {
        std::vector<std::string> args = {"--format=json"};
        args.insert(args.end(), given.begin(), given.end());
        const support::Outcome outcome = support::run_command(LUNARI_BINARY, args);
        ASSERT_EQ(outcome.status, 0) << given.back() << ": " << outcome.err;
        const std::string& line = outcome.out;
        // The command's own label decides how jd is read; reading a UT value as TT would move the
        // instant by Delta T and spoil every figure below.
        const std::string scale = field(line, "scale");
        const double jd = number(field(line, "jd"));
        // --tt shows TT: the instant's own TT, whether the clock reading
        // was read as TT or an instant in UTC was converted.
        const lunari::Instant t = scale == "UTC"  ? at_utc(jd)
                                  : scale == "UT" ? at_ut(jd)
                                                  : at_tt(jd);
        const lunari::Scale shown = scale == "TT"    ? lunari::Scale::kTerrestrial
                                    : scale == "UTC" ? lunari::Scale::kUtc
                                                     : lunari::Scale::kUniversal;
        const auto moon = lunari::moon_at(t);
        ASSERT_TRUE(moon) << given.back();
        const lunari::Moon& m = moon.value;
        // The conversion into an instant and back must return the same double, or the equalities
        // that follow would rest on a slightly different time.
        EXPECT_EQ(m.at.jd(shown), jd) << given.back();
        // Applies to --tt with @SECONDS only: the number counts UTC seconds, while the same option
        // with a clock reading takes that reading as TT.
        if (scale == "TT" && given.back().find('@') != std::string::npos) {
            // @SECONDS is UTC: the TT shown is that of the UTC instant.
            const double seconds = number(given.back().substr(given.back().find('@') + 1));
            // 2440587.5 is the Julian day of 1970-01-01T00:00. For @1736807214 the sum is about
            // 2460689.43535 in UTC, and its TT must be the printed jd.
            EXPECT_EQ(at_utc(2440587.5 + seconds / 86400.0).tt(), jd) << given.back();
        }
        // Pairs each JSON key with the library's value, so that a new figure needs one line here
        // and a failure names its key.
        const struct {
            const char* key;
            double value;
        } numbers[] = {
            {"illuminated_fraction", m.illuminated_fraction},
            {"phase_angle_deg", m.phase_angle_deg},
            {"elongation_deg", m.elongation_deg},
            {"longitude_difference_deg", m.longitude_difference_deg},
            {"age_days", m.age_days},
            {"distance_km", m.distance_km},
            {"diameter_arcmin", m.diameter_arcmin},
            {"bright_limb_deg", m.bright_limb_deg},
            {"libration_longitude_deg", m.libration_longitude_deg},
            {"libration_latitude_deg", m.libration_latitude_deg},
            {"axis_position_angle_deg", m.axis_position_angle_deg},
        };
        for (const auto& n : numbers) {
            // Exact equality is meant: both sides come from the same computation at the same
            // instant, and the text keeps the whole double.
            EXPECT_EQ(n.value, number(field(line, n.key))) << given.back() << " " << n.key;
        }
        EXPECT_EQ(field(line, "phase"), lunari::phase_name(m.name)) << given.back();
        EXPECT_EQ(field(line, "waxing"), m.waxing ? "true" : "false") << given.back();
        // The pointers lead into moon, which outlives the loop.
        for (const auto& side :
             {std::make_pair("previous", &m.previous), std::make_pair("next", &m.next)}) {
            // The line also has a phase and a jd of its own for the Moon, so the neighbour's
            // object is cut out before its fields are read.
            const std::string object = object_of(line, side.first);
            EXPECT_EQ(field(object, "phase"), lunari::phase_name(side.second->kind)) << side.first;
            EXPECT_EQ(number(field(object, "jd")), side.second->time.jd(shown))
                << given.back() << " " << side.first;
        }
        // An instant that falls exactly on a phase counts that phase as the previous one, which is
        // why this bound allows equality and the next does not.
        EXPECT_LE(m.previous.time.tt(), m.at.tt());
        EXPECT_LT(m.at.tt(), m.next.time.tt());

        // The C interface: the same numbers.
        if (scale == "UT") {
            lunari_moon c{};
            ASSERT_EQ(lunari_moon_at(jd, &c), LUNARI_OK);
            EXPECT_EQ(c.jd_tt, m.at.tt());
            EXPECT_EQ(c.name, static_cast<int>(m.name));
            EXPECT_EQ(c.illuminated_fraction, m.illuminated_fraction);
            EXPECT_EQ(c.bright_limb_deg, m.bright_limb_deg);
            EXPECT_EQ(c.age_days, m.age_days);
            EXPECT_EQ(c.waxing, m.waxing ? 1 : 0);
            EXPECT_EQ(c.previous.jd_ut, m.previous.time.ut());
            EXPECT_EQ(c.next.kind, static_cast<int>(m.next.kind));
            EXPECT_EQ(c.libration_longitude_deg, m.libration_longitude_deg);
            EXPECT_EQ(c.libration_latitude_deg, m.libration_latitude_deg);
            EXPECT_EQ(c.axis_position_angle_deg, m.axis_position_angle_deg);
        }
    }
}

}  // namespace

namespace {

// lunari -f json MM YYYY N (the machine formats' listing) against
// month_phases() with the model and scale the command chooses: the "jd" in
// that scale bit for bit, and the scale's name.
TEST(CommandAgreement, MachineListingAsTheCommand) {
    // The model and scale are those the command is expected to choose from the arguments, so these
    // cases also pin its defaults: precise and UTC unless an option says otherwise.
    struct Case {
        std::vector<std::string> args;
        lunari::Model model;
        lunari::Scale scale;
    };
    const lunari::Model classic = lunari::Model::kClassic, precise = lunari::Model::kPrecise;
    const lunari::Scale utc = lunari::Scale::kUtc;
    // The June 1971 case runs through May 1972: seven months labelled UT, then five labelled UTC,
    // within one listing.
    const Case cases[] = {
        {{"-f", "json", "1", "2025", "12"}, precise, utc},
        {{"-f", "json", "6", "1971", "12"}, precise, utc},  // UT, then UTC
        {{"-f", "json", "--tt", "1", "2025", "3"}, precise, lunari::Scale::kTerrestrial},
        {{"-f", "json", "--classic", "3", "1960", "24"}, classic, utc},
        {{"-f", "json", "-p", "1", "-1000", "2"}, precise, utc},
    };
    for (const Case& c : cases) {
        const std::vector<Printed> printed = run_json(c.args);
        const std::size_t n = c.args.size();
        // The machine formats count in the proleptic Gregorian calendar, unlike the classic
        // listing above; for the year -1000 the other calendar would select different days.
        const lunari::ListingOptions options{c.model, c.scale, nullptr,
                                             lunari::Calendar::kProlepticGregorian};
        const auto listed =
            lunari::month_phases(std::atoi(c.args[n - 3].c_str()), std::atoi(c.args[n - 2].c_str()),
                                 std::atoi(c.args[n - 1].c_str()), options);
        ASSERT_TRUE(listed) << c.args[n - 2];
        ASSERT_EQ(listed.value.size(), printed.size()) << c.args[n - 2];
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const lunari::MonthPhase& p = listed.value[i];
            EXPECT_EQ(p.jd, printed[i].jd) << c.args[n - 2] << " line " << i + 1;
            // The scale asked for is not enough to name the label: under kUtc the phase's utc flag
            // tells whether its date is late enough for UTC or is given as UT.
            const char* scale = p.scale == lunari::Scale::kTerrestrial ? "TT"
                                : p.utc                                ? "UTC"
                                                                       : "UT";
            EXPECT_EQ(scale, printed[i].scale) << c.args[n - 2] << " line " << i + 1;
            EXPECT_EQ(lunari::phase_name(p.kind), printed[i].phase);
            EXPECT_EQ(p.lunation, printed[i].lunation);
        }
    }
    // The command's refusals: a zone is civil time from UTC, and the
    // classic series in UT needs the years of Delta T.
    const lunari::ZoneRule zone{[](long long, const void*) {
                                    return lunari::UtcOffset{3600, "CET"};
                                },
                                nullptr};
    // A zone is tried with the two scales in turn: UT1 has to be refused, UTC accepted.
    lunari::ListingOptions zoned;
    zoned.zone = &zone;
    zoned.scale = lunari::Scale::kUniversal;
    EXPECT_EQ(lunari::month_phases(1, 2025, 1, zoned).status, lunari::Status::kInvalidArgument);
    zoned.scale = lunari::Scale::kUtc;
    const auto civil = lunari::month_phases(1, 2025, 1, zoned);
    ASSERT_TRUE(civil);
    // With a zone the phase is still marked as UTC, since the offset changes the civil date and
    // clock but not the scale.
    EXPECT_TRUE(civil.value[0].utc);
    EXPECT_EQ(civil.value[0].scale, lunari::Scale::kUtc);
    // One year, two scales: -5000 lies outside the years for which Delta T serves, so UT fails,
    // while TT needs no Delta T and succeeds.
    lunari::ListingOptions classic_ut{classic, lunari::Scale::kUniversal, nullptr,
                                      lunari::Calendar::kJulianGregorian};
    EXPECT_EQ(lunari::month_phases(1, -5000, 1, classic_ut).status, lunari::Status::kOutOfRange);
    classic_ut.scale = lunari::Scale::kTerrestrial;
    EXPECT_TRUE(lunari::month_phases(1, -5000, 1, classic_ut));  // the series in its TT
}

}  // namespace

namespace {

// The eclipse object of a JSON line, or "".
std::string eclipse_object(const std::string& line) {
    const std::size_t at = line.find("\"eclipse\":{");
    // The brace in the search text makes sure an object follows.
    if (at == std::string::npos) return "";
    // Ends at the first closing brace, so the eclipse must hold no object of its own; the brace
    // stays as the end mark for field().
    return line.substr(at, line.find('}', at) - at + 1);
}

// Rounds a value as the command does, for figures it prints with few decimals. The format must
// contain exactly one conversion for a double, and the result must fit 64 characters.
std::string printed(const char* format, double value) {
    char text[64];
    (void)std::snprintf(text, sizeof text, format, value);
    return text;
}

// Julian day of 00:00 on the first of a proleptic Gregorian month.
double month_start(int year, int month) {
    double jd = new_year(year);
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The remainder of a multiple is 0 for negative years too, so the test also holds before year
    // 1: -1000 is divisible by 100 but not by 400, hence no leap year.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Adds the full months before the wanted one, which must be 1 to 12. For March 2024 that is 31
    // + 28 + 1 = 60 days after New Year.
    for (int m = 1; m < month; ++m) jd += days[m - 1] + (m == 2 && leap ? 1 : 0);
    return jd;
}

// lunari -E -f json M Y N (and --shadow-rule) against eclipses() over the
// same months in UTC, whose edges lie days from any eclipse so that the
// listing's window (by the phase's date) and eclipses()' (by the greatest
// instant) hold the same eclipses: greatest_jd bit for bit, every other
// figure as the command prints it, and the published types.
TEST(CommandAgreement, EclipsesAsTheCommandListsThem) {
    // Operands of the command, the shadow rule and, for single months, the eclipses expected from
    // the published record.
    struct Case {
        int month;
        int year;
        int count;
        lunari::ShadowRule rule;
        std::vector<std::string> types;  // "" to skip: the kinds and types in order
    };
    using Rule = lunari::ShadowRule;
    // Short cases check the types by name; the long ones leave the list empty and rely on the
    // comparison between command and library alone.
    const Case cases[] = {
        {8, 2017, 1, Rule::kDanjon, {"lunar partial", "solar total"}},
        {4, 2023, 1, Rule::kDanjon, {"solar hybrid"}},
        {4, 2024, 1, Rule::kDanjon, {"solar total"}},
        {10, 2024, 1, Rule::kDanjon, {"solar annular"}},
        {11, 2022, 1, Rule::kDanjon, {"lunar total"}},
        {11, 2022, 1, Rule::kChauvenet, {"lunar total"}},
        {3, 2025, 1, Rule::kChauvenet, {"lunar total", "solar partial"}},
        {1, 2001, 1200, Rule::kDanjon, {}},
        {1, 2001, 1200, Rule::kChauvenet, {}},
        {1, -999, 120, Rule::kDanjon, {}},
        {1, 2950, 600, Rule::kDanjon, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-E", "-f", "json"};
        // Danjon's rule is given no option, so these cases also check that it is the command's
        // default.
        if (c.rule == Rule::kChauvenet) args.push_back("--shadow-rule=chauvenet");
        args.insert(args.end(),
                    {std::to_string(c.month), std::to_string(c.year), std::to_string(c.count)});
        SCOPED_TRACE(c.year);
        const support::Outcome outcome = support::run_command(LUNARI_BINARY, args);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        std::vector<std::string> objects;
        std::istringstream lines(outcome.out);
        for (std::string line; std::getline(lines, line);) {
            // The label follows the phase's own date, so listings before 1972 must say UT.
            ASSERT_EQ(field(line, "scale"),
                      scale_label(lunari::Scale::kUtc, number(field(line, "jd"))));
            // A line without an eclipse would add "" and make the count differ from the library's
            // below.
            objects.push_back(eclipse_object(line));
        }
        // Months are counted from 0 here, so that the end of the window carries into the next year
        // by division. August 2017 for one month gives 8: same year, month 9. January 2950 for 600
        // months gives 600: year 3000, month 1.
        const int end_month = c.month - 1 + c.count;
        const auto found = lunari::eclipses(
            at_utc(month_start(c.year, c.month)),
            at_utc(month_start(c.year + end_month / 12, end_month % 12 + 1)), c.rule);
        ASSERT_TRUE(found);
        // The eclipses are matched by position, so both lists must have the same length and the
        // same order in time.
        ASSERT_EQ(found.value.size(), objects.size());
        std::vector<std::string> types;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const std::string& o = objects[i];
            const lunari::Eclipse& e = found.value[i];
            const bool solar = e.body == lunari::EclipseBody::kSolar;
            SCOPED_TRACE(o);
            EXPECT_EQ(field(o, "kind"), lunari::eclipse_body_name(e.body));
            EXPECT_EQ(field(o, "type"), lunari::eclipse_type_name(e.type));
            // Only this figure is printed in full and can be compared as a double; gamma, the
            // magnitudes and the durations are compared as rounded text.
            EXPECT_EQ(number(field(o, "greatest_jd")), e.greatest.utc());
            EXPECT_EQ(field(o, "greatest"), e.greatest.iso8601());
            EXPECT_EQ(field(o, "gamma"), printed("%.4f", e.gamma));
            EXPECT_EQ(field(o, "magnitude"), printed("%.4f", e.magnitude));
            EXPECT_EQ(std::atoi(field(o, "saros").c_str()), e.saros);
            if (solar) {
                EXPECT_EQ(field(o, "central"), e.central ? "true" : "false");
                EXPECT_EQ(field(o, "latitude"), printed("%.2f", e.latitude_deg));
                EXPECT_EQ(field(o, "longitude"), printed("%.2f", e.longitude_deg));
                // For an eclipse that is not central the field must be absent, which field()
                // returns as "".
                EXPECT_EQ(field(o, "central_duration_s"),
                          e.central ? printed("%.0f", e.central_duration_s) : "");
            } else {
                // Lunar eclipses carry another set of fields, the shadow rule among them, since
                // the size of the Earth's shadow enters their magnitudes and durations.
                EXPECT_EQ(field(o, "penumbral_magnitude"), printed("%.4f", e.penumbral_magnitude));
                EXPECT_EQ(field(o, "penumbral_duration_s"),
                          printed("%.0f", e.penumbral_duration_s));
                EXPECT_EQ(field(o, "partial_duration_s"), printed("%.0f", e.partial_duration_s));
                EXPECT_EQ(field(o, "total_duration_s"), printed("%.0f", e.total_duration_s));
                EXPECT_EQ(field(o, "shadow_rule"), lunari::shadow_rule_name(e.shadow_rule));
            }
            types.push_back(std::string(lunari::eclipse_body_name(e.body)) + " " +
                            lunari::eclipse_type_name(e.type));
        }
        // An empty list means that no types were stated for the case, not that no eclipse is
        // expected.
        if (!c.types.empty()) {
            EXPECT_EQ(types, c.types);
        }
    }
}

}  // namespace

namespace {

// A fixed offset for the C zone callback: the context is the offset.
long fixed_offset(long long, void* context) { return *static_cast<long*>(context); }

// Draws through the C interface in the three steps a caller may meet: ask for the length with no
// buffer, try a buffer one byte short, then draw. A picture is returned only after both refusals
// have been checked.
std::string c_calendar(int month, int year, int count, const lunari_svg_options* options) {
    size_t length = 0;
    EXPECT_EQ(lunari_calendar_svg(month, year, count, options, nullptr, 0, &length), LUNARI_ESPACE);
    // The reported length leaves out the closing zero, hence the extra byte. The filler 0x7f would
    // not start an SVG text, so a write by the refused call below shows in the first byte.
    std::vector<char> text(length + 1, '\x7f');
    // One byte short: refused, the buffer untouched.
    EXPECT_EQ(lunari_calendar_svg(month, year, count, options, text.data(), length, &length),
              LUNARI_ESPACE);
    EXPECT_EQ(text[0], '\x7f');
    EXPECT_EQ(lunari_calendar_svg(month, year, count, options, text.data(), text.size(), &length),
              LUNARI_OK);
    return std::string(text.data(), length);
}

}  // namespace

// The SVG pictures of the library, in C++ and in C, are the command's byte
// for byte: UTC, a zone (the C callback a fixed offset, the command the tz
// database's fixed zone), the eclipses under either rule, the disc at an
// instant.
TEST(CommandAgreement, SvgPicturesAsTheCommandDrawsThem) {
    // Every picture is compared as a whole string, so a change in a single coordinate, label or
    // space between the command and the library fails.
    const support::Outcome year =
        support::run_command(LUNARI_BINARY, {"--format=svg", "-e", "1", "2025", "12"});
    ASSERT_EQ(year.status, 0) << year.err;
    lunari::CalendarSvgOptions options;
    options.eclipses = true;
    EXPECT_EQ(lunari::calendar_svg(1, 2025, 12, options).value, year.out);
    // Eclipses on, no zone and no place: the same settings as the C++ options above and the
    // command's -e.
    const lunari_svg_options c_options{nullptr, nullptr, 1, LUNARI_SHADOW_DANJON, nullptr};
    EXPECT_EQ(c_calendar(1, 2025, 12, &c_options), year.out);

    const support::Outcome zoned = support::run_command(
        LUNARI_BINARY,
        {"--format=svg", "--zone=Etc/GMT-3", "-e", "--shadow-rule=chauvenet", "8", "2026", "2"});
    ASSERT_EQ(zoned.status, 0) << zoned.err;
    // The tz database reverses the sign in these names: Etc/GMT-3 is three hours ahead of UTC, so
    // the offset is +10800 s.
    long three_hours = 3 * 3600;
    // The callback reads the offset through the pointer, so three_hours must live as long as the
    // zone is used.
    const lunari_zone zone{fixed_offset, &three_hours};
    // The zone's name is passed separately from its offset, because the callback supplies only
    // seconds and the picture has to match the command's text.
    const lunari_svg_options zoned_options{&zone, "Etc/GMT-3", 1, LUNARI_SHADOW_CHAUVENET, nullptr};
    EXPECT_EQ(c_calendar(8, 2026, 2, &zoned_options), zoned.out);

    const support::Outcome disc =
        support::run_command(LUNARI_BINARY, {"--picture=svg", "--at=2025-03-18T06:00Z"});
    ASSERT_EQ(disc.status, 0) << disc.err;
    // 1742277600 / 86400 is 20165.25 exactly, so the day is 2460752.75 with no rounding, the same
    // instant the command reads.
    const double jd_utc = 2440587.5 + 1742277600.0 / 86400.0;  // 2025-03-18T06:00Z
    EXPECT_EQ(lunari::moon_svg(lunari::Instant::from_utc(jd_utc).value).value, disc.out);
    // One more than the picture's length, for the closing zero.
    std::vector<char> text(disc.out.size() + 1);
    size_t length = 0;
    EXPECT_EQ(lunari_moon_svg(jd_utc, nullptr, text.data(), text.size(), &length), LUNARI_OK);
    EXPECT_EQ(std::string(text.data(), length), disc.out);
    // The same instant given in UT1, as the rest of the C interface takes it.
    const double jd_ut = lunari::Instant::from_utc(jd_utc).value.ut();
    // Cleared so that the length left by the call before cannot stand in for one this call failed
    // to set.
    length = 0;
    EXPECT_EQ(lunari_moon_svg_ut(jd_ut, nullptr, text.data(), text.size(), &length), LUNARI_OK);
    EXPECT_EQ(std::string(text.data(), length), disc.out);
    // NaN is tried because it compares false with every bound, so a range check written the wrong
    // way round would let it through. With no buffer given, the range error must come before the
    // one about space.
    for (const double outside : {std::nan(""), 2853685.25 + 1.0}) {
        EXPECT_EQ(lunari_moon_svg_ut(outside, nullptr, nullptr, 0, &length), LUNARI_ERANGE);
    }
    EXPECT_EQ(lunari_moon_svg_ut(jd_ut, nullptr, nullptr, 0, nullptr), LUNARI_EINVAL);

    // What the pictures refuse.
    EXPECT_EQ(lunari::calendar_svg(13, 2025, 1).status, lunari::Status::kInvalidArgument);
    // December 3000 is still drawn, but the second month would be January 3001, so the whole
    // request is refused.
    EXPECT_EQ(lunari::calendar_svg(12, 3000, 2).status, lunari::Status::kOutOfRange);
    EXPECT_EQ(lunari::calendar_svg(1, -1001, 1).status, lunari::Status::kOutOfRange);
    // 7 names no shadow rule; the options are checked although no buffer is given.
    const lunari_svg_options bad_rule{nullptr, nullptr, 1, 7, nullptr};
    EXPECT_EQ(lunari_calendar_svg(1, 2025, 1, &bad_rule, nullptr, 0, &length), LUNARI_EINVAL);
    EXPECT_EQ(lunari_calendar_svg(1, 2025, 1, nullptr, nullptr, 0, nullptr), LUNARI_EINVAL);
    // A place: the C++ calendar's, turned zenith up; one outside the domain refused.
    const lunari_place c_berlin{52.52, 13.405, 34.0};
    const lunari::Place berlin{52.52, 13.405, 34.0};
    // Eclipses are off here, so the place is the only setting that differs from a plain calendar.
    const lunari_svg_options at_berlin{nullptr, nullptr, 0, LUNARI_SHADOW_DANJON, &c_berlin};
    lunari::CalendarSvgOptions berlin_options;
    // The options hold only a pointer, so berlin has to outlive the call.
    berlin_options.place = &berlin;
    EXPECT_EQ(c_calendar(5, 2025, 1, &at_berlin),
              lunari::calendar_svg(5, 2025, 1, berlin_options).value);
    // The pole itself lies outside the accepted latitudes.
    const lunari_place c_pole{90.0, 0.0, 0.0};
    const lunari_svg_options at_pole{nullptr, nullptr, 0, LUNARI_SHADOW_DANJON, &c_pole};
    EXPECT_EQ(lunari_calendar_svg(5, 2025, 1, &at_pole, nullptr, 0, &length), LUNARI_EINVAL);
}

namespace {

// lunari_marked_phases against `lunari -f json --supermoons[=KM]
// --moon-names`: every line's jd, distance, closeness, marks, name and
// blue or black moon, bit for bit. 2023 has a monthly blue moon (August)
// and a supermoon run; 2019 a seasonal blue moon (May); 2024 a seasonal
// black moon; 2025 south of the equator moves the Harvest Moon.
TEST(CommandAgreement, MarkedPhasesAsTheCommand) {
    // The options in args and the numbers beside them state the same request twice, once for the
    // command and once for the C function, and must be changed together.
    struct Case {
        std::vector<std::string> args;
        int month, year, months, rule;
        // Counts only under LUNARI_SUPERMOONS_DISTANCE; the other rules are given 0.
        double km;
        int names, southern;
    };
    // The last case gives the command a southern place and the C function only the hemisphere
    // flag, which is all the names depend on.
    const Case cases[] = {
        {{"--supermoons", "--moon-names"}, 1, 2023, 12, LUNARI_SUPERMOONS_CLOSENESS, 0, 1, 0},
        {{"--supermoons=360000"}, 1, 2019, 12, LUNARI_SUPERMOONS_DISTANCE, 360000, 0, 0},
        {{"--moon-names"}, 1, 2019, 12, LUNARI_SUPERMOONS_NONE, 0, 1, 0},
        {{"--moon-names", "--supermoons"}, 1, 2024, 12, LUNARI_SUPERMOONS_CLOSENESS, 0, 1, 0},
        {{"--moon-names", "--place=33.87S,151.21E"}, 1, 2025, 12, LUNARI_SUPERMOONS_NONE, 0, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        for (const std::string& operand :
             {std::string("-f"), std::string("json"), std::to_string(c.month),
              std::to_string(c.year), std::to_string(c.months)}) {
            args.push_back(operand);
        }
        const support::Outcome outcome = support::run_command(LUNARI_BINARY, args);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        std::vector<std::string> lines;
        std::istringstream text(outcome.out);
        for (std::string line; std::getline(text, line);) lines.push_back(line);

        size_t count = 0;
        // Called without a buffer to learn the count. An answer with phases in it must be
        // LUNARI_ESPACE, and only an empty one may be LUNARI_OK.
        const int asked = lunari_marked_phases(c.month, c.year, c.months, c.rule, c.km, c.names,
                                               c.southern, nullptr, 0, &count);
        ASSERT_EQ(asked, count > 0 ? LUNARI_ESPACE : LUNARI_OK);
        std::vector<lunari_marked_phase> marked(count);
        ASSERT_EQ(lunari_marked_phases(c.month, c.year, c.months, c.rule, c.km, c.names, c.southern,
                                       marked.data(), marked.size(), &count),
                  LUNARI_OK);
        // Each command line stands for one marked phase, quarters included, so the two lists can
        // be read with one index.
        ASSERT_EQ(count, lines.size()) << c.year;
        int blue = 0;
        for (size_t i = 0; i < count; ++i) {
            const std::string& line = lines[i];
            const lunari_marked_phase& m = marked[i];
            const std::string where = std::to_string(c.year) + " line " + std::to_string(i);
            EXPECT_EQ(std::strtod(field(line, "jd").c_str(), nullptr), m.jd) << where;
            EXPECT_EQ(field(line, "phase"), lunari_name(LUNARI_NAMES_PHASE_KIND, m.kind)) << where;
            // The distance is optional: the command leaves the field out exactly where the C
            // struct clears has_distance.
            EXPECT_EQ(!field(line, "distance_km").empty(), m.has_distance == 1) << where;
            if (m.has_distance) {
                EXPECT_EQ(std::strtod(field(line, "distance_km").c_str(), nullptr), m.distance_km)
                    << where;
                if (c.rule == LUNARI_SUPERMOONS_CLOSENESS) {
                    EXPECT_EQ(std::strtod(field(line, "closeness").c_str(), nullptr), m.closeness)
                        << where;
                } else {
                    // Closeness has no meaning under a fixed distance, and NaN marks it as not
                    // given, where 0 could be taken for a value.
                    EXPECT_TRUE(std::isnan(m.closeness)) << where;
                }
                EXPECT_EQ(field(line, "supermoon"), m.supermoon ? "true" : "false") << where;
                EXPECT_EQ(field(line, "micromoon"), m.micromoon ? "true" : "false") << where;
            }
            // A null name in the struct corresponds to a field the command does not print.
            EXPECT_EQ(field(line, "full_moon_name"),
                      m.full_moon_name != nullptr ? m.full_moon_name : "")
                << where;
            // A phase can be the extra one of its month and of its season at once, so the combined
            // case is tested first; with neither flag the field must be absent.
            const std::string sense = m.monthly && m.seasonal ? "monthly and seasonal"
                                      : m.monthly             ? "monthly"
                                      : m.seasonal            ? "seasonal"
                                                              : "";
            // Every kind but the full moon looks for black_moon. For the quarters neither flag is
            // expected, so the missing field and the empty text agree.
            const std::string key = m.kind == LUNARI_FULL_MOON ? "blue_moon" : "black_moon";
            EXPECT_EQ(field(line, key), sense) << where;
            blue += sense.empty() ? 0 : 1;
        }
        if (c.names) {
            // Guards against a run in which both sides agree only because nothing was marked; the
            // years with names were chosen to contain such a moon.
            EXPECT_GT(blue, 0) << c.year << ": a year with a blue or black moon";
        }
    }
    size_t count = 0;
    // Month 13 does not exist. The refusals here are made without a buffer, so each must come
    // before any answer about space.
    EXPECT_EQ(lunari_marked_phases(13, 2025, 1, 0, 0, 0, 0, nullptr, 0, &count), LUNARI_EINVAL);
    EXPECT_EQ(lunari_marked_phases(1, 2025, 1, 3, 0, 0, 0, nullptr, 0, &count), LUNARI_EINVAL);
    // A negative limit in kilometres is refused under the distance rule, where the number is used.
    EXPECT_EQ(
        lunari_marked_phases(1, 2025, 1, LUNARI_SUPERMOONS_DISTANCE, -5, 0, 0, nullptr, 0, &count),
        LUNARI_EINVAL);
    // The year after 3000 is a fault of range and not of form, so the status differs from that for
    // month 13.
    EXPECT_EQ(lunari_marked_phases(1, 3001, 1, 0, 0, 0, 0, nullptr, 0, &count), LUNARI_ERANGE);
    EXPECT_EQ(lunari_marked_phases(1, 2025, 1, 0, 0, 0, 0, nullptr, 0, nullptr), LUNARI_EINVAL);
}

}  // namespace
