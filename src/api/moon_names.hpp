// SPDX-License-Identifier: MIT
// The full moons' names and the blue and black moons of a listing.
//
// Names: the North American names by the calendar month in which the full
// moon falls as listed (in the listing's zone and calendar): Wolf, Snow,
// Worm, Pink, Flower, Strawberry, Buck, Sturgeon, Corn, Hunter's, Beaver,
// Cold; except that the full moon nearest the September equinox (the
// March equinox for the southern hemisphere) is the Harvest Moon and the
// next one the Hunter's Moon.
// Blue and black moons: the second full (new) moon of a calendar month as
// listed (monthly), and the third of four full (new) moons between an
// equinox or solstice and the next (seasonal).
// The equinoxes and solstices are those of seasons() (lunari/sun.hpp); the
// instants of the new and full moons compared with them are the precise
// ones, whatever the listing's model.
#ifndef LUNARI_API_MOON_NAMES_HPP
#define LUNARI_API_MOON_NAMES_HPP

#include "lunari/listing.hpp"

namespace lunari {

// Writes the names and marks of out[0..n) (every line's fields). Pure.
// Precondition: the listing within the years -1000 to 3000.
void name_moons(bool southern, ListingPhase* out, int n);

}  // namespace lunari

#endif
