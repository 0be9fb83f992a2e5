// SPDX-License-Identifier: MIT
#include "cli/place_argument.hpp"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "numerics_guard.hpp"

namespace lunari {

namespace {

constexpr int kMaxFields = 3;

// A number of the field [begin, end): [+-]digits[.digits] or
// [+-].digits, or either unsigned followed by one of `letters` (the first
// positive, the second negative, in either case). False when it is none.
bool read_number(const char* begin, const char* end, const char* letters, double* value) {
    const char* p = begin;
    double sign = 1.0;
    bool signed_text = false;
    if (p < end && (*p == '+' || *p == '-')) {
        sign = *p == '-' ? -1.0 : 1.0;
        signed_text = true;
        ++p;
    }
    const char* digits = p;
    while (p < end && *p >= '0' && *p <= '9') ++p;
    if (p == digits && !(p < end && *p == '.')) return false;
    if (p < end && *p == '.') {
        const char* fraction = ++p;
        while (p < end && *p >= '0' && *p <= '9') ++p;
        if (p == fraction) return false;
    }
    const char* number_end = p;
    if (p < end && letters != nullptr && !signed_text) {
        const char c = static_cast<char>(*p | 0x20);  // lower case
        if (c == letters[0]) {
            sign = 1.0;
        } else if (c == letters[1]) {
            sign = -1.0;
        } else {
            return false;
        }
        ++p;
    }
    if (p != end) return false;
    char copy[kPlaceTextMax + 1];
    const std::size_t n = static_cast<std::size_t>(number_end - digits);
    std::memcpy(copy, digits, n);
    copy[n] = '\0';
    *value = sign * std::strtod(copy, nullptr);
    return true;
}

}  // namespace

PlaceProblem read_place_text(const char* text, Place* place) {
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(kPlaceTextMax)) return PlaceProblem::kTooLong;
    const char* fields[kMaxFields + 1];
    const char* ends[kMaxFields + 1];
    int count = 0;
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            if (count == kMaxFields) return PlaceProblem::kFieldCount;
            fields[count] = start;
            ends[count] = p;
            ++count;
            if (*p == '\0') break;
            start = p + 1;
        }
    }
    if (count < 2) return PlaceProblem::kFieldCount;
    for (int i = 0; i < count; ++i) {
        if (fields[i] == ends[i]) return PlaceProblem::kEmptyField;
    }
    Place p;
    if (!read_number(fields[0], ends[0], "ns", &p.latitude_deg) ||
        !read_number(fields[1], ends[1], "ew", &p.longitude_deg)) {
        return PlaceProblem::kBadNumber;
    }
    if (count == 3 && !read_number(fields[2], ends[2], nullptr, &p.height_m)) {
        return PlaceProblem::kBadHeight;
    }
    if (!(p.latitude_deg > -90.0 && p.latitude_deg < 90.0)) return PlaceProblem::kLatitudeRange;
    if (!(p.longitude_deg >= -180.0 && p.longitude_deg <= 180.0)) {
        return PlaceProblem::kLongitudeRange;
    }
    if (!(p.height_m >= kPlaceLowestHeightM && p.height_m <= kPlaceHighestHeightM)) {
        return PlaceProblem::kHeightRange;
    }
    *place = p;
    return PlaceProblem::kNone;
}

const char* place_problem_text(PlaceProblem problem) {
    switch (problem) {
        case PlaceProblem::kNone: return "";
        case PlaceProblem::kTooLong: return "longer than 64 characters";
        case PlaceProblem::kFieldCount: return "give LAT,LON or LAT,LON,HEIGHT";
        case PlaceProblem::kEmptyField: return "a field is empty: give LAT,LON or LAT,LON,HEIGHT";
        case PlaceProblem::kBadNumber:
            return "give decimal degrees (52.52 or 52.52N, 13.40 or 13.40E) and metres";
        case PlaceProblem::kLatitudeRange:
            return "the latitude must lie strictly between -90 and 90 degrees";
        case PlaceProblem::kLongitudeRange:
            return "the longitude must lie within -180 and 180 degrees";
        case PlaceProblem::kHeightRange: return "the height must lie within -500 and 9000 m";
        case PlaceProblem::kBadHeight:
            return "give the height in metres within -500 and 9000, in digits (34 or 34.5)";
    }
    return "";
}

}  // namespace lunari
