// SPDX-License-Identifier: MIT
// Whole-process cost of lunari beside /bin/true: the median wall time of
// many runs, each beside a run of /bin/true (the ratio is that of the two
// medians of the same pairs), and the instruction count under callgrind (repeatable from run
// to run, and the same on every machine). Targets: the classic listing at
// most 1.3 times the wall time and 3 times the instructions of /bin/true;
// the zoned listing of nine months and the Moon now (--now) at most 1.3
// times the wall time; the precise listing of nine months at most 1.2 times
// the wall time and 1.0 million instructions, with the eclipses marked at
// most 1.2 times the wall time and 10 % more instructions than without; a
// century of eclipses alone in JSON at most 15 times the wall time; a
// year's SVG calendar at most 3 times; nine months of eclipses seen from
// a place (--place) at most 1.5 times; nine months of --apsides, --nodes
// or --declination at most 1.3 times, with --supermoons --moon-names at
// most 1.4 times, a century of apsides at most 30 times; the century-long calendars and the Moon's
// pictures are reported only.
//
//   lunari_process_bench LUNARI [RUNS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kMaxWallRatio = 1.3;
constexpr double kMaxPreciseWallRatio = 1.2;
constexpr double kMaxCenturyOfEclipsesRatio = 15.0;
constexpr double kMaxInstructionRatio = 3.0;
constexpr double kMaxSvgYearRatio = 3.0;  // a year's SVG calendar, its eclipses marked
// A month of moonrises, transits and moonsets at a place, and a year.
constexpr double kMaxRiseSetMonthRatio = 1.5;
constexpr double kMaxRiseSetYearRatio = 5.0;
constexpr double kMaxSunMonthRatio = 1.5;  // --sun: nine events a day at a place
constexpr double kMaxSunYearRatio = 8.0;
constexpr double kMaxDarkYearRatio = 10.0;  // --dark: the Sun's -18 degrees and the Moon
constexpr double kMaxSeasonsYearRatio = 1.3;
constexpr double kMaxSolarTermsYearRatio = 1.5;
constexpr double kMaxPlaceWallRatio = 1.5;          // nine months of eclipses seen from a place
constexpr double kMaxCenturyOfApsidesRatio = 30.0;  // a century of perigees and apogees
constexpr double kMaxNamedListingRatio = 1.4;       // nine months, --supermoons --moon-names
constexpr long long kMaxPreciseInstructions = 1000000;
constexpr double kMaxEclipseMarksShare = 1.10;  // of the precise listing's instructions
// The calendars: a year of months or feasts, one day's dates, ten years of
// feasts, and a century of Chinese months (1900-2100 in two windows: each
// within the 40 times that the 201 years may take).
constexpr double kMaxCalendarYearRatio = 1.5;
constexpr double kMaxOnRatio = 1.3;
constexpr double kMaxFeastDecadeRatio = 3.0;
constexpr double kMaxChineseCenturyRatio = 20.0;

int spawn_and_wait(const std::vector<std::string>& command, bool quiet_stderr) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (quiet_stderr) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

double run_us(const std::vector<std::string>& command) {
    const auto start = std::chrono::steady_clock::now();
    spawn_and_wait(command, true);
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(stop - start).count();
}

double median(std::vector<double> times) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// The median wall times of a command and of /bin/true run in turns, one
// after the other: the pair sees the same machine, however busy.
struct PairedWall {
    double command_us;
    double true_us;
};

PairedWall paired_wall_us(const std::vector<std::string>& command, int runs) {
    const std::vector<std::string> baseline = {"/bin/true"};
    for (int i = 0; i < runs / 10; ++i) {  // warm the caches
        spawn_and_wait(baseline, true);
        spawn_and_wait(command, true);
    }
    std::vector<double> command_times, true_times;
    for (int i = 0; i < runs; ++i) {
        true_times.push_back(run_us(baseline));
        command_times.push_back(run_us(command));
    }
    return PairedWall{median(command_times), median(true_times)};
}

// Instructions counted by callgrind, or -1 when valgrind is not there.
long long instructions(const std::vector<std::string>& command) {
    std::string line = "valgrind --tool=callgrind --callgrind-out-file=/dev/null";
    for (const std::string& a : command) line += " '" + a + "'";
    line += " 2>&1 >/dev/null";
    std::FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[512];
    long long count = -1;
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::string text(buffer);
        const size_t at = text.find("Collected : ");
        if (at != std::string::npos) count = std::atoll(text.c_str() + at + 12);
    }
    pclose(pipe);
    return count;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LUNARI [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string lunari = argv[1];
    const int runs = argc > 2 ? std::max(10, std::atoi(argv[2])) : 2000;
    enum Target { kReportOnly, kWall, kWallAndInstructions, kPrecise, kEclipseMarks };
    struct Command {
        std::vector<std::string> words;
        Target target;
        double most_wall = kMaxWallRatio;
    };
    const std::vector<Command> list = {
        {{"/bin/true"}, kWallAndInstructions},
        {{lunari, "12", "2024", "9"}, kWallAndInstructions},
        {{lunari, "1", "-999999", "9"}, kWallAndInstructions},
        {{lunari, "12", "9999", "9"}, kWallAndInstructions},
        {{lunari, "1", "2000"}, kWallAndInstructions},
        {{lunari, "--precise", "12", "2024", "9"}, kPrecise, kMaxPreciseWallRatio},
        {{lunari, "--precise", "--tt", "1", "-1000", "9"}, kWall},
        {{lunari, "--zone=Europe/Berlin", "12", "2024", "9"}, kWall},
        {{lunari, "--now"}, kWall},
        {{lunari, "--now", "--format=json"}, kWall},
        {{lunari, "--now", "--picture=ascii"}, kReportOnly},
        {{lunari, "--eclipses", "--precise", "12", "2024", "9"},
         kEclipseMarks,
         kMaxPreciseWallRatio},
        {{lunari, "--eclipses", "--place=32.7767,-96.7970,131", "12", "2024", "9"},
         kWall,
         kMaxPlaceWallRatio},
        {{lunari, "--eclipses-only", "--format=json", "1", "2001", "1200"},
         kWall,
         kMaxCenturyOfEclipsesRatio},
        {{lunari, "--format=svg", "-e", "1", "2025", "12"}, kWall, kMaxSvgYearRatio},
        {{lunari, "--format=svg", "--zone=Europe/Berlin", "1", "2025", "12"},
         kWall,
         kMaxSvgYearRatio},
        {{lunari, "--now", "--picture=svg"}, kReportOnly},
        {{lunari, "--rise-set", "--place=52.52,13.40,34", "1", "2025"},
         kWall,
         kMaxRiseSetMonthRatio},
        {{lunari, "--rise-set", "--place=52.52,13.40,34", "1", "2025", "12"},
         kWall,
         kMaxRiseSetYearRatio},
        {{lunari, "--rise-set", "--place=69.65,18.96", "--format=json", "1", "2025", "12"},
         kReportOnly},
        {{lunari, "--at=2025-01-01T12:00Z", "--place=52.52,13.40,34"}, kReportOnly},
        {{lunari, "--sun", "--place=52.52,13.40,34", "1", "2025"}, kWall, kMaxSunMonthRatio},
        {{lunari, "--sun", "--place=52.52,13.40,34", "1", "2025", "12"}, kWall, kMaxSunYearRatio},
        {{lunari, "--dark", "--place=52.52,13.40,34", "1", "2025", "12"}, kWall, kMaxDarkYearRatio},
        {{lunari, "--seasons", "1", "2025", "12"}, kWall, kMaxSeasonsYearRatio},
        {{lunari, "--solar-terms", "1", "2025", "12"}, kWall, kMaxSolarTermsYearRatio},
        {{lunari, "--classic", "--format=ics", "1", "2000", "1200"}, kReportOnly},
        {{lunari, "--precise", "--format=ics", "1", "2000", "1200"}, kReportOnly},
        {{lunari, "--apsides", "1", "2025", "9"}, kWall},
        {{lunari, "--nodes", "1", "2025", "9"}, kWall},
        {{lunari, "--declination", "1", "2025", "9"}, kWall},
        {{lunari, "--supermoons", "--moon-names", "1", "2025", "9"}, kWall, kMaxNamedListingRatio},
        {{lunari, "--apsides", "--format=json", "1", "2001", "1200"},
         kWall,
         kMaxCenturyOfApsidesRatio},
        {{lunari, "--calendar=chinese", "1", "2025", "12"}, kWall, kMaxCalendarYearRatio},
        {{lunari, "--calendar=hebrew", "1", "2025", "12"}, kWall, kMaxCalendarYearRatio},
        {{lunari, "--calendar=hijri-civil", "1", "2025", "12"}, kWall, kMaxCalendarYearRatio},
        {{lunari, "--calendar=hijri", "1", "2025", "12"}, kWall, kMaxCalendarYearRatio},
        {{lunari, "--on=2025-01-29"}, kWall, kMaxOnRatio},
        {{lunari, "--feasts", "1", "2025", "12"}, kWall, kMaxCalendarYearRatio},
        {{lunari, "--feasts", "1", "2025", "120"}, kWall, kMaxFeastDecadeRatio},
        {{lunari, "--calendar=chinese", "-f", "json", "1", "1900", "1200"},
         kWall,
         kMaxChineseCenturyRatio},
        {{lunari, "--calendar=chinese", "-f", "json", "1", "2000", "1200"},
         kWall,
         kMaxChineseCenturyRatio},
    };
    std::vector<std::vector<std::string>> commands;
    for (const Command& c : list) commands.push_back(c.words);

    const double base_wall = paired_wall_us(commands[0], runs).true_us;
    const long long base_instructions = instructions(commands[0]);
    std::printf("%-50s %12s %8s %14s %8s\n", "command", "median us", "ratio", "instructions",
                "ratio");
    bool met = true;
    long long precise_instructions = -1;
    for (size_t c = 0; c < commands.size(); ++c) {
        const std::vector<std::string>& command = commands[c];
        const PairedWall paired =
            c == 0 ? PairedWall{base_wall, base_wall} : paired_wall_us(command, runs);
        const double wall = paired.command_us;
        const long long count = c == 0 ? base_instructions : instructions(command);
        std::string name = command[0] == lunari ? "lunari" : command[0];
        for (size_t i = 1; i < command.size(); ++i) name += " " + command[i];
        const double wall_ratio = wall / paired.true_us;
        const double count_ratio =
            base_instructions > 0
                ? static_cast<double>(count) / static_cast<double>(base_instructions)
                : 0;
        std::printf("%-50s %12.1f %8.2f %14lld %8.2f\n", name.c_str(), wall, wall_ratio, count,
                    count_ratio);
        if (list[c].target != kReportOnly && wall_ratio > list[c].most_wall) met = false;
        if (list[c].target == kWallAndInstructions && base_instructions > 0 &&
            count_ratio > kMaxInstructionRatio) {
            met = false;
        }
        if (list[c].target == kPrecise) {
            precise_instructions = count;
            if (count > kMaxPreciseInstructions) met = false;
        }
        if (list[c].target == kEclipseMarks && precise_instructions > 0 &&
            static_cast<double>(count) >
                kMaxEclipseMarksShare * static_cast<double>(precise_instructions)) {
            met = false;
        }
    }
    std::printf(
        "targets: wall <= %.1fx (classic, zoned, --now), <= %.1fx (precise, eclipses of nine "
        "months), <= %.1fx (eclipses seen from a place), <= %.0fx (a century of eclipses), "
        "<= %.0fx (a year's SVG calendar) of /bin/true; instructions <= %.1fx "
        "(classic) of /bin/true, <= %lld (precise), <= %.2fx of that (eclipses marked): %s\n",
        kMaxWallRatio, kMaxPreciseWallRatio, kMaxPlaceWallRatio, kMaxCenturyOfEclipsesRatio,
        kMaxSvgYearRatio, kMaxInstructionRatio, kMaxPreciseInstructions, kMaxEclipseMarksShare,
        met ? "met" : "NOT met");
    return met ? 0 : 1;
}
