// End to end: the built lunari against the command lines of tests/cli.
//
// Each .case file holds one command line ("arg TEXT" lines, in order; \t
// stands for a tab), the exact exit status and, after the line "output",
// the exact standard output. A "window MM YYYY N" line names the months an
// accepted command line asks for; every phase line printed must then have
// the listing format and lie in those months.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/listing_checks.hpp"
#include "support/run_command.hpp"

namespace {

struct CliCase {
    std::string name;
    std::vector<std::string> args;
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
    c.name = path.stem().string();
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

const std::regex kPhaseLine(
    R"(^ ( [1-9]|1[0-2])/(0[1-9]|[12][0-9]|3[01])/(-?[0-9]+) ( [0-9]|1[0-9]|2[0-3]):([0-5][0-9]):([0-5][0-9]) UT  (New moon|First quarter|Full moon|Third quarter)$)");

class Cli : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(Cli, ExactOutputAndStatus) {
    const CliCase c = load_case(GetParam());
    ASSERT_NE(c.status, -1) << "no status in " << GetParam();
    const support::Outcome got = support::run_command(LUNARI_BINARY, c.args);
    EXPECT_EQ(got.out, c.output);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.err, "");

    if (!c.has_window) return;
    std::istringstream lines(got.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, " Selenar");
    std::vector<checks::Line> phases;
    while (std::getline(lines, line)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, kPhaseLine)) << "not a phase line: '" << line << "'";
        const char* names[] = {"New moon", "First quarter", "Full moon", "Third quarter"};
        const int kind = static_cast<int>(std::find(names, names + 4, m[7].str()) - names);
        phases.push_back({{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]),
                           std::stoi(m[5]), std::stoi(m[6])},
                          kind});
    }
    EXPECT_EQ(checks::listing_fault(phases, c.month, c.year, c.count), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Cli, ::testing::ValuesIn(case_files()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& param_info) {
                             return param_info.param.stem().string();
                         });

}  // namespace
