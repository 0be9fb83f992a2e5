// SPDX-License-Identifier: MIT
// The SVG pictures of the Moon: the pieces of markup the calendar and the
// single disc share, and the calendar's layout. Text only: what is drawn is
// computed by the caller (src/api/calendar_svg.cpp).
//
//   svg_number     a number as the markup writes it
//   svg_escaped    text for an attribute or an element
//   svg_disc       the disc: circle.disc and the lit part
//   svg_instant    an instant as RFC 3339 text
//   svg_calendar   the whole calendar document
//   svg_moon       the single disc's document
#ifndef LUNARI_PICTURE_SVG_PICTURE_HPP
#define LUNARI_PICTURE_SVG_PICTURE_HPP

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "lunari/vocabulary.hpp"

namespace lunari {

// Shortest fixed-point text of `value` with at most `decimals` (0..6)
// decimals (trailing zeros and a bare "-0" dropped), appended. Pure.
// Precondition: |value| * 10^decimals below 2^53.
void svg_number(std::string& out, double value, int decimals);

// `value` with exactly `decimals` (0..6) decimals, appended. Pure.
// Precondition: as svg_number.
void svg_fixed(std::string& out, double value, int decimals);

// `value` in decimal, zero-padded to `width` digits, appended. Pure.
void svg_integer(std::string& out, long long value, int width);

// A year as ISO 8601 writes it: four digits within 0000-9999, else a sign
// and six digits, appended. Pure.
void svg_year(std::string& out, long long year);

// Markup gathered in a buffer and appended to a string when the buffer is
// full and at the end: a calendar writes some twenty thousand pieces, and a
// string's append for each cost a tenth of the whole program.
class SvgWriter {
   public:
    explicit SvgWriter(std::string& out) : out_(out) {}
    SvgWriter(const SvgWriter&) = delete;
    SvgWriter& operator=(const SvgWriter&) = delete;
    ~SvgWriter() { flush(); }

    void text(const char* s, std::size_t n) {
        if (n > kSize - size_) {
            flush();
            if (n > kSize) {
                out_.append(s, n);
                return;
            }
        }
        std::memcpy(buffer_.data() + size_, s, n);
        size_ += n;
    }
    template <std::size_t N>
    void literal(const char (&s)[N]) {
        text(s, N - 1);
    }
    void text(const std::string& s) { text(s.data(), s.size()); }
    void text(const char* s) { text(s, std::strlen(s)); }
    void character(char c) {
        if (size_ == kSize) flush();
        buffer_[size_++] = c;
    }
    // As svg_number, svg_fixed, svg_integer and svg_year.
    void number(double value, int decimals);
    void fixed(double value, int decimals);
    void integer(long long value, int width);
    void year(long long year);

    void flush() {
        out_.append(buffer_.data(), size_);
        size_ = 0;
    }

   private:
    static constexpr std::size_t kSize = 1024;
    static constexpr std::size_t kNumberSize = 32;  // the longest number's text, and more
    char* room_for_number() {
        if (kSize - size_ < kNumberSize) flush();
        return buffer_.data() + size_;
    }
    std::string& out_;
    std::size_t size_ = 0;
    std::array<char, kSize> buffer_;  // written before it is read
};

// `text` with &, <, >, " escaped, and control characters dropped, appended.
void svg_escaped(std::string& out, const char* text);

// The disc of radius r centred at the origin: <circle class="disc"> and the
// lit part, a <path class="lit"> bounded by the bright half of the limb and
// the terminator, the half ellipse of semi-axes r and r |cos i| in
// orthographic projection. phase_angle i in radians, [0, pi];
// limb_angle the direction of the bright limb's midpoint on the page, in
// radians from up towards the left (the position angle, with north up and
// east left). Appended. Pure.
void svg_disc(std::string& out, double r, double phase_angle, double limb_angle);
void svg_disc(SvgWriter& out, double r, double phase_angle, double limb_angle);

// An instant as the iso format writes it: the clock of the zone (utc_seconds
// + offset) with its offset when zoned and the offset is whole minutes,
// else UTC with "Z". Pure. Precondition: within the years -999999..9999.
std::string svg_instant(long long utc_seconds, long offset, bool zoned);

// A day of the calendar, as drawn.
struct SvgDay {
    int year, month, day;            // the civil date (proleptic Gregorian)
    int weekday;                     // 0 Monday .. 6 Sunday
    std::string instant;             // the instant drawn, RFC 3339
    double fraction;                 // illuminated
    double phase_angle;              // radians
    double limb_angle;               // radians, as svg_disc takes it
    MoonName name;                   // the Moon's name
    std::optional<PhaseKind> phase;  // the principal phase of the day, if any
    int phase_hour, phase_minute;    // its local time
    std::string eclipse;             // "total lunar", or empty
    bool eclipse_unseen = false;     // the place does not see it: named, not ringed
    bool below_horizon = false;      // the place's Moon below the horizon at `instant`
    // The single disc in the Earth's shadow: the umbra's centre and radius
    // in units of the disc's radius, page axes (x right, y down); umbra_r 0
    // outside an eclipse. `shadowed` names the eclipse and its phase now:
    // "total lunar eclipse, now partial", or empty.
    double umbra_x = 0, umbra_y = 0, umbra_r = 0;
    std::string shadowed;
};

// The months of the calendar: first, and how many.
struct SvgWindow {
    int month, year, count;
};

// The calendar document. `days` in date order, a day the zone skips
// absent. clock: how the document names the clock of the times ("UTC",
// "Europe/Berlin"); view: how the discs are seen ("as seen from the Earth's
// centre, north up and east left"); `eclipses`: whether eclipses were
// looked for (the legend says so). Pure. May throw std::bad_alloc.
std::string svg_calendar(const SvgWindow& window, const std::vector<SvgDay>& days,
                         const char* clock, const char* view, bool eclipses);

// The single disc's document for the Moon `day` (its date and phase
// fields unused but for `instant`). Pure.
std::string svg_moon(const SvgDay& day, const char* clock, const char* view);

// How the discs are seen: from the Earth's centre, north up and east left
// without a place; from the place, the zenith up, with one. Pure.
std::string svg_view(bool at_place, double latitude_deg, double longitude_deg);

}  // namespace lunari

#endif
