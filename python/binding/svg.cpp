// SPDX-License-Identifier: MIT
// The pictures: calendar_svg() and moon_svg().
#include <optional>
#include <string>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// Draws in a fixed order: check the numbers, set up the zone and place, render, then ask the zone
// for failures. The year has no check of its own here; an unsuitable one comes back as a failed
// result and raises through checked().
std::string calendar_svg(int month_number, int year, int count, const py::object& zone,
                         bool eclipses, const std::string& shadow_rule, const py::object& place) {
    check_argument("month", month_number, 1, 12);
    // Both limits are inclusive, so a count of 0 is accepted.
    check_argument("count", count, 0, lunari::kListingMaxMonths);
    // The zone object stays alive past the render, as the options take their rule and label from
    // it.
    Zone civil(zone);
    lunari::CalendarSvgOptions options;
    const std::optional<lunari::Place> where = optional_place_of(place);
    // options.place is a pointer into where, so where must outlive the render. Without a place the
    // pointer keeps its default.
    if (where) options.place = &*where;
    options.zone = civil.rule();
    options.zone_label = civil.label();
    options.eclipses = eclipses;
    options.shadow_rule = shadow_rule_of(shadow_rule);
    std::string svg =
        checked(lunari::calendar_svg(month_number, year, count, options),
                "the months asked for leave the years -1000 to 3000 of the precise model");
    // Asked after the render, when the zone's rule has been in use, and before the return, so that
    // a failure there raises and no picture is handed back.
    civil.raise_if_failed();
    return svg;
}

// Works as calendar_svg() does, for one instant. The zone and the place are converted before at,
// so their errors come first.
std::string moon_svg(const py::object& at, const py::object& zone, const py::object& place) {
    Zone civil(zone);
    lunari::MoonSvgOptions options;
    const std::optional<lunari::Place> where = optional_place_of(place);
    if (where) options.place = &*where;
    options.zone = civil.rule();
    options.zone_label = civil.label();
    std::string svg = checked(lunari::moon_svg(instant_of(at, "at"), options));
    // The picture is held in svg until this check has passed.
    civil.raise_if_failed();
    return svg;
}

}  // namespace

void register_svg(py::module_& m) {
    m.def("calendar_svg", &calendar_svg, py::arg("month"), py::arg("year"), py::arg("count") = 1,
          py::arg("zone") = py::none(), py::arg("eclipses") = false,
          py::arg("shadow_rule") = "danjon", py::arg("place") = py::none(),
          R"doc(The SVG calendar of `count` months from month/year on, as
`lunari --format=svg` draws it: one disc a day, the Moon at local noon in
`zone` (a zoneinfo.ZoneInfo, any tzinfo, or a zone name; None: UTC), the
principal phases named with their local times, and with eclipses=True the
eclipses ringed (shadow_rule 'danjon' or 'chauvenet'). With a place (a
lunari.Place), each disc is turned as the place sees it, the zenith up, as
--place draws it. A str. Years -1000 to 3000; ValueError outside them;
TypeError for a place that is not a lunari.Place.)doc");
    m.def("moon_svg", &moon_svg, py::arg("at"), py::arg("zone") = py::none(),
          py::arg("place") = py::none(),
          R"doc(The Moon at `at` as one SVG document, as `lunari --picture=svg`
draws it: the disc, its name, the illuminated fraction and the instant (in
`zone`'s civil time when one is given); with a place (a lunari.Place), the
zenith up as the place sees it. A str.)doc");
}

}  // namespace lunari_python
