// SPDX-License-Identifier: MIT
// The Moon's orbit: the class OrbitEvent, and apsides(), nodes() and
// declination_extremes() (lunari/orbit.hpp).
#include "lunari/orbit.hpp"

#include <optional>
#include <string>
#include <vector>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// A perigee or apogee, a node, or an extreme of declination: the keys of
// the command's JSON lines.
struct PyOrbitEvent {
    // The lambdas below fill this struct by position, so the order of the fields matters to them.
    // distance_km and declination_deg have the same type: swapping them here would still compile
    // and would show distances as declinations.
    std::string kind;  // "perigee", "apogee", "ascending_node", ...
    py::object time;   // an aware UTC datetime
    double jd_tt;
    std::optional<double> distance_km;      // apsides
    std::optional<double> declination_deg;  // extremes of declination
};

// The name ends up in the error text, so a start past the Delta T model reads "start lies after
// the year 3100, ...".
lunari::Instant start_of(const py::object& start) { return instant_of(start, "start"); }

// Carries out the search for apsides(), nodes() and declination_extremes(): it converts the
// window, calls find with the two instants, unwraps the result with checked() and lets make turn
// each record into a PyOrbitEvent. Record appears in no parameter, so the caller must name it, as
// in orbit_events<lunari::Apsis>; Find and Make are deduced from the lambdas.
template <class Record, class Find, class Make>
std::vector<PyOrbitEvent> orbit_events(const py::object& start, const py::object& end, Find find,
                                       Make make) {
    const std::vector<Record> found = checked(find(start_of(start), instant_of(end, "end")));
    // Fetched once and handed to make for each record, which saves an import and two attribute
    // lookups per event. With no records the loop is skipped and an empty vector is returned.
    const py::object utc = utc_zone();
    std::vector<PyOrbitEvent> out;
    out.reserve(found.size());
    for (const Record& r : found) out.push_back(make(r, utc));
    return out;
}

std::vector<PyOrbitEvent> apsides(const py::object& start, const py::object& end) {
    return orbit_events<lunari::Apsis>(
        start, end,
        [](const lunari::Instant& a, const lunari::Instant& b) { return lunari::apsides(a, b); },
        [](const lunari::Apsis& a, const py::handle& utc) {
            // An apsis sets the distance and leaves the declination empty. The last argument of
            // datetime_of names the event in its error: "an apsis falls after year 9999, which a
            // datetime cannot hold".
            return PyOrbitEvent{lunari::apsis_name(a.kind), datetime_of(a.time, utc, "an apsis"),
                                a.time.tt(), a.distance_km, std::nullopt};
        });
}

std::vector<PyOrbitEvent> nodes(const py::object& start, const py::object& end) {
    return orbit_events<lunari::NodeCrossing>(
        start, end,
        [](const lunari::Instant& a, const lunari::Instant& b) { return lunari::nodes(a, b); },
        [](const lunari::NodeCrossing& n, const py::handle& utc) {
            // A node is described by its kind and instant alone, so both optionals stay empty and
            // read as None in Python.
            return PyOrbitEvent{lunari::node_name(n.kind), datetime_of(n.time, utc, "a node"),
                                n.time.tt(), std::nullopt, std::nullopt};
        });
}

std::vector<PyOrbitEvent> declination_extremes(const py::object& start, const py::object& end) {
    return orbit_events<lunari::DeclinationExtreme>(
        start, end,
        [](const lunari::Instant& a, const lunari::Instant& b) {
            return lunari::declination_extremes(a, b);
        },
        [](const lunari::DeclinationExtreme& d, const py::handle& utc) {
            // The empty distance has to be spelled out because the initialisers are positional:
            // without it the declination in degrees would land in distance_km.
            return PyOrbitEvent{lunari::declination_extreme_name(d.kind),
                                datetime_of(d.time, utc, "an extreme of declination"), d.time.tt(),
                                std::nullopt, d.declination_deg};
        });
}

}  // namespace

void register_orbit(py::module_& m) {
    py::class_<PyOrbitEvent> event(
        m, "OrbitEvent",
        "A perigee or apogee, a crossing of the ecliptic, or a greatest northern or southern "
        "declination.");
    event
        .def_readonly("kind", &PyOrbitEvent::kind,
                      "'perigee', 'apogee', 'ascending_node', 'descending_node', "
                      "'northern_extreme' or 'southern_extreme'")
        .def_readonly("time", &PyOrbitEvent::time, "the instant, an aware UTC datetime")
        .def_readonly("jd_tt", &PyOrbitEvent::jd_tt, "Julian day of Terrestrial Time")
        .def_readonly("distance_km", &PyOrbitEvent::distance_km,
                      "an apsis's geometric distance of the centres, km; else None")
        .def_readonly("declination_deg", &PyOrbitEvent::declination_deg,
                      "an extreme's apparent declination, degrees; else None")
        .def("__repr__", [](const PyOrbitEvent& e) {
            // The text of the time comes from Python's own repr of the datetime; the distance and
            // declination are left out.
            return "OrbitEvent(kind='" + e.kind +
                   "', time=" + py::repr(e.time).cast<std::string>() + ")";
        });
    m.def("apsides", &apsides, py::arg("start"), py::arg("end"),
          R"doc(Every perigee and apogee in [start, end) (by TT), in time order: the
extrema of the geometric geocentric distance, as the command's --apsides
lists them. Years -1000 to 3000; ValueError outside them or for a naive
datetime.)doc");
    m.def("nodes", &nodes, py::arg("start"), py::arg("end"),
          R"doc(Every crossing of the ecliptic in [start, end), in time order, as the
command's --nodes lists them.)doc");
    m.def("declination_extremes", &declination_extremes, py::arg("start"), py::arg("end"),
          R"doc(Every greatest northern and southern apparent declination in
[start, end), in time order, as the command's --declination lists them.)doc");
}

}  // namespace lunari_python
