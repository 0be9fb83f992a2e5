// SPDX-License-Identifier: MIT
// Folding of iCalendar content lines (RFC 5545, 3.1): lines of at most 75
// octets, CRLF ended, a continuation starting with one blank; unfolding
// (removing every CRLF followed by a blank) gives the line back, and no
// fold splits a UTF-8 sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/formats.hpp"

namespace {

// What put_ics_line writes for `line`.
std::string folded(const std::string& line) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    lunari::Output out{stream, true};
    lunari::put_ics_line(out, line.c_str());
    EXPECT_TRUE(lunari::finish(out));
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// Octets of the UTF-8 sequence a lead byte starts; 0 for a continuation byte.
int sequence_length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 0;
}

// Whether text is whole UTF-8 sequences (their lead and continuation bytes).
bool whole_sequences(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const int n = sequence_length(static_cast<unsigned char>(text[i]));
        if (n == 0 || i + static_cast<std::size_t>(n) > text.size()) return false;
        for (int j = 1; j < n; ++j) {
            if (sequence_length(
                    static_cast<unsigned char>(text[i + static_cast<std::size_t>(j)])) != 0) {
                return false;
            }
        }
        i += static_cast<std::size_t>(n);
    }
    return true;
}

// The physical lines, each without its CRLF; false if any line lacks one.
bool split_lines(const std::string& text, std::vector<std::string>* lines) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) return false;
        lines->push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return true;
}

// Lines of every length up to 300 octets, of ASCII and of 2-, 3- and 4-octet
// characters after an ASCII prefix of every length, so that a fold falls on
// every position within a sequence.
TEST(IcsFolding, EveryLineUnfoldsToItselfInLinesOf75OctetsAtMost) {
    const char* const kCharacters[] = {"x", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E"};
    for (const char* character : kCharacters) {
        for (std::size_t prefix = 0; prefix <= 80; ++prefix) {
            std::string line = "SUMMARY:" + std::string(prefix, 'a');
            while (line.size() < 300) line += character;
            for (std::size_t length : {line.size(), prefix + 8, prefix + 75, prefix + 160}) {
                // Cut only between characters: the input is valid UTF-8.
                std::string input = line.substr(0, std::min(length, line.size()));
                while (!whole_sequences(input)) input.pop_back();
                const std::string text = folded(input);
                std::vector<std::string> lines;
                ASSERT_TRUE(split_lines(text, &lines)) << input;
                std::string unfolded;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const std::string& physical = lines[i];
                    EXPECT_LE(physical.size(), 75u) << input;
                    const std::string content = i == 0 ? physical : physical.substr(1);
                    if (i > 0) {
                        EXPECT_EQ(physical.substr(0, 1), " ") << input;
                    }
                    EXPECT_TRUE(whole_sequences(content)) << "line " << i << " of " << input;
                    EXPECT_FALSE(content.empty()) << "an empty piece in " << input;
                    // Folded as late as a whole character allows.
                    if (i + 1 < lines.size()) {
                        const auto next = static_cast<unsigned char>(lines[i + 1][1]);
                        EXPECT_GT(physical.size() + static_cast<std::size_t>(sequence_length(next)),
                                  75u)
                            << "line " << i << " of " << input;
                    }
                    unfolded += content;
                }
                EXPECT_EQ(unfolded, input);
            }
        }
    }
}

// The exact bytes at the limits.
TEST(IcsFolding, FoldsAt75ThenEvery74Octets) {
    const std::string a75(75, 'a'), b74(74, 'b');
    struct Case {
        std::string line;
        std::string expected;
    };
    const Case kCases[] = {
        {"", "\r\n"},
        {"VERSION:2.0", "VERSION:2.0\r\n"},
        {a75, a75 + "\r\n"},
        {a75 + "b", a75 + "\r\n b\r\n"},
        {a75 + b74, a75 + "\r\n " + b74 + "\r\n"},
        {a75 + b74 + "c", a75 + "\r\n " + b74 + "\r\n c\r\n"},
        // A two-octet character across the 75th octet moves whole to the next line.
        {std::string(74, 'a') + "\xC3\xA9", std::string(74, 'a') + "\r\n \xC3\xA9\r\n"},
        {std::string(73, 'a') + "\xC3\xA9", std::string(73, 'a') + "\xC3\xA9\r\n"},
    };
    for (const Case& c : kCases) EXPECT_EQ(folded(c.line), c.expected) << c.line;
}

}  // namespace
