// SPDX-License-Identifier: MIT
// Reading the command line: lunari [OPTION]... [MM YYYY [N]].
//
// A command line without options (no word of it looks like an option) is
// judged as lunari has always judged it (see run_lunari). One with options
// is read by getopt_long with the GNU conventions: options may stand
// anywhere among the operands, "--" ends them, and a word that reads as a
// number (an optional sign, then a digit: -5, -44) is an operand, never an
// option.
//
// With options the judgement runs in a fixed order, whatever the order of
// the words: first the syntax of the options (unknown options, missing
// values), then --help and --version, then the value of every option
// (read_command_line; the zone by run_lunari, which opens it), then the
// options together, and last the operands (read_operands). So a bad value
// is named even when it swallowed an operand.
#ifndef LUNARI_CLI_COMMAND_LINE_HPP
#define LUNARI_CLI_COMMAND_LINE_HPP

#include <cstddef>

#include "cli/arguments.hpp"
#include "cli/listing_policy.hpp"
#include "lunari/listing.hpp"
#include "lunari/lunari.hpp"
#include "output/formats.hpp"

namespace lunari {

enum class Action {
    kList,     // list the phases
    kHelp,     // the help text, status 0
    kVersion,  // the version and licence lines, status 0
    kUsage,    // the usage text, status 2 (command lines without options)
    kError,    // `error` says what is wrong, status 2 (command lines with options)
};

inline constexpr int kCommandLineErrorSize = 320;
// Operands kept for judgement: MM, YYYY, N and the first extra one.
inline constexpr int kKeptOperands = 4;

// --picture: none, in the characters the locale allows, in ASCII, or an
// SVG document.
enum class PictureRequest { kNone, kLocale, kAscii, kSvg };

// --apsides, --nodes, --declination: the orbit's events in the months.
enum class OrbitMode { kNone, kApsides, kNodes, kDeclination };

struct CommandLine {
    Action action;
    bool has_options;  // any option at all: errors are then messages, not the usage text
    bool precise;
    bool classic;      // --classic: the classic series in a machine format
    bool terrestrial;  // --tt
    const char* zone;  // --zone, or nullptr
    Format format;
    EclipseMarks eclipses;   // -e, -E
    ShadowRule shadow_rule;  // --shadow-rule
    bool shadow_rule_given;  // --shadow-rule stood: it needs -e or -E
    bool visible;            // --visible: only the eclipses the place can see
    int month;
    int year;
    int month_count;
    int operand_count;                    // with options: how many operands stood
    const char* operands[kKeptOperands];  // the first of them, in order
    bool now;                             // --now
    const char* at;                       // --at, or nullptr
    PictureRequest picture;               // --picture
    bool rise_set;                        // --rise-set
    bool sun;                             // --sun
    bool dark;                            // --dark
    bool seasons;                         // --seasons
    bool solar_terms;                     // --solar-terms
    bool place_given;                     // --place, with or without a value
    const char* place;                    // --place's value, or nullptr (LUNARI_PLACE then)
    const char* calendar;                 // --calendar's value, or nullptr
    const char* on;                       // --on's value, or nullptr
    bool feasts;                          // --feasts
    bool calendar_mode;                   // a calendar mode: it judges its own years
    OrbitMode orbit;                      // --apsides, --nodes or --declination
    SupermoonRule supermoons;             // --supermoons[=KM]
    double supermoon_km;                  // its KM
    bool supermoons_bare;                 // --supermoons stood without '=KM'
    bool moon_names;                      // --moon-names
    int orbit_modes;                      // how many of them stood
    bool crescent;                        // --crescent
    const char* criterion;                // --criterion's value, or nullptr (odeh)
    char error[kCommandLineErrorSize];    // for kError, without the "lunari: " prefix
};

// The options of the line that choose the listing's model and scale. Pure.
ListingFlags listing_flags_of(const CommandLine& line);

// The options of the line's listing, the zone's rule given (nullptr
// without --zone). Pure.
ListingOptions listing_options_of(const CommandLine& line, const ZoneRule* zone);

// "--apsides", "--nodes", "--declination"; "" for kNone. Pure.
const char* orbit_option_name(OrbitMode mode);

// Whether text reads as a number rather than an option: an optional sign,
// then a digit. Pure.
bool reads_as_number(const char* text);

// Whether a word of the command line is an option (or "--"): a '-' and at
// least one more character, and not a number. Pure.
bool is_option_word(const char* text);

// Judges the whole command line without options, and with options
// everything but the zone's name and the operands. argv[0] is the command
// name. Touches getopt's global state (optind, opterr), nothing else.
CommandLine read_command_line(int argc, const char* const argv[]);

// For a command line with options whose action is still kList, once its
// zone is known to be sound: the options together, then the operands and
// the years they ask for. Without operands the month is current_month of
// current_year. Sets action to kError, with the message, on the first fault.
// Pure.
void read_operands(CommandLine& line, int current_month, int current_year);

}  // namespace lunari

#endif
