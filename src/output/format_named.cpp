// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstring>

#include "output/formats.hpp"

namespace lunari {

bool format_named(const char* name, Format* format) {
    struct Named {
        const char* name;
        Format format;
    };
    static constexpr Named kFormats[] = {{"classic", Format::kClassic},
                                         {"iso", Format::kIso},
                                         {"json", Format::kJson},
                                         {"ics", Format::kIcs}};
    for (const Named& f : kFormats) {
        if (std::strcmp(name, f.name) == 0) {
            *format = f.format;
            return true;
        }
    }
    return false;
}

// Lunation number 0 is the new moon of 1900 January 1; Brown's lunation 1
// is lunation number 285 (1923 January 17).
long brown_lunation(double k) { return static_cast<long>(std::floor(k)) - 284; }

}  // namespace lunari
