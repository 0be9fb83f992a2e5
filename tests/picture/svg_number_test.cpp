// SPDX-License-Identifier: MIT
// The markup's numbers: rounding half away from zero at the last decimal
// kept, trailing zeros and a bare "-0" dropped by svg_number and kept by
// svg_fixed, zero padding, signs, and the widest values (past 32 bits),
// written to a string and through SvgWriter alike.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "picture/svg_picture.hpp"

namespace lunari {
namespace {

// One input with both expected spellings; the writer's output is compared with the same two
// strings, so the free functions and SvgWriter cannot drift apart.
struct NumberCase {
    double value;
    int decimals;
    const char* number;  // svg_number
    const char* fixed;   // svg_fixed
};

TEST(SvgNumber, RoundsAndTrims) {
    // 0.125 is exact in binary, so at 2 decimals it is a true tie of 12.5 units and must give 13,
    // where rounding to even would give 12. The values around 4294967296 sit on either side of the
    // 32-bit unsigned limit.
    const NumberCase cases[] = {
        {0.0, 2, "0", "0.00"},
        {-0.0, 2, "0", "0.00"},
        {0.004, 2, "0", "0.00"},
        {-0.004, 2, "0", "0.00"},
        {-0.005, 2, "-0.01", "-0.01"},  // 0.5 in units: away from zero
        {0.125, 2, "0.13", "0.13"},
        {-0.125, 2, "-0.13", "-0.13"},
        {0.05, 2, "0.05", "0.05"},
        {13.7, 2, "13.7", "13.70"},
        {-13.72, 2, "-13.72", "-13.72"},
        {14.0, 2, "14", "14.00"},
        {0.029715, 6, "0.029715", "0.029715"},
        {0.1, 6, "0.1", "0.100000"},
        {99.95, 1, "100", "100.0"},  // 999.5 units, as the double holds them
        {2.5, 0, "3", "3"},
        {-2.5, 0, "-3", "-3"},
        {4294967295.0, 0, "4294967295", "4294967295"},
        {4294967296.0, 0, "4294967296", "4294967296"},
        {-4294967296.5, 0, "-4294967297", "-4294967297"},
        {123456789.123456, 6, "123456789.123456", "123456789.123456"},
    };
    for (const NumberCase& c : cases) {
        std::string number, fixed, written;
        svg_number(number, c.value, c.decimals);
        svg_fixed(fixed, c.value, c.decimals);
        {
            // The inner block destroys the writer before `written` is read, so the check does not
            // depend on when the writer hands its text on.
            SvgWriter out(written);
            out.number(c.value, c.decimals);
            out.character(' ');
            out.fixed(c.value, c.decimals);
        }
        EXPECT_EQ(number, c.number) << c.value << " to " << c.decimals;
        EXPECT_EQ(fixed, c.fixed) << c.value << " to " << c.decimals;
        EXPECT_EQ(written, std::string(c.number) + " " + c.fixed) << c.value;
    }
}

TEST(SvgNumber, IntegersAndYears) {
    // `width` is a least number of digits, not a field width: 123 at width 2 stays whole, and the
    // sign is not counted, so -5 gives "-05" where printf's %02d gives "-5". LLONG_MIN is included
    // because its magnitude does not fit in a long long.
    struct IntegerCase {
        long long value;
        int width;
        const char* text;
    };
    const IntegerCase cases[] = {
        {0, 1, "0"},
        {0, 2, "00"},
        {7, 2, "07"},
        {12, 2, "12"},
        {123, 2, "123"},
        {-5, 2, "-05"},
        {2025, 4, "2025"},
        {4294967296LL, 1, "4294967296"},
        {LLONG_MIN, 1, "-9223372036854775808"},
    };
    for (const IntegerCase& c : cases) {
        std::string text, written;
        svg_integer(text, c.value, c.width);
        {
            SvgWriter out(written);
            out.integer(c.value, c.width);
        }
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(written, c.text) << c.value;
    }
    // Years 0 to 9999 take four digits; outside that range a sign and six digits are expected, so
    // 10000 becomes "+010000".
    const struct {
        long long year;
        const char* text;
    } years[] = {{2025, "2025"}, {0, "0000"}, {9999, "9999"}, {10000, "+010000"}, {-44, "-000044"}};
    for (const auto& y : years) {
        std::string text;
        svg_year(text, y.year);
        EXPECT_EQ(text, y.text) << y.year;
    }
}

TEST(SvgWriter, FlushesLongTextInOrder) {
    // The string starts non-empty to show that the writer appends to it.
    std::string out = "<";
    {
        SvgWriter w(out);
        // 1200 characters in small pieces, then 3000 in one; the changing digit makes pieces out
        // of order visible.
        for (int i = 0; i < 400; ++i) {
            w.literal("ab");
            w.integer(i % 10, 1);
        }
        w.text(std::string(3000, 'x'));
        w.character('>');
    }
    std::string expected = "<";
    for (int i = 0; i < 400; ++i) expected += "ab" + std::to_string(i % 10);
    expected += std::string(3000, 'x') + ">";
    EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace lunari
