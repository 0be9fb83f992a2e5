// SPDX-License-Identifier: MIT
// libFuzzer target: whole command lines, run in-process.
//
// The input bytes become an argument vector: the first byte chooses how
// many arguments (its value mod 8) and the environment (its higher bits:
// one of eight values of TZ, and SOURCE_DATE_EPOCH set or unset); the rest,
// split at NUL bytes, are the arguments in order (missing ones are empty).
// Inside an argument, the byte 0x01 followed by a length byte L expands to
// L + 1 digits, so overlong digit strings are easy to reach. The clock
// stands at 2025-12-24T00:00:00Z, in December 2025 in every zone.
//
// For every input the output must be exactly what the command line asks
// for. Without options (no word looks like one): the banner, then the
// usage text (status 2) or a listing of phase lines of the exact format
// that lie in the requested months, in cyclic order, none missing, the
// operands read as atoi reads them. With options, wherever they stand, the
// fuzzer reads the options and the strict operands itself and expects
// either a one-line message and the hint on standard error with nothing on
// standard output and status 2, or the help, the version, or a listing in
// the chosen format (classic, ISO 8601, JSON Lines or iCalendar), each
// checked for its form and its months. With
// --now or --at, the fuzzer judges the instant itself and expects the
// Moon's block (each line of its form, every figure in its range, the
// picture 20 rows of at most 40 cells) or its one JSON object (every key,
// every number in its range).
// With -e an eclipse may follow a new moon (solar) or a full moon (lunar)
// and nothing else changes; with -E every line is such a marked syzygy
// within the months, in time order.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "cli/driver.hpp"
#include "cli/time_zone.hpp"
#include "support/listing_checks.hpp"
#include "support/reference_calendar.hpp"

namespace {

const char kBanner[] = " Selenar\n";
const char kUsage[] =
    " Command line syntax:    lunari MM YYYY [N]\n"
    "    where:  MM is the first month to display (1=Jan, 12=Dec)\n"
    "            YYYY is the starting year\n"
    "            N is the number (1 to 9) of months to display (default 1)\n";

const char kHelpStart[] = "Usage: lunari [OPTION]... [MM YYYY [N]]\n";

// The clock of every run, and its month everywhere on Earth.
constexpr long long kNow = 1766534400;  // 2025-12-24T00:00:00Z
constexpr int kNowMonth = 12, kNowYear = 2025;

// The values of TZ the fuzzer sets, and whether --zone=local can use each.
struct TzValue {
    const char* value;
    bool readable;
};
const TzValue kTzValues[8] = {
    {nullptr, true},  // unset: /etc/localtime, else UTC
    {"Europe/Berlin", true},
    {":Asia/Kathmandu", true},
    {"Mars/Olympus", false},
    {"JST-9", true},
    {"EST5EDT,M3.2.0,M11.1.0", true},
    {"/usr/share/zoneinfo/Asia/Tokyo", true},
    {"JST-9x", false},
};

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
    const size_t count = data[0] % 8;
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

struct Run {
    std::string out, err;
    int status;
};

Run run(const std::vector<std::string>& args, const lunari::Environment& environment) {
    std::vector<const char*> argv = {"lunari"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    char* out_buffer = nullptr;
    char* err_buffer = nullptr;
    size_t out_length = 0, err_length = 0;
    std::FILE* out = open_memstream(&out_buffer, &out_length);
    std::FILE* err = open_memstream(&err_buffer, &err_length);
    if (out == nullptr || err == nullptr) std::abort();
    Run r;
    r.status =
        lunari::run_lunari(static_cast<int>(args.size()) + 1, argv.data(), out, err, environment);
    std::fclose(out);
    std::fclose(err);
    r.out.assign(out_buffer, out_length);
    r.err.assign(err_buffer, err_length);
    std::free(out_buffer);
    std::free(err_buffer);
    return r;
}

// ---- The command line as the fuzzer reads it, independently of lunari.

bool number_like(const std::string& a) {
    const size_t at = (!a.empty() && (a[0] == '-' || a[0] == '+')) ? 1 : 0;
    return at < a.size() && a[at] >= '0' && a[at] <= '9';
}

bool option_like(const std::string& a) { return a.size() > 1 && a[0] == '-' && !number_like(a); }

enum class Want { kError, kHelp, kVersion, kList };
enum class Form { kClassic, kIso, kJson, kIcs };

struct Reading {
    Want want = Want::kList;
    bool precise = false, classic = false, tt = false, zoned = false;
    bool now = false, at_given = false;
    std::string at;
    int picture = 0;  // 0 none, 1 the locale's characters, 2 ASCII
    std::string zone;
    Form form = Form::kClassic;
    int eclipses = 0;          // 0 none, 1 -e, 2 -E
    bool other = false;        // an option the fuzzer does not follow stood (kOther...)
    bool pictures = false;     // --format=svg or --picture=svg: judged by its own tests
    bool shadow_rule = false;  // --shadow-rule stood
    std::vector<std::string> operands;
};

// A zone the tz database holds: a plain relative name that resolves inside
// /usr/share/zoneinfo to a regular file beginning with "TZif".
bool zone_exists(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '/' || name.back() == '/') return false;
    if (name.find("//") != std::string::npos) return false;
    for (char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+' || c == '/';
        if (!plain) return false;
    }
    char resolved[PATH_MAX];
    const std::string path = "/usr/share/zoneinfo/" + name;
    if (realpath(path.c_str(), resolved) == nullptr) return false;
    if (std::strncmp(resolved, "/usr/share/zoneinfo/", 20) != 0) return false;
    struct stat st {};
    if (stat(resolved, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::FILE* f = std::fopen(resolved, "rb");
    if (f == nullptr) return false;
    char magic[4] = {};
    const bool tzif = std::fread(magic, 1, 4, f) == 4 && std::memcmp(magic, "TZif", 4) == 0;
    std::fclose(f);
    return tzif;
}

// A format name, or the start of exactly one.
// "svg" is a format too, judged by the pictures' own tests: it sets
// *pictures and leaves *form alone.
bool form_named(const std::string& name, Form* form, bool* pictures) {
    const char* const names[5] = {"classic", "iso", "json", "ics", "svg"};
    const Form forms[5] = {Form::kClassic, Form::kIso, Form::kJson, Form::kIcs, Form::kClassic};
    int matches = 0;
    for (int i = 0; i < 5; ++i) {
        if (!name.empty() && std::strncmp(names[i], name.c_str(), name.size()) == 0) {
            if (i == 4) {
                *pictures = true;
            } else {
                *form = forms[i];
            }
            ++matches;
        }
    }
    return matches == 1;
}

// Long options may be abbreviated to any unambiguous prefix: every long
// option lunari takes counts, those the fuzzer follows and the others.
const char* const kLongNames[] = {
    "precise",     "classic",    "tt",         "zone",     "format",    "help",
    "version",     "now",        "at",         "picture",  "eclipses",  "eclipses-only",
    "shadow-rule", "rise-set",   "place",      "visible",  "sun",       "seasons",
    "solar-terms", "calendar",   "on",         "feasts",   "apsides",   "nodes",
    "declination", "supermoons", "moon-names", "crescent", "criterion", "dark"};

// The options the fuzzer does not follow, judged by their own tests: with
// a value (joined by '=' or the next argument), with an optional one
// (joined by '=' only), or with none.
const char* const kOtherWithValue[] = {"calendar", "on", "criterion"};
const char* const kOtherOptionalValue[] = {"place", "supermoons"};
const char* const kOtherWithoutValue[] = {"rise-set",    "visible",    "sun",      "seasons",
                                          "solar-terms", "feasts",     "apsides",  "nodes",
                                          "declination", "moon-names", "crescent", "dark"};

bool one_of(const std::string& name, const char* const* first, const char* const* end) {
    return std::find(first, end, name) != end;
}

Reading read_options(const std::vector<std::string>& args) {
    Reading r;
    bool help = false, version = false, bad_value = false;
    auto error = [&r]() {
        r.want = Want::kError;
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            r.operands.insert(r.operands.end(), args.begin() + static_cast<long>(i) + 1,
                              args.end());
            break;
        }
        if (!option_like(a)) {
            r.operands.push_back(a);
            continue;
        }
        if (a.compare(0, 2, "--") == 0) {
            const size_t equals = a.find('=');
            const std::string name =
                a.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            const char* match = nullptr;
            int matches = 0;
            for (const char* candidate : kLongNames) {
                if (name == candidate) {
                    match = candidate;
                    matches = 1;
                    break;
                }
                if (!name.empty() && std::strncmp(candidate, name.c_str(), name.size()) == 0) {
                    match = candidate;
                    ++matches;
                }
            }
            if (matches != 1) return error();
            const std::string long_name = match;
            const bool takes_value = long_name == "zone" || long_name == "format" ||
                                     long_name == "at" || long_name == "shadow-rule";
            std::string value;
            if (one_of(long_name, std::begin(kOtherWithValue), std::end(kOtherWithValue))) {
                if (equals == std::string::npos && ++i >= args.size()) return error();
                r.other = true;
                continue;
            }
            if (one_of(long_name, std::begin(kOtherWithoutValue), std::end(kOtherWithoutValue))) {
                if (equals != std::string::npos) return error();
                r.other = true;
                continue;
            }
            if (one_of(long_name, std::begin(kOtherOptionalValue), std::end(kOtherOptionalValue))) {
                r.other = true;
                continue;
            }
            if (long_name == "picture") {
                if (equals == std::string::npos) {
                    r.picture = 1;
                } else if (a.substr(equals + 1) == "ascii") {
                    r.picture = 2;
                } else if (a.substr(equals + 1) == "svg") {
                    r.picture = 1;
                    r.pictures = true;
                } else {
                    bad_value = true;  // judged with the other values, after --help
                }
                continue;
            }
            if (takes_value) {
                if (equals != std::string::npos) {
                    value = a.substr(equals + 1);
                } else if (i + 1 < args.size()) {
                    value = args[++i];
                } else {
                    return error();
                }
            } else if (equals != std::string::npos) {
                return error();
            }
            if (long_name == "precise") r.precise = true;
            if (long_name == "classic") r.classic = true;
            if (long_name == "tt") r.tt = true;
            if (long_name == "zone") {
                r.zoned = true;
                r.zone = value;
            }
            if (long_name == "format" && !form_named(value, &r.form, &r.pictures)) bad_value = true;
            if (long_name == "help") help = true;
            if (long_name == "version") version = true;
            if (long_name == "now") r.now = true;
            if (long_name == "at") {
                r.at_given = true;
                r.at = value;
            }
            if (long_name == "eclipses") r.eclipses = std::max(r.eclipses, 1);
            if (long_name == "eclipses-only") r.eclipses = 2;
            if (long_name == "shadow-rule") r.shadow_rule = true;
            // A rule may be shortened to any beginning of its name.
            if (long_name == "shadow-rule" &&
                (value.empty() || (std::string("danjon").compare(0, value.size(), value) != 0 &&
                                   std::string("chauvenet").compare(0, value.size(), value) != 0)))
                bad_value = true;
            continue;
        }
        for (size_t at = 1; at < a.size(); ++at) {
            const char c = a[at];
            if (c == 'p') {
                r.precise = true;
            } else if (c == 'h') {
                help = true;
            } else if (c == 'e') {
                r.eclipses = std::max(r.eclipses, 1);
            } else if (c == 'E') {
                r.eclipses = 2;
            } else if (c == 'z' || c == 'f') {
                std::string value;
                if (at + 1 < a.size()) {
                    value = a.substr(at + 1);
                } else if (i + 1 < args.size()) {
                    value = args[++i];
                } else {
                    return error();
                }
                if (c == 'z') {
                    r.zoned = true;
                    r.zone = value;
                } else if (!form_named(value, &r.form, &r.pictures)) {
                    bad_value = true;
                }
                break;
            } else {
                return error();
            }
        }
    }
    // The syntax first, then --help and --version, then the values.
    if (help) {
        r.want = Want::kHelp;
        return r;
    }
    if (version) {
        r.want = Want::kVersion;
        return r;
    }
    if (bad_value) return error();
    return r;
}

// An operand as the strict rules read it: an optional sign and decimal
// digits only, within [least, most].
bool strict_number(const std::string& text, long least, long most, int* value) {
    const size_t at = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (at >= text.size()) return false;
    for (size_t i = at; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    size_t first = at;  // the first significant digit
    while (first + 1 < text.size() && text[first] == '0') ++first;
    if (text.size() - first > 9) return false;  // beyond every accepted value
    const long v = std::strtol(text.substr(first).c_str(), nullptr, 10) * (text[0] == '-' ? -1 : 1);
    if (v < least || v > most) return false;
    *value = static_cast<int>(v);
    return true;
}

// A month's English name or its three letters, any case; 0 otherwise.
int month_of_name(const std::string& text) {
    const char* const names[12] = {"january",   "february", "march",    "april",
                                   "may",       "june",     "july",     "august",
                                   "september", "october",  "november", "december"};
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (int m = 0; m < 12; ++m) {
        const std::string name = names[m];
        if (lower == name || lower == name.substr(0, 3)) return m + 1;
    }
    return 0;
}

// ---- Checks of each output form.

bool digits(const std::string& s, size_t at, size_t n) {
    if (at + n > s.size()) return false;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    return true;
}

// Marks (in Line::kind, until the phase name is read) an instant of a zone
// written in UTC.
constexpr int kUtcInZone = 99;

// Reads "YYYY-MM-DDTHH:MM:SS" (or the expanded year) and the designator
// the scale and zone call for; returns the length read, 0 if malformed.
size_t parse_iso(const std::string& s, checks::Line* line, bool zoned, bool tt) {
    size_t at = 0;
    lunari::CivilTime c{};
    if (s.size() > 0 && (s[0] == '+' || s[0] == '-')) {
        if (!digits(s, 1, 6)) return 0;
        c.year = std::atoi(s.substr(1, 6).c_str()) * (s[0] == '-' ? -1 : 1);
        if (c.year >= 0 && c.year <= 9999) return 0;  // the short form was due
        at = 7;
    } else {
        if (!digits(s, 0, 4)) return 0;
        c.year = std::atoi(s.substr(0, 4).c_str());
        at = 4;
    }
    const char* shape = "-dd-ddTdd:dd:dd";
    for (size_t i = 0; shape[i] != '\0'; ++i, ++at) {
        if (at >= s.size()) return 0;
        if (shape[i] == 'd' ? (s[at] < '0' || s[at] > '9') : s[at] != shape[i]) return 0;
    }
    const size_t base = at - 15;
    c.month = std::atoi(s.substr(base + 1, 2).c_str());
    c.day = std::atoi(s.substr(base + 4, 2).c_str());
    c.hour = std::atoi(s.substr(base + 7, 2).c_str());
    c.minute = std::atoi(s.substr(base + 10, 2).c_str());
    c.second = std::atoi(s.substr(base + 13, 2).c_str());
    if (zoned && at < s.size() && s[at] == 'Z') {
        ++at;  // an offset with seconds gives way to UTC
        line->kind = kUtcInZone;
    } else if (zoned) {
        // RFC 3339: whole minutes, never seconds.
        if (at >= s.size() || (s[at] != '+' && s[at] != '-') || !digits(s, at + 1, 2) ||
            s[at + 3] != ':' || !digits(s, at + 4, 2)) {
            return 0;
        }
        at += 6;
    } else if (!tt) {
        if (at >= s.size() || s[at] != 'Z') return 0;
        ++at;
    }
    line->when = c;
    return at;
}

int kind_named(const std::string& name, const char* const names[4]) {
    for (int kind = 0; kind < 4; ++kind) {
        if (name == names[kind]) return kind;
    }
    return -1;
}

std::vector<std::string> lines_of(const std::string& text, const char* end, bool* ok) {
    std::vector<std::string> lines;
    *ok = true;
    const size_t n = std::strlen(end);
    for (size_t at = 0; at < text.size();) {
        const size_t stop = text.find(end, at);
        if (stop == std::string::npos) {
            *ok = false;
            break;
        }
        lines.push_back(text.substr(at, stop - at));
        at = stop + n;
    }
    return lines;
}

// A proleptic Gregorian instant moved by a number of seconds (either sign,
// under a day).
lunari::CivilTime shifted(lunari::CivilTime c, long seconds) {
    long total = c.hour * 3600L + c.minute * 60L + c.second + seconds;
    int carry = 0;
    if (total < 0) {
        total += 86400;
        carry = -1;
    } else if (total >= 86400) {
        total -= 86400;
        carry = 1;
    }
    c.hour = static_cast<int>(total / 3600);
    c.minute = static_cast<int>(total / 60 % 60);
    c.second = static_cast<int>(total % 60);
    if (carry > 0 && ++c.day > reference::month_length(c.year, c.month, true)) {
        c.day = 1;
        if (++c.month > 12) {
            c.month = 1;
            ++c.year;
        }
    }
    if (carry < 0 && --c.day < 1) {
        if (--c.month < 1) {
            c.month = 12;
            --c.year;
        }
        c.day = reference::month_length(c.year, c.month, true);
    }
    return c;
}

std::string iso_fault(const std::string& text, const Reading& r, const lunari::ListingRule& rule,
                      int month, int year, int count) {
    bool ok = false;
    bool utc_in_zone = false;
    std::vector<checks::Line> phases;
    for (const std::string& l : lines_of(text, "\n", &ok)) {
        checks::Line phase{};
        const size_t at = parse_iso(l, &phase, r.zoned, r.tt);
        if (at == 0 || at >= l.size() || l[at] != ' ') return "bad ISO line: " + l;
        utc_in_zone = utc_in_zone || phase.kind == kUtcInZone;
        phase.kind = kind_named(l.substr(at + 1), checks::kPhaseNames);
        if (phase.kind < 0) return "bad phase name: " + l;
        phases.push_back(phase);
    }
    if (!ok) return "unterminated line";
    // Without the zone's offset the local months cannot be told: the JSON
    // lines, which keep it, are checked in full.
    if (utc_in_zone) return "";
    return checks::listing_fault(phases, month, year, count, rule);
}

// The value of "key":"..." in a JSON Lines object of lunari's.
std::string json_string(const std::string& line, const std::string& key) {
    const std::string start = "\"" + key + "\":\"";
    const size_t at = line.find(start);
    if (at == std::string::npos) return "";
    const size_t end = line.find('"', at + start.size());
    return end == std::string::npos ? "" : line.substr(at + start.size(), end - at - start.size());
}

std::string json_fault(const std::string& text, const Reading& r, const lunari::ListingRule& rule,
                       int month, int year, int count) {
    const char* const names[4] = {"new moon", "first quarter", "full moon", "third quarter"};
    bool ok = false;
    std::vector<checks::Line> phases;
    for (const std::string& l : lines_of(text, "\n", &ok)) {
        if (l.size() < 2 || l.front() != '{' || l.back() != '}') return "not an object: " + l;
        checks::Line phase{};
        const std::string time = json_string(l, "time");
        if (parse_iso(time, &phase, r.zoned, r.tt) != time.size() || time.empty()) {
            return "bad time: " + l;
        }
        if (r.zoned) {
            const size_t key = l.find("\"utc_offset\":");
            if (key == std::string::npos) return "no utc_offset: " + l;
            const long offset = std::strtol(l.c_str() + key + 13, nullptr, 10);
            // The UTC instant stands exactly for the offsets with seconds.
            if ((phase.kind == kUtcInZone) != (offset % 60 != 0)) return "bad designator: " + l;
            if (phase.kind == kUtcInZone) phase.when = shifted(phase.when, offset);
        }
        phase.kind = kind_named(json_string(l, "phase"), names);
        if (phase.kind < 0) return "bad phase: " + l;
        const std::string scale = json_string(l, "scale");
        if (r.tt ? scale != "TT" : scale != "UT" && scale != "UTC") return "bad scale: " + l;
        if (json_string(l, "model") != (r.precise ? "precise" : "classic"))
            return "bad model: " + l;
        if (l.find("\"jd\":") == std::string::npos || l.find("\"lunation\":") == std::string::npos)
            return "missing key: " + l;
        phases.push_back(phase);
    }
    if (!ok) return "unterminated line";
    return checks::listing_fault(phases, month, year, count, rule);
}

std::string ics_fault(const std::string& text, int count_months) {
    bool ok = false;
    const std::vector<std::string> lines = lines_of(text, "\r\n", &ok);
    if (!ok) return "a line not ended by CRLF";
    if (lines.size() < 6 || lines.front() != "BEGIN:VCALENDAR" || lines.back() != "END:VCALENDAR")
        return "not a VCALENDAR";
    int begins = 0, ends = 0, starts = 0;
    for (const std::string& l : lines) {
        if (l.size() > 75) return "line over 75 octets: " + l;
        if (l.find('\n') != std::string::npos || l.find('\r') != std::string::npos)
            return "bare line break";
        if (l == "BEGIN:VEVENT") ++begins;
        if (l == "END:VEVENT") ++ends;
        if (l.rfind("DTSTART:", 0) == 0) {
            const std::string v = l.substr(8);
            if (v.size() != 16 || !digits(v, 0, 8) || v[8] != 'T' || !digits(v, 9, 6) ||
                v[15] != 'Z') {
                return "bad DTSTART: " + l;
            }
            ++starts;
        }
    }
    if (begins != ends || begins != starts) return "unbalanced events";
    if ((count_months == 0) != (begins == 0)) return "events and months disagree";
    return "";
}

std::string classic_fault(const std::string& text, const Reading& r,
                          const lunari::ListingRule& rule, int month, int year, int count) {
    if (text.compare(0, sizeof kBanner - 1, kBanner) != 0) return "no banner";
    const char* label = r.zoned ? "" : r.tt ? "TT" : "UT";
    return checks::printed_listing_fault(text.substr(sizeof kBanner - 1), month, year, count, label,
                                         rule);
}

// The zone the run opened, as the engine's walk takes a zone.
lunari::UtcOffset opened_zone_offset(long long seconds, const void* /*context*/) {
    const lunari::ZoneRule rule = lunari::time_zone_rule();
    const lunari::UtcOffset offset = rule.offset_at(seconds, rule.context);
    lunari::UtcOffset converted{offset.seconds, ""};
    std::memcpy(converted.abbreviation, offset.abbreviation, sizeof converted.abbreviation);
    return converted;
}

// The rule the options ask for, read independently of lunari: the model,
// the time scale, the zone (the one the run opened) and the calendar.
lunari::ListingRule rule_of(const Reading& r) {
    static const lunari::ZoneRule zone{opened_zone_offset, nullptr};
    // TT when asked; UTC for a machine format or a zone (their clocks are
    // UTC); UT for the classic format's converted instants; else the
    // series' own TT. (r.precise already holds the machine formats' default.)
    const bool utc = r.form != Form::kClassic || r.zoned;
    const lunari::Scale scale = r.tt                     ? lunari::Scale::kTerrestrial
                                : utc                    ? lunari::Scale::kUtc
                                : r.precise || r.classic ? lunari::Scale::kUniversal
                                                         : lunari::Scale::kTerrestrial;
    return lunari::ListingRule{r.precise ? lunari::Model::kPrecise : lunari::Model::kClassic, scale,
                               r.zoned ? &zone : nullptr,
                               r.form == Form::kClassic ? lunari::Calendar::kJulianGregorian
                                                        : lunari::Calendar::kProlepticGregorian};
}

// ---- The Moon at an instant (--now, --at).

bool all_digits(const std::string& s, size_t from, size_t n) {
    if (from + n > s.size()) return false;
    for (size_t i = from; i < from + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    return true;
}

int number_at(const std::string& s, size_t from, size_t n) {
    return std::atoi(s.substr(from, n).c_str());
}

// Whether --at's text is an instant lunari must accept: YYYY-MM-DDTHH:MM[:SS]
// with Z, an offset (+HH, +HHMM, +HH:MM) or nothing, a signed year of 4 to
// 6 digits, or @SECONDS; within the years -1000 to 3000.
// The fields of a sound --at text with a clock (not @SECONDS).
struct AtFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool clock = false;  // no offset: a clock reading
    int offset_minutes = 0;
};

bool instant_sound(const std::string& a, AtFields* fields = nullptr) {
    if (a.size() > 40) return false;
    for (char c : a) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    }
    if (!a.empty() && a[0] == '@') {
        size_t at = 1;
        const bool negative = at < a.size() && a[at] == '-';
        if (at < a.size() && (a[at] == '-' || a[at] == '+')) ++at;
        const size_t n = a.size() - at;
        if (n < 1 || n > 13 || !all_digits(a, at, n)) return false;
        const long long value = std::atoll(a.c_str() + at) * (negative ? -1 : 1);
        // -1000-01-01T00:00:00Z and 3001-01-01T00:00:00Z.
        return value >= -93724128000LL && value < 32535216000LL;
    }
    size_t at = 0;
    int year = 0;
    if (!a.empty() && (a[0] == '+' || a[0] == '-')) {
        size_t n = 0;
        while (1 + n < a.size() && a[1 + n] >= '0' && a[1 + n] <= '9') ++n;
        if (n < 4 || n > 6) return false;
        year = number_at(a, 1, n) * (a[0] == '-' ? -1 : 1);
        at = 1 + n;
    } else {
        if (!all_digits(a, 0, 4) || (a.size() > 4 && a[4] >= '0' && a[4] <= '9')) return false;
        year = number_at(a, 0, 4);
        at = 4;
    }
    if (a.size() < at + 12 || a[at] != '-' || !all_digits(a, at + 1, 2) || a[at + 3] != '-' ||
        !all_digits(a, at + 4, 2) || (a[at + 6] != 'T' && a[at + 6] != 't' && a[at + 6] != ' ') ||
        !all_digits(a, at + 7, 2) || a[at + 9] != ':' || !all_digits(a, at + 10, 2)) {
        return false;
    }
    const int month = number_at(a, at + 1, 2), day = number_at(a, at + 4, 2);
    const int hour = number_at(a, at + 7, 2), minute = number_at(a, at + 10, 2);
    int second = 0;
    at += 12;
    if (at < a.size() && a[at] == ':') {
        if (!all_digits(a, at + 1, 2)) return false;
        second = number_at(a, at + 1, 2);
        at += 3;
    }
    const std::string tail = a.substr(at);
    bool offset_sound = tail.empty() || tail == "Z" || tail == "z";
    if (!offset_sound && (tail[0] == '+' || tail[0] == '-')) {
        if (tail.size() == 3 && all_digits(tail, 1, 2)) {
            offset_sound = number_at(tail, 1, 2) <= 23;
        } else if ((tail.size() == 5 && all_digits(tail, 1, 4)) ||
                   (tail.size() == 6 && tail[3] == ':' && all_digits(tail, 1, 2) &&
                    all_digits(tail, 4, 2))) {
            offset_sound = number_at(tail, 1, 2) <= 23 && number_at(tail, tail.size() - 2, 2) <= 59;
        }
    }
    if (!offset_sound) return false;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > lengths[month - 1]) return false;
    if (hour > 23 || minute > 59 || second > 60) return false;
    if (fields != nullptr) {
        *fields = AtFields{year, month, day, hour, minute, second, tail.empty(), 0};
        if (tail.size() > 1) {
            const int minutes = number_at(tail, 1, 2) * 60 +
                                (tail.size() > 3 ? number_at(tail, tail.size() - 2, 2) : 0);
            fields->offset_minutes = tail[0] == '-' ? -minutes : minutes;
        }
    }
    return year >= -1000 && year <= 3000;
}

// The days the IERS ended with a leap second, 1972 to the table's end
// (Bulletin C; all inserted).
const char* const kLeapSecondDays[] = {
    "1972-06-30", "1972-12-31", "1973-12-31", "1974-12-31", "1975-12-31", "1976-12-31",
    "1977-12-31", "1978-12-31", "1979-12-31", "1981-06-30", "1982-06-30", "1983-06-30",
    "1985-06-30", "1987-12-31", "1989-12-31", "1990-12-31", "1992-06-30", "1993-06-30",
    "1994-06-30", "1995-12-31", "1997-06-30", "1998-12-31", "2005-12-31", "2008-12-31",
    "2012-06-30", "2015-06-30", "2016-12-31"};

// What lunari must do with --at's second 60: -1 not second 60; 0 refuse;
// 1 accept; 2 either (a zone's clock, or past the published table, where
// the fuzzer does not judge the leap seconds).
int leap_second_verdict(const Reading& r) {
    AtFields f;
    if (!r.at_given || !instant_sound(r.at, &f) || f.second != 60) return -1;
    if (f.clock && r.tt) return 0;
    if (f.clock && r.zoned) return 2;
    if (f.year >= 2027) return 2;
    // The UTC label: the written clock less the offset, in minutes of the day.
    int minute_of_day = f.hour * 60 + f.minute - f.offset_minutes;
    int year = f.year, month = f.month, day = f.day;
    if (minute_of_day < 0 || minute_of_day >= 1440) {
        // Carried into the day before or after: step the date by one day.
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (minute_of_day < 0) {
            minute_of_day += 1440;
            if (--day == 0) {
                if (--month == 0) {
                    month = 12;
                    --year;
                }
                day = month == 2 ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29 : 28)
                                 : lengths[month - 1];
            }
        } else {
            minute_of_day -= 1440;
            if (++day > lengths[month - 1]) {
                day = 1;
                if (++month == 13) {
                    month = 1;
                    ++year;
                }
            }
        }
    }
    if (minute_of_day != 1439) return 0;
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
    for (const char* leap_day : kLeapSecondDays) {
        if (std::strcmp(leap_day, date) == 0) return 1;
    }
    return 0;
}

const char* const kEightTitles[8] = {"New moon",       "Waxing crescent", "First quarter",
                                     "Waxing gibbous", "Full moon",       "Waning gibbous",
                                     "Third quarter",  "Waning crescent"};
const char* const kEightJsonNames[8] = {"new moon",       "waxing crescent", "first quarter",
                                        "waxing gibbous", "full moon",       "waning gibbous",
                                        "third quarter",  "waning crescent"};

// The number after "key": in lunari's JSON object, or NaN.
double json_number(const std::string& line, const std::string& key) {
    const std::string start = "\"" + key + "\":";
    const size_t at = line.find(start);
    if (at == std::string::npos) return std::nan("");
    const char* begin = line.c_str() + at + start.size();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return end == begin ? std::nan("") : value;
}

bool within(double value, double low, double high) { return value >= low && value <= high; }

std::string moon_json_fault(const std::string& text, const Reading& r) {
    if (text.empty() || text.back() != '\n' || text.find('\n') != text.size() - 1)
        return "not one line";
    const std::string l = text.substr(0, text.size() - 1);
    if (l.front() != '{' || l.back() != '}') return "not an object";
    checks::Line instant{};
    const std::string time = json_string(l, "time");
    if (time.empty() || parse_iso(time, &instant, r.zoned, r.tt) != time.size()) return "bad time";
    // The instant is UTC from 1972-01-01 (JD 2441317.5), UT before; TT with --tt.
    const char* scale = r.tt ? "TT" : json_number(l, "jd") >= 2441317.5 ? "UTC" : "UT";
    if (json_string(l, "scale") != scale) return "bad scale";
    bool named = false;
    for (const char* name : kEightJsonNames) named = named || json_string(l, "phase") == name;
    if (!named) return "bad phase";
    struct Range {
        const char* key;
        double low, high;
    };
    const Range ranges[] = {
        {"jd", 1355807.0, 2817153.5},         {"illuminated_fraction", 0, 1},
        {"phase_angle_deg", 0, 180},          {"elongation_deg", 0, 180},
        {"longitude_difference_deg", 0, 360}, {"age_days", 0, 29.95},
        {"distance_km", 355000, 407500},      {"diameter_arcmin", 29.3, 33.7},
        {"bright_limb_deg", 0, 360},
    };
    for (const Range& range : ranges) {
        if (!within(json_number(l, range.key), range.low, range.high))
            return std::string("out of range: ") + range.key;
    }
    if (l.find(",\"waxing\":true,") == std::string::npos &&
        l.find(",\"waxing\":false,") == std::string::npos) {
        return "bad waxing";
    }
    if (l.find(",\"previous\":{\"phase\":\"") == std::string::npos ||
        l.find(",\"next\":{\"phase\":\"") == std::string::npos) {
        return "no previous or next phase";
    }
    if (r.zoned && l.find(",\"utc_offset\":") == std::string::npos) return "no utc_offset";
    return "";
}

// "   Label:  12.3 %" and the like: the number after `prefix`, or NaN.
double number_after(const std::string& line, const std::string& prefix) {
    if (line.compare(0, prefix.size(), prefix) != 0) return std::nan("");
    char* end = nullptr;
    const double value = std::strtod(line.c_str() + prefix.size(), &end);
    return end == line.c_str() + prefix.size() ? std::nan("") : value;
}

// "   Eclipse:      total lunar eclipse, now partial: umbral magnitude
// 0.7004": the eclipse's type, its phase now (no deeper than the type),
// and the magnitude of that phase: umbral in a partial (0 to 1) or total
// (1 and more) phase, penumbral in the penumbral phase.
bool eclipse_line_sound(const std::string& line) {
    char type[16] = {}, now[16] = {}, shadow[16] = {};
    double magnitude = -1;
    if (std::sscanf(line.c_str(),
                    "   Eclipse:      %15s lunar eclipse, now %15[a-z]: %15s magnitude %lf", type,
                    now, shadow, &magnitude) != 4) {
        return false;
    }
    const char* const depths[] = {"penumbral", "partial", "total"};
    int type_depth = -1, now_depth = -1;
    for (int d = 0; d < 3; ++d) {
        if (std::strcmp(type, depths[d]) == 0) type_depth = d;
        if (std::strcmp(now, depths[d]) == 0) now_depth = d;
    }
    if (type_depth < 0 || now_depth < 0 || now_depth > type_depth) return false;
    if (std::strcmp(shadow, now_depth == 0 ? "penumbral" : "umbral") != 0) return false;
    if (now_depth == 1 && !within(magnitude, 0, 1)) return false;
    if (now_depth == 2 && !within(magnitude, 1, 2)) return false;
    return now_depth != 0 || within(magnitude, 0, 2.5);
}

std::string moon_classic_fault(const std::string& text, const Reading& r, bool utf8) {
    if (text.compare(0, sizeof kBanner - 1, kBanner) != 0) return "no banner";
    bool ok = false;
    const std::vector<std::string> lines = lines_of(text.substr(sizeof kBanner - 1), "\n", &ok);
    if (!ok) return "unterminated line";
    // Seven lines, eight when the Moon stands in the Earth's shadow.
    const bool eclipse = lines.size() > 5 && lines[5].rfind("   Eclipse:", 0) == 0;
    const size_t block = eclipse ? 8 : 7;
    if (lines.size() != (r.picture != 0 ? block + 1 + 20 : block)) return "not the block's lines";
    lunari::CivilTime c{};
    char label[32] = {}, name[40] = {};
    if (std::sscanf(lines[0].c_str(), " %d/%d/%d %d:%d:%d %31s  %39[A-Za-z ]", &c.month, &c.day,
                    &c.year, &c.hour, &c.minute, &c.second, label, name) != 8) {
        return "bad first line: " + lines[0];
    }
    bool named = false;
    for (const char* title : kEightTitles) named = named || std::strcmp(name, title) == 0;
    if (!named) return "bad name: " + lines[0];
    // The clock: TT, or UTC from 1972 (as --at and the system clock read it), UT before.
    const char* const clock = r.tt ? "TT" : c.year >= 1972 ? "UTC" : "UT";
    if (!r.zoned && std::strcmp(label, clock) != 0) return "bad label: " + lines[0];
    if (!within(number_after(lines[1], "   Illuminated:  "), 0, 100) || lines[1].size() < 2 ||
        lines[1].compare(lines[1].size() - 2, 2, " %") != 0) {
        return "bad fraction: " + lines[1];
    }
    int days = -1, hours = -1;
    char day_word[8] = {}, hour_word[8] = {};
    if (std::sscanf(lines[2].c_str(), "   Age:          %d %7s %d %7s", &days, day_word, &hours,
                    hour_word) != 4 ||
        days < 0 || days > 29 || hours < 0 || hours > 23 ||
        std::strcmp(day_word, days == 1 ? "day" : "days") != 0 ||
        std::strcmp(hour_word, hours == 1 ? "hour" : "hours") != 0) {
        return "bad age: " + lines[2];
    }
    double km = 0, arcmin = 0;
    if (std::sscanf(lines[3].c_str(), "   Distance:     %lf km, diameter %lf'", &km, &arcmin) !=
            2 ||
        !within(km, 355000, 407500) || !within(arcmin, 29.3, 33.7) || lines[3].back() != '\'') {
        return "bad distance: " + lines[3];
    }
    // The librations and the axis stay within their physical bounds
    // (about 7.9, 6.9 and 25 degrees).
    double longitude = 99, latitude = 99, axis = 99;
    char tail = 0;
    if (std::sscanf(lines[4].c_str(),
                    "   Libration:    %lf in longitude, %lf in latitude; axis %lf degree%c",
                    &longitude, &latitude, &axis, &tail) != 4 ||
        tail != 's' || lines[4].back() != 's' || !within(longitude, -9, 9) ||
        !within(latitude, -8, 8) || !within(axis, -26, 26)) {
        return "bad libration: " + lines[4];
    }
    if (eclipse && !eclipse_line_sound(lines[5])) return "bad eclipse: " + lines[5];
    // Each phase under its own clock's label: UTC from 1972, UT before.
    const auto parse_phase = [&r](const std::string& text, checks::Line* line) {
        if (r.zoned || r.tt) return checks::parse_phase_line(text, line, r.zoned ? "" : "TT");
        if (checks::parse_phase_line(text, line, "UTC")) return line->when.year >= 1972;
        return checks::parse_phase_line(text, line, "UT") && line->when.year < 1972;
    };
    checks::Line previous{}, next{};
    const std::string& previous_line = lines[block - 2];
    const std::string& next_line = lines[block - 1];
    if (previous_line.rfind("   Previous:    ", 0) != 0 ||
        !parse_phase(previous_line.substr(16), &previous)) {
        return "bad previous phase: " + previous_line;
    }
    if (next_line.rfind("   Next:        ", 0) != 0 || !parse_phase(next_line.substr(16), &next)) {
        return "bad next phase: " + next_line;
    }
    if (next.kind != (previous.kind + 1) % 4) return "phases out of order";
    if (r.picture == 0) return "";
    if (!lines[block].empty()) return "no blank line before the picture";
    const bool unicode = r.picture == 1 && utf8;
    for (size_t row = block + 1; row < lines.size(); ++row) {
        const std::string& l = lines[row];
        size_t cells = 0;
        for (size_t at = 0; at < l.size(); ++cells) {
            if (l[at] == ' ' || (!unicode && std::strchr(".:*#", l[at]) != nullptr)) {
                ++at;
            } else if (unicode && l.compare(at, 2, "\xe2\x96") == 0 && at + 2 < l.size() &&
                       std::strchr("\x88\x91\x92\x93", l[at + 2]) != nullptr) {
                at += 3;
            } else {
                return "bad picture cell: " + l;
            }
        }
        if (cells > 40 || (!l.empty() && l.back() == ' ')) return "bad picture row: " + l;
    }
    return "";
}

// Judges a command line that asks for the Moon; false when lunari must
// reject it.
bool moon_sound(const Reading& r, bool tz_readable) {
    if (!r.now && !r.at_given) return false;
    if (r.now && r.at_given) return false;
    // The options of a listing have no place beside an instant.
    if (r.precise || r.classic || r.eclipses != 0 || r.shadow_rule) return false;
    if (!r.operands.empty()) return false;
    if (r.form == Form::kIso || r.form == Form::kIcs) return false;
    if (r.picture != 0 && r.form != Form::kClassic) return false;
    if (r.zoned && r.tt) return false;
    if (r.at_given && !instant_sound(r.at)) return false;
    if (r.zoned && !(r.zone == "local" ? tz_readable : zone_exists(r.zone))) return false;
    return true;
}

// ---- Eclipse marks.

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Takes the eclipse phrase off a classic or ISO line ("  total lunar
// eclipse" after "Full moon", "  hybrid solar eclipse" after "New moon");
// false if the line ends in a phrase that is not one of those.
bool strip_phrase(std::string* line, bool* marked) {
    *marked = false;
    const size_t at = line->rfind("  ");
    if (at == std::string::npos || at + 2 >= line->size() || (*line)[at + 2] == ' ') return true;
    const std::string phrase = line->substr(at + 2);
    if (phrase.find(" eclipse") == std::string::npos) return true;
    const std::string head = line->substr(0, at);
    for (const char* type : {"partial", "annular", "total", "hybrid"}) {
        if (phrase == std::string(type) + " solar eclipse" && ends_with(head, "New moon")) {
            *marked = true;
        }
    }
    for (const char* type : {"penumbral", "partial", "total"}) {
        if (phrase == std::string(type) + " lunar eclipse" && ends_with(head, "Full moon")) {
            *marked = true;
        }
    }
    if (!*marked) return false;
    *line = head;
    return true;
}

// Takes the "eclipse" object off a JSON line; false if it is misplaced.
bool strip_object(std::string* line, bool* marked) {
    *marked = false;
    const size_t at = line->find(",\"eclipse\":{");
    if (at == std::string::npos) return true;
    if (!ends_with(*line, "}}")) return false;
    const std::string object = line->substr(at);
    const bool solar = object.find("\"kind\":\"solar\"") != std::string::npos;
    const bool lunar = object.find("\"kind\":\"lunar\"") != std::string::npos;
    const std::string phase = json_string(*line, "phase");
    if (solar == lunar || phase != (solar ? "new moon" : "full moon")) return false;
    if (object.find("\"saros\":") == std::string::npos ||
        object.find("\"greatest\":\"") == std::string::npos) {
        return false;
    }
    *marked = true;
    *line = line->substr(0, at) + "}";
    return true;
}

// The output with every eclipse taken off, or a fault. With -E, also that
// every line was marked.
std::string strip_eclipses(const std::string& text, const Reading& r, std::string* stripped) {
    bool ok = false;
    std::vector<std::string> lines = lines_of(text, "\n", &ok);
    if (!ok) return "unterminated line";
    const bool banner = r.form == Form::kClassic;
    for (size_t i = banner ? 1 : 0; i < lines.size(); ++i) {
        bool marked = false;
        const bool sound = r.form == Form::kJson ? strip_object(&lines[i], &marked)
                                                 : strip_phrase(&lines[i], &marked);
        if (!sound) return "misplaced eclipse: " + lines[i];
        if (r.eclipses == 2 && !marked) return "-E listed a line without an eclipse: " + lines[i];
    }
    stripped->clear();
    for (const std::string& l : lines) *stripped += l + "\n";
    return "";
}

// The lines of -E: within the months, in time order.
std::string only_fault(const std::vector<checks::Line>& lines, int month, int year, int count,
                       checks::Dates dates) {
    const long long first = year * 12LL + (month - 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const long long index = lines[i].when.year * 12LL + (lines[i].when.month - 1);
        if (index < first || index >= first + count) return "-E: a line outside the months";
        if (i > 0 && checks::instant_of(lines[i].when, dates) <=
                         checks::instant_of(lines[i - 1].when, dates)) {
            return "-E: lines out of order";
        }
    }
    return "";
}

std::string eclipses_only_fault(const std::string& text, const Reading& r, int month, int year,
                                int count) {
    bool ok = false;
    std::vector<checks::Line> lines;
    const std::vector<std::string> all = lines_of(text, "\n", &ok);
    for (size_t i = r.form == Form::kClassic ? 1 : 0; i < all.size(); ++i) {
        checks::Line line{};
        if (r.form == Form::kClassic) {
            if (!checks::parse_phase_line(all[i], &line, r.zoned ? "" : r.tt ? "TT" : "UT"))
                return "bad line: " + all[i];
        } else {
            const std::string time = r.form == Form::kJson ? json_string(all[i], "time") : all[i];
            if (parse_iso(time, &line, r.zoned, r.tt) == 0) return "bad instant: " + all[i];
        }
        lines.push_back(line);
    }
    return only_fault(
        lines, month, year, count,
        r.form == Form::kClassic ? checks::Dates::kCivil : checks::Dates::kProlepticGregorian);
}

void check_with_options(const std::vector<std::string>& args, const Run& got, bool tz_readable,
                        bool utf8) {
    Reading r = read_options(args);
    // The other options and the pictures are judged by tests/cli,
    // tests/formats and the browser; here only a clean exit.
    if ((r.other || r.pictures) && r.want != Want::kError) {
        if (got.status != 0 && got.status != 2)
            fail("status of an option judged elsewhere", got.err);
        return;
    }
    const bool moon = r.now || r.at_given || r.picture != 0;
    if (r.want == Want::kList && moon) {
        if (!moon_sound(r, tz_readable)) r.want = Want::kError;
    }
    // Second 60: refused where UTC has no leap second; where it has one,
    // or where the fuzzer cannot tell, only the status is judged.
    const int leap_verdict = r.want == Want::kList && moon ? leap_second_verdict(r) : -1;
    if (leap_verdict == 0) r.want = Want::kError;
    if (leap_verdict == 1 || leap_verdict == 2) {
        const bool accepted = got.status == 0 && got.err.empty() && !got.out.empty();
        const bool refused =
            got.status == 2 && got.out.empty() && got.err.find("leap second") != std::string::npos;
        if (!(accepted || (leap_verdict == 2 && refused))) {
            fail("second 60 of --at", got.out + "--- stderr ---\n" + got.err);
        }
        return;
    }
    int month = kNowMonth, year = kNowYear, count = 1;
    if (r.want == Want::kList && !moon) {
        // The options' values first: the zone, then the options together.
        bool sound = true;
        if (r.zoned) sound = r.zone == "local" ? tz_readable : zone_exists(r.zone);
        if (r.zoned && r.tt) sound = false;
        if (r.form == Form::kIcs && r.tt) sound = false;
        if (r.shadow_rule && r.eclipses == 0) sound = false;
        // Then the operands: none, or MM YYYY [N], strictly.
        const size_t n = r.operands.size();
        if (sound && n != 0) {
            sound = n == 2 || n == 3;
            if (sound) {
                month = month_of_name(r.operands[0]);
                sound = month != 0 || strict_number(r.operands[0], 1, 12, &month);
            }
            sound = sound && strict_number(r.operands[1], -999999, 9999, &year);
            if (sound && n == 3) sound = strict_number(r.operands[2], 0, 1200, &count);
        }
        if (sound) {
            const long last = year * 12L + (month - 1) + (count > 0 ? count - 1 : 0);
            const long last_year = last >= 0 ? last / 12 : -((-last + 11) / 12);
            // The machine formats give the precise phases unless --classic;
            // the classic series in UT or in a zone needs Delta T.
            if (r.precise && r.classic) sound = false;
            if (r.form != Form::kClassic && !r.classic) r.precise = true;
            const bool converted = !r.tt && (r.classic || r.zoned || r.form != Form::kClassic);
            if (r.precise && (year < -1000 || last_year > 3000)) sound = false;
            if (!r.precise && converted && (year < -1999 || last_year > 3100)) sound = false;
            if (r.form == Form::kIcs && (year < 1 || last_year > 9999)) sound = false;
            if (r.eclipses != 0 && (year < -1000 || last_year > 3000)) sound = false;
        }
        if (!sound) r.want = Want::kError;
    }
    const std::string both = got.out + "--- stderr ---\n" + got.err;
    switch (r.want) {
        case Want::kError: {
            const std::string hint = "Try 'lunari --help' for more information.\n";
            const bool one_line =
                got.err.rfind("lunari: ", 0) == 0 &&
                got.err.find('\n') == got.err.size() - hint.size() - 1 &&
                got.err.compare(got.err.size() - hint.size(), hint.size(), hint) == 0;
            if (!got.out.empty() || got.status != 2 || !one_line)
                fail("a rejected command line with options", both);
            return;
        }
        case Want::kHelp:
            if (got.out.rfind(kHelpStart, 0) != 0 ||
                got.out.find("--precise") == std::string::npos || got.status != 0 ||
                !got.err.empty()) {
                fail("help is not the usage text and the options", both);
            }
            return;
        case Want::kVersion: {
            // "lunari X.Y.Z" alone on the first line, then the licence.
            const size_t end = got.out.find('\n');
            const std::string first = got.out.substr(0, end);
            bool version_shape = first.rfind("lunari ", 0) == 0 && first.size() > 7;
            for (size_t i = 7; i < first.size(); ++i) {
                if ((first[i] < '0' || first[i] > '9') && first[i] != '.') version_shape = false;
            }
            if (!version_shape || got.out.find("License MIT") == std::string::npos ||
                got.status != 0 || !got.err.empty()) {
                fail("bad version lines", both);
            }
            return;
        }
        case Want::kList: break;
    }
    if (got.status != 0 || !got.err.empty()) fail("a listing did not end with status 0", both);
    std::string fault;
    if (moon) {
        fault = r.form == Form::kJson ? moon_json_fault(got.out, r)
                                      : moon_classic_fault(got.out, r, utf8);
        if (!fault.empty()) fail(fault.c_str(), both);
        return;
    }
    std::string out = got.out;
    if (r.eclipses != 0 && r.form != Form::kIcs) {
        fault = strip_eclipses(got.out, r, &out);
        if (fault.empty() && r.eclipses == 2)
            fault = eclipses_only_fault(out, r, month, year, count);
        if (!fault.empty()) fail(fault.c_str(), both);
        if (r.eclipses == 2) return;
    }
    const lunari::ListingRule rule = rule_of(r);
    switch (r.form) {
        case Form::kClassic: fault = classic_fault(out, r, rule, month, year, count); break;
        case Form::kIso: fault = iso_fault(out, r, rule, month, year, count); break;
        case Form::kJson: fault = json_fault(out, r, rule, month, year, count); break;
        case Form::kIcs:
            if (r.eclipses != 2) fault = ics_fault(out, count);
            break;
    }
    if (!fault.empty()) fail(fault.c_str(), both);
}

void check_without_options(const std::vector<std::string>& args, const Run& got) {
    const std::string& output = got.out;
    if (!got.err.empty()) fail("something on standard error", output + got.err);
    if (output.compare(0, sizeof kBanner - 1, kBanner) != 0) fail("no banner", output);
    const std::string after = output.substr(sizeof kBanner - 1);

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
        if (after != kUsage || got.status != 2)
            fail("rejected without the usage text and status 2", output);
        return;
    }
    if (got.status != 0) fail("a listing did not end with status 0", output);
    const std::string fault = checks::printed_listing_fault(after, month, year, count);
    if (!fault.empty()) fail(fault.c_str(), output);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args = arguments_of(data, size);
    const int environment_bits = size > 0 ? data[0] / 8 : 0;
    const TzValue& tz = kTzValues[(environment_bits & 3) | ((environment_bits >> 3) & 1) << 2];
    const lunari::Environment environment{
        tz.value, (environment_bits & 4) != 0 ? "1766534400" : nullptr,
        kNow,     nullptr,
        nullptr,  nullptr,
        "C.UTF-8"};
    const Run got = run(args, environment);

    // Any word that looks like an option, wherever it stands, makes a
    // command line with options; without one it is as it always was.
    bool has_options = false;
    for (const std::string& a : args) has_options = has_options || option_like(a);
    if (has_options) {
        check_with_options(args, got, tz.readable, environment.lang != nullptr);
    } else {
        check_without_options(args, got);
    }
    return 0;
}
