// SPDX-License-Identifier: MIT
#include <cstring>

#include "output/formats.hpp"

namespace lunari {

// Finds a format by exact, case-sensitive comparison with a small fixed table. On a match it
// stores the enumerator and returns true; otherwise *format is left untouched, so a value the
// caller set beforehand survives.
bool format_named(const char* name, Format* format) {
    struct Named {
        const char* name;
        Format format;
    };
    static constexpr Named kFormats[] = {{"classic", Format::kClassic},
                                         {"iso", Format::kIso},
                                         {"json", Format::kJson},
                                         {"ics", Format::kIcs},
                                         {"svg", Format::kSvg}};
    for (const Named& f : kFormats) {
        if (std::strcmp(name, f.name) == 0) {
            *format = f.format;
            return true;
        }
    }
    return false;
}

}  // namespace lunari
