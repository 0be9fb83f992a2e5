// SPDX-License-Identifier: MIT
#include "cli/command_line.hpp"

#include <getopt.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cli/moon_command.hpp"
#include "lunari/lunari.hpp"

namespace lunari {

namespace {

// Years an iCalendar file may hold: four-digit years after year 0.
constexpr int kFirstIcsYear = 1;
constexpr int kLastIcsYear = 9999;

// ---- The options.
//
// One row per option. To add an option: a row here (a short option's key is
// its letter; a long option alone takes a key from LongOnly), a case in
// apply_option, and its lines in the help text (cli/lunari.cpp). A value
// chosen from fixed words is read with match_keyword, as --format's is.

enum LongOnly {
    // Keys start above any character code, so a long-only option cannot collide with a short
    // option's letter; build_getopt_tables tells the two kinds apart by comparing with this first
    // value, which must therefore stay the lowest of the enum.
    kTerrestrialKey = 256,
    kVersionKey,
    kClassicKey,
    kNowKey,
    kAtKey,
    kPictureKey,
    kShadowRuleKey,
    kRiseSetKey,
    kPlaceKey,
    kVisibleKey,
    kSunKey,
    kDarkKey,
    kSeasonsKey,
    kSolarTermsKey,
    kCalendarKey,
    kOnKey,
    kFeastsKey,
    kApsidesKey,
    kNodesKey,
    kDeclinationKey,
    kSupermoonsKey,
    kMoonNamesKey,
    kCrescentKey,
    kCriterionKey,
};

struct OptionRow {
    const char* name;  // the long name
    int argument;      // no_argument, required_argument or optional_argument
    int key;           // the short option's letter, or a LongOnly key
};

// The key is the thread through the whole reading: getopt_long returns it, GivenOption stores it
// and apply_option switches on it. refuse_option reads the names again for its messages.
constexpr OptionRow kOptionRows[] = {
    {"precise", no_argument, 'p'},
    {"tt", no_argument, kTerrestrialKey},
    {"zone", required_argument, 'z'},
    {"format", required_argument, 'f'},
    {"help", no_argument, 'h'},
    {"version", no_argument, kVersionKey},
    {"classic", no_argument, kClassicKey},
    {"now", no_argument, kNowKey},
    {"at", required_argument, kAtKey},
    {"picture", optional_argument, kPictureKey},
    {"eclipses", no_argument, 'e'},
    {"eclipses-only", no_argument, 'E'},
    {"shadow-rule", required_argument, kShadowRuleKey},
    {"rise-set", no_argument, kRiseSetKey},
    {"place", optional_argument, kPlaceKey},
    {"visible", no_argument, kVisibleKey},
    {"sun", no_argument, kSunKey},
    {"dark", no_argument, kDarkKey},
    {"seasons", no_argument, kSeasonsKey},
    {"solar-terms", no_argument, kSolarTermsKey},
    {"crescent", no_argument, kCrescentKey},
    {"criterion", required_argument, kCriterionKey},
    {"calendar", required_argument, kCalendarKey},
    {"on", required_argument, kOnKey},
    {"feasts", no_argument, kFeastsKey},
    {"apsides", no_argument, kApsidesKey},
    {"nodes", no_argument, kNodesKey},
    {"declination", no_argument, kDeclinationKey},
    {"supermoons", optional_argument, kSupermoonsKey},
    {"moon-names", no_argument, kMoonNamesKey},
};
constexpr int kOptionCount = static_cast<int>(sizeof kOptionRows / sizeof kOptionRows[0]);

// The operands' limits: a month, a year, and a count of months (0 to 9
// without options, as lunari has always taken it).
constexpr int kMinMonth = 1;
constexpr int kMaxMonth = 12;
constexpr int kMinYear = kListingFirstYear;
constexpr int kMaxYear = kListingLastYear;
constexpr int kMinMonthCount = 0;
// Holds for read_classic only; a line with options goes through read_operands, which allows up to
// kMaxMachineMonthCount.
constexpr int kMaxMonthCount = 9;
constexpr int kMaxMachineMonthCount = kListingMaxMonths;
constexpr int kPreciseFirstYear = kPreciseListingFirstYear;
constexpr int kPreciseLastYear = kPreciseListingLastYear;

// The shadow rules, as match_keyword reads them, in the order of ShadowRule.
const char* const kShadowRuleNames[] = {"danjon", "chauvenet"};
// apply_option turns index 0 into kDanjon and any other index into kChauvenet, so a third name
// needs a change there too.
constexpr int kShadowRuleCount =
    static_cast<int>(sizeof kShadowRuleNames / sizeof kShadowRuleNames[0]);

// The format names, as match_keyword reads them.
const char* const kFormatNames[] = {"classic", "iso", "json", "ics", "svg"};
constexpr int kFormatCount = static_cast<int>(sizeof kFormatNames / sizeof kFormatNames[0]);

// getopt_long's two views of the rows: the long options, and the short
// options after '+' (getopt stops at each operand; the scan below steps
// over it) and ':' (a missing value is told apart from an unknown option).
struct GetoptTables {
    // The extra entry is the all-zero row by which getopt_long knows the end of the table.
    option longs[kOptionCount + 1];
    // Room for the worst case: the two leading marks, then a letter and two colons for each row,
    // then the terminating null.
    char shorts[2 + 3 * kOptionCount + 1];
};

// Fills both views from kOptionRows, so a short option and its long name return the same key. The
// row for zone, for instance, adds "z:" to the short string and {"zone", required_argument,
// nullptr, 'z'} to the long table.
void build_getopt_tables(GetoptTables* tables) {
    int at = 0;
    tables->shorts[at++] = '+';
    tables->shorts[at++] = ':';
    for (int i = 0; i < kOptionCount; ++i) {
        const OptionRow& row = kOptionRows[i];
        // With a null flag pointer getopt_long returns the key itself instead of storing it
        // somewhere and returning 0.
        tables->longs[i] = option{row.name, row.argument, nullptr, row.key};
        if (row.key >= kTerrestrialKey) continue;
        tables->shorts[at++] = static_cast<char>(row.key);
        // One colon means a required value and two an optional one, hence the second test after
        // the first.
        if (row.argument != no_argument) tables->shorts[at++] = ':';
        if (row.argument == optional_argument) tables->shorts[at++] = ':';
    }
    tables->shorts[at] = '\0';
    tables->longs[kOptionCount] = option{nullptr, 0, nullptr, 0};
}

// An option as it stood: its key and its value (or nullptr).
struct GivenOption {
    int key;
    // Points into argv, as optarg does, and apply_option copies such pointers into the line; the
    // argument words must outlive both.
    const char* value;
};

#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
bool
fail(CommandLine& line, const char* format, ...) {
    // Setting the action here and returning false lets a check end with "return fail(...)". A
    // message longer than line.error is cut to fit, still terminated.
    line.action = Action::kError;
    va_list arguments;
    va_start(arguments, format);
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
    (void)std::vsnprintf(line.error, sizeof line.error, format, arguments);
    va_end(arguments);
    return false;
}

// --supermoons: the closeness rule, or with =KM the distance rule, KM a
// positive decimal number of kilometres (digits, an optional fraction).
bool read_supermoons(CommandLine& line, const char* value) {
    if (value == nullptr) {
        line.supermoons = SupermoonRule::kCloseness;
        // Remembered so that read_operands can add a hint when the next word, taken as the month,
        // looks like a distance meant for this option.
        line.supermoons_bare = true;
        return true;
    }
    // The form is checked here; strtod reads the checked text to the
    // nearest double (a sum of digit times power of ten is not).
    const char* p = value;
    // Counts the digits on both sides of the point, so "360000.5" has 7, ".5" and "5." each have
    // one and pass, and "." alone has none and is refused.
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) ++digits;
    if (*p == '.') {
        for (++p; *p >= '0' && *p <= '9'; ++p) ++digits;
    }
    // strtod would also take signs, exponents, hexadecimal, "inf" and "nan"; the scan stops at the
    // first such character, so that text leaves km at 0.0 and fails below.
    const double km = *p == '\0' && digits > 0 ? std::strtod(value, nullptr) : 0.0;
    // The comparison is written as a negation so that zero, and anything else not above zero, is
    // refused. The limit of 12 counts digits, not the size of the number, so leading zeros use it
    // up as well.
    if (*p != '\0' || digits == 0 || digits > 12 || !(km > 0.0)) {
        char quoted[kQuotedSize];
        quote_argument(value, quoted, sizeof quoted);
        return fail(line,
                    "invalid distance '%s' for --supermoons: a positive number of km "
                    "(--supermoons=360000)",
                    quoted);
    }
    line.supermoons = SupermoonRule::kDistance;
    line.supermoon_km = km;
    // The last --supermoons wins: a distance after a bare --supermoons also withdraws the hint
    // about a missing '='.
    line.supermoons_bare = false;
    return true;
}

// The value of one option, judged; false (and line.error) when it is bad.
bool apply_option(CommandLine& line, const GivenOption& given) {
    // Called once per option in the order of the command line, stopping at the first false, so
    // where an option is repeated its later value replaces the earlier one. Values that depend on
    // other options are only stored here and judged later.
    switch (given.key) {
        case 'p': line.precise = true; return true;
        case kClassicKey: line.classic = true; return true;
        case 'e':
            // Marks only when nothing was asked for yet, so -e does not weaken an earlier -E; the
            // two give kOnly in either order.
            if (line.eclipses == EclipseMarks::kNone) line.eclipses = EclipseMarks::kMark;
            return true;
        case 'E': line.eclipses = EclipseMarks::kOnly; return true;
        case kShadowRuleKey: {
            const int chosen = match_keyword(given.value, kShadowRuleNames, kShadowRuleCount);
            // A negative result also carries the reason for the failure, which keyword_failure
            // uses to word the message. It writes into line.error directly, so the action has to
            // be set by hand instead of through fail.
            if (chosen < 0) {
                keyword_failure(chosen, given.value, "shadow rule", kShadowRuleNames,
                                kShadowRuleCount, line.error, sizeof line.error);
                line.action = Action::kError;
                return false;
            }
            line.shadow_rule = chosen == 0 ? ShadowRule::kDanjon : ShadowRule::kChauvenet;
            // Kept apart from the rule itself so that check_combination can refuse --shadow-rule
            // without an eclipse option, whichever rule was named.
            line.shadow_rule_given = true;
            return true;
        }
        case kNowKey: line.now = true; return true;
        case kRiseSetKey: line.rise_set = true; return true;
        case kVisibleKey: line.visible = true; return true;
        case kSupermoonsKey: return read_supermoons(line, given.value);
        case kMoonNamesKey: line.moon_names = true; return true;
        case kSunKey: line.sun = true; return true;
        case kDarkKey: line.dark = true; return true;
        case kSeasonsKey: line.seasons = true; return true;
        case kSolarTermsKey: line.solar_terms = true; return true;
        case kCrescentKey: line.crescent = true; return true;
        case kCriterionKey: line.criterion = given.value; return true;  // judged with its mode
        case kCalendarKey: line.calendar = given.value; return true;    // judged with its mode
        case kOnKey: line.on = given.value; return true;                // judged with its mode
        case kFeastsKey: line.feasts = true; return true;
        case kApsidesKey:
        case kNodesKey:
        case kDeclinationKey: {
            const OrbitMode mode = given.key == kApsidesKey ? OrbitMode::kApsides
                                   : given.key == kNodesKey ? OrbitMode::kNodes
                                                            : OrbitMode::kDeclination;
            // Counts changes of mode rather than options: a second --apsides straight after the
            // first adds nothing, while --nodes after --apsides adds one. The comparison must come
            // before the assignment below it.
            if (line.orbit != mode) ++line.orbit_modes;
            line.orbit = mode;
            return true;
        }
        case kPlaceKey:  // read with the other options of a place, by run_lunari
            // The flag is needed beside the value because a bare --place leaves line.place null,
            // just as no --place at all would.
            line.place_given = true;
            line.place = given.value;
            return true;
        case kAtKey: line.at = given.value; return true;  // judged with the other moon options
        case kPictureKey:
            if (!read_picture_request(given.value, &line.picture)) {
                char quoted[kQuotedSize];
                quote_argument(given.value, quoted, sizeof quoted);
                return fail(line,
                            "unknown picture '%s': use --picture, --picture=ascii or --picture=svg",
                            quoted);
            }
            return true;
        case kTerrestrialKey: line.terrestrial = true; return true;
        case 'z': line.zone = given.value; return true;  // opened, and judged, by run_lunari
        case 'f': {
            const int chosen = match_keyword(given.value, kFormatNames, kFormatCount);
            if (chosen < 0) {
                keyword_failure(chosen, given.value, "format", kFormatNames, kFormatCount,
                                line.error, sizeof line.error);
                line.action = Action::kError;
                return false;
            }
            // Passes the table's own full word rather than what was typed, so format_named needs
            // no matching of its own.
            return format_named(kFormatNames[chosen], &line.format);
        }
        default: return true;  // --help and --version were taken earlier
    }
}

// The message for an option getopt_long refused ('?'): unknown, ambiguous,
// or given a value it does not take.
bool refuse_option(CommandLine& line, const char* word, int letter) {
    char quoted[kQuotedSize];
    if (std::strncmp(word, "--", 2) != 0) {
        const char text[2] = {static_cast<char>(letter), '\0'};
        quote_argument(text, quoted, sizeof quoted);
        return fail(line, "invalid option -- '%s'", quoted);
    }
    const char* const equals = std::strchr(word, '=');
    // Holds the part between the dashes and any '=': for "--now=5" the length is 3 and the name
    // "now". A name too long for the buffer skips the lookup and falls through to the unrecognized
    // message.
    char name[kQuotedSize];
    const std::size_t length =
        equals != nullptr ? static_cast<std::size_t>(equals - (word + 2)) : std::strlen(word + 2);
    if (length < sizeof name) {
        std::memcpy(name, word + 2, length);
        name[length] = '\0';
        const char* option_names[kOptionCount];
        for (int i = 0; i < kOptionCount; ++i) option_names[i] = kOptionRows[i].name;
        const int chosen = match_keyword(name, option_names, kOptionCount);
        quote_argument(name, quoted, sizeof quoted);
        if (chosen == kAmbiguousKeyword) {
            // The candidates, as getopt lists them: every option the
            // abbreviation begins.
            char candidates[kCommandLineErrorSize / 2] = "";
            // snprintf returns the length it wanted to write, so the test below sees an overflow
            // before `used` can pass the end of the buffer. For "--su" the list becomes " '--sun'
            // '--supermoons'".
            std::size_t used = 0;
            for (int i = 0; i < kOptionCount; ++i) {
                if (std::strncmp(option_names[i], name, length) != 0) continue;
                const int n = std::snprintf(candidates + used, sizeof candidates - used, " '--%s'",
                                            option_names[i]);
                if (n < 0 || used + static_cast<std::size_t>(n) >= sizeof candidates) break;
                used += static_cast<std::size_t>(n);
            }
            return fail(line, "option '--%s' is ambiguous; possibilities:%s", quoted, candidates);
        }
        // The name matched one option and yet was refused with a value attached, so that option
        // takes none. The message gives the full name from the table, even if an abbreviation was
        // typed.
        if (chosen >= 0 && equals != nullptr) {
            return fail(line, "option '--%s' doesn't allow an argument", option_names[chosen]);
        }
    }
    quote_argument(word, quoted, sizeof quoted);
    return fail(line, "unrecognized option '%s'", quoted);
}

// lunari 1.0's judgement, in its order: each failed check is the usage text.
CommandLine read_classic(int argc, const char* const argv[], CommandLine line) {
    // Set first, so that every early return below means the usage text; only a line that passes
    // all the checks reaches kList.
    line.action = Action::kUsage;
    // argc counts the program's name: 3 is MM YYYY and 4 adds N. Without N the count of 1 set by
    // read_command_line stands.
    if (argc < 3 || argc > 4) return line;
    line.month = read_decimal(argv[1]);
    if (line.month < kMinMonth || line.month > kMaxMonth) return line;
    line.year = read_decimal(argv[2]);
    if (line.year > kMaxYear || line.year < kMinYear) return line;
    if (argc == 4) {
        line.month_count = read_decimal(argv[3]);
        if (line.month_count > kMaxMonthCount || line.month_count < kMinMonthCount) return line;
    }
    line.action = Action::kList;
    return line;
}

// The year of the last month of the window (the first when it is empty).
int last_year_of(const CommandLine& line) {
    // Numbers the months in one run from January of year 0. For 3 months from November 2024 that
    // is 24288 + 10 + 2 = 24300, and 24300 / 12 gives 2025.
    const long last =
        line.year * 12L + (line.month - 1) + (line.month_count > 0 ? line.month_count - 1 : 0);
    // Integer division cuts toward zero, which would put the months before year 0 a year too late;
    // the second form rounds down. December of year -1 is month -1, and -((1 + 11) / 12) gives -1.
    return static_cast<int>(last >= 0 ? last / 12 : -((-last + 11) / 12));
}

void keep_operand(CommandLine& line, const char* word) {
    // Words beyond the array are counted but not stored, so read_operands can still refuse them by
    // number. It quotes the fourth word, so kKeptOperands must be at least 4.
    if (line.operand_count < kKeptOperands) line.operands[line.operand_count] = word;
    ++line.operand_count;
}

// Every word, in order: options into `given`, operands into the line.
// False, with the message, at the first option that getopt_long refuses.
bool scan_options(int argc, const char* const argv[], CommandLine& line,
                  std::vector<GivenOption>& given) {
    GetoptTables tables;
    build_getopt_tables(&tables);
    char* const* args = const_cast<char* const*>(argv);  // '+': getopt permutes nothing
    // Keeps getopt from printing to standard error; the messages go into line.error instead.
    opterr = 0;
    // A full new scan, with none of an earlier one's state (run_lunari may
    // run more than once): getopt starts afresh when optind is 0.
    {
        const char* const nothing[] = {argv[0], nullptr};
        optind = 0;
        (void)getopt_long(1, const_cast<char* const*>(nothing), tables.shorts, tables.longs,
                          nullptr);
    }
    // The reset above runs on a list holding just the program's name because the loop below uses
    // optind as its own index, and may step over operands before getopt_long sees a real word.
    // Starting at 0 would take the program's name as an operand.
    optind = 1;
    bool in_cluster = false;  // within a group of short options such as -pz
    for (;;) {
        const int next = optind;
        if (!in_cluster) {
            if (next >= argc) break;
            // Everything after "--" is an operand, even a word that looks like an option.
            if (std::strcmp(argv[next], "--") == 0) {
                for (int i = next + 1; i < argc; ++i) keep_operand(line, argv[i]);
                break;
            }
            // Operands are stepped over by hand, so options may follow them. This also keeps a
            // negative year from getopt, which would read -500 as the short option -5.
            if (!is_option_word(argv[next])) {
                keep_operand(line, argv[next]);
                optind = next + 1;
                continue;
            }
        }
        const int c = getopt_long(argc, args, tables.shorts, tables.longs, nullptr);
        if (c == -1) break;
        // getopt_long leaves optind on a group of short options until its last letter is read. For
        // "-pz UTC" the first call returns 'p' with optind unmoved, and the second returns 'z' and
        // moves past both words.
        in_cluster = optind == next;
        if (c == ':') {
            char quoted[kQuotedSize];
            // `next` was taken before the call, so it still names the faulty word, whereas optind
            // may have moved on.
            quote_argument(argv[next], quoted, sizeof quoted);
            if (std::strncmp(argv[next], "--", 2) == 0) {
                return fail(line, "option '%s' requires an argument", quoted);
            }
            return fail(line, "option requires an argument -- '%c'", optopt);
        }
        if (c == '?') return refuse_option(line, argv[next], optopt);
        // --place's value is optional, so it cannot be the next word (as
        // -z ZONE's is): a place standing there was meant as its value.
        if (c == kPlaceKey && optarg == nullptr && optind < argc && !is_option_word(argv[optind]) &&
            std::strchr(argv[optind], ',') != nullptr) {
            // Only a word with a comma is taken for a misplaced place: in "--place 6 2025" the 6
            // remains the month.
            char quoted[kQuotedSize];
            quote_argument(argv[optind], quoted, sizeof quoted);
            return fail(line, "--place takes its value after '=': write --place=%s", quoted);
        }
        given.push_back(GivenOption{c, optarg});
    }
    return true;
}

CommandLine read_with_options(int argc, const char* const argv[], CommandLine line) {
    // Works in two passes, collecting the options and then applying them, so that --help or
    // --version wins over a bad value anywhere on the line. An option that getopt_long refuses
    // still comes first, since the scan ends there, and help goes before version.
    std::vector<GivenOption> given;
    if (!scan_options(argc, argv, line, given)) return line;
    const auto given_key = [&given](int key) {
        return std::any_of(given.begin(), given.end(),
                           [key](const GivenOption& option) { return option.key == key; });
    };
    if (given_key('h')) {
        line.action = Action::kHelp;
        return line;
    }
    if (given_key(kVersionKey)) {
        line.action = Action::kVersion;
        return line;
    }
    // Must be set before the values are applied: a bad one replaces it with kError, which would
    // otherwise be overwritten.
    line.action = Action::kList;
    // Every value in order, up to the first bad one.
    (void)std::all_of(given.begin(), given.end(),
                      [&line](const GivenOption& option) { return apply_option(line, option); });
    return line;
}

// Judges the options against each other without looking at the operands. It stops at the first
// fault, so the order of the tests decides which message a line with several faults gets.
bool check_combination(CommandLine& line) {
    if (line.zone != nullptr && line.terrestrial) {
        return fail(line, "--zone and --tt cannot be combined: TT is not a civil time");
    }
    if (line.format == Format::kIcs && line.terrestrial) {
        return fail(line, "--format=ics cannot be combined with --tt: calendars need UTC");
    }
    if (line.classic && line.precise) {
        return fail(line, "--classic and --precise cannot be combined");
    }
    if (line.shadow_rule_given && line.eclipses == EclipseMarks::kNone) {
        return fail(line,
                    "--shadow-rule needs --eclipses or --eclipses-only: it rules the "
                    "lunar eclipses they mark");
    }
    if (line.moon_names && line.format == Format::kSvg) {
        return fail(line,
                    "--moon-names cannot be combined with --format=svg: it names the "
                    "listing's full moons");
    }
    if (line.moon_names && line.eclipses == EclipseMarks::kOnly) {
        return fail(line,
                    "--moon-names has no effect with --eclipses-only: the blue moons "
                    "need every full moon listed (-e marks the eclipses)");
    }
    if (line.supermoons != SupermoonRule::kNone && line.format == Format::kSvg) {
        return fail(line,
                    "--supermoons cannot be combined with --format=svg: it marks the "
                    "listing's lines");
    }
    if (line.format == Format::kSvg) {
        if (line.classic) {
            return fail(line,
                        "--format=svg cannot be combined with --classic: it draws the true phases");
        }
        if (line.terrestrial) {
            return fail(line, "--format=svg cannot be combined with --tt: it draws civil days");
        }
        if (line.eclipses == EclipseMarks::kOnly) {
            return fail(line,
                        "--format=svg cannot be combined with --eclipses-only: it draws every "
                        "day (-e marks the eclipses)");
        }
    }
    return true;
}

// The years of the model and time scale the line asks for.
bool check_model_years(CommandLine& line, int last_year) {
    // The window is one unbroken run of months, so testing its first and last year covers all of
    // it. The range comes from the same choice of model that listing_options_of makes, so the
    // years judged are those of the model that the options name.
    const YearRange years = listing_choice(listing_flags_of(line)).years;
    if (line.year >= years.first && last_year <= years.last) return true;
    // The message names the mode that was asked for, taking the first that is set in the chain,
    // and falls back to --precise.
    if (line.precise || line.format == Format::kSvg) {
        return fail(line, "%s covers the years %d to %d",
                    line.rise_set                    ? "--rise-set"
                    : line.sun                       ? "--sun"
                    : line.dark                      ? "--dark"
                    : line.seasons                   ? "--seasons"
                    : line.solar_terms               ? "--solar-terms"
                    : line.crescent                  ? "--crescent"
                    : line.orbit != OrbitMode::kNone ? orbit_option_name(line.orbit)
                    : line.format == Format::kSvg    ? "--format=svg"
                                                     : "--precise",
                    years.first, years.last);
    }
    if (line.format != Format::kClassic && !line.classic) {
        return fail(line,
                    "the machine formats give the precise phases, for the years %d to %d: "
                    "--classic gives the classic series",
                    years.first, years.last);
    }
    // The advice to use --tt is left out when a zone is set, because check_combination refuses the
    // two together.
    return fail(line,
                "the classic series in UT or civil time covers the years %d to %d (Delta T)%s",
                years.first, years.last, line.zone == nullptr ? ": --tt gives it in TT" : "");
}

bool check_window(CommandLine& line) {
    // Needs month, year and month_count already filled in, as last_year_of reads all three. A
    // calendar mode leaves before any of the year limits below.
    if (line.calendar_mode) return true;  // the calendar's own years, judged by its mode
    const int last_year = last_year_of(line);
    if (!check_model_years(line, last_year)) return false;
    // This limit and those for names and supermoons apply whichever model the line chose, so they
    // are tested even after the model's own years have passed.
    if (line.eclipses != EclipseMarks::kNone &&
        (line.year < kPreciseFirstYear || last_year > kPreciseLastYear)) {
        return fail(line, "eclipses are computed for the years %d to %d", kPreciseFirstYear,
                    kPreciseLastYear);
    }
    if (line.moon_names && (line.year < kPreciseFirstYear || last_year > kPreciseLastYear)) {
        return fail(line, "the moons' names are given for the years %d to %d", kPreciseFirstYear,
                    kPreciseLastYear);
    }
    if (line.supermoons != SupermoonRule::kNone &&
        (line.year < kPreciseFirstYear || last_year > kPreciseLastYear)) {
        return fail(line, "supermoons are computed for the years %d to %d", kPreciseFirstYear,
                    kPreciseLastYear);
    }
    if (line.format == Format::kIcs && (line.year < kFirstIcsYear || last_year > kLastIcsYear)) {
        return fail(line, "--format=ics covers the years %d to %d", kFirstIcsYear, kLastIcsYear);
    }
    return true;
}

}  // namespace

ListingFlags listing_flags_of(const CommandLine& line) {
    // The values are matched to the fields by position and all are booleans, so a change of order
    // in ListingFlags would compile without complaint and mix them up.
    return ListingFlags{line.format != Format::kClassic, line.precise, line.classic,
                        line.terrestrial, line.zone != nullptr};
}

ListingOptions listing_options_of(const CommandLine& line, const ZoneRule* zone) {
    const ListingChoice choice = listing_choice(listing_flags_of(line));
    ListingOptions options;
    options.model = choice.model;
    options.scale = choice.scale;
    options.zone = zone;
    // Depends on the format alone: the classic table changes calendar in 1582, while the other
    // formats use the Gregorian rules for all dates.
    options.calendar = line.format == Format::kClassic ? Calendar::kJulianGregorian
                                                       : Calendar::kProlepticGregorian;
    return options;
}

const char* orbit_option_name(OrbitMode mode) {
    switch (mode) {
        case OrbitMode::kApsides: return "--apsides";
        case OrbitMode::kNodes: return "--nodes";
        case OrbitMode::kDeclination: return "--declination";
        case OrbitMode::kNone: break;
    }
    return "";
}

// Looks only at an optional sign and the first digit, so "-500" and "12abc" both read as numbers;
// whether the whole word is valid is left to read_strict_integer. An empty word is not a number.
bool reads_as_number(const char* text) {
    const char* p = (text[0] == '-' || text[0] == '+') ? text + 1 : text;
    return *p >= '0' && *p <= '9';
}

bool is_option_word(const char* text) {
    // A lone "-" is an operand and so is "-500", but "--" counts as an option word, and by itself
    // sends the line to the option reader.
    return text[0] == '-' && text[1] != '\0' && !reads_as_number(text);
}

void read_operands(CommandLine& line, int current_month, int current_year) {
    // Returns nothing because a failure is left in the line, as kError with its message. The
    // combinations are judged before the operands, so theirs is the message shown when both are
    // wrong.
    if (!check_combination(line)) return;
    char quoted[kQuotedSize];
    const int count = line.operand_count;
    // No operands means the current month, and two or three a window; a single one has no meaning,
    // so it is refused before any is read.
    if (count == 1) {
        quote_argument(line.operands[0], quoted, sizeof quoted);
        fail(line, "missing operand after '%s': MM and YYYY come together", quoted);
        return;
    }
    if (count > 3) {
        quote_argument(line.operands[3], quoted, sizeof quoted);
        fail(line, "extra operand '%s'", quoted);
        return;
    }
    line.month_count = 1;
    if (count == 0) {
        line.month = current_month;
        line.year = current_year;
        (void)check_window(line);
        return;
    }
    line.month = month_named(line.operands[0]);
    // month_named gives 0 for a word that is no month's name, and only then is the word tried as a
    // number, which goes straight into line.month.
    if (line.month == 0 &&
        !read_strict_integer(line.operands[0], kMinMonth, kMaxMonth, &line.month)) {
        quote_argument(line.operands[0], quoted, sizeof quoted);
        // In "--supermoons 360000 6 2025" the distance stands where the month should be, so the
        // message adds how to join it to its option.
        fail(line, "invalid month '%s': MM is 1 to 12%s", quoted,
             line.supermoons_bare && reads_as_number(line.operands[0])
                 ? " (a distance for --supermoons is joined with '=': --supermoons=KM)"
                 : "");
        return;
    }
    if (!read_strict_integer(line.operands[1], kMinYear, kMaxYear, &line.year)) {
        quote_argument(line.operands[1], quoted, sizeof quoted);
        fail(line, "invalid year '%s': YYYY is %d to %d", quoted, kMinYear, kMaxYear);
        return;
    }
    // A count of 0 is accepted and makes an empty window; last_year_of then judges the first
    // month's year alone.
    if (count == 3 && !read_strict_integer(line.operands[2], kMinMonthCount, kMaxMachineMonthCount,
                                           &line.month_count)) {
        quote_argument(line.operands[2], quoted, sizeof quoted);
        fail(line, "invalid count '%s': N is %d to %d", quoted, kMinMonthCount,
             kMaxMachineMonthCount);
        return;
    }
    (void)check_window(line);
}

CommandLine read_command_line(int argc, const char* const argv[]) {
    CommandLine line{};
    line.action = Action::kUsage;
    line.format = Format::kClassic;
    line.month_count = 1;
    // One option word is enough to choose the newer reading, and the loop stops there. "6 -500"
    // has none, since a negative year is a number, and so keeps the classic judgement with its
    // usage text.
    for (int i = 1; i < argc && !line.has_options; ++i) line.has_options = is_option_word(argv[i]);
    return line.has_options ? read_with_options(argc, argv, line) : read_classic(argc, argv, line);
}

}  // namespace lunari
