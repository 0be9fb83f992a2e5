// SPDX-License-Identifier: MIT
// The orbit's events written out: --apsides, --nodes and --declination in
// their four forms.
//
// classic  after the banner, one line an event as the listing writes a
//          phase (" M/DD/YYYY
//          HH:MM:SS UT  Name"), the distance (km, to 0.1) or the
//          declination (degrees, signed, to 0.001) after the name;
// iso      "YYYY-MM-DDTHH:MM:SSZ Name" and the same figure;
// json     JSON Lines, one object an event: event, time, jd, scale[, zone,
//          utc_offset], and distance_km or declination_deg;
// ics      an iCalendar file, one VEVENT an event, its UID from the kind
//          and the UTC date.
#ifndef LUNARI_OUTPUT_ORBIT_FORMAT_HPP
#define LUNARI_OUTPUT_ORBIT_FORMAT_HPP

#include <vector>

#include "lunari/lunari.hpp"
#include "output/formats.hpp"
#include "output/output.hpp"

namespace lunari {

// What an event's figure is.
enum class OrbitFigure { kNone, kDistance, kDeclination };

struct OrbitLine {
    const char* event;  // the JSON name: "perigee", "ascending_node", ...
    const char* title;  // the line's name: "Perigee", "Ascending node", ...
    MonthPhase shown;   // the instant as shown: in the zone and the calendar
    double figure;      // km or degrees, as `kind` says
};

struct OrbitReport {
    const char* calendar_name;  // the X-WR-CALNAME: "Perigee and apogee", ...
    OrbitFigure kind;
    std::vector<OrbitLine> lines;  // in time order
};

void write_orbit_classic(Output& out, const OrbitReport& report, const FormatContext& context);
void write_orbit_iso(Output& out, const OrbitReport& report, const FormatContext& context);
void write_orbit_json(Output& out, const OrbitReport& report, const FormatContext& context);
void write_orbit_ics(Output& out, const OrbitReport& report, const FormatContext& context);

}  // namespace lunari

#endif
