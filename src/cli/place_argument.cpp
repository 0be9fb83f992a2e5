// SPDX-License-Identifier: MIT
#include "cli/place_argument.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/arguments.hpp"

namespace lunari {

namespace {

// A decimal number: an optional sign, digits with at most one point (at
// least one digit), and, where `letters` allows, a hemisphere letter after
// it in place of the sign. Writes the value; false for anything else.
bool read_coordinate(const char* begin, const char* end, const char* letters, double* value) {
    char text[kPlaceTextLimit + 1];
    const std::size_t length = static_cast<std::size_t>(end - begin);
    if (length == 0 || length > kPlaceTextLimit) return false;
    std::memcpy(text, begin, length);
    text[length] = '\0';
    double sign = 1.0;
    char* p = text;
    char* last = text + length - 1;
    if (letters != nullptr && std::strchr(letters, *last) != nullptr) {
        // The letters: the positive hemisphere's two cases, then the negative's.
        const std::size_t at = static_cast<std::size_t>(std::strchr(letters, *last) - letters);
        if (at >= 2) sign = -1.0;
        *last = '\0';
        if (*p == '+' || *p == '-') return false;  // a sign and a letter
    } else if (*p == '+' || *p == '-') {
        if (*p == '-') sign = -1.0;
        ++p;
    }
    int digits = 0, points = 0;
    for (const char* q = p; *q != '\0'; ++q) {
        if (*q >= '0' && *q <= '9') {
            ++digits;
        } else if (*q == '.') {
            ++points;
        } else {
            return false;
        }
    }
    if (digits == 0 || points > 1) return false;
    *value = sign * std::strtod(p, nullptr);
    return true;
}

}  // namespace

bool read_place(const char* text, Place* place, char* message, std::size_t size) {
    char quoted[kQuotedSize];
    quote_argument(text, quoted, sizeof quoted);
    const std::size_t length = std::strlen(text);
    if (length > kPlaceTextLimit) {
        (void)std::snprintf(message, size, "place '%s' is too long: LAT,LON[,HEIGHT]", quoted);
        return false;
    }
    const char* fields[3] = {text, nullptr, nullptr};
    const char* ends[3] = {text + length, nullptr, nullptr};
    int count = 1;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != ',') continue;
        if (count == 3) {
            (void)std::snprintf(message, size,
                                "place '%s' has more than three fields: LAT,LON[,HEIGHT]", quoted);
            return false;
        }
        ends[count - 1] = p;
        fields[count] = p + 1;
        ends[count] = text + length;
        ++count;
    }
    Place p{};
    if (count < 2 || !read_coordinate(fields[0], ends[0], "NnSs", &p.latitude_deg) ||
        !read_coordinate(fields[1], ends[1], "EeWw", &p.longitude_deg) ||
        (count == 3 && !read_coordinate(fields[2], ends[2], nullptr, &p.height_m))) {
        (void)std::snprintf(message, size,
                            "invalid place '%s': LAT,LON[,HEIGHT] in decimal degrees and metres",
                            quoted);
        return false;
    }
    if (!(p.latitude_deg > -90.0 && p.latitude_deg < 90.0)) {
        (void)std::snprintf(message, size,
                            "place '%s': the latitude lies strictly between -90 and 90", quoted);
        return false;
    }
    if (!(p.longitude_deg >= -180.0 && p.longitude_deg <= 180.0)) {
        (void)std::snprintf(message, size, "place '%s': the longitude lies within -180 and 180",
                            quoted);
        return false;
    }
    if (!(p.height_m >= kPlaceLowestHeightM && p.height_m <= kPlaceHighestHeightM)) {
        (void)std::snprintf(message, size, "place '%s': the height lies within -500 and 9000 m",
                            quoted);
        return false;
    }
    *place = p;
    return true;
}

}  // namespace lunari
