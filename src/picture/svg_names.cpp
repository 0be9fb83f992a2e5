// SPDX-License-Identifier: MIT
// The names the pictures write.
#include "picture/svg_picture.hpp"

namespace lunari {

// Lookup tables for the markup: one phase index, 0 to 3, picks a title or its lower-case form, and
// phase p stands at 2p among the eight Moon names.
const char* const kSvgPhaseTitles[4] = {"New moon", "First quarter", "Full moon", "Third quarter"};
const char* const kSvgPhaseNames[4] = {"new moon", "first quarter", "full moon", "third quarter"};
const char* const kSvgMoonNames[8] = {"new moon",       "waxing crescent", "first quarter",
                                      "waxing gibbous", "full moon",       "waning gibbous",
                                      "third quarter",  "waning crescent"};

}  // namespace lunari
