// SPDX-License-Identifier: MIT
// text_line: a line of output built piece by piece in a fixed buffer, each
// piece as printf would write it (%s, %Nd, %0Nd, %.Nf) and the shortest
// round-trip text of a double, without printf's cost (a tenth of it or
// less). A piece that does not fit marks the line as not fitting; nothing
// is written past the buffer.
#ifndef LUNARI_OUTPUT_TEXT_LINE_HPP
#define LUNARI_OUTPUT_TEXT_LINE_HPP

#include <charconv>
#include <cstddef>
#include <cstring>

namespace lunari {

template <std::size_t N>
struct TextLine {
    char text[N];
    std::size_t length = 0;
    bool fits = true;

    void put(char c) {
        if (length + 1 < N) {
            text[length++] = c;
        } else {
            fits = false;
        }
    }

    // %s
    void put(const char* s) { put(s, std::strlen(s)); }

    void put(const char* s, std::size_t n) {
        if (length + n < N) {
            std::memcpy(text + length, s, n);
            length += n;
        } else {
            fits = false;
        }
    }

    // %<width>d with pad ' ', %0<width>d with pad '0' (width at most 20).
    void put(long long value, int width, char pad) {
        char piece[48];
        char* end = piece + sizeof piece;
        char* p = end;
        unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        const long used = (end - p) + (value < 0 ? 1 : 0);
        for (long i = used; i < width && pad == '0'; ++i) *--p = '0';
        if (value < 0) *--p = '-';
        for (long i = used; i < width && pad == ' '; ++i) *--p = ' ';
        put(p, static_cast<std::size_t>(end - p));
    }

    // %.<precision>f: std::to_chars in fixed notation writes what printf
    // writes in the "C" locale.
    void put_fixed(double value, int precision) {
        put_chars(
            std::to_chars(text + length, text + N - 1, value, std::chars_format::fixed, precision));
    }

    // The shortest text that reads back as the same double.
    void put_shortest(double value) {
        put_chars(std::to_chars(text + length, text + N - 1, value));
    }

    // The text so far, NUL-terminated.
    const char* c_str() {
        text[length] = '\0';
        return text;
    }

   private:
    void put_chars(std::to_chars_result r) {
        if (r.ec != std::errc{}) {
            fits = false;
            return;
        }
        length = static_cast<std::size_t>(r.ptr - text);
    }
};

}  // namespace lunari

#endif
