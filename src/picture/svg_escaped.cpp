// SPDX-License-Identifier: MIT
// svg_escaped: text that stays XML text whatever it holds.
#include "picture/svg_picture.hpp"

namespace lunari {

void svg_escaped(std::string& out, const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
        switch (*p) {
            case '&': out.append("&amp;"); break;
            case '<': out.append("&lt;"); break;
            case '>': out.append("&gt;"); break;
            case '"': out.append("&quot;"); break;
            default:
                // XML 1.0 allows no control characters but tab, LF and CR.
                if (static_cast<unsigned char>(*p) >= 0x20 || *p == '\t') out.push_back(*p);
        }
    }
}

}  // namespace lunari
