// SPDX-License-Identifier: MIT
// Writes src/time/foretold_leap_second_table.cpp: the leap seconds UTC
// would take after the published table expires, foretold from lunari's
// Delta T model by foretell_leap_seconds (src/time/leap_second_forecast.hpp).
//
//     generate_foretold_leap_seconds [OUTPUT]
//
// Built with the tests (target generate_foretold_leap_seconds); without
// OUTPUT the file is written to standard output. The output depends only
// on the sources it is built from: the Delta T model (src/time/delta_t.cpp
// and its generated table) and the published leap-second table
// (src/time/leap_second_table.cpp). After either changes, run it again
// and commit its output; the test LeapSecondForecast.TableIsTheForecast
// fails until then.
#include <cstdio>
#include <ctime>
#include <vector>

#include "astronomical_constants.hpp"
#include "time/delta_t.hpp"
#include "time/delta_t_table.hpp"
#include "time/leap_second_forecast.hpp"
#include "time/leap_second_table.hpp"

namespace {

// The end of the instants served: Julian year 3101.0 of TT.
constexpr double kEndJdTt = 2853685.25;

void date_text(long long posix, char* text, std::size_t size) {
    const std::time_t t = static_cast<std::time_t>(posix);
    std::tm parts{};
    (void)gmtime_r(&t, &parts);
    (void)std::strftime(text, size, "%Y-%m-%d", &parts);
}

}  // namespace

int main(int argc, char** argv) {
    using lunari::kLeapSeconds;
    const lunari::LeapSecondEntry& last = kLeapSeconds.entries[kLeapSeconds.count - 1];
    const std::vector<lunari::LeapSecondEntry> steps = lunari::foretell_leap_seconds(
        lunari::delta_t_seconds, lunari::kLeapSecondTableExpires, last.tai_minus_utc, kEndJdTt);
    if (steps.empty()) {
        std::fputs("generate_foretold_leap_seconds: no leap second foretold\n", stderr);
        return 1;
    }
    std::FILE* out = argc > 1 ? std::fopen(argv[1], "w") : stdout;
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    int inserted = 0, removed = 0;
    int previous = last.tai_minus_utc;
    for (const lunari::LeapSecondEntry& step : steps) {
        (step.tai_minus_utc > previous ? inserted : removed) += 1;
        previous = step.tai_minus_utc;
    }
    char expires[32], first[32], final_step[32];
    date_text(lunari::kLeapSecondTableExpires, expires, sizeof expires);
    date_text(steps.front().utc_seconds, first, sizeof first);
    date_text(steps.back().utc_seconds, final_step, sizeof final_step);
    const lunari::SampledSeries& measured = lunari::kMonthlyDeltaT;
    std::fprintf(out,
                 "// Leap seconds foretold after the published table. GENERATED FILE, do not\n"
                 "// edit: regenerate with tools/generate_foretold_leap_seconds.cpp (see\n"
                 "// tools/README.md).\n"
                 "// SPDX-License-Identifier: MIT\n"
                 "//\n"
                 "// Source: lunari's Delta T model (src/time/delta_t.cpp; measured values to\n"
                 "//   Julian year %.4f, then extrapolated), the published table's expiry\n"
                 "//   (%s) and its last TAI - UTC (%d s), through foretell_leap_seconds\n"
                 "//   (src/time/leap_second_forecast.hpp): a step at the end of a month, June\n"
                 "//   and December first, whenever UT1 - UTC would otherwise leave +-0.9 s.\n"
                 "// %zu entries (%d seconds inserted, %d removed), from %s to\n"
                 "// %s; the instants are POSIX seconds of UTC, from which the value\n"
                 "// holds.\n"
                 "#include \"time/leap_second_table.hpp\"\n"
                 "\n"
                 "namespace lunari {\n"
                 "namespace {\n"
                 "\n"
                 "// clang-format off\n"
                 "constexpr LeapSecondEntry kEntries[] = {\n",
                 measured.years[measured.count - 1], expires, last.tai_minus_utc, steps.size(),
                 inserted, removed, first, final_step);
    for (const lunari::LeapSecondEntry& step : steps) {
        char date[32];
        date_text(step.utc_seconds, date, sizeof date);
        std::fprintf(out, "    {%lld, %d},  // %s\n", step.utc_seconds, step.tai_minus_utc, date);
    }
    std::fprintf(out,
                 "};\n"
                 "// clang-format on\n"
                 "\n"
                 "}  // namespace\n"
                 "\n"
                 "const LeapSecondTable kForetoldLeapSeconds = {kEntries,\n"
                 "                                              sizeof kEntries / sizeof "
                 "kEntries[0]};\n"
                 "\n"
                 "}  // namespace lunari\n");
    if (out != stdout && std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
