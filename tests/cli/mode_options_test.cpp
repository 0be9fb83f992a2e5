// SPDX-License-Identifier: MIT
// Which options combine with which mode: the one table the man page shows
// (OPTIONS BY MODE), held here as one table of cases run through
// run_lunari in process. A mode is a row of kModes: its own words and one
// cell an option of kOptions, '+' where the line runs (status 0, output,
// no message) and '-' where it is refused (status 2, nothing written, a
// message naming the option). To add a mode, add its row; to add an
// option, its column and a cell in every row.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/driver.hpp"

namespace {

struct Ran {
    int status;
    std::string out, err;
};

Ran run(const std::vector<std::string>& words) {
    std::vector<const char*> argv = {"lunari"};
    for (const std::string& w : words) argv.push_back(w.c_str());
    char *out_text = nullptr, *err_text = nullptr;
    std::size_t out_size = 0, err_size = 0;
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* err = open_memstream(&err_text, &err_size);
    const lunari::Environment environment{nullptr, nullptr, 1735689600};  // 2025-01-01T00:00Z
    Ran ran{lunari::run_lunari(static_cast<int>(argv.size()), argv.data(), out, err, environment),
            "", ""};
    std::fclose(out);
    std::fclose(err);
    ran.out.assign(out_text, out_size);
    ran.err.assign(err_text, err_size);
    std::free(out_text);
    std::free(err_text);
    return ran;
}

struct Option {
    std::vector<std::string> words;
    const char* named;  // what a refusal's message names
};

// The columns, in the order of the cells.
const std::vector<Option> kOptions = {
    {{"-p"}, "-p"},                        // p
    {{"--tt"}, "--tt"},                    // t
    {{"--zone=Asia/Shanghai"}, "--zone"},  // z
    {{"-f", "json"}, "json"},              // j
    {{"-f", "iso"}, "iso"},                // i
    {{"-f", "ics"}, "ics"},                // c
    {{"-f", "svg"}, "--format=svg"},       // s
    {{"--classic"}, "--classic"},          // C
    {{"-e"}, "--eclipses"},                // e
    {{"-E"}, "--eclipses"},                // --eclipses-only, or the calendars' --eclipses // E
    {{"-e", "--shadow-rule=chauvenet"}, "--eclipses"},  // r (with -e, which it needs)
    {{"--place=52.52,13.40"}, "--place"},               // P
    {{"--visible"}, "--visible"},                       // v
    {{"--picture"}, "--picture"},                       // x
    {{"--now"}, "--now"},                               // n
    {{"--rise-set"}, "--rise-set"},                     // R
    {{"--sun"}, "--sun"},                               // U
    {{"--dark"}, "--dark"},                             // D
    {{"--seasons"}, "--seasons"},                       // S
    {{"--solar-terms"}, "--solar-terms"},               // T
    {{"--crescent"}, "--crescent"},                     // K
    {{"--criterion=yallop"}, "--criterion"},            // Y (needs --crescent)
};

struct Mode {
    std::vector<std::string> words;  // the mode's own words, operands included
    const char* cells;               // one a column of kOptions
};

const std::vector<Mode> kModes = {
    //                                                       ptzjicsCeErPvxnRUDSTKY
    {{"--seasons", "3", "2025"}, "++++++------------+---"},
    {{"--solar-terms", "3", "2025"}, "++++++-------------+--"},
    {{"--rise-set", "--place=52.52,13.40", "3", "2025"}, "++++++-----+---+------"},
    {{"--sun", "--place=69.65,18.96", "6", "2025"}, "++++++-----+----+-----"},
    {{"--dark", "--place=52.52,13.40", "3", "2025"}, "++++++-----+-----+----"},
    {{"--apsides", "3", "2025"}, "++++++----------------"},
    {{"--nodes", "3", "2025"}, "++++++----------------"},
    {{"--declination", "3", "2025"}, "++++++----------------"},
    {{"--calendar=hebrew", "3", "2025"}, "+--+++----------------"},
    {{"--feasts", "3", "2025"}, "+--+++----------------"},
    {{"--crescent", "--place=21.4225,39.8262", "3", "2025"}, "+++++------+--------++"},
};

TEST(ModeOptions, EachModeTakesItsOptionsAndRefusesTheOthers) {
    for (const Mode& mode : kModes) {
        const std::string cells = mode.cells;
        ASSERT_EQ(cells.size(), kOptions.size()) << mode.words[0];
        for (std::size_t k = 0; k < kOptions.size(); ++k) {
            std::vector<std::string> words = mode.words;
            words.insert(words.begin() + 1, kOptions[k].words.begin(), kOptions[k].words.end());
            const Ran ran = run(words);
            std::string line;
            for (const std::string& w : words) line += " " + w;
            if (cells[k] == '+') {
                EXPECT_EQ(ran.status, 0) << line << ": " << ran.err;
                EXPECT_EQ(ran.err, "") << line;
                EXPECT_NE(ran.out, "") << line;
            } else {
                EXPECT_EQ(ran.status, 2) << line;
                EXPECT_EQ(ran.out, "") << line;
                EXPECT_NE(ran.err.find(kOptions[k].named), std::string::npos)
                    << line << ": " << ran.err;
            }
        }
    }
}

// With the new modes, abbreviations that once named one option name
// several: refused with the candidates, as getopt lists them.
TEST(ModeOptions, AmbiguousAbbreviationsListTheirCandidates) {
    const struct {
        const char* word;
        const char* message;
    } cases[] = {
        {"--s",
         "lunari: option '--s' is ambiguous; possibilities: '--shadow-rule' '--sun' "
         "'--seasons' '--solar-terms' '--supermoons'\n"},
        {"--su", "lunari: option '--su' is ambiguous; possibilities: '--sun' '--supermoons'\n"},
        {"--d", "lunari: option '--d' is ambiguous; possibilities: '--dark' '--declination'\n"},
        {"--so", ""},
        {"--se", ""},
    };
    for (const auto& c : cases) {
        const Ran ran = run({c.word, "3", "2025"});
        if (*c.message == '\0') {
            EXPECT_EQ(ran.status, 0) << c.word << ": " << ran.err;
        } else {
            EXPECT_EQ(ran.status, 2) << c.word;
            EXPECT_EQ(ran.err.substr(0, ran.err.find('\n') + 1), c.message);
        }
    }
}

}  // namespace
