// SPDX-License-Identifier: MIT
// The first crescent: the class CrescentEvening and crescent_evenings().
#include "lunari/crescent.hpp"

#include <optional>
#include <string>
#include <vector>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// One evening after a new moon; the figures None unless the crescent was
// judged (state "judged").
struct PyCrescentEvening {
    py::object conjunction;  // aware UTC datetimes, or None
    py::object sunset, moonset, best_time;
    // Text from crescent_state_name, for Python to read; py_evening itself branches on the
    // library's enum, not on this string.
    std::string state;
    // These two follow different rules: lag_min is given wherever there is a moonset, age_h only
    // on a judged evening. An evening on which the Moon sets first therefore has a lag but no age.
    std::optional<double> lag_min, age_h;
    std::optional<double> moon_altitude_deg, sun_altitude_deg, moon_azimuth_deg, sun_azimuth_deg;
    std::optional<double> arcl_geocentric_deg, arcl_topocentric_deg;
    std::optional<double> daz_geocentric_deg, daz_topocentric_deg;
    std::optional<double> arcv_geocentric_deg, arcv_topocentric_deg;
    std::optional<double> width_arcmin, yallop_q, odeh_v;
    std::optional<std::string> yallop_zone, odeh_zone;
    // A plain bool copied from the library whatever the state, so unlike the figures it is True or
    // False on an unjudged evening too.
    bool visible_naked_eye;
};

// The match is exact and case-sensitive: "odeh" passes, "Odeh" ends in the ValueError.
// crescent_evenings calls this before the search, so a wrong name costs no computation.
lunari::CrescentCriterion criterion_of(const std::string& name) {
    if (name == "odeh") return lunari::CrescentCriterion::kOdeh;
    if (name == "yallop") return lunari::CrescentCriterion::kYallop;
    throw py::value_error("criterion must be 'odeh' or 'yallop', not '" + name + "'");
}

// The state decides which members are filled. For kMoonSetsFirst, has_sunset and has_moonset are
// true and judged is false: sunset, moonset and lag_min are given, while best_time, age_h, the
// angles and both zones stay None. For kNoSunset the conjunction, the state and the bool are what
// remains.
PyCrescentEvening py_evening(const lunari::CrescentEvening& e, const py::handle& utc) {
    using State = lunari::CrescentState;
    const bool judged = e.state == State::kJudged;
    const bool has_sunset = e.state != State::kNoSunset;
    // Two states have a moonset to show. In the others e.moonset and e.lag_min are not read, so
    // whatever they hold cannot pass for a result.
    const bool has_moonset = judged || e.state == State::kMoonSetsFirst;
    const auto figure = [judged](double v) {
        return judged ? std::optional<double>(v) : std::nullopt;
    };
    const py::object none = py::none();
    // Values go to members by position, and many share one type, so two swapped lines would still
    // compile and exchange their meaning. Keep this list in the order of PyCrescentEvening's
    // declaration, where the two zones come after yallop_q and odeh_v.
    PyCrescentEvening p{datetime_or_none(e.conjunction, utc),
                        has_sunset ? datetime_or_none(e.sunset, utc) : none,
                        has_moonset ? datetime_or_none(e.moonset, utc) : none,
                        judged ? datetime_or_none(e.best_time, utc) : none,
                        lunari::crescent_state_name(e.state),
                        has_moonset ? std::optional<double>(e.lag_min) : std::nullopt,
                        figure(e.age_h),
                        figure(e.moon_altitude_deg),
                        figure(e.sun_altitude_deg),
                        figure(e.moon_azimuth_deg),
                        figure(e.sun_azimuth_deg),
                        figure(e.arcl_geocentric_deg),
                        figure(e.arcl_topocentric_deg),
                        figure(e.daz_geocentric_deg),
                        figure(e.daz_topocentric_deg),
                        figure(e.arcv_geocentric_deg),
                        figure(e.arcv_topocentric_deg),
                        figure(e.width_arcmin),
                        figure(e.yallop_q),
                        figure(e.odeh_v),
                        std::nullopt,
                        std::nullopt,
                        e.visible_naked_eye};
    // The library holds each zone as a single character; std::string(1, c) turns 'A' into the
    // one-letter string "A". Unless judged, both stay nullopt, which Python sees as None.
    if (judged) {
        p.yallop_zone = std::string(1, e.yallop_zone);
        p.odeh_zone = std::string(1, e.odeh_zone);
    }
    return p;
}

std::vector<PyCrescentEvening> crescent_evenings(const py::object& start, const py::object& end,
                                                 const py::object& place,
                                                 const std::string& criterion,
                                                 const py::object& zone) {
    const lunari::Place p = place_of(place);
    const lunari::CrescentCriterion chosen = criterion_of(criterion);
    Zone z(zone);
    // The GIL stays held during this search, unlike in eclipses(): the zone may be a Python
    // tzinfo, and calling one needs the GIL.
    const auto found = lunari::crescent_evenings(instant_of(start, "start"), instant_of(end, "end"),
                                                 p, chosen, z.rule());
    // Comes before checked(), so that an error raised by the zone itself is reported rather than
    // the message about the window.
    z.raise_if_failed();
    const std::vector<lunari::CrescentEvening> evenings = checked(
        found,
        "the window must lie five days inside the years -1000 to 3000, end not before start");
    // Fetched once and lent to each py_evening call, so all the datetimes of one result share the
    // same UTC object.
    const py::object utc = utc_zone();
    std::vector<PyCrescentEvening> out;
    out.reserve(evenings.size());
    for (const lunari::CrescentEvening& e : evenings) out.push_back(py_evening(e, utc));
    return out;
}

}  // namespace

void register_crescent(py::module_& m) {
    py::class_<PyCrescentEvening> evening(
        m, "CrescentEvening",
        "An evening after a new moon at a place: the sunset, the moonset, and at Yallop's best "
        "time the figures the crescent criteria take, named as the command's JSON names them.");
// The macro uses one name twice, as the C++ member and, through #name, as the Python attribute.
// Renaming a member of PyCrescentEvening therefore renames the public attribute as well.
#define LUNARI_FIELD(name, doc) evening.def_readonly(#name, &PyCrescentEvening::name, doc)
    LUNARI_FIELD(conjunction, "the new moon, an aware UTC datetime");
    LUNARI_FIELD(sunset, "an aware UTC datetime; None where the Sun does not set");
    LUNARI_FIELD(moonset, "the moonset nearest the sunset; None where not looked for or none");
    LUNARI_FIELD(best_time, "sunset + 4/9 of the lag; None unless judged");
    LUNARI_FIELD(state,
                 "'judged', 'conjunction after sunset', 'moon sets first', 'no sunset' or "
                 "'no moonset'");
    LUNARI_FIELD(lag_min, "moonset - sunset, minutes");
    LUNARI_FIELD(age_h, "hours from the conjunction to the best time");
    LUNARI_FIELD(moon_altitude_deg, "topocentric, airless, of the centre");
    LUNARI_FIELD(sun_altitude_deg, "topocentric, airless, of the centre");
    LUNARI_FIELD(moon_azimuth_deg, "topocentric, from north through east");
    LUNARI_FIELD(sun_azimuth_deg, "topocentric, from north through east");
    LUNARI_FIELD(arcl_geocentric_deg, "the Moon's elongation from the Sun");
    LUNARI_FIELD(arcl_topocentric_deg, "the Moon's elongation from the Sun");
    LUNARI_FIELD(daz_geocentric_deg, "the Sun's azimuth less the Moon's");
    LUNARI_FIELD(daz_topocentric_deg, "the Sun's azimuth less the Moon's");
    LUNARI_FIELD(arcv_geocentric_deg, "the Moon's altitude less the Sun's (Yallop's)");
    LUNARI_FIELD(arcv_topocentric_deg, "the Moon's altitude less the Sun's (Odeh's)");
    LUNARI_FIELD(width_arcmin, "the crescent's topocentric width W");
    LUNARI_FIELD(yallop_q, "Yallop's q");
    LUNARI_FIELD(yallop_zone, "'A' to 'F'");
    LUNARI_FIELD(odeh_v, "Odeh's V");
    LUNARI_FIELD(odeh_zone, "'A' to 'D'");
    LUNARI_FIELD(visible_naked_eye, "by the criterion asked for");
#undef LUNARI_FIELD
    // py::repr serves a datetime and None alike, so an evening without a sunset prints
    // sunset=None.
    evening.def("__repr__", [](const PyCrescentEvening& e) {
        return "CrescentEvening(sunset=" + py::repr(e.sunset).cast<std::string>() + ", state='" +
               e.state + "', visible_naked_eye=" + (e.visible_naked_eye ? "True" : "False") + ")";
    });
    m.def("crescent_evenings", &crescent_evenings, py::arg("start"), py::arg("end"),
          py::arg("place"), py::arg("criterion") = "odeh", py::arg("zone") = py::none(),
          "The evenings after every new moon of [start, end) at the place, until the crescent "
          "is seen by the naked eye by the criterion ('odeh' or 'yallop'), three at most; the "
          "evenings dated in zone (a tzinfo or a zone name; None: UTC).");
}

}  // namespace lunari_python
