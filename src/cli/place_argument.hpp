// SPDX-License-Identifier: MIT
// read_place: the place of --place (or of LUNARI_PLACE, which --place
// without a value reads): LAT,LON[,HEIGHT].
//
// Latitude and longitude in decimal degrees, north and east positive, or
// with a hemisphere letter after the number instead of a sign (52.52N,
// 13.40E; S and W negative; either case); the height in metres above sea
// level, 0 when left out. Refused: a latitude not strictly between -90 and
// 90, a longitude beyond +-180, a height outside -500..9000 m, NaN and
// infinity (only digits, one point and a sign or a letter are read), an
// empty field, more than three fields, a text longer than
// kPlaceTextLimit.
#ifndef LUNARI_CLI_PLACE_ARGUMENT_HPP
#define LUNARI_CLI_PLACE_ARGUMENT_HPP

#include <cstddef>

#include "lunari/place.hpp"

namespace lunari {

inline constexpr std::size_t kPlaceTextLimit = 64;

// Whether `text` is a place; if so fills *place, else writes a message
// naming the argument (without "lunari: ") to message[0..size). Pure.
bool read_place(const char* text, Place* place, char* message, std::size_t size);

}  // namespace lunari

#endif
