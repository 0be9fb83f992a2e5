// SPDX-License-Identifier: MIT
// Folding of iCalendar content lines (RFC 5545, 3.1): lines of at most 75
// octets, CRLF ended, a continuation starting with one blank; unfolding
// (removing every CRLF followed by a blank) gives the line back, and no
// fold splits a UTF-8 sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/formats.hpp"
#include "output/text_line.hpp"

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

namespace {

// A phase inside the leap second that ended 2016, listed in a zone one hour
// east: its UTC Julian day lies in 23:59:59, its clock reads 00:59:60.
std::string leap_second_text(void (*write)(lunari::Output&, const lunari::ListingPhase*, int,
                                           const lunari::FormatContext&)) {
    lunari::ListingPhase phase{};
    phase.phase.when = lunari::CivilTime{2017, 1, 1, 0, 59, 60};
    phase.phase.kind = lunari::Phase::Kind::kFullMoon;
    phase.phase.jd = 2457754.5 - 0.5 / 86400.0;
    phase.phase.scale = lunari::Scale::kUtc;
    phase.phase.utc = true;
    phase.phase.utc_offset = 3600;
    std::snprintf(phase.phase.zone_abbreviation, sizeof phase.phase.zone_abbreviation, "CET");
    phase.eclipsed = false;
    const lunari::FormatContext context{lunari::Scale::kUtc, false, true, true, 0, "test"};
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    lunari::Output out{stream, true};
    write(out, &phase, 1, context);
    EXPECT_TRUE(lunari::finish(out));
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// Every format that prints UTC or a zone's clock prints the leap second as
// second 60 (RFC 3339 and RFC 5545 allow it).
TEST(LeapSecond, EveryFormatPrintsSecondSixty) {
    EXPECT_NE(leap_second_text(lunari::write_ics).find("DTSTART:20161231T235960Z"),
              std::string::npos);
    EXPECT_NE(leap_second_text(lunari::write_iso).find("2017-01-01T00:59:60+01:00"),
              std::string::npos);
    EXPECT_NE(leap_second_text(lunari::write_json).find("\"2017-01-01T00:59:60+01:00\""),
              std::string::npos);
    EXPECT_NE(leap_second_text(lunari::write_classic).find(" 0:59:60 CET"), std::string::npos);
}

}  // namespace

// The writers' pieces are printf's: every integer width and pad, and every
// %.Nf the formats use, over values at and near the halfway cases where
// rounding matters, negative zero, the largest figures and random bits.
TEST(TextLine, WritesWhatPrintfWrites) {
    std::vector<double> values = {0.0,     -0.0,           0.5,      1.5,     2.5,     -2.5,
                                  0.00005, -0.00005,       0.00015,  1.00005, 0.125,   -0.125,
                                  0.005,   179.995,        -179.995, 16750.5, 3767.49, 1e-300,
                                  -1e-300, 123456.7890123, 86400.0,  1e15};
    std::uint64_t bits = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < 20000; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        values.push_back(static_cast<double>(static_cast<std::int64_t>(bits % 4000001) - 2000000) /
                         static_cast<double>(1 + bits % 10000));
    }
    for (const double v : values) {
        for (const int precision : {0, 2, 4}) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", precision, v);
            lunari::TextLine<512> line;
            line.put_fixed(v, precision);
            ASSERT_STREQ(line.c_str(), expected) << v << " %." << precision << "f";
        }
    }
    for (const long long n :
         {0LL, 7LL, -7LL, 42LL, -42LL, 999999LL, -999999LL, 2147483647LL, -2147483648LL}) {
        for (const int width : {0, 2, 4, 6}) {
            for (const char pad : {' ', '0'}) {
                char expected[64];
                if (pad == ' ') {
                    std::snprintf(expected, sizeof expected, "%*lld", width, n);
                } else {
                    std::snprintf(expected, sizeof expected, "%0*lld", width, n);
                }
                lunari::TextLine<64> line;
                line.put(n, width, pad);
                ASSERT_STREQ(line.c_str(), expected) << n << " " << width << " '" << pad << "'";
            }
        }
    }
    lunari::TextLine<8> small;
    small.put("seven..");
    EXPECT_TRUE(small.fits);
    small.put('x');
    EXPECT_FALSE(small.fits);
    EXPECT_STREQ(small.c_str(), "seven..");
}
