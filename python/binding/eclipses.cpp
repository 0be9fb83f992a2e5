// SPDX-License-Identifier: MIT
// Eclipses: the classes Eclipse, LocalEclipse, EclipseContact and
// VisibleMaximum, and eclipses().
#include <optional>
#include <string>
#include <vector>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// An instant of an eclipse seen from a place, as Python sees it.
struct PyContact {
    py::object time;  // an aware UTC datetime
    // The same instant as time, taken directly from the library's tt() and not from the datetime,
    // so it is not cut to whole microseconds.
    double jd_tt;
    double altitude_deg;  // the Sun's (solar) or the Moon's (lunar), geometric
    double azimuth_deg;   // from north through east
};

// A solar eclipse's visible maximum, at the sunrise or sunset where the
// Sun is down at maximum: the JSON "visible_maximum".
struct PyVisibleMaximum {
    py::object time;  // an aware UTC datetime
    double jd_tt;
    double magnitude;
    double obscuration;
};

// An eclipse seen from a place: the keys of the command's JSON "local"
// object, None where it has none.
struct PyLocal {
    std::string type;  // "none", "partial", "annular", "total"; lunar: the eclipse's
    // Filled together or not at all: py_local sets the three for a solar eclipse that touches the
    // place, and leaves them None for a lunar one or a solar one that misses it.
    std::optional<double> magnitude, obscuration, diameter_ratio;
    // One list serves both kinds of eclipse. A contact the library leaves empty becomes None, so a
    // reader has to test each before using its time. The order here is also the order of the
    // pickled tuple.
    std::optional<PyContact> c1, c2, c3, c4, p1, u1, u2, u3, u4, p4, maximum;
    bool visible;
    py::object sunrise, sunset, moonrise, moonset;  // aware UTC datetimes, or None
    std::optional<double> delta_t_uncertainty_s;
    // Held apart from maximum: that is the instant of the greatest phase itself, this the greatest
    // phase the place gets to see when the Sun is down at that instant.
    std::optional<PyVisibleMaximum> visible_maximum;
};

// Turns the library's local circumstances into the Python record. The flag solar is passed in by
// py_eclipse, which knows the body. With solar true and l.eclipsed false, the type is "none" and
// the magnitude, obscuration and ratio stay None; with solar false those three stay None even when
// the place is eclipsed.
PyLocal py_local(const lunari::LocalEclipse& l, bool solar, const py::handle& utc) {
    // An empty optional stays empty, so a phase that does not take place reaches Python as None
    // and not as a made-up date. The altitude and azimuth are copied unchanged, in degrees.
    auto contact = [&](const std::optional<lunari::EclipseContact>& c) -> std::optional<PyContact> {
        if (!c) return std::nullopt;
        return PyContact{datetime_of(c->time, utc, "an eclipse's contact"), c->time.tt(),
                         c->altitude_deg, c->azimuth_deg};
    };
    // Returns a py::object and not an optional, since the four rising and setting members are
    // Python objects in which None itself marks an event that is not there.
    auto instant = [&](const std::optional<lunari::Instant>& t) -> py::object {
        return t ? datetime_of(*t, utc, "a rising or setting") : py::none();
    };
    // Filled by position, with eleven contacts in a row of the same type: exchanging two of them
    // compiles and mislabels them without a sound. Keep to the declaration order of PyLocal: c1 to
    // c4, p1, u1 to u4, p4, maximum. The empty entries are set further down, where a condition
    // applies.
    PyLocal p{l.eclipsed ? lunari::eclipse_type_name(l.type) : "none",
              std::nullopt,
              std::nullopt,
              std::nullopt,
              contact(l.c1),
              contact(l.c2),
              contact(l.c3),
              contact(l.c4),
              contact(l.p1),
              contact(l.u1),
              contact(l.u2),
              contact(l.u3),
              contact(l.u4),
              contact(l.p4),
              contact(l.maximum),
              l.visible,
              instant(l.sunrise),
              instant(l.sunset),
              instant(l.moonrise),
              instant(l.moonset),
              l.delta_t_uncertainty_s,
              std::nullopt};
    if (l.visible_maximum) {
        const lunari::LocalEclipse::VisibleMaximum& v = *l.visible_maximum;
        p.visible_maximum = PyVisibleMaximum{datetime_of(v.time, utc, "an eclipse's contact"),
                                             v.time.tt(), v.magnitude, v.obscuration};
    }
    // Both conditions are needed. Without solar a lunar eclipse would show figures that describe
    // the Sun's disc, and without l.eclipsed a place outside the shadow would show numbers beside
    // the type "none".
    if (solar && l.eclipsed) {
        p.magnitude = l.magnitude;
        p.obscuration = l.obscuration;
        p.diameter_ratio = l.diameter_ratio;
    }
    return p;
}

// An eclipse as Python sees it: the keys of the command's JSON eclipse
// object, None where the JSON has none for that kind.
struct PyEclipse {
    std::string kind;
    std::string type;
    // Three-valued for Python: True or False for a solar eclipse, None for a lunar one. Code that
    // tests it for mere falsehood lumps lunar eclipses with the non-central solar ones.
    std::optional<bool> central;
    double gamma;
    double magnitude;
    std::optional<double> penumbral_magnitude;
    py::object time;
    // The same greatest eclipse on three time scales. This one is also the instant that __eq__ and
    // __hash__ use, so it identifies the eclipse along with its kind.
    double jd_tt;
    double jd_ut;
    double jd_utc;
    int saros;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> central_duration_s;
    std::optional<double> penumbral_duration_s;
    std::optional<double> partial_duration_s;
    std::optional<double> total_duration_s;
    std::optional<std::string> shadow_rule;
    // Kept as a Python object, so None needs no special case, and pickling an Eclipse hands this
    // member on to LocalEclipse's own pickling.
    py::object local;  // a PyLocal with a place, else None
};

// The shared values are set at once and the rest by kind, so that a member without meaning for the
// body stays None. A lunar eclipse has no latitude or central flag, for instance, and a solar one
// no penumbral magnitude or shadow rule.
PyEclipse py_eclipse(const lunari::Eclipse& e, const py::handle& utc) {
    // The initialiser follows the declaration order of PyEclipse, where gamma and magnitude, and
    // then the three Julian days, are neighbours of one type; the compiler would not notice an
    // exchange.
    PyEclipse p{lunari::eclipse_body_name(e.body),
                lunari::eclipse_type_name(e.type),
                std::nullopt,
                e.gamma,
                e.magnitude,
                std::nullopt,
                datetime_of(e.greatest, utc, "the greatest eclipse"),
                e.greatest.tt(),
                e.greatest.ut(),
                e.greatest.utc(),
                e.saros,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                py::none()};
    // py::cast needs LocalEclipse to be registered with pybind11 by the time this runs;
    // register_eclipses sees to that before it defines eclipses().
    if (e.local) p.local = py::cast(py_local(*e.local, e.body == lunari::EclipseBody::kSolar, utc));
    if (e.body == lunari::EclipseBody::kSolar) {
        p.central = e.central;
        p.latitude = e.latitude_deg;
        p.longitude = e.longitude_deg;
        // Guarded so that a solar eclipse without a central phase reports None and not a number of
        // seconds.
        if (e.central) p.central_duration_s = e.central_duration_s;
    } else {
        // Copied without a condition: a lunar eclipse without totality gives a total duration of 0
        // seconds, whereas None in these members means that the eclipse is solar.
        p.penumbral_magnitude = e.penumbral_magnitude;
        p.penumbral_duration_s = e.penumbral_duration_s;
        p.partial_duration_s = e.partial_duration_s;
        p.total_duration_s = e.total_duration_s;
        p.shadow_rule = lunari::shadow_rule_name(e.shadow_rule);
    }
    return p;
}

// Works in three stages: the Python arguments become C++ values, the library searches without the
// GIL, and the results become Python records with the GIL held again. Wrong arguments raise in the
// first stage, before the search, except for a reversed window, which the library reports by its
// status.
std::vector<PyEclipse> eclipses(const py::object& start, const py::object& end,
                                const std::string& shadow_rule, const py::object& place,
                                bool visible) {
    const lunari::Instant from = instant_of(start, "start");
    const lunari::Instant to = instant_of(end, "end");
    const lunari::ShadowRule rule = shadow_rule_of(shadow_rule);
    const std::optional<lunari::Place> where = optional_place_of(place);
    // Checked before the search, because without a place no eclipse gets a local part and the
    // filter below would drop them all, giving an empty list in place of an error.
    if (visible && !where) {
        throw py::value_error(
            "visible=True needs a place: it keeps the eclipses the place can see");
    }
    // Declared outside the block so that the result outlives the release of the GIL and can be
    // examined after it.
    lunari::Result<std::vector<lunari::Eclipse>> found;
    {
        // Other Python threads may run while the library computes. Inside this block no Python
        // object may be created, copied or read; from, to, where and rule are plain C++ values for
        // that reason. The closing brace takes the GIL back, which the exceptions and datetimes
        // below need.
        const py::gil_scoped_release unlocked;
        // The overload with a place fills in e.local for py_eclipse and for the visibility filter;
        // the other serves calls without one.
        found = where ? lunari::eclipses(from, to, *where, rule) : lunari::eclipses(from, to, rule);
    }
    // Caught ahead of checked(), whose one message speaks of the years: a window from 2025 back to
    // 2024 lies inside them, and that text would mislead.
    if (found.status == lunari::Status::kInvalidArgument) {
        throw py::value_error("end must not come before start");
    }
    // The move hands the vector over without copying it, so found must not be used after this
    // line.
    const std::vector<lunari::Eclipse> list = checked(
        std::move(found), "the window [start, end) leaves the years -1000 to 3000 of the eclipses");
    const py::object utc = utc_zone();
    std::vector<PyEclipse> out;
    out.reserve(list.size());
    for (const lunari::Eclipse& e : list) {
        // Filtering comes before conversion, so a dropped eclipse costs no datetimes. The test of
        // e.local protects the dereference after it. With five found and two visible from the
        // place, visible=True returns two, in the library's order.
        if (!visible || (e.local && e.local->visible)) out.push_back(py_eclipse(e, utc));
    }
    return out;
}

// The numbers go through Python's own float repr, which keeps the digits needed to read the same
// value back. std::to_string would stop at six decimals and turn 0.9432518 into 0.943252.
std::string eclipse_repr(const PyEclipse& e) {
    return "Eclipse(kind='" + e.kind + "', type='" + e.type +
           "', time=" + py::repr(e.time).cast<std::string>() +
           ", magnitude=" + py::repr(py::float_(e.magnitude)).cast<std::string>() +
           ", gamma=" + py::repr(py::float_(e.gamma)).cast<std::string>() +
           ", saros=" + std::to_string(e.saros) + ")";
}

void register_contact(py::module_& m) {
    py::class_<PyContact>(m, "EclipseContact",
                          "An instant of an eclipse seen from a place, with the body's place in "
                          "that sky: the Sun's for a solar eclipse, the Moon's for a lunar one.")
        .def_readonly("time", &PyContact::time, "an aware UTC datetime, to the microsecond")
        .def_readonly("jd_tt", &PyContact::jd_tt, "Julian day of TT")
        .def_readonly("altitude_deg", &PyContact::altitude_deg,
                      "geometric altitude of the body's centre, topocentric, degrees")
        .def_readonly("azimuth_deg", &PyContact::azimuth_deg,
                      "azimuth, degrees from north through east")
        .def(py::pickle(
            [](const PyContact& c) {
                // The order of this tuple is the pickle format: the function below reads the same
                // positions back, so a change to one needs the same change to the other, and
                // pickles already stored keep the old order.
                return py::make_tuple(c.time, c.jd_tt, c.altitude_deg, c.azimuth_deg);
            },
            [](const py::tuple& t) {
                // The length is tested before any index is used, so a tuple of another size gives
                // a clear ValueError and not an index error from the middle of the rebuilding.
                if (t.size() != 4) throw py::value_error("not the state of an EclipseContact");
                // The first item is kept as the Python object it is, so the datetime comes back
                // with its tzinfo; the other three must convert to double, or the cast throws.
                return PyContact{t[0], t[1].cast<double>(), t[2].cast<double>(),
                                 t[3].cast<double>()};
            }))
        .def("__repr__", [](const PyContact& c) {
            return "EclipseContact(time=" + py::repr(c.time).cast<std::string>() +
                   ", altitude_deg=" + py::repr(py::float_(c.altitude_deg)).cast<std::string>() +
                   ", azimuth_deg=" + py::repr(py::float_(c.azimuth_deg)).cast<std::string>() + ")";
        });
}

void register_local(py::module_& m) {
    // Registered ahead of LocalEclipse, which has a member of this type, so that pybind11 already
    // knows the Python name when it writes that property's signature.
    py::class_<PyVisibleMaximum>(m, "VisibleMaximum",
                                 "The greatest phase of a solar eclipse that a place sees when "
                                 "the Sun is down at the maximum: at sunrise or sunset.")
        .def_readonly("time", &PyVisibleMaximum::time, "an aware UTC datetime, to the microsecond")
        .def_readonly("jd_tt", &PyVisibleMaximum::jd_tt, "Julian day of TT")
        .def_readonly("magnitude", &PyVisibleMaximum::magnitude,
                      "the share of the Sun's diameter covered then")
        .def_readonly("obscuration", &PyVisibleMaximum::obscuration,
                      "the share of the Sun's disc covered then")
        .def(py::pickle(
            [](const PyVisibleMaximum& v) {
                // The state is the four members in declaration order, read back by position below;
                // the datetime travels as a Python object and pickles itself.
                return py::make_tuple(v.time, v.jd_tt, v.magnitude, v.obscuration);
            },
            [](const py::tuple& t) {
                if (t.size() != 4) throw py::value_error("not the state of a VisibleMaximum");
                return PyVisibleMaximum{t[0], t[1].cast<double>(), t[2].cast<double>(),
                                        t[3].cast<double>()};
            }))
        .def("__repr__", [](const PyVisibleMaximum& v) {
            return "VisibleMaximum(time=" + py::repr(v.time).cast<std::string>() +
                   ", magnitude=" + py::repr(py::float_(v.magnitude)).cast<std::string>() +
                   ", obscuration=" + py::repr(py::float_(v.obscuration)).cast<std::string>() + ")";
        });
    py::class_<PyLocal>(m, "LocalEclipse",
                        "An eclipse as a place on the Earth sees it: the keys of the command's "
                        "JSON 'local' object.")
        .def_readonly("type", &PyLocal::type,
                      "solar: 'none', 'partial', 'annular' or 'total' at the place; lunar: the "
                      "eclipse's type")
        .def_readonly("magnitude", &PyLocal::magnitude,
                      "solar: the share of the Sun's diameter covered at maximum; else None")
        .def_readonly("obscuration", &PyLocal::obscuration,
                      "solar: the share of the Sun's disc covered at maximum; else None")
        .def_readonly("diameter_ratio", &PyLocal::diameter_ratio,
                      "solar: the Moon's apparent diameter over the Sun's at maximum; else None")
        .def_readonly("c1", &PyLocal::c1, "solar: first contact, an EclipseContact or None")
        .def_readonly("c2", &PyLocal::c2, "solar: second contact, where central; else None")
        .def_readonly("c3", &PyLocal::c3, "solar: third contact, where central; else None")
        .def_readonly("c4", &PyLocal::c4, "solar: last contact, or None")
        .def_readonly("p1", &PyLocal::p1, "lunar: first contact with the penumbra")
        .def_readonly("u1", &PyLocal::u1, "lunar: first contact with the umbra, or None")
        .def_readonly("u2", &PyLocal::u2, "lunar: totality begins, or None")
        .def_readonly("u3", &PyLocal::u3, "lunar: totality ends, or None")
        .def_readonly("u4", &PyLocal::u4, "lunar: last contact with the umbra, or None")
        .def_readonly("p4", &PyLocal::p4, "lunar: last contact with the penumbra")
        .def_readonly("maximum", &PyLocal::maximum,
                      "solar: the least separation of the discs; lunar: greatest eclipse")
        .def_readonly("visible", &PyLocal::visible,
                      "the body up (upper limb above -34') at some instant of the eclipse")
        .def_readonly("sunrise", &PyLocal::sunrise, "solar: the Sun rising between c1 and c4")
        .def_readonly("sunset", &PyLocal::sunset, "solar: the Sun setting between c1 and c4")
        .def_readonly("moonrise", &PyLocal::moonrise, "lunar: the Moon rising between p1 and p4")
        .def_readonly("moonset", &PyLocal::moonset, "lunar: the Moon setting between p1 and p4")
        .def_readonly("delta_t_uncertainty_s", &PyLocal::delta_t_uncertainty_s,
                      "Delta T's standard error at greatest eclipse, before 1600; else None")
        .def_readonly("visible_maximum", &PyLocal::visible_maximum,
                      "solar, the Sun down at maximum and the eclipse seen: the greatest phase "
                      "seen, at sunrise or sunset, a VisibleMaximum; else None")
        .def(py::pickle(
            [](const PyLocal& l) {
                // Twenty-two items in the declaration order of PyLocal. Contacts and the visible
                // maximum go in as EclipseContact and VisibleMaximum objects or None, and pickle
                // through their own classes, so their layouts can change without touching this
                // tuple.
                return py::make_tuple(l.type, l.magnitude, l.obscuration, l.diameter_ratio, l.c1,
                                      l.c2, l.c3, l.c4, l.p1, l.u1, l.u2, l.u3, l.u4, l.p4,
                                      l.maximum, l.visible, l.sunrise, l.sunset, l.moonrise,
                                      l.moonset, l.delta_t_uncertainty_s, l.visible_maximum);
            },
            [](const py::tuple& t) {
                // The number must equal the count of items packed above, since the indexes below
                // run from 0 to 21. A member added to PyLocal changes the tuple, this test and the
                // list below together.
                if (t.size() != 22) throw py::value_error("not the state of a LocalEclipse");
                // Casting to an optional turns a pickled None back into an empty contact, the
                // reverse of what packing did.
                auto contact = [&](std::size_t i) { return t[i].cast<std::optional<PyContact>>(); };
                // Items 1 to 3 are the solar figures, 4 to 14 the eleven contacts with the maximum
                // last, 15 the visibility, 16 to 19 the risings and settings kept as Python
                // objects, 20 the uncertainty and 21 the visible maximum.
                return PyLocal{t[0].cast<std::string>(),
                               t[1].cast<std::optional<double>>(),
                               t[2].cast<std::optional<double>>(),
                               t[3].cast<std::optional<double>>(),
                               contact(4),
                               contact(5),
                               contact(6),
                               contact(7),
                               contact(8),
                               contact(9),
                               contact(10),
                               contact(11),
                               contact(12),
                               contact(13),
                               contact(14),
                               t[15].cast<bool>(),
                               t[16],
                               t[17],
                               t[18],
                               t[19],
                               t[20].cast<std::optional<double>>(),
                               t[21].cast<std::optional<PyVisibleMaximum>>()};
            }))
        .def("__repr__", [](const PyLocal& l) {
            return "LocalEclipse(type='" + l.type + "', visible=" + (l.visible ? "True" : "False") +
                   ")";
        });
}

void register_eclipse_class(py::module_& m) {
    py::class_<PyEclipse>(m, "Eclipse",
                          "A solar or lunar eclipse at its greatest, as the eclipse canons list "
                          "it.")
        .def_readonly("kind", &PyEclipse::kind, "'solar' or 'lunar'")
        .def_readonly("type", &PyEclipse::type,
                      "solar: 'partial', 'annular', 'total' or 'hybrid'; lunar: 'penumbral', "
                      "'partial' or 'total'")
        .def_readonly("central", &PyEclipse::central,
                      "solar: whether the shadow axis meets the Earth; None for lunar")
        .def_readonly("gamma", &PyEclipse::gamma,
                      "least distance of the shadow axis from Earth's centre (solar) or of "
                      "the Moon's centre from the axis (lunar), Earth radii, + north")
        .def_readonly("magnitude", &PyEclipse::magnitude,
                      "solar: the canon's magnitude; lunar: the umbral magnitude")
        .def_readonly("penumbral_magnitude", &PyEclipse::penumbral_magnitude,
                      "lunar: the penumbral magnitude; None for solar")
        .def_readonly("time", &PyEclipse::time,
                      "the greatest eclipse, an aware UTC datetime, to the microsecond")
        .def_readonly("jd_tt", &PyEclipse::jd_tt, "greatest eclipse, Julian day of TT")
        .def_readonly("jd_ut", &PyEclipse::jd_ut, "greatest eclipse, Julian day of UT1")
        .def_readonly("jd_utc", &PyEclipse::jd_utc,
                      "greatest eclipse, Julian day of UTC (UT before 1972)")
        .def_readonly("saros", &PyEclipse::saros, "the saros series")
        .def_readonly("latitude", &PyEclipse::latitude,
                      "solar: latitude of greatest eclipse, degrees north; None for lunar")
        .def_readonly("longitude", &PyEclipse::longitude,
                      "solar: longitude of greatest eclipse, degrees east; None for lunar")
        .def_readonly("central_duration_s", &PyEclipse::central_duration_s,
                      "central solar: the central phase at greatest eclipse, seconds; else None")
        .def_readonly("penumbral_duration_s", &PyEclipse::penumbral_duration_s,
                      "lunar: seconds; None for solar")
        .def_readonly("partial_duration_s", &PyEclipse::partial_duration_s,
                      "lunar: seconds, 0 for a penumbral eclipse; None for solar")
        .def_readonly("total_duration_s", &PyEclipse::total_duration_s,
                      "lunar: seconds, 0 unless total; None for solar")
        .def_readonly("shadow_rule", &PyEclipse::shadow_rule,
                      "lunar: 'danjon' or 'chauvenet'; None for solar")
        .def_readonly("local", &PyEclipse::local,
                      "with eclipses(..., place=...), the LocalEclipse: the eclipse as the place "
                      "sees it; else None")
        .def("__repr__", &eclipse_repr)
        .def(
            "__eq__",
            [](const PyEclipse& a, const PyEclipse& b) {
                // Two records are equal when kind, TT instant, magnitude and shadow rule agree;
                // local is left out, so the same eclipse asked for with two places compares equal.
                // The hash below takes kind and jd_tt, a part of these, so equal records hash
                // alike, as Python's sets and dicts require. The comparison is exact, without a
                // tolerance. py::is_operator makes a comparison with another type yield
                // NotImplemented, so == with a string is False and raises nothing.
                return a.kind == b.kind && a.jd_tt == b.jd_tt && a.magnitude == b.magnitude &&
                       a.shadow_rule == b.shadow_rule;
            },
            py::is_operator())
        .def("__hash__",
             [](const PyEclipse& e) { return py::hash(py::make_tuple(e.kind, e.jd_tt)); })
        .def(py::pickle(
            [](const PyEclipse& e) {
                // Nineteen items in the declaration order of PyEclipse. The last, local, is a
                // LocalEclipse or None and brings in its own pickled state.
                return py::make_tuple(e.kind, e.type, e.central, e.gamma, e.magnitude,
                                      e.penumbral_magnitude, e.time, e.jd_tt, e.jd_ut, e.jd_utc,
                                      e.saros, e.latitude, e.longitude, e.central_duration_s,
                                      e.penumbral_duration_s, e.partial_duration_s,
                                      e.total_duration_s, e.shadow_rule, e.local);
            },
            [](const py::tuple& t) {
                if (t.size() != 19) throw py::value_error("not the state of an Eclipse");
                // The optional casts restore None for members of the other kind of eclipse. Items
                // 6 and 18, the time and the local part, are already Python objects and are taken
                // over without conversion.
                return PyEclipse{t[0].cast<std::string>(),
                                 t[1].cast<std::string>(),
                                 t[2].cast<std::optional<bool>>(),
                                 t[3].cast<double>(),
                                 t[4].cast<double>(),
                                 t[5].cast<std::optional<double>>(),
                                 t[6],
                                 t[7].cast<double>(),
                                 t[8].cast<double>(),
                                 t[9].cast<double>(),
                                 t[10].cast<int>(),
                                 t[11].cast<std::optional<double>>(),
                                 t[12].cast<std::optional<double>>(),
                                 t[13].cast<std::optional<double>>(),
                                 t[14].cast<std::optional<double>>(),
                                 t[15].cast<std::optional<double>>(),
                                 t[16].cast<std::optional<double>>(),
                                 t[17].cast<std::optional<std::string>>(),
                                 t[18]};
            }));
}

}  // namespace

// Stands outside the unnamed namespace, so other files of the binding can build an Eclipse without
// seeing PyEclipse. The caller supplies the UTC object, must hold the GIL, and can call this only
// once the class is registered.
py::object eclipse_object(const lunari::Eclipse& e, const py::handle& utc) {
    return py::cast(py_eclipse(e, utc));
}

void register_eclipses(py::module_& m) {
    // The order goes from the inner classes to the outer: EclipseContact is a member type of
    // LocalEclipse, which in turn is what Eclipse.local holds. Signatures written by pybind11 then
    // show the Python names.
    register_contact(m);
    register_local(m);
    register_eclipse_class(m);
    m.def("eclipses", &eclipses, py::arg("start"), py::arg("end"),
          py::arg("shadow_rule") = "danjon", py::arg("place") = py::none(),
          py::arg("visible") = false,
          R"doc(Every solar and lunar eclipse whose greatest eclipse falls in
[start, end), in time order, as Eclipse objects: the eclipses and figures
the command lists with --eclipses-only. shadow_rule: 'danjon' (Earth's
radius enlarged by 1/85, as the canon) or 'chauvenet' (the shadow enlarged
by 1/50, as the Astronomical Almanac), for the lunar eclipses. With place
(a lunari.Place), each eclipse's .local is a LocalEclipse: the eclipse as
the place sees it, as the command's --place gives it; else .local is None.
visible=True (with a place, as the command's --visible) keeps only the
eclipses the place can see. Years -1000 to 3000; ValueError outside them, for a naive datetime, an
unknown rule, visible=True without a place; TypeError for a place that is not a lunari.Place.)doc");
}

}  // namespace lunari_python
