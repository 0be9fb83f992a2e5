// SPDX-License-Identifier: MIT
#include "output/output.hpp"

namespace lunari {

void put(Output& out, const char* text) {
    if (out.ok && std::fputs(text, out.stream) == EOF) out.ok = false;
}

bool finish(Output& out) {
    if (std::fflush(out.stream) == EOF || std::ferror(out.stream) != 0) out.ok = false;
    return out.ok;
}

}  // namespace lunari
