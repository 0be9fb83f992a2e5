#include "listing/lunari.hpp"

#include <cstring>

#include "listing/arguments.hpp"
#include "listing/phase_listing.hpp"

#ifndef LUNARI_VERSION
#error "LUNARI_VERSION must be defined by the build"
#endif

namespace lunari {

namespace {

const char kBanner[] = " Selenar\n";

const char kUsage[] =
    " Command line syntax:    lunari MM YYYY [N]\n"
    "    where:  MM is the first month to display (1=Jan, 12=Dec)\n"
    "            YYYY is the starting year\n"
    "            N is the number (1 to 9) of months to display (default 1)\n";

const char kVersionLine[] = "lunari " LUNARI_VERSION "\n";

// Output stays sound only if every write and the final flush succeed.
struct Output {
    std::FILE* stream;
    bool ok;
};

void put(Output& out, const char* text) {
    if (out.ok && std::fputs(text, out.stream) == EOF) out.ok = false;
}

int finish(Output& out, int status) {
    if (std::fflush(out.stream) == EOF || std::ferror(out.stream) != 0) out.ok = false;
    return out.ok ? status : kExitWriteError;
}

// The one failure path: the usage text, then status 2.
int usage(Output& out) {
    put(out, kUsage);
    return finish(out, kExitUsage);
}

void put_phase(Output& out, const ListedPhase& phase) {
    char line[96];
    const CalendarInstant& w = phase.when;
    const int length =
        std::snprintf(line, sizeof line, " %2d/%02d/%d %2d:%02d:%02d UT  %s\n", w.month, w.day,
                      w.year, w.hour, w.minute, w.second, kPhaseNames[phase.kind]);
    if (length < 0 || static_cast<unsigned>(length) >= sizeof line) {
        out.ok = false;  // cannot happen for the values calendar_of gives
        return;
    }
    put(out, line);
}

}  // namespace

int run_lunari(int argc, const char* const argv[], std::FILE* out_stream) {
    Output out{out_stream, true};
    put(out, kBanner);

    if (argc == 2) {
        if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
            put(out, kUsage);
            return finish(out, kExitSuccess);
        }
        if (std::strcmp(argv[1], "--version") == 0) {
            put(out, kVersionLine);
            return finish(out, kExitSuccess);
        }
    }

    // The checks run in order, each reading only its own argument.
    if (argc < 3 || argc > 4) return usage(out);
    const int month = read_decimal(argv[1]);
    if (month < kMinMonth || month > kMaxMonth) return usage(out);
    const int year = read_decimal(argv[2]);
    if (year > kMaxYear || year < kMinYear) return usage(out);
    int month_count = 1;
    if (argc == 4) {
        month_count = read_decimal(argv[3]);
        if (month_count > kMaxMonthCount || month_count < kMinMonthCount) return usage(out);
    }

    const PhaseListing listing = list_phases(month, year, month_count);
    for (int i = 0; i < listing.count; ++i) put_phase(out, listing.phases[i]);
    return finish(out, kExitSuccess);
}

}  // namespace lunari
