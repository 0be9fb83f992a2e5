// SPDX-License-Identifier: MIT
// svg_calendar: the calendar document, months in rows of up to three, each
// a title, the weekday initials (weeks begin on Monday, as ISO 8601's) and
// a cell for each day: the day's number, its disc, and on a principal
// phase's day the phase's name and local time under the disc; an eclipse's
// disc ringed. A legend closes the page.
#include "numerics_guard.hpp"
#include "picture/svg_picture.hpp"
#include "picture/svg_style.hpp"

namespace lunari {

namespace {

constexpr int kCellWidth = 44;
// A cell's 46 units hold the disc, centred 20 below the cell's top and so spanning 6 to 34, and
// the phase's text on a baseline at 42. A change here must keep step with the literal offsets in
// day_cell and with the 20 in svg_calendar.
constexpr int kCellHeight = 46;
constexpr int kDiscRadius = 14;
constexpr int kMonthWidth = 7 * kCellWidth + 16;
constexpr int kMonthTitleHeight = 22;
constexpr int kWeekdayHeight = 12;
// Six rows of cells are reserved whatever the month needs, so months side by side keep one height.
// The sixth is needed when 31 days start on a Sunday: (6 + 31 - 1) / 7 = 5, the sixth row counted
// from 0.
constexpr int kMonthHeight = kMonthTitleHeight + kWeekdayHeight + 6 * kCellHeight + 10;
constexpr int kMargin = 16;
constexpr int kHeaderHeight = 34;
// Room for the legend's wide form: its group sits 14 down and the eclipse ring reaches 22 + 9
// below that, 45 in all. The one-column form needs 9 more, which svg_calendar adds to the page's
// height.
constexpr int kLegendHeight = 46;
constexpr int kMaxColumns = 3;

const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
// Indexed by the same numbering as SvgDay's weekday, Monday 0 to Sunday 6, since both choose a
// column by it.
const char* const kWeekdayInitials[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

void integer(std::string& out, long value) { svg_integer(out, value, 1); }

// "January 2025", "March -44".
void month_title(std::string& out, int month, int year) {
    // The month must be 1 to 12; it is not checked before it indexes the table.
    out.append(kMonthNames[month - 1]);
    out.push_back(' ');
    integer(out, year);
}

void window_title(std::string& out, const SvgWindow& window) {
    out.append("The Moon, ");
    if (window.count == 0) {
        out.append("no months");
        return;
    }
    month_title(out, window.month, window.year);
    if (window.count == 1) return;
    // Months are counted from January of year 0, so adding to the count carries into the year by
    // itself. November 2024 with a count of 3 gives 24298 + 2 = 24300, which is January 2025.
    const long last = window.year * 12L + (window.month - 1) + (window.count - 1);
    // Division in C++ truncates towards zero, so a negative count is rounded down by hand;
    // otherwise the month below would fall outside 1 to 12. For -1 this gives year -1 and month -1
    // + 12 + 1 = 12; for -12, year -1 and month 1.
    const long last_year = last >= 0 ? last / 12 : -((-last + 11) / 12);
    out.append(" to ");
    month_title(out, static_cast<int>(last - last_year * 12) + 1, static_cast<int>(last_year));
}

void date_text(SvgWriter& out, const SvgDay& d) {
    // SvgWriter::year pads to four digits and gives a year outside 0 to 9999 a sign and six: year
    // -44 becomes -000044 here, though the month's title shows -44.
    out.year(d.year);
    out.character('-');
    out.integer(d.month, 2);
    out.character('-');
    out.integer(d.day, 2);
}

// "HH:MM".
void clock_text(SvgWriter& out, int hour, int minute) {
    out.integer(hour, 2);
    out.character(':');
    out.integer(minute, 2);
}

// x and y are the disc's centre: the group is translated there, so the coordinates written after
// it are relative to the disc. Attributes come first, then the title, then the shapes, later ones
// painted over earlier ones.
void day_cell(std::string& text, const SvgDay& d, int x, int y) {
    SvgWriter out(text);
    out.literal("<g class=\"day\" data-date=\"");
    date_text(out, d);
    out.literal("\" data-instant=\"");
    out.text(d.instant);
    out.literal("\" data-illuminated-fraction=\"");
    out.fixed(d.fraction, 6);
    out.character('"');
    // Set only on a day that has a principal phase, so it is tested before each use; d.name is the
    // day's phase name and is written for every day.
    if (d.phase) {
        out.literal(" data-phase=\"");
        out.text(phase_name(*d.phase));
        out.character('"');
    }
    if (!d.eclipse.empty()) {
        out.literal(" data-eclipse=\"");
        out.text(d.eclipse);
        out.character('"');
        if (d.eclipse_unseen) out.literal(" data-eclipse-seen=\"false\"");
    }
    if (d.below_horizon) out.literal(" data-below-horizon=\"true\"");
    out.literal(" transform=\"translate(");
    out.integer(x, 1);
    out.character(' ');
    out.integer(y, 1);
    out.literal(")\"><title>");
    date_text(out, d);
    out.literal(": ");
    out.text(phase_name(d.name));
    out.literal(", ");
    out.fixed(d.fraction * 100.0, 1);
    out.literal(" % illuminated");
    if (d.phase) {
        out.literal("; ");
        out.text(phase_name(*d.phase));
        out.literal(" at ");
        clock_text(out, d.phase_hour, d.phase_minute);
    }
    if (!d.eclipse.empty()) {
        out.literal(", ");
        out.text(d.eclipse);
        out.literal(" eclipse");
        if (d.eclipse_unseen) out.literal(", not seen from the place");
    }
    if (d.below_horizon) out.literal("; the Moon below the horizon");
    out.literal("</title>");
    svg_disc(out, kDiscRadius, d.phase_angle, d.limb_angle);
    // An eclipse not seen from the place keeps its attributes and its mention in the title but
    // gets no ring. The ring's radius of 16.5 clears the disc's 14, and the dashed circle's 18.5
    // clears both, so a day may carry the two together.
    if (!d.eclipse.empty() && !d.eclipse_unseen) {
        out.literal("<circle class=\"ring\" r=\"16.5\"/>");
    }
    // Below the horizon: a dashed circle about the disc, the disc itself
    // as the sky would show it were the Earth transparent.
    if (d.below_horizon) {
        out.literal(
            "<circle class=\"below\" r=\"18.5\" fill=\"none\" stroke=\"#6c7385\" "
            "stroke-width=\".75\" stroke-dasharray=\"1.5 2\"/>");
    }
    out.literal("<text class=\"n\" x=\"-20\" y=\"-14\">");
    out.integer(d.day, 1);
    out.literal("</text>");
    if (d.phase) {
        out.literal("<text class=\"p\" y=\"22\">");
        out.text(phase_title(*d.phase));
        out.character(' ');
        clock_text(out, d.phase_hour, d.phase_minute);
        out.literal("</text>");
    }
    out.literal("</g>\n");
}

// A calendar of one column is too narrow for the key's sentence on one
// line: it then takes three, and the eclipse's key moves down by two.
void legend(std::string& out, int y, const char* clock, const char* view, bool eclipses,
            bool narrow) {
    out.append("<g class=\"legend\" transform=\"translate(");
    integer(out, kMargin + 14);
    out.push_back(' ');
    integer(out, y + 14);
    out.append(
        ")\"><circle class=\"key-dark\" r=\"9\"/>"
        "<path class=\"key-lit\" d=\"M0,-9A9,9 0 0 0 0,9Z\"/>"
        "<text class=\"k\" x=\"16\" y=\"");
    out.append(narrow ? "-6" : "3");
    out.append("\">The Moon at noon of each day, ");
    if (narrow) out.append("</text><text class=\"k\" x=\"16\" y=\"3\">");
    // The view and the clock are the caller's text, hence escaped; both must be non-null, as
    // svg_escaped reads them at once.
    svg_escaped(out, view);
    out.append(";");
    if (narrow) {
        out.append("</text><text class=\"k\" x=\"16\" y=\"12\">");
    } else {
        // Only the one-line form needs this space; in the narrow form the sentence goes on in a
        // new text element.
        out.push_back(' ');
    }
    out.append("the times of the principal phases in ");
    svg_escaped(out, clock);
    out.append(".</text>");
    if (eclipses) {
        out.append(narrow ? "<circle class=\"ring\" r=\"9\" cy=\"31\"/>"
                            "<text class=\"k\" x=\"16\" y=\"34\">"
                          : "<circle class=\"ring\" r=\"9\" cy=\"22\"/>"
                            "<text class=\"k\" x=\"16\" y=\"25\">");
        out.append(
            "An eclipse: a new moon that eclipses the Sun, a full moon that is eclipsed.</text>");
    }
    out.append("</g>\n");
}

}  // namespace

std::string svg_calendar(const SvgWindow& window, const std::vector<SvgDay>& days,
                         const char* clock, const char* view, bool eclipses) {
    // An empty window still counts as one column, which keeps the division for rows defined and
    // gives a page of header and legend with no months.
    const int columns =
        window.count < kMaxColumns ? (window.count > 0 ? window.count : 1) : kMaxColumns;
    // Rounded up, so a part-filled last row counts: 4 months in 3 columns give (4 + 2) / 3 = 2
    // rows.
    const int rows = (window.count + columns - 1) / columns;
    const int width = 2 * kMargin + columns * kMonthWidth;
    const bool narrow = columns == 1;
    const int height =
        kHeaderHeight + rows * kMonthHeight + kLegendHeight + (narrow ? 9 : 0) + kMargin;
    std::string out;
    // An estimate of the markup's size to spare reallocations; the string still grows if it is
    // exceeded.
    out.reserve(static_cast<std::size_t>(days.size() * 420 + 4096));
    out.append(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ");
    integer(out, width);
    out.push_back(' ');
    integer(out, height);
    out.append("\" width=\"");
    integer(out, width);
    out.append("\" height=\"");
    integer(out, height);
    out.append("\" role=\"img\" aria-labelledby=\"title desc\">\n<title id=\"title\">");
    window_title(out, window);
    out.append(
        "</title>\n<desc id=\"desc\">A calendar of the Moon: for each day a disc showing "
        "the Moon at noon, ");
    svg_escaped(out, clock);
    out.append(", ");
    svg_escaped(out, view);
    out.append(
        ", lit as the Sun lights it; the principal phases named on their days with their "
        "times");
    if (eclipses) out.append("; the eclipses ringed");
    out.append(".</desc>\n");
    out.append(kSvgStyle);
    out.append("\n<rect width=\"100%\" height=\"100%\" fill=\"#0f1522\"/>\n<text class=\"h\" x=\"");
    integer(out, kMargin);
    out.append("\" y=\"24\">");
    window_title(out, window);
    out.append("</text>\n");

    // One cursor runs through days across all the months, so days must be in date order and start
    // within the window. A day belonging to none of the months still to come would stop the
    // cursor, and the months after it would be drawn without cells.
    std::size_t next = 0;
    for (int m = 0; m < window.count; ++m) {
        const long index = window.year * 12L + (window.month - 1) + m;
        // Rounded down for negative years, as in window_title, so the titles and the match against
        // each day's year and month agree.
        const int year = static_cast<int>(index >= 0 ? index / 12 : -((-index + 11) / 12));
        const int month = static_cast<int>(index - year * 12L) + 1;
        // Months fill a row from left to right, then the next: with 3 columns, m = 4 lands in
        // column 1 of row 1, at left 16 + 324 = 340 and top 34 + 320 = 354.
        const int left = kMargin + (m % columns) * kMonthWidth;
        const int top = kHeaderHeight + (m / columns) * kMonthHeight;
        out.append("<g class=\"month\"><text class=\"m\" x=\"");
        integer(out, left);
        out.append("\" y=\"");
        integer(out, top + 15);
        out.append("\">");
        month_title(out, month, year);
        out.append("</text>");
        for (int w = 0; w < 7; ++w) {
            out.append("<text class=\"w\" x=\"");
            integer(out, left + w * kCellWidth + kCellWidth / 2);
            out.append("\" y=\"");
            integer(out, top + kMonthTitleHeight + 8);
            out.append("\">");
            out.append(kWeekdayInitials[w]);
            out.append("</text>");
        }
        out.append("\n");
        // The weeks: the first row holds the 1st, wherever it falls.
        int first_weekday = -1;
        // A month without days fails this test at once and keeps its title and weekday initials
        // over an empty grid.
        while (next < days.size() && days[next].year == year && days[next].month == month) {
            const SvgDay& d = days[next++];
            // Worked out once a month, from the first day listed. If that is the 10th, a Monday,
            // (0 - 9) % 7 is -2, and adding 7 gives 5, a Saturday; without the added 7 the
            // negative remainder would spoil the rows.
            if (first_weekday < 0) {
                // The weekday of the 1st, from this day's, though the 1st
                // itself may be a day the zone skipped.
                first_weekday = ((d.weekday - (d.day - 1)) % 7 + 7) % 7;
            }
            // The row follows from the day's number, not from a count of cells drawn, so a skipped
            // day leaves its place blank and later days stay put. With the 1st on a Saturday, the
            // 2nd gives 6 / 7 = 0 and the 3rd 7 / 7 = 1.
            const int row = (first_weekday + d.day - 1) / 7;
            const int column = d.weekday;
            day_cell(out, d, left + column * kCellWidth + kCellWidth / 2,
                     top + kMonthTitleHeight + kWeekdayHeight + row * kCellHeight + 20);
        }
        out.append("</g>\n");
    }
    legend(out, kHeaderHeight + rows * kMonthHeight, clock, view, eclipses, narrow);
    out.append("</svg>\n");
    return out;
}

}  // namespace lunari
