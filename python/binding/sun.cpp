// SPDX-License-Identifier: MIT
// The Sun: the classes SolarTerm and SunEvent, seasons(), solar_terms()
// and sun_events().
#include "lunari/sun.hpp"

#include <string>
#include <vector>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// A solar term, an equinox or a solstice; `event` as the command's JSON
// names it ("solar_term", or "march_equinox" ... for seasons()).
struct PySolarTerm {
    // Filled by position in py_term(). name and pinyin are both strings, so exchanging them here
    // would compile and swap the two attributes.
    std::string event;
    py::object time;  // an aware UTC datetime
    int index;
    double longitude_deg;
    std::string name, pinyin;
    bool principal;
};

struct PySunEvent {
    // Shares the shape of a solar term's first two fields: a name for the kind of event and the
    // instant, with the position of the Sun added as two angles in degrees.
    std::string event;  // "astronomical_dawn" ... "astronomical_dusk", "noon"
    py::object time;
    double azimuth_deg, altitude_deg;
};

// A dark interval; the edges "sun", "moon" or "window".
struct PyDarkInterval {
    // start and end, and likewise the two edges, have the same types and are filled by position in
    // dark_hours(), so their order must be kept.
    py::object start, end;
    std::string start_edge, end_edge;
    double duration_s;
};

// The switch has no default, which lets a compiler warn when an enumerator is added without a name
// here.
const char* edge_name(lunari::DarkEdge edge) {
    switch (edge) {
        case lunari::DarkEdge::kSun: return "sun";
        case lunari::DarkEdge::kMoon: return "moon";
        case lunari::DarkEdge::kWindow: return "window";
    }
    // Reached only for a value that matches none of the cases; the caller then gets an empty
    // string, not an exception.
    return "";
}

// Used for solar terms and seasons alike. Only event comes from the caller; name and pinyin are
// looked up from t.index, so the index must be right even when the caller built the term itself,
// as seasons() does.
PySolarTerm py_term(const lunari::SolarTerm& t, const std::string& event, const py::handle& utc) {
    return PySolarTerm{
        event,           datetime_of(t.time, utc, "the term"), t.index,
        t.longitude_deg, lunari::solar_term_name(t.index),     lunari::solar_term_pinyin(t.index),
        t.principal};
}

// A window that holds no term gives an empty list, while one the library rejects raises through
// checked(). The one message covers both reasons for rejection, the range of years and a reversed
// window.
std::vector<PySolarTerm> solar_terms(const py::object& start, const py::object& end) {
    const auto found = lunari::solar_terms(instant_of(start, "start"), instant_of(end, "end"));
    const std::vector<lunari::SolarTerm> terms =
        checked(found, "the window must lie within the years -1000 to 3000, end not before start");
    const py::object utc = utc_zone();
    std::vector<PySolarTerm> out;
    out.reserve(terms.size());
    for (const lunari::SolarTerm& t : terms) out.push_back(py_term(t, "solar_term", utc));
    return out;
}

// Returns the same Python type as solar_terms(), so a season carries the index, longitude and
// names of the solar term it falls on and differs only in its event.
std::vector<PySolarTerm> seasons(const py::object& start, const py::object& end) {
    const auto found = lunari::seasons(instant_of(start, "start"), instant_of(end, "end"));
    const std::vector<lunari::Season> list =
        checked(found, "the window must lie within the years -1000 to 3000, end not before start");
    const py::object utc = utc_zone();
    std::vector<PySolarTerm> out;
    out.reserve(list.size());
    for (const lunari::Season& s : list) {
        // The 24 terms are 15 degrees apart, so neighbouring seasons lie six terms apart. Kind 1
        // gives index 6 and longitude 15.0 * 6 = 90; kind 3 gives index 18 and 270. This relies on
        // the season kinds being numbered 0 to 3 in order of longitude.
        const int index = 6 * static_cast<int>(s.kind);
        // principal is simply true: 0, 90, 180 and 270 are all multiples of 30 degrees.
        out.push_back(py_term(lunari::SolarTerm{s.time, index, 15.0 * index, true},
                              lunari::season_name(s.kind), utc));
    }
    return out;
}

std::vector<PySunEvent> sun_events(const py::object& start, const py::object& end,
                                   const py::object& place) {
    // The place is converted first, so a bad place is reported before a bad start or end.
    const lunari::Place p = place_of(place);
    const auto found = lunari::sun_events(instant_of(start, "start"), instant_of(end, "end"), p);
    // The range is narrower than that of solar_terms() and seasons(): the message asks for a
    // window three days inside the supported years, so one that touches the year limit itself is
    // refused here.
    const lunari::SunEvents events =
        checked(found,
                "the window must lie three days inside the years -1000 to 3000, end not before "
                "start");
    const py::object utc = utc_zone();
    std::vector<PySunEvent> out;
    out.reserve(events.events.size());
    for (const lunari::SunEvent& e : events.events) {
        // The angles are passed on in degrees as the library gives them; only the instant is
        // converted, to a datetime rounded to the microsecond.
        out.push_back(PySunEvent{lunari::sun_event_name(e), datetime_of(e.time, utc, "the event"),
                                 e.azimuth_deg, e.altitude_deg});
    }
    return out;
}

// Follows the same steps as sun_events(), but each result has two instants, and each edge says
// what begins or ends the darkness there.
std::vector<PyDarkInterval> dark_hours(const py::object& start, const py::object& end,
                                       const py::object& place) {
    const lunari::Place p = place_of(place);
    const auto found = lunari::dark_hours(instant_of(start, "start"), instant_of(end, "end"), p);
    const lunari::DarkHours dark =
        checked(found,
                "the window must lie three days inside the years -1000 to 3000, end not before "
                "start");
    const py::object utc = utc_zone();
    std::vector<PyDarkInterval> out;
    out.reserve(dark.intervals.size());
    for (const lunari::DarkInterval& d : dark.intervals) {
        // The two datetime_of calls carry different names, so an error tells which end does not
        // fit a datetime. duration_s is the library's own figure and is not recomputed from the
        // two rounded datetimes.
        out.push_back(PyDarkInterval{datetime_of(d.start, utc, "the start"),
                                     datetime_of(d.end, utc, "the end"), edge_name(d.start_edge),
                                     edge_name(d.end_edge), d.duration_s});
    }
    return out;
}

struct PySunSky {
    // The three angles are doubles filled by position in sun_at(): geometric altitude, apparent
    // altitude, azimuth. A new angle must go into the same place in both.
    py::object time;
    double altitude_deg, apparent_altitude_deg, azimuth_deg;
    std::string sky;
};

// Answers for a single instant, so there is one record and no loop. As in sun_events(), the place
// is converted before the time.
PySunSky sun_at(const py::object& at, const py::object& place) {
    const lunari::Place p = place_of(place);
    const auto found = lunari::sun(instant_of(at, "at"), p);
    const lunari::SunSky s =
        checked(found, "the instant must lie three days inside the years -1000 to 3000");
    // The time is taken from the result, s.at, and is always expressed in UTC, whatever zone the
    // caller's datetime had. The temporary from utc_zone() lasts to the end of the statement, long
    // enough for the borrowed handle.
    return PySunSky{datetime_of(s.at, utc_zone(), "the instant"), s.altitude_deg,
                    s.apparent_altitude_deg, s.azimuth_deg, lunari::sky_state_name(s.sky)};
}

}  // namespace

void register_sun(py::module_& m) {
    // Each class is registered before the functions at the end that return it. pybind11 needs a
    // class to convert a result, and with the class already known it can write the Python name
    // into the function's signature.
    py::class_<PySolarTerm> term(m, "SolarTerm",
                                 "A solar term: the instant the Sun's apparent geocentric "
                                 "ecliptic longitude of date reaches longitude_deg.");
    term.def_readonly("event", &PySolarTerm::event,
                      "'solar_term', or the season's name: 'march_equinox', ...")
        .def_readonly("time", &PySolarTerm::time, "an aware UTC datetime")
        .def_readonly("index", &PySolarTerm::index, "0 .. 23: longitude_deg / 15")
        .def_readonly("longitude_deg", &PySolarTerm::longitude_deg, "0, 15, ... 345")
        .def_readonly("name", &PySolarTerm::name, "'Start of Spring', ...")
        .def_readonly("pinyin", &PySolarTerm::pinyin, "'Lichun', ...")
        .def_readonly("principal", &PySolarTerm::principal, "a multiple of 30 degrees (zhongqi)")
        .def("__repr__", [](const PySolarTerm& t) {
            // event is left out, so an equinox from seasons() and the same term from solar_terms()
            // print alike; the event attribute tells them apart.
            return "SolarTerm(" + t.pinyin + ", " + py::repr(t.time).cast<std::string>() + ")";
        });
    py::class_<PySunEvent> event(m, "SunEvent",
                                 "A sunrise, noon, sunset, dawn or dusk at a place.");
    event.def_readonly("event", &PySunEvent::event, "'astronomical_dawn' ... 'noon' ... 'sunset'")
        .def_readonly("time", &PySunEvent::time, "an aware UTC datetime")
        .def_readonly("azimuth_deg", &PySunEvent::azimuth_deg, "from north through east")
        .def_readonly("altitude_deg", &PySunEvent::altitude_deg,
                      "of the centre, geometric, topocentric")
        .def("__repr__", [](const PySunEvent& e) {
            return "SunEvent(" + e.event + ", " + py::repr(e.time).cast<std::string>() + ")";
        });
    py::class_<PyDarkInterval> dark(m, "DarkInterval",
                                    "An interval with the Sun's centre below -18 degrees and "
                                    "the Moon's upper limb below -34'.");
    dark.def_readonly("start", &PyDarkInterval::start, "an aware UTC datetime")
        .def_readonly("end", &PyDarkInterval::end, "an aware UTC datetime")
        .def_readonly("start_edge", &PyDarkInterval::start_edge,
                      "'sun' (astronomical dusk), 'moon' (moonset) or 'window'")
        .def_readonly("end_edge", &PyDarkInterval::end_edge,
                      "'sun' (astronomical dawn), 'moon' (moonrise) or 'window'")
        .def_readonly("duration_s", &PyDarkInterval::duration_s, "seconds")
        .def("__repr__", [](const PyDarkInterval& d) {
            // Shows the two instants only; the edges and the duration have to be read from the
            // attributes.
            return "DarkInterval(" + py::repr(d.start).cast<std::string>() + ", " +
                   py::repr(d.end).cast<std::string>() + ")";
        });
    py::class_<PySunSky> sky(m, "SunSky", "The Sun in a place's sky at an instant.");
    sky.def_readonly("time", &PySunSky::time, "an aware UTC datetime")
        .def_readonly("altitude_deg", &PySunSky::altitude_deg,
                      "of the centre, geometric, topocentric")
        .def_readonly("apparent_altitude_deg", &PySunSky::apparent_altitude_deg,
                      "with the refraction lunari.moon applies")
        .def_readonly("azimuth_deg", &PySunSky::azimuth_deg, "from north through east")
        .def_readonly("sky", &PySunSky::sky,
                      "'day', 'civil_twilight', 'nautical_twilight', 'astronomical_twilight' or "
                      "'night'")
        .def("__repr__", [](const PySunSky& s) {
            return "SunSky(" + s.sky + ", " + py::repr(s.time).cast<std::string>() + ")";
        });
    m.def("sun", &sun_at, py::arg("at"), py::arg("place"),
          "The Sun at the instant (an aware datetime) seen from the place.");
    m.def("dark_hours", &dark_hours, py::arg("start"), py::arg("end"), py::arg("place"),
          "The dark intervals at the place in [start, end): the Sun below -18 degrees and the "
          "Moon below the horizon.");
    m.def("solar_terms", &solar_terms, py::arg("start"), py::arg("end"),
          "The 24 solar terms of [start, end) (aware datetimes), in time order.");
    m.def("seasons", &seasons, py::arg("start"), py::arg("end"),
          "The equinoxes and solstices of [start, end), in time order.");
    m.def("sun_events", &sun_events, py::arg("start"), py::arg("end"), py::arg("place"),
          "Every sunrise, noon, sunset and twilight at the place in [start, end).");
}

}  // namespace lunari_python
