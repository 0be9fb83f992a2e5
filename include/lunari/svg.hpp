// SPDX-License-Identifier: MIT
// Pictures of the Moon as SVG documents: a calendar of months, one disc a
// day, and the disc at one instant.
//
// The discs are drawn as the Moon is seen from the Earth's centre, north
// up and east left: the sunlit hemisphere in orthographic projection, the
// bright limb a half circle and the terminator the half ellipse of semi-axes
// r and r |cos i| (i the phase angle), the lit part light and the dark part
// dark. The documents are self-contained (no fonts, images or scripts from
// elsewhere), valid XML, with a title, a description and a viewBox, width
// and height. Like the rest of the API the writers keep no state and call
// the caller's zone, when one is given, from the calling thread only.
#ifndef LUNARI_SVG_HPP
#define LUNARI_SVG_HPP

#include <string>

#include "lunari/export.h"
#include "lunari/instant.hpp"
#include "lunari/place.hpp"
#include "lunari/vocabulary.hpp"

namespace lunari {

// What a calendar is drawn for.
//   zone        the civil days and times of the zone (proleptic Gregorian
//               dates, as ISO 8601 writes them); nullptr: UTC. A day the
//               zone skips is left out.
//   zone_label  how the document names the zone's clock ("Europe/Berlin");
//               nullptr: "UTC" without a zone, "local time" with one.
//   eclipses    mark the new moons that eclipse the Sun and the full moons
//               that are eclipsed, judged by shadow_rule.
//   place       nullptr: the discs as seen from the Earth's centre, north up
//               and east left; else as the place sees them at each
//               instant, the zenith up: turned by the parallactic angle,
//               the bright limb from the topocentric places of the Moon and
//               the Sun (as MoonSky::bright_limb_zenith_deg). The
//               illuminated fraction stays the geocentric one.
struct CalendarSvgOptions {
    const ZoneRule* zone = nullptr;
    const char* zone_label = nullptr;
    bool eclipses = false;
    ShadowRule shadow_rule = ShadowRule::kDanjon;
    const Place* place = nullptr;
};

// The months month/year .. (count months, across year ends) as an SVG
// calendar: the month titles; a disc for each civil day, the Moon at the
// day's local noon (a noon the zone skips read with the offset in force
// before the change), with the day's number; on a principal phase's day the
// phase's name and local time (hours and minutes, truncated); the eclipses
// ringed when asked for; a legend. Each day is
//   <g class="day" data-date="YYYY-MM-DD" data-instant="RFC 3339 instant
//   drawn, with its offset" data-illuminated-fraction="0.xxxxxx"
//   [data-phase="full moon"] [data-eclipse="total lunar"]>
// holding its <title> (the date, the Moon's name and the fraction) and one
// <circle class="disc">, the disc's outline; nothing else has class disc.
// The phases are those of the listing (month_listing, precise model, the
// zone, proleptic Gregorian dates); the fraction and the bright limb come
// from the precise apparent places, interpolated between nodes 3 days
// apart for the Moon, 4.5 for the Sun (within 1.9e-7 of the full places'
// fraction).
// kInvalidArgument for a month outside 1..12, a count outside
// 0..kListingMaxMonths or a place outside valid_place; kOutOfRange unless every month lies within
// kPreciseListingFirstYear..kPreciseListingLastYear. Cost: about 0.3 ms a
// year's calendar, some 160 kB. May let std::bad_alloc through.
LUNARI_API Result<std::string> calendar_svg(int month, int year, int count,
                                            const CalendarSvgOptions& options = {});

// The Moon at `t` as one SVG document: the disc drawn as the calendar's,
// its <circle class="disc">, and beside it the phase's name, the
// illuminated fraction and the instant (in the zone's civil time when one
// is given, else UTC), the zenith up with a place as the calendar's.
// kOutOfRange as moon_at; kInvalidArgument for a place outside
// valid_place.
struct MoonSvgOptions {
    const ZoneRule* zone = nullptr;
    const char* zone_label = nullptr;
    const Place* place = nullptr;
};
LUNARI_API Result<std::string> moon_svg(const Instant& t, const MoonSvgOptions& options = {});

}  // namespace lunari

#endif
