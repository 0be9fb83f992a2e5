// SPDX-License-Identifier: MIT
// Reading a place: the value of --place and of LUNARI_PLACE.
//
//   LAT,LON[,HEIGHT]
//
// LAT and LON in decimal degrees, north and east positive ("52.52",
// "-33.87"), or unsigned with a letter after them ("52.52N", "13.40E",
// "33.87S", "70.5W", in either case); HEIGHT in metres above sea level,
// default 0. Each number is digits, optionally a point and more digits
// (or a point and digits alone: ".5"), with an optional sign (none before a letter): no exponent,
// no blanks, so NaN and infinity cannot be written. The latitude lies strictly between -90 and 90,
// the longitude within -180 and 180, the height within kPlaceLowestHeightM and
// kPlaceHighestHeightM; at most kPlaceTextMax characters.
#ifndef LUNARI_CLI_PLACE_ARGUMENT_HPP
#define LUNARI_CLI_PLACE_ARGUMENT_HPP

#include "lunari/place.hpp"

namespace lunari {

inline constexpr int kPlaceTextMax = 64;

// What is wrong with a place text.
enum class PlaceProblem {
    kNone,
    kTooLong,
    kFieldCount,  // fewer than two fields or more than three
    kEmptyField,
    kBadNumber,       // not a number in the form above
    kLatitudeRange,   // not strictly between -90 and 90
    kLongitudeRange,  // beyond -180 or 180
    kHeightRange,
    kBadHeight,  // the height not a number in the form above
};

// The place `text` names, or why it names none. Pure.
PlaceProblem read_place_text(const char* text, Place* place);

// The words for a problem: "the latitude must lie strictly between -90
// and 90 degrees". A static string.
const char* place_problem_text(PlaceProblem problem);

}  // namespace lunari

#endif
