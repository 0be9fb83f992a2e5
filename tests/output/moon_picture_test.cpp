// SPDX-License-Identifier: MIT
// The picture of the disc: over the whole range of phase angles and bright
// limb angles, the share of the disc drawn lit is the illuminated fraction
// within 0.03, and the lit cells lie on the bright limb's side; the written
// characters say the same as the cells; the locale rule for UTF-8.
#include "output/moon_picture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using lunari::kPictureColumns;
using lunari::kPictureRows;

constexpr double kPi = 3.141592653589793;

// The centre of a cell in units of the Moon's radius: east (drawn left)
// and north (drawn up).
double east_of(int column) { return 1.0 - (column + 0.5) / (kPictureColumns / 2.0); }
double north_of(int row) { return 1.0 - (row + 0.5) / (kPictureRows / 2.0); }

struct Shares {
    int disc = 0;
    int lit = 0;
};

Shares count(const lunari::MoonPicture& p) {
    Shares s;
    for (const auto& row : p.cells) {
        for (const lunari::PictureCell& cell : row) {
            if (lunari::on_disc(cell)) ++s.disc;
            if (lunari::drawn_lit(cell)) ++s.lit;
        }
    }
    return s;
}

TEST(MoonPicture, LitShareIsTheIlluminatedFraction) {
    double worst = 0;
    for (int i = 0; i <= 180; i += 3) {
        for (int chi = 0; chi < 360; chi += 15) {
            const Shares s = count(lunari::moon_picture(i, chi));
            // The disc is round: pi * 20 * 10 cells.
            EXPECT_NEAR(s.disc, kPi * 200.0, 12.0) << i << " " << chi;
            const double fraction = (1.0 + std::cos(i * kPi / 180.0)) / 2.0;
            const double share = static_cast<double>(s.lit) / s.disc;
            worst = std::fmax(worst, std::fabs(share - fraction));
            EXPECT_NEAR(share, fraction, 0.03) << "phase angle " << i << ", limb " << chi;
        }
    }
    std::printf("largest |lit share - illuminated fraction|: %.4f\n", worst);
}

// The lit part of a crescent lies wholly on the bright limb's side of the
// line through the centre across the limb's direction; the dark part of a
// gibbous Moon wholly on the other side. One cell of slack (0.1 radius).
// The limb itself: lit at the bright limb's position angle, dark opposite.
TEST(MoonPicture, LitCellsLieOnTheBrightLimbsSide) {
    for (int i = 6; i <= 174; i += 6) {
        for (int chi = 0; chi < 360; chi += 10) {
            const lunari::MoonPicture p = lunari::moon_picture(i, chi);
            const double c = chi * kPi / 180.0;
            for (int row = 0; row < kPictureRows; ++row) {
                for (int column = 0; column < kPictureColumns; ++column) {
                    const lunari::PictureCell& cell = p.cells[row][column];
                    if (!lunari::on_disc(cell)) continue;
                    const double along =
                        east_of(column) * std::sin(c) + north_of(row) * std::cos(c);
                    if (i > 90 && lunari::drawn_lit(cell)) {
                        ASSERT_GT(along, -0.1) << i << " " << chi << " " << row << "," << column;
                    }
                    if (i < 90 && !lunari::drawn_lit(cell)) {
                        ASSERT_LT(along, 0.1) << i << " " << chi << " " << row << "," << column;
                    }
                }
            }
            // Cells just inside the limb, at the bright limb and opposite it.
            const int bright_row = static_cast<int>((1.0 - 0.85 * std::cos(c)) * kPictureRows / 2);
            const int bright_column =
                static_cast<int>((1.0 - 0.85 * std::sin(c)) * kPictureColumns / 2);
            const int dark_row = static_cast<int>((1.0 + 0.85 * std::cos(c)) * kPictureRows / 2);
            const int dark_column =
                static_cast<int>((1.0 + 0.85 * std::sin(c)) * kPictureColumns / 2);
            // At 0.85 radius the limb is lit for phase angles below 148
            // degrees and dark opposite for those above 32.
            if (i <= 138) {
                EXPECT_TRUE(lunari::drawn_lit(p.cells[bright_row][bright_column]))
                    << i << " " << chi;
            }
            if (i >= 42) {
                EXPECT_FALSE(lunari::drawn_lit(p.cells[dark_row][dark_column])) << i << " " << chi;
            }
        }
    }
}

TEST(MoonPicture, FullAndNewMoon) {
    const Shares full = count(lunari::moon_picture(0, 123));
    EXPECT_EQ(full.lit, full.disc);
    EXPECT_EQ(count(lunari::moon_picture(180, 123)).lit, 0);
}

std::string written(const lunari::MoonPicture& p, lunari::PictureCharacters characters) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    lunari::Output out{stream, true};
    lunari::write_moon_picture(out, p, characters);
    EXPECT_TRUE(lunari::finish(out));
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(text.substr(at, end - at));
    }
    EXPECT_EQ(at, text.size()) << "the last line is not ended";
    return lines;
}

// Each written character is its cell: sky blank, the disc in four shades
// whose lighter two are exactly the cells drawn lit.
TEST(MoonPicture, CharactersAreTheCells) {
    const std::string kAscii[4] = {".", ":", "*", "#"};
    const std::string kUnicode[4] = {"\u2591", "\u2592", "\u2593", "\u2588"};
    for (const double i : {20.0, 75.0, 90.0, 130.0}) {
        const lunari::MoonPicture p = lunari::moon_picture(i, 250.0);
        for (const auto characters :
             {lunari::PictureCharacters::kAscii, lunari::PictureCharacters::kUnicode}) {
            const std::string* shades =
                characters == lunari::PictureCharacters::kAscii ? kAscii : kUnicode;
            const std::vector<std::string> lines = lines_of(written(p, characters));
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(kPictureRows));
            for (int row = 0; row < kPictureRows; ++row) {
                std::size_t at = 0;
                const std::string& line = lines[static_cast<std::size_t>(row)];
                for (int column = 0; column < kPictureColumns && at < line.size(); ++column) {
                    const lunari::PictureCell& cell = p.cells[row][column];
                    if (!lunari::on_disc(cell)) {
                        ASSERT_EQ(line[at], ' ') << row << "," << column;
                        ++at;
                        continue;
                    }
                    int shade = -1;
                    for (int s = 0; s < 4; ++s) {
                        if (line.compare(at, shades[s].size(), shades[s]) == 0) shade = s;
                    }
                    ASSERT_NE(shade, -1) << row << "," << column << ": " << line;
                    EXPECT_EQ(shade >= 2, lunari::drawn_lit(cell)) << row << "," << column;
                    at += shades[shade].size();
                }
                EXPECT_EQ(at, line.size()) << "row " << row << ": " << line;
                EXPECT_NE(line.back(), ' ') << "row " << row;
            }
        }
    }
}

TEST(MoonPicture, Utf8LocaleRule) {
    struct Case {
        const char *lc_all, *lc_ctype, *lang;
        bool utf8;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "C", false},
        {nullptr, nullptr, "C.UTF-8", true},
        {nullptr, nullptr, "en_US.utf8", true},
        {nullptr, nullptr, "de_DE.UTF-8@euro", true},
        {nullptr, nullptr, "en_US.ISO-8859-1", false},
        {nullptr, nullptr, "en_US", false},
        {nullptr, nullptr, "UTF-8", false},
        {nullptr, nullptr, "en_US.UTF-16", false},
        {nullptr, "C", "en_US.UTF-8", false},
        {nullptr, "", "en_US.UTF-8", true},
        {"", "", "en_US.UTF-8", true},
        {"POSIX", "en_US.UTF-8", "en_US.UTF-8", false},
        {"en_GB.UTF-8", "C", "C", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lunari::locale_is_utf8(c.lc_all, c.lc_ctype, c.lang), c.utf8)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

}  // namespace
