// SPDX-License-Identifier: MIT
// End to end: the built lunari against the command lines of tests/cli.
//
// Each .case file holds one command line ("arg TEXT" lines, in order; \t
// stands for a tab), optional "env NAME=VALUE" (or "env NAME" to unset)
// lines for its environment, the exact exit status, optional "err TEXT"
// lines giving the exact standard error line by line (else it must be
// empty) and, after the line "output", the exact standard output. A "window MM YYYY N" line names
// the months an accepted command line asks for; every phase line printed must then have the listing
// format and lie in those months.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/listing_checks.hpp"
#include "support/run_command.hpp"

namespace {

struct CliCase {
    std::vector<std::string> args;
    std::vector<std::string> environment;
    std::string err;
    bool has_window = false;
    int month = 0, year = 0, count = 0;
    int status = -1;
    std::string output;
};

std::string unescape(std::string text) {
    for (size_t at = text.find("\\t"); at != std::string::npos; at = text.find("\\t", at)) {
        text.replace(at, 2, "\t");
    }
    return text;
}

CliCase load_case(const std::filesystem::path& path) {
    CliCase c;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "output") {
            std::ostringstream rest;
            rest << in.rdbuf();
            c.output = rest.str();
            break;
        }
        if (line.rfind("arg ", 0) == 0) c.args.push_back(unescape(line.substr(4)));
        if (line.rfind("env ", 0) == 0) c.environment.push_back(unescape(line.substr(4)));
        if (line.rfind("err ", 0) == 0) c.err += unescape(line.substr(4)) + "\n";
        if (line.rfind("window ", 0) == 0) {
            std::istringstream(line.substr(7)) >> c.month >> c.year >> c.count;
            c.has_window = true;
        }
        if (line.rfind("status ", 0) == 0) c.status = std::stoi(line.substr(7));
    }
    return c;
}

std::vector<std::filesystem::path> case_files() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(LUNARI_CLI_CASES)) {
        if (entry.path().extension() == ".case") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class Cli : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(Cli, ExactOutputAndStatus) {
    const CliCase c = load_case(GetParam());
    ASSERT_NE(c.status, -1) << "no status in " << GetParam();
    const support::Outcome got = support::run_command(
        LUNARI_BINARY, c.args, support::Stdout::kCollect, nullptr, c.environment);
    EXPECT_EQ(got.out, c.output);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.err, c.err);

    if (!c.has_window) return;
    const std::string banner = " Selenar\n";
    ASSERT_EQ(got.out.substr(0, banner.size()), banner);
    EXPECT_EQ(
        checks::printed_listing_fault(got.out.substr(banner.size()), c.month, c.year, c.count), "");
}

// Output that cannot be delivered is a failure: status 1 and one message
// on standard error, on every path (a listing with or without options,
// the usage text, the help, the version, every format). Standard output is
// what it would have been; only standard error gains the message.
TEST(CliOutput, UnwritableOutputEndsWithStatus1AndAMessage) {
    const std::string message = "lunari: write error: No space left on device\n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"1", "2000"},
                                                 {"12", "2024", "9"},
                                                 {"13", "2000"},
                                                 {"--help"},
                                                 {"--version"},
                                                 {"-p", "1", "2000"},
                                                 {"-f", "iso", "1", "2000", "1200"},
                                                 {"-f", "json", "-z", "UTC", "1", "2000"},
                                                 {"-f", "ics", "1", "2000"}}) {
        const support::Outcome got =
            support::run_command(LUNARI_BINARY, args, support::Stdout::kFile, "/dev/full");
        EXPECT_EQ(got.status, 1) << args[0];
        EXPECT_EQ(got.err, message) << args[0];
    }
}

// A reader that has gone away ends the run at once: by SIGPIPE, or, where
// SIGPIPE is ignored, by status 1 and the write error. No hang, no core
// dump.
TEST(CliOutput, ClosedPipeEndsTheRun) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"12", "2024", "9"}, {"-f", "iso", "1", "2000", "1200"}}) {
        const support::Outcome got =
            support::run_command(LUNARI_BINARY, args, support::Stdout::kClosedPipe);
        if (got.status == 128 + SIGPIPE) {
            EXPECT_EQ(got.err, "");
        } else {
            EXPECT_EQ(got.status, 1);
            EXPECT_EQ(got.err, "lunari: write error: Broken pipe\n");
        }
    }
}

// The year and month now, in UTC.
std::pair<int, int> current_utc_month() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return {utc.tm_mon + 1, utc.tm_year + 1900};
}

// With options and no operands, the current month: the same as naming it,
// in every format and with a zone (the month of the zone, which the
// in-process tests fix; here Etc/UTC, whose month is UTC's).
TEST(CliDefaultMonth, NoOperandsListTheCurrentMonth) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"-f", "iso"}, {"-p"}, {"-f", "json", "-z", "Etc/UTC"}}) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::pair<int, int> before = current_utc_month();
            const support::Outcome got = support::run_command(LUNARI_BINARY, options);
            std::vector<std::string> named = options;
            named.push_back(std::to_string(before.first));
            named.push_back(std::to_string(before.second));
            const support::Outcome want = support::run_command(LUNARI_BINARY, named);
            if (current_utc_month() != before) continue;  // the month turned meanwhile
            EXPECT_EQ(got.status, 0) << options[0];
            EXPECT_EQ(got.err, "");
            EXPECT_EQ(got.out, want.out) << options[0];
            EXPECT_FALSE(got.out.empty());
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Cli, ::testing::ValuesIn(case_files()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& param_info) {
                             return param_info.param.stem().string();
                         });

}  // namespace
