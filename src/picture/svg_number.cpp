// SPDX-License-Identifier: MIT
// svg_number: coordinates and fractions as short decimal text.
#include <cstdio>
#include <cstring>

#include "numerics_guard.hpp"
#include "picture/svg_picture.hpp"

namespace lunari {

void svg_number(std::string& out, double value, int decimals) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    int end = n;
    if (std::strchr(text, '.') != nullptr) {
        while (end > 0 && text[end - 1] == '0') --end;
        if (end > 0 && text[end - 1] == '.') --end;
    }
    text[end] = '\0';
    out.append(std::strcmp(text, "-0") == 0 ? "0" : text);
}

}  // namespace lunari
