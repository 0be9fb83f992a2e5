// SPDX-License-Identifier: MIT
// The observer: moonrise, transit and moonset at a place, and the Moon in
// the place's sky at an instant. Included by lunari/lunari.hpp.
//
// Definitions (the almanacs'):
//   place    geodetic latitude, longitude and height on WGS 84 (Place, in
//            lunari/place.hpp); the height moves only the observer, which
//            changes the parallax, never the horizon (no dip);
//   rise, set the instant when the Moon's upper limb, topocentric, stands
//            at a geometric altitude of -34', the standard refraction at
//            the horizon; the semidiameter from the mean radius 1737.4 km
//            and the topocentric distance;
//   transit  the upper culmination, topocentric hour angle 0, whatever the
//            altitude (a transit below the horizon is still a transit);
//   altitude geometric (no refraction) unless named apparent; azimuth from
//            north through east.
// From the precise theories (ELP/MPP02, VSOP87B, IAU 2006/2000B) and
// lunari's Delta T, as the rest of the library. Every event is found,
// two of a kind in one day near the poles too. Against the Swiss
// Ephemeris in the same convention, 1980-2024, places from 78 S to 78 N:
// every event within 1 s (median 0.01 s) or, where the Moon skims the
// horizon, within 0.5" of its altitude; azimuths within 0.003 degrees,
// transit altitudes within 0.0001 degrees; none missing or extra.
#ifndef LUNARI_OBSERVER_HPP
#define LUNARI_OBSERVER_HPP

#include <vector>

#include "lunari/instant.hpp"
#include "lunari/place.hpp"

namespace lunari {

// A moonrise, an upper transit or a moonset.
struct MoonEvent {
    using Kind = HorizonEventKind;
    Kind kind = Kind::kRise;
    Instant time;
    double azimuth_deg = 0;           // from north through east, [0, 360)
    double altitude_deg = 0;          // of the centre, geometric, topocentric: at rise and set
                                      // -34' less the semidiameter
    double illuminated_fraction = 0;  // geocentric, as Moon's
};

// "rise", "transit", "set". A static string.
LUNARI_API const char* moon_event_name(MoonEvent::Kind kind);

struct MoonEvents {
    std::vector<MoonEvent> events;  // from <= time < to (by TT), in time order
    bool up_at_start = false;       // the upper limb above -34' at `from`
};

// Every moonrise, transit and moonset at the place in [from, to).
// kInvalidArgument for a place outside valid_place or to < from;
// kOutOfRange unless from and to lie three days inside the years of the
// precise theories (kPreciseFirstJd + 3 <= from.tt(), to.tt() <= kPreciseEndJd - 3).
// Cost: about 3 ms a year of events, 0.2 ms a month.
LUNARI_API Result<MoonEvents> moon_events(const Instant& from, const Instant& to,
                                          const Place& place);

// The Moon in the place's sky at an instant, and the events of the day
// around it.
struct MoonSky {
    Instant at;
    Place place;
    double altitude_deg = 0;             // of the centre, geometric, topocentric
    double apparent_altitude_deg = 0;    // with the standard refraction at 10 C and 1010 hPa
                                         // (Saemundsson's formula; none below -5 degrees)
    double azimuth_deg = 0;              // from north through east, [0, 360)
    double topocentric_distance_km = 0;  // from the observer to the Moon's centre
    double right_ascension_deg = 0;      // topocentric, true equator and equinox of date
    double declination_deg = 0;          // topocentric
    double hour_angle_deg = 0;           // local, topocentric, (-180, 180], west positive
    double parallactic_angle_deg = 0;    // position angle of the zenith, from north through
                                         // east, (-180, 180]: the turn from north up to
                                         // zenith up
    double bright_limb_deg = 0;          // position angle of the bright limb's midpoint, from
                                         // the topocentric places of the Moon and the Sun
    double bright_limb_zenith_deg = 0;   // the same from the zenith, [0, 360):
                                         // bright_limb_deg - parallactic_angle_deg
    double semidiameter_deg = 0;         // topocentric, from the mean radius 1737.4 km
    bool above_horizon = false;          // the upper limb above -34' geometric: as the rises
                                         // and sets count it
    double libration_longitude_deg = 0;  // as Moon's, of the topocentric place
    double libration_latitude_deg = 0;
    double axis_position_angle_deg = 0;
    std::vector<MoonEvent> rise;  // the day's, in time order: none, one or two
    std::vector<MoonEvent> transit;
    std::vector<MoonEvent> set;
    enum class Always { kNeither, kUp, kDown };
    Always always = Always::kNeither;  // up or down the whole day, without a rise or a set
};

// The Moon at `t` seen from the place, with the events of the day
// [day_from, day_to) (the caller's civil day, which need not hold t).
// Errors as moon_events, for t and for the day.
LUNARI_API Result<MoonSky> moon_sky(const Instant& t, const Place& place, const Instant& day_from,
                                    const Instant& day_to);

}  // namespace lunari

#endif
