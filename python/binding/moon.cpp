// SPDX-License-Identifier: MIT
// The Moon at an instant: the class Moon and moon().
#include <optional>
#include <string>
#include <vector>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// The Moon as Python sees it.
struct PyMoon {
    // The sixteen members from here to `next` have no defaults and are filled by position, in
    // moon() and again when a pickled Moon is restored. Most are neighbouring doubles, so swapping
    // two of them would still compile and silently exchange their values. Keep this order, the two
    // initializers and moon_state() in step.
    py::object time;
    double jd_tt;
    double jd_ut;
    double jd_utc;
    std::string phase;
    double illuminated_fraction;
    double phase_angle_deg;
    double elongation_deg;
    double longitude_difference_deg;
    double age_days;
    double distance_km;
    double diameter_arcmin;
    double bright_limb_deg;
    bool waxing;
    py::object previous;  // a Phase
    py::object next;
    // With a place: the Moon in its sky, under the JSON's names; else None.
    py::object place = py::none();
    // These are Python objects rather than doubles so that they can hold None. The default stands
    // whenever add_sky() has not run, and also when a restored state is too short to carry the
    // field.
    py::object altitude_deg = py::none();
    py::object apparent_altitude_deg = py::none();
    py::object azimuth_deg = py::none();
    py::object topocentric_distance_km = py::none();
    py::object parallactic_angle_deg = py::none();
    py::object bright_limb_zenith_deg = py::none();
    py::object above_horizon = py::none();
    py::object rise = py::none();
    py::object transit = py::none();
    py::object set = py::none();
    py::object always = py::none();
    // Topocentric, true equator and equinox of date (a place).
    py::object right_ascension_deg = py::none();
    py::object declination_deg = py::none();
    py::object hour_angle_deg = py::none();
    py::object semidiameter_deg = py::none();
    // The librations and the axis (Meeus' chapter 53), geocentric; and
    // topocentric with a place, else None.
    double libration_longitude_deg = 0;
    // The three geocentric angles need no place, so they are plain doubles. They sit after the
    // members with defaults, which is why moon() assigns them by name instead of listing them in
    // its initializer.
    double libration_latitude_deg = 0;
    double axis_position_angle_deg = 0;
    // None rather than 0 marks a missing place here, because 0 degrees is a possible angle.
    py::object topocentric_libration_longitude_deg = py::none();
    py::object topocentric_libration_latitude_deg = py::none();
    py::object topocentric_axis_position_angle_deg = py::none();
};

// The Moon in the sky of `p` at `at`, and its risings of the day of `at`.
void add_sky(PyMoon& moon, const py::object& at, const lunari::Place& p) {
    // The day of `at` in its own zone: from its midnight to the next.
    const py::object midnight =
        at.attr("replace")(py::arg("hour") = 0, py::arg("minute") = 0, py::arg("second") = 0,
                           py::arg("microsecond") = 0);
    // Adding one day to an aware datetime moves the wall clock, not the elapsed time, so the sum
    // is the next local midnight even when the clocks change. With a zoneinfo zone the window is
    // then 23 hours long on the day the clocks go forward and 25 on the day they go back. Adding
    // 24 hours to a UTC instant would miss midnight on those days.
    const py::object next = py::module_::import("datetime").attr("timedelta")(py::arg("days") = 1);
    const py::object day_end = midnight + next;
    // The result is still a wall-clock time in the zone of `at`. replace() keeps the fold of `at`,
    // so `midnight` could carry fold 1 from an `at` in a repeated hour. Fold 0 picks the earlier
    // reading where midnight itself occurs twice, so the day begins at its first midnight.
    const auto utc_of = [](const py::object& wall) {
        // The wall clock's own offset (zoneinfo recomputes it after the
        // day is added).
        return wall.attr("replace")(py::arg("fold") = 0);
    };
    // The position is asked for at `at` itself, while the two midnights bound the search for rise,
    // transit and set. An event of the day can therefore lie before `at` as well as after it.
    const lunari::MoonSky sky =
        checked(lunari::moon_sky(instant_of(at, "at"), p, instant_of(utc_of(midnight), "the day"),
                                 instant_of(utc_of(day_end), "the day")),
                "at lies outside the years -1000 to 3000 of the precise model");
    // One zone object serves all the events converted below.
    const py::object utc = utc_zone();
    // Builds a new Python list in the order of the C++ vector. A day without such an event gives
    // an empty list, not None: the Moon rises some 50 minutes later from day to day, so now and
    // then a calendar day has no moonrise. None in these fields means that no place was given.
    const auto events = [&](const std::vector<lunari::MoonEvent>& list) {
        py::list out;
        for (const lunari::MoonEvent& e : list) out.append(moon_event_object(e, utc));
        return out;
    };
    // The cast copies the Place into a new Python object, which is needed because `p` refers to a
    // local of moon(). The caller's own Place is equal to moon.place but is not the same object.
    moon.place = py::cast(p);
    // The numbers are boxed as Python floats because the fields must also be able to hold None.
    moon.altitude_deg = py::float_(sky.altitude_deg);
    moon.apparent_altitude_deg = py::float_(sky.apparent_altitude_deg);
    moon.azimuth_deg = py::float_(sky.azimuth_deg);
    moon.topocentric_distance_km = py::float_(sky.topocentric_distance_km);
    moon.parallactic_angle_deg = py::float_(sky.parallactic_angle_deg);
    moon.bright_limb_zenith_deg = py::float_(sky.bright_limb_zenith_deg);
    moon.right_ascension_deg = py::float_(sky.right_ascension_deg);
    moon.declination_deg = py::float_(sky.declination_deg);
    moon.hour_angle_deg = py::float_(sky.hour_angle_deg);
    moon.semidiameter_deg = py::float_(sky.semidiameter_deg);
    // The names change here: the sky's libration and axis values are those seen from the place, so
    // they go to the topocentric fields. The fields without that prefix hold the geocentric values
    // and are set in moon().
    moon.topocentric_libration_longitude_deg = py::float_(sky.libration_longitude_deg);
    moon.topocentric_libration_latitude_deg = py::float_(sky.libration_latitude_deg);
    moon.topocentric_axis_position_angle_deg = py::float_(sky.axis_position_angle_deg);
    moon.above_horizon = py::bool_(sky.above_horizon);
    moon.rise = events(sky.rise);
    moon.transit = events(sky.transit);
    moon.set = events(sky.set);
    // Both branches are wrapped in py::object because the conditional operator needs one common
    // type for str and None. None here means neither up nor down all day; to tell that from a Moon
    // without a place, look at moon.place.
    moon.always = sky.always == lunari::MoonSky::Always::kUp     ? py::object(py::str("up"))
                  : sky.always == lunari::MoonSky::Always::kDown ? py::object(py::str("down"))
                                                                 : py::object(py::none());
}

// The Moon at `at`, and with a place (a lunari.Place or None) the Moon in
// its sky.
PyMoon moon(const py::object& at, const py::object& place) {
    // The place is converted before anything is computed, so an argument that is neither None nor
    // a Place raises TypeError at once.
    const std::optional<lunari::Place> where = optional_place_of(place);
    // This part is geocentric and does not use the place, so its values are the same with and
    // without one.
    const lunari::Moon m = checked(lunari::moon_at(instant_of(at, "at")),
                                   "at lies outside the years -1000 to 3000 of the precise model");
    // The same zone object is used for the time and for both neighbouring phases.
    const py::object utc = utc_zone();
    // The instant as given, in UTC (a Julian day would round it to tens of
    // microseconds).
    PyMoon result{at.attr("astimezone")(utc),
                  m.at.tt(),
                  m.at.ut(),
                  m.at.utc(),
                  lunari::phase_name(m.name),
                  m.illuminated_fraction,
                  m.phase_angle_deg,
                  m.elongation_deg,
                  m.longitude_difference_deg,
                  m.age_days,
                  m.distance_km,
                  m.diameter_arcmin,
                  m.bright_limb_deg,
                  m.waxing,
                  phase_object(m.previous, utc, "the previous phase"),
                  phase_object(m.next, utc, "the next phase")};
    // Set by name, since the initializer above stops at `next` and could reach these members only
    // by listing the place fields too.
    result.libration_longitude_deg = m.libration_longitude_deg;
    result.libration_latitude_deg = m.libration_latitude_deg;
    result.axis_position_angle_deg = m.axis_position_angle_deg;
    // The original `at` is passed on, not result.time, because add_sky() needs the caller's zone
    // to find the day. For 01:00 on 10 May at +09:00, result.time reads 16:00 on 9 May, and its
    // day would be the wrong one. Without a place this step is skipped and the place fields stay
    // None.
    if (where) add_sky(result, at, *where);
    return result;
}

// The full state of a Moon as a flat tuple, used both for pickling and for comparison. Its order
// is a storage format: items 0 to 15 are the geocentric basics, 16 to 27 the place and its sky, 28
// to 31 the equatorial values, 32 to 37 the librations and axis. The unpickler reads by these
// indexes, so a new field belongs at the end, with a new length accepted there; an insertion in
// the middle would shift the items of states already stored.
py::tuple moon_state(const PyMoon& s) {
    return py::make_tuple(
        s.time, s.jd_tt, s.jd_ut, s.jd_utc, s.phase, s.illuminated_fraction, s.phase_angle_deg,
        s.elongation_deg, s.longitude_difference_deg, s.age_days, s.distance_km, s.diameter_arcmin,
        s.bright_limb_deg, s.waxing, s.previous, s.next, s.place, s.altitude_deg,
        s.apparent_altitude_deg, s.azimuth_deg, s.topocentric_distance_km, s.parallactic_angle_deg,
        s.bright_limb_zenith_deg, s.above_horizon, s.rise, s.transit, s.set, s.always,
        s.right_ascension_deg, s.declination_deg, s.hour_angle_deg, s.semidiameter_deg,
        s.libration_longitude_deg, s.libration_latitude_deg, s.axis_position_angle_deg,
        s.topocentric_libration_longitude_deg, s.topocentric_libration_latitude_deg,
        s.topocentric_axis_position_angle_deg);
}

}  // namespace

// moon() with a place casts Place and MoonEvent objects to Python, so register_observer() must
// have run before such a call. The order of the two registrations does not matter here, since no
// cast of those types happens during this function.
void register_moon(py::module_& m) {
    py::class_<PyMoon> moon_class(m, "Moon",
                                  "How the Moon looks from the Earth's centre at an instant, "
                                  "and with a place in its sky. Moons compare by value.");
    // The class has no py::init, so Python code gets a Moon from moon() or from a pickle, not by
    // calling Moon(). The attributes are read-only: assigning to one raises AttributeError.
    moon_class.def_readonly("time", &PyMoon::time, "the instant, an aware UTC datetime")
        .def_readonly("jd_tt", &PyMoon::jd_tt, "Julian day of Terrestrial Time")
        .def_readonly("jd_ut", &PyMoon::jd_ut, "Julian day of Universal Time (UT1)")
        .def_readonly("jd_utc", &PyMoon::jd_utc, "Julian day of UTC (UT before 1972)")
        .def_readonly("phase", &PyMoon::phase,
                      "'new moon', 'waxing crescent', ..., 'waning crescent'; a principal "
                      "name within 12 hours of its phase")
        .def_readonly("illuminated_fraction", &PyMoon::illuminated_fraction, "0 to 1")
        .def_readonly("phase_angle_deg", &PyMoon::phase_angle_deg,
                      "Sun-Moon-Earth, 0 to 180 degrees")
        .def_readonly("elongation_deg", &PyMoon::elongation_deg,
                      "the arc Moon-Sun, 0 to 180 degrees")
        .def_readonly("longitude_difference_deg", &PyMoon::longitude_difference_deg,
                      "the Moon's apparent longitude minus the Sun's, 0 to 360 degrees")
        .def_readonly("age_days", &PyMoon::age_days, "days since the last true new moon")
        .def_readonly("distance_km", &PyMoon::distance_km, "the Earth's centre to the Moon's")
        .def_readonly("diameter_arcmin", &PyMoon::diameter_arcmin, "apparent diameter")
        .def_readonly("bright_limb_deg", &PyMoon::bright_limb_deg,
                      "position angle of the bright limb, from north through east")
        .def_readonly("waxing", &PyMoon::waxing)
        .def_readonly("previous", &PyMoon::previous, "the last principal phase before")
        .def_readonly("next", &PyMoon::next, "the first principal phase after")
        .def_readonly("place", &PyMoon::place, "the place given, or None")
        .def_readonly("altitude_deg", &PyMoon::altitude_deg, "geometric, topocentric (a place)")
        .def_readonly("apparent_altitude_deg", &PyMoon::apparent_altitude_deg,
                      "with the standard refraction at 10 C and 1010 hPa (a place)")
        .def_readonly("azimuth_deg", &PyMoon::azimuth_deg, "from north through east (a place)")
        .def_readonly("topocentric_distance_km", &PyMoon::topocentric_distance_km, "(a place)")
        .def_readonly("parallactic_angle_deg", &PyMoon::parallactic_angle_deg,
                      "position angle of the zenith (a place)")
        .def_readonly("bright_limb_zenith_deg", &PyMoon::bright_limb_zenith_deg,
                      "the bright limb's angle from the zenith (a place)")
        .def_readonly("above_horizon", &PyMoon::above_horizon,
                      "the upper limb above -34' geometric (a place)")
        .def_readonly("rise", &PyMoon::rise, "the day's moonrises (a place)")
        .def_readonly("transit", &PyMoon::transit, "the day's transits (a place)")
        .def_readonly("set", &PyMoon::set, "the day's moonsets (a place)")
        .def_readonly("always", &PyMoon::always, "'up', 'down' or None (a place)")
        .def_readonly("right_ascension_deg", &PyMoon::right_ascension_deg,
                      "topocentric, true equator and equinox of date (a place)")
        .def_readonly("declination_deg", &PyMoon::declination_deg, "topocentric (a place)")
        .def_readonly("hour_angle_deg", &PyMoon::hour_angle_deg,
                      "local, topocentric, west positive (a place)")
        .def_readonly("semidiameter_deg", &PyMoon::semidiameter_deg,
                      "topocentric, from the mean radius 1737.4 km (a place)")
        .def_readonly("libration_longitude_deg", &PyMoon::libration_longitude_deg,
                      "total libration in longitude, geocentric, east positive (Meeus ch. 53)")
        .def_readonly("libration_latitude_deg", &PyMoon::libration_latitude_deg,
                      "total libration in latitude, geocentric, north positive")
        .def_readonly("axis_position_angle_deg", &PyMoon::axis_position_angle_deg,
                      "position angle of the Moon's north pole, from north through east")
        .def_readonly("topocentric_libration_longitude_deg",
                      &PyMoon::topocentric_libration_longitude_deg, "seen from the place")
        .def_readonly("topocentric_libration_latitude_deg",
                      &PyMoon::topocentric_libration_latitude_deg, "seen from the place")
        .def_readonly("topocentric_axis_position_angle_deg",
                      &PyMoon::topocentric_axis_position_angle_deg, "seen from the place")
        .def("__repr__",
             [](const PyMoon& moon) {
                 // The fraction goes through Python's repr, which prints the shortest digits that
                 // read back as the same double; std::to_string would cut it to six decimals. The
                 // text is a summary and cannot be evaluated to rebuild the Moon.
                 return "Moon(time=" + py::repr(moon.time).cast<std::string>() + ", phase='" +
                        moon.phase + "', illuminated_fraction=" +
                        py::repr(py::float_(moon.illuminated_fraction)).cast<std::string>() + ")";
             })
        .def(py::pickle(&moon_state,
                        // 16 items: the state without a place's fields (release 2.0.0);
                        // 28 without the topocentric equatorial place; 32 without
                        // the librations.
                        [](const py::tuple& t) {
                            // The length tells which groups of fields are present: 16, then 16 +
                            // 12 = 28, then 28 + 4 = 32, then 32 + 6 = 38, the length moon_state()
                            // writes now. Other lengths are refused before an item is read, so the
                            // indexes below stay within the tuple.
                            if (t.size() != 16 && t.size() != 28 && t.size() != 32 &&
                                t.size() != 38) {
                                throw py::value_error("not the state of a Moon");
                            }
                            // Items 0 to 15 occur in all four lengths and follow the member order
                            // of PyMoon. The time and the two phases are taken over as Python
                            // objects, the rest are converted to C++ types. Members not listed
                            // start from their defaults, which is what a shorter state relies on.
                            PyMoon moon{t[0],
                                        t[1].cast<double>(),
                                        t[2].cast<double>(),
                                        t[3].cast<double>(),
                                        t[4].cast<std::string>(),
                                        t[5].cast<double>(),
                                        t[6].cast<double>(),
                                        t[7].cast<double>(),
                                        t[8].cast<double>(),
                                        t[9].cast<double>(),
                                        t[10].cast<double>(),
                                        t[11].cast<double>(),
                                        t[12].cast<double>(),
                                        t[13].cast<bool>(),
                                        t[14],
                                        t[15]};
                            // The tests are cumulative: a state of 38 items passes all three, one
                            // of 32 the first two, one of 28 just this one, and one of 16 none,
                            // which leaves the place fields at None.
                            if (t.size() >= 28) {
                                // Pointers to the fields in the order in which moon_state() writes
                                // them, so that position i here matches item 16 + i. Reordering
                                // this list alone would restore values into the wrong fields, and
                                // as all are py::object the compiler would accept it.
                                py::object* const sky[] = {&moon.place,
                                                           &moon.altitude_deg,
                                                           &moon.apparent_altitude_deg,
                                                           &moon.azimuth_deg,
                                                           &moon.topocentric_distance_km,
                                                           &moon.parallactic_angle_deg,
                                                           &moon.bright_limb_zenith_deg,
                                                           &moon.above_horizon,
                                                           &moon.rise,
                                                           &moon.transit,
                                                           &moon.set,
                                                           &moon.always};
                                // The bound 12 is the length of the array above. The first step
                                // reads t[16] into place, the last t[27] into always.
                                for (std::size_t i = 0; i < 12; ++i) *sky[i] = t[16 + i];
                            }
                            if (t.size() >= 32) {
                                // The same scheme for the next group, starting at item 28.
                                py::object* const equatorial[] = {
                                    &moon.right_ascension_deg, &moon.declination_deg,
                                    &moon.hour_angle_deg, &moon.semidiameter_deg};
                                // With i = 3 this reads t[31] into semidiameter_deg, the last item
                                // of a 32-item state.
                                for (std::size_t i = 0; i < 4; ++i) *equatorial[i] = t[28 + i];
                            }
                            // Equality suffices because 38 is the greatest length accepted; if a
                            // longer state is added, this must become >= like the tests above.
                            // From a shorter state the three geocentric angles stay 0 and the
                            // topocentric ones None.
                            if (t.size() == 38) {
                                moon.libration_longitude_deg = t[32].cast<double>();
                                moon.libration_latitude_deg = t[33].cast<double>();
                                moon.axis_position_angle_deg = t[34].cast<double>();
                                moon.topocentric_libration_longitude_deg = t[35];
                                moon.topocentric_libration_latitude_deg = t[36];
                                moon.topocentric_axis_position_angle_deg = t[37];
                            }
                            return moon;
                        }));
    // Comparison is given the full state, plus a short tuple of one float and one string. Both
    // parts of the short tuple also occur in moon_state(), so Moons with equal states have equal
    // short tuples. The full state can contain the rise, transit and set lists, which Python
    // cannot hash.
    compare_by_value(moon_class, &moon_state,
                     [](const PyMoon& s) { return py::make_tuple(s.jd_tt, s.phase); });

    // Leaving out the place passes None, which optional_place_of() turns into an empty optional.
    m.def("moon", &moon, py::arg("at"), py::arg("place") = py::none(),
          R"doc(How the Moon looks from the Earth's centre at `at`: the phase's name,
the illuminated fraction, phase angle, elongation, longitude difference,
age, distance, apparent diameter, bright limb, waxing, and the principal
phases either side. Years -1000 to 3000 (ValueError outside).

With a place (lunari.Place), also the Moon in the place's sky, under the
names of the command's JSON: place, altitude_deg (geometric),
apparent_altitude_deg (standard refraction), azimuth_deg (from north
through east), topocentric_distance_km, parallactic_angle_deg,
bright_limb_zenith_deg, above_horizon (the upper limb above -34'), and
the rise, transit and set of the day of `at` in its own zone (lists of
MoonEvent) and always ('up', 'down' or None); the topocentric
right_ascension_deg, declination_deg, hour_angle_deg and
semidiameter_deg, and topocentric_libration_longitude_deg,
topocentric_libration_latitude_deg and topocentric_axis_position_angle_deg.
Always: libration_longitude_deg, libration_latitude_deg and
axis_position_angle_deg, geocentric (Meeus' chapter 53, optical plus
physical).)doc");
}

}  // namespace lunari_python
