// SPDX-License-Identifier: MIT
// A place and the Moon's risings: the classes Place and MoonEvent, and
// moon_events().
#include <optional>
#include <string>
#include <vector>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// A moonrise, transit or moonset.
struct PyMoonEvent {
    // The members are filled by position in py_event() and in the unpickler, and event_state()
    // lists them in the same order. Six doubles in a row means that a swap would compile
    // unnoticed, so change all of these together.
    std::string kind;  // "rise", "transit", "set"
    py::object time;   // an aware UTC datetime
    double jd_tt;
    double jd_ut;
    double jd_utc;
    double azimuth_deg;
    double altitude_deg;
    double illuminated_fraction;
};

// Turns a library event into its Python form. The datetime and the three Julian days all come from
// the same e.time, so they describe one instant. The caller supplies the zone, which lets a loop
// over many events reuse one object.
PyMoonEvent py_event(const lunari::MoonEvent& e, const py::handle& utc) {
    return PyMoonEvent{lunari::moon_event_name(e.kind),
                       datetime_of(e.time, utc, "the event"),
                       e.time.tt(),
                       e.time.ut(),
                       e.time.utc(),
                       e.azimuth_deg,
                       e.altitude_deg,
                       e.illuminated_fraction};
}

std::vector<PyMoonEvent> moon_events(const py::object& start, const py::object& end,
                                     const py::object& place) {
    // The place is required here: None raises TypeError, unlike in moon(). It is checked before
    // the window is looked at.
    const lunari::Place p = place_of(place);
    const lunari::MoonEvents found =
        checked(lunari::moon_events(instant_of(start, "start"), instant_of(end, "end"), p),
                "the window must lie three days inside the years -1000 to 3000, end not before "
                "start");
    const py::object utc = utc_zone();
    std::vector<PyMoonEvent> out;
    // The number of events is known, so the vector allocates once.
    out.reserve(found.events.size());
    for (const lunari::MoonEvent& e : found.events) out.push_back(py_event(e, utc));
    return out;
}

// Eight items in member order, for pickling and comparison; the unpickler reads them back by
// index.
py::tuple event_state(const PyMoonEvent& e) {
    return py::make_tuple(e.kind, e.time, e.jd_tt, e.jd_ut, e.jd_utc, e.azimuth_deg, e.altitude_deg,
                          e.illuminated_fraction);
}

// Latitude, longitude, height: the same order as the constructor's arguments and the unpickler's
// items.
py::tuple place_state(const lunari::Place& p) {
    return py::make_tuple(p.latitude_deg, p.longitude_deg, p.height_m);
}

// The place of the arguments, the first one out of its range named in the
// ValueError ("latitude must lie strictly between -90 and 90, not 91.0").
lunari::Place checked_place(double latitude, double longitude, double height) {
    // The whole place is tested first, so valid arguments return at once. After a failure,
    // latitude and longitude are tried one at a time with 0 in the other fields, to find which to
    // name. For latitude 91 and longitude 200 the message speaks of the latitude alone.
    const lunari::Place p{latitude, longitude, height};
    if (lunari::valid_place(p)) return p;
    const auto value = [](double v) { return py::repr(py::float_(v)).cast<std::string>(); };
    if (!lunari::valid_place(lunari::Place{latitude, 0, 0})) {
        throw py::value_error("latitude must lie strictly between -90 and 90, not " +
                              value(latitude));
    }
    if (!lunari::valid_place(lunari::Place{0, longitude, 0})) {
        throw py::value_error("longitude must be -180 to 180, not " + value(longitude));
    }
    // Reached when latitude and longitude each pass on their own, which leaves the height as the
    // cause. The limits in the text come from the library's constants, so the message follows them
    // if they change.
    throw py::value_error("height must be " + value(lunari::kPlaceLowestHeightM) + " to " +
                          value(lunari::kPlaceHighestHeightM) + " m, not " + value(height));
}

// The constructor is bound to checked_place(), so its ValueError leaves Python without a Place
// object.
void register_place(py::module_& m) {
    py::class_<lunari::Place> place(
        m, "Place",
        "A place on the WGS 84 ellipsoid: geodetic latitude and longitude in degrees (north and "
        "east positive), height in metres. Places compare by value.");
    place
        .def(py::init(&checked_place), py::arg("latitude"), py::arg("longitude"),
             py::arg("height") = 0.0)
        .def_readonly("latitude", &lunari::Place::latitude_deg, "degrees, north positive")
        .def_readonly("longitude", &lunari::Place::longitude_deg, "degrees, east positive")
        .def_readonly("height", &lunari::Place::height_m, "metres above sea level")
        .def("__repr__",
             [](const lunari::Place& p) {
                 // Written like a constructor call with positional arguments, for example
                 // Place(51.5, 0.0, 0.0). Python's float repr keeps every digit needed, so
                 // evaluating the text gives an equal Place.
                 return "Place(" + py::repr(py::float_(p.latitude_deg)).cast<std::string>() + ", " +
                        py::repr(py::float_(p.longitude_deg)).cast<std::string>() + ", " +
                        py::repr(py::float_(p.height_m)).cast<std::string>() + ")";
             })
        .def(py::pickle(&place_state, [](const py::tuple& t) {
            // The length is checked before the items are read by index.
            if (t.size() != 3) throw py::value_error("not the state of a Place");
            const lunari::Place p{t[0].cast<double>(), t[1].cast<double>(), t[2].cast<double>()};
            // A restored place passes the same test as a constructed one, so a pickle cannot bring
            // in a Place that the constructor would refuse.
            if (!lunari::valid_place(p)) throw py::value_error("not the state of a Place");
            return p;
        }));
    // The state is just three floats, so it serves as the short tuple as well.
    compare_by_value(place, &place_state, &place_state);
}

}  // namespace

// Testing the type first gives a TypeError that names what was expected, instead of pybind11's own
// cast error. The result is a copy and does not depend on the Python object staying alive.
lunari::Place place_of(const py::handle& value) {
    if (!py::isinstance<lunari::Place>(value)) throw py::type_error("expected a lunari.Place");
    return value.cast<lunari::Place>();
}

// None alone stands for "no place"; other values go through place_of() and its type check.
std::optional<lunari::Place> optional_place_of(const py::handle& value) {
    if (value.is_none()) return std::nullopt;
    return place_of(value);
}

// Lets moon() put events into its lists without knowing PyMoonEvent, which is local to this
// source. The cast needs the MoonEvent class to be registered, or it raises TypeError.
py::object moon_event_object(const lunari::MoonEvent& e, const py::handle& utc) {
    return py::cast(py_event(e, utc));
}

void register_observer(py::module_& m) {
    register_place(m);
    py::class_<PyMoonEvent> event(m, "MoonEvent",
                                  "A moonrise, transit or moonset. Events compare by value.");
    event.def_readonly("kind", &PyMoonEvent::kind, "'rise', 'transit' or 'set'")
        .def_readonly("time", &PyMoonEvent::time, "the instant, an aware UTC datetime")
        .def_readonly("jd_tt", &PyMoonEvent::jd_tt, "Julian day of Terrestrial Time")
        .def_readonly("jd_ut", &PyMoonEvent::jd_ut, "Julian day of Universal Time (UT1)")
        .def_readonly("jd_utc", &PyMoonEvent::jd_utc, "Julian day of UTC (UT before 1972)")
        .def_readonly("azimuth_deg", &PyMoonEvent::azimuth_deg, "from north through east")
        .def_readonly("altitude_deg", &PyMoonEvent::altitude_deg,
                      "of the centre, geometric, topocentric")
        .def_readonly("illuminated_fraction", &PyMoonEvent::illuminated_fraction, "0 to 1")
        .def("__repr__",
             [](const PyMoonEvent& e) {
                 return "MoonEvent(kind='" + e.kind +
                        "', time=" + py::repr(e.time).cast<std::string>() + ")";
             })
        .def(py::pickle(&event_state, [](const py::tuple& t) {
            // Eight is the length event_state() writes. Item 1, the time, stays a Python object;
            // the others are converted.
            if (t.size() != 8) throw py::value_error("not the state of a MoonEvent");
            return PyMoonEvent{t[0].cast<std::string>(), t[1],
                               t[2].cast<double>(),      t[3].cast<double>(),
                               t[4].cast<double>(),      t[5].cast<double>(),
                               t[6].cast<double>(),      t[7].cast<double>()};
        }));
    // The kind and jd_tt are both part of event_state(), so equal events also have equal short
    // tuples.
    compare_by_value(event, &event_state,
                     [](const PyMoonEvent& e) { return py::make_tuple(e.kind, e.jd_tt); });

    m.def("moon_events", &moon_events, py::arg("start"), py::arg("end"), py::arg("place"),
          R"doc(Every moonrise, transit and moonset at `place` (a lunari.Place) in
[start, end), in time order, as MoonEvent objects: rise and set when the
upper limb stands at -34' geometric, transit at the upper culmination.
The window must lie three days inside the years -1000 to 3000 (ValueError).)doc");
}

}  // namespace lunari_python
