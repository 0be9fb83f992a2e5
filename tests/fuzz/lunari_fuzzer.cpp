// libFuzzer target: whole command lines, run in-process.
//
// The input bytes become an argument vector: the first byte chooses how
// many arguments (0 to 5); the rest, split at NUL bytes, are the arguments
// in order (missing ones are empty). Inside an argument, the byte 0x01
// followed by a length byte L expands to L + 1 digits, so overlong digit
// strings are easy to reach.
//
// For every input the output must be exactly what the command line asks
// for: the banner, then the usage text (status 2, or 0 for --help and -h),
// the version line, or a listing of phase lines of the exact format that
// lie in the requested months, in cyclic order, none missing.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/lunari.hpp"
#include "support/listing_checks.hpp"

namespace {

const char kBanner[] = " Selenar\n";
const char kUsage[] =
    " Command line syntax:    lunari MM YYYY [N]\n"
    "    where:  MM is the first month to display (1=Jan, 12=Dec)\n"
    "            YYYY is the starting year\n"
    "            N is the number (1 to 9) of months to display (default 1)\n";

[[noreturn]] void fail(const char* what, const std::string& output) {
    std::fprintf(stderr, "lunari_fuzzer: %s\n--- output ---\n%s--- end ---\n", what,
                 output.c_str());
    std::abort();
}

// The value atoi would give if it saturated: strtol saturates at the
// limits of long, then clamp to int.
int oracle_read(const std::string& text) {
    errno = 0;
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

std::vector<std::string> arguments_of(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    if (size == 0) return args;
    const size_t count = data[0] % 6;
    args.resize(count);
    size_t at = 1;
    for (size_t i = 0; i < count && at <= size; ++i) {
        for (; at < size && data[at] != 0; ++at) {
            if (data[at] == 1 && at + 1 < size) {
                const size_t length = static_cast<size_t>(data[at + 1]) + 1;
                for (size_t d = 0; d < length; ++d)
                    args[i] += static_cast<char>('0' + (d * 7 + length) % 10);
                ++at;
            } else {
                args[i] += static_cast<char>(data[at]);
            }
        }
        ++at;  // the NUL
    }
    return args;
}

std::string run(const std::vector<std::string>& args, int* status) {
    std::vector<const char*> argv = {"lunari"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    char* buffer = nullptr;
    size_t length = 0;
    std::FILE* out = open_memstream(&buffer, &length);
    if (out == nullptr) std::abort();
    *status = lunari::run_lunari(static_cast<int>(args.size()) + 1, argv.data(), out);
    std::fclose(out);
    std::string output(buffer, length);
    std::free(buffer);
    return output;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args = arguments_of(data, size);
    int status = -1;
    const std::string output = run(args, &status);

    if (output.compare(0, sizeof kBanner - 1, kBanner) != 0) fail("no banner", output);
    const std::string after = output.substr(sizeof kBanner - 1);

    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        if (after != kUsage || status != 0)
            fail("help is not the usage text with status 0", output);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        if (after.rfind("lunari ", 0) != 0 || after.find('\n') != after.size() - 1 || status != 0) {
            fail("bad version line", output);
        }
        return 0;
    }

    bool accepted = args.size() == 2 || args.size() == 3;
    int month = 0, year = 0, count = 1;
    if (accepted) {
        month = oracle_read(args[0]);
        accepted = month >= 1 && month <= 12;
    }
    if (accepted) {
        year = oracle_read(args[1]);
        accepted = year >= -999999 && year <= 9999;
    }
    if (accepted && args.size() == 3) {
        count = oracle_read(args[2]);
        accepted = count >= 0 && count <= 9;
    }
    if (!accepted) {
        if (after != kUsage || status != 2)
            fail("rejected without the usage text and status 2", output);
        return 0;
    }
    if (status != 0) fail("a listing did not end with status 0", output);
    const std::string fault = checks::printed_listing_fault(after, month, year, count);
    if (!fault.empty()) fail(fault.c_str(), output);
    return 0;
}
