// SPDX-License-Identifier: MIT
// The principal phases: the class Phase, phases(), next_phase() and
// previous_phase().
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// None means any kind and gives an empty optional. Other values go through str() first, so an
// object whose text is a known name is accepted as well as a plain str.
std::optional<lunari::Phase::Kind> kind_of(const py::object& kind) {
    if (kind.is_none()) return std::nullopt;
    const std::string name = py::str(kind);
    lunari::Phase::Kind found{};
    if (lunari::parse_name(name.c_str(), &found)) return found;
    // The words come from the library's name table, not from a list kept here. Each one is
    // followed by a comma and a space, which lead into the closing "or None".
    std::string message = "kind is one of ";
    const lunari::NameList kinds = lunari::names(lunari::NameTable::kPhaseKind);
    for (int i = 0; i < kinds.count; ++i) message += "'" + std::string(kinds.words[i]) + "', ";
    throw py::value_error(message + "or None");
}

// The kinds' names, one str each, shared by the phases of a result.
std::array<py::object, 4> kind_names() {
    // Entry i holds the name of the PhaseKind with value i, and py_phase() picks an entry by
    // casting the kind back to int. Both rely on the kinds being numbered 0 to 3.
    std::array<py::object, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = py::str(lunari::phase_name(static_cast<lunari::PhaseKind>(i)));
    }
    return names;
}

lunari::Model model_of(bool precise) {
    return precise ? lunari::Model::kPrecise : lunari::Model::kClassic;
}

// A phase as Python sees it.
struct PyPhase {
    // py_phase() and the unpickling lambda fill these fields by position. The three Julian days
    // are all doubles, so a changed order would compile and silently mix up the time scales.
    py::object kind;
    py::object time;
    double jd_tt;
    double jd_ut;
    double jd_utc;
    int lunation;
    double k;
    py::object eclipse;  // a PyEclipse, or None
};

// Converts one library phase. names must point at the four entries of kind_names() and need only
// last for the call, since the result takes its own reference to the str. what is the subject of
// the error datetime_of raises for a year outside 1 to 9999.
PyPhase py_phase(const lunari::Phase& phase, const py::object* names, const py::handle& utc,
                 const char* what = "the phase") {
    return PyPhase{names[static_cast<int>(phase.kind)],
                   datetime_of(phase.time, utc, what),
                   phase.time.tt(),
                   phase.time.ut(),
                   phase.time.utc(),
                   phase.lunation,
                   phase.k,
                   phase.eclipse ? eclipse_object(*phase.eclipse, utc) : py::none()};
}

std::vector<PyPhase> phases(const py::object& start, const py::object& end, bool precise,
                            bool eclipses, const std::string& shadow_rule) {
    // Two separate statements, so when both datetimes are bad it is start that gets reported.
    const lunari::Instant from = instant_of(start, "start");
    const lunari::Instant to = instant_of(end, "end");
    lunari::PhaseOptions options;
    options.model = model_of(precise);
    options.scale = lunari::Scale::kUtc;  // the datetimes' own scale
    options.eclipses = eclipses;
    // Checked whether or not eclipses are wanted, so an unknown rule raises ValueError even with
    // eclipses=False.
    options.shadow_rule = shadow_rule_of(shadow_rule);
    // Declared outside the block below because the result must outlive the scope in which the GIL
    // is released.
    lunari::Result<std::vector<lunari::Phase>> found;
    {
        // Other Python threads can run during the search. That is allowed only because the call
        // works on C++ values and touches no Python object; the closing brace takes the GIL back,
        // also when an exception passes through, before any Python object is built further down.
        const py::gil_scoped_release unlocked;
        found = lunari::phases(from, to, options);
    }
    // Handled ahead of checked(), whose text below speaks of the range of years and would be wrong
    // for a reversed window.
    if (found.status == lunari::Status::kInvalidArgument) {
        throw py::value_error("end must not come before start");
    }
    // The eclipse search is bound to the precise years whichever model finds the phases, so
    // precise=False with eclipses=True also gets the message about -1000 to 3000. Only when both
    // are false does the text name the classic series.
    const std::vector<lunari::Phase> list = checked(
        std::move(found), precise || eclipses
                              ? "the window [start, end) leaves the years -1000 to 3000 of the "
                                "precise model"
                              : "the window [start, end) leaves the years of the classic series");
    const std::array<py::object, 4> names = kind_names();
    const py::object utc = utc_zone();
    std::vector<PyPhase> out;
    out.reserve(list.size());
    // The lambda borrows names and utc by reference; both live until the function returns, after
    // the last call.
    std::transform(list.begin(), list.end(), std::back_inserter(out),
                   [&](const lunari::Phase& phase) { return py_phase(phase, names.data(), utc); });
    return out;
}

// Serves both next_phase() and previous_phase(): next picks the library call, the argument name
// used in errors and the wording of the messages, so the two directions differ nowhere else.
PyPhase neighbour(bool next, const py::object& at, const py::object& kind, bool precise) {
    const lunari::Instant t = instant_of(at, next ? "after" : "before");
    const std::optional<lunari::Phase::Kind> wanted = kind_of(kind);
    const lunari::Phase phase =
        checked(next ? lunari::next_phase(t, wanted, model_of(precise))
                     : lunari::previous_phase(t, wanted, model_of(precise)),
                std::string(next ? "the phase after `after`" : "the phase before `before`") +
                    (precise ? " leaves the years -1000 to 3000 of the precise model"
                             : " leaves the years of the classic series"));
    const std::array<py::object, 4> names = kind_names();
    // The temporary from utc_zone() is passed as a borrowed handle. It lives to the end of this
    // full expression, which covers the whole of py_phase().
    return py_phase(phase, names.data(), utc_zone(),
                    next ? "the phase after `after`" : "the phase before `before`");
}

std::string phase_repr(const PyPhase& p) {
    // The Julian days go through Python's float repr, which gives the shortest text that reads
    // back as the same number. std::to_string would stop at six decimals, a step of about 0.09
    // seconds in a day count. The eclipse is shown only when there is one.
    return "Phase(kind=" + py::repr(p.kind).cast<std::string>() +
           ", time=" + py::repr(p.time).cast<std::string>() +
           ", jd_tt=" + py::repr(py::float_(p.jd_tt)).cast<std::string>() +
           ", jd_ut=" + py::repr(py::float_(p.jd_ut)).cast<std::string>() +
           ", jd_utc=" + py::repr(py::float_(p.jd_utc)).cast<std::string>() +
           ", lunation=" + std::to_string(p.lunation) +
           (p.eclipse.is_none() ? std::string()
                                : ", eclipse=" + py::repr(p.eclipse).cast<std::string>()) +
           ")";
}

}  // namespace

// Wraps a single phase as a Python object for callers outside this namespace. py::cast needs the
// Phase class, so register_phases() must have run first. The names are built anew on each call.
py::object phase_object(const lunari::Phase& phase, const py::handle& utc, const char* what) {
    const std::array<py::object, 4> names = kind_names();
    return py::cast(py_phase(phase, names.data(), utc, what));
}

void register_phases(py::module_& m) {
    py::class_<PyPhase>(m, "Phase", "A principal phase of the moon.")
        .def_readonly("kind", &PyPhase::kind,
                      "'new moon', 'first quarter', 'full moon' or 'third quarter'")
        .def_readonly("time", &PyPhase::time,
                      "the instant, an aware UTC datetime, to the microsecond")
        .def_readonly("jd_tt", &PyPhase::jd_tt, "Julian day of Terrestrial Time")
        .def_readonly("jd_ut", &PyPhase::jd_ut, "Julian day of Universal Time (UT1)")
        .def_readonly("jd_utc", &PyPhase::jd_utc, "Julian day of UTC (UT before 1972)")
        .def_readonly("lunation", &PyPhase::lunation, "Brown's lunation number")
        .def_readonly("k", &PyPhase::k, "lunations since the new moon of January 1900")
        .def_readonly("eclipse", &PyPhase::eclipse,
                      "with eclipses=True, the Eclipse of this new or full moon; else None")
        .def("__repr__", &phase_repr)
        .def(
            "__eq__",
            [](const PyPhase& a, const PyPhase& b) {
                // Kind, lunation and eclipse take no part, so the same phase found with and
                // without eclipses=True compares equal. The hash below uses jd_tt and k, a subset
                // of these fields, so equal phases also hash alike; a field added to the hash must
                // be compared here too.
                return a.jd_tt == b.jd_tt && a.jd_ut == b.jd_ut && a.k == b.k;
            },
            py::is_operator())
        .def("__hash__", [](const PyPhase& p) { return py::hash(py::make_tuple(p.jd_tt, p.k)); })
        .def(py::pickle(
            [](const PyPhase& p) {
                // The order must match the indexes read back below, and the count must match the
                // size check there. The eclipse goes in as an object, so pickling the phase
                // pickles it as well.
                return py::make_tuple(p.kind, p.time, p.jd_tt, p.jd_ut, p.jd_utc, p.lunation, p.k,
                                      p.eclipse);
            },
            [](const py::tuple& t) {
                // The size is tested before any element is read, so a state of another length
                // gives a ValueError. The elements are then taken by position, with the numbers
                // cast back to their C++ types.
                if (t.size() != 8) throw py::value_error("not the state of a Phase");
                return PyPhase{t[0],
                               t[1],
                               t[2].cast<double>(),
                               t[3].cast<double>(),
                               t[4].cast<double>(),
                               t[5].cast<int>(),
                               t[6].cast<double>(),
                               t[7]};
            }));

    m.def("phases", &phases, py::arg("start"), py::arg("end"), py::arg("precise") = true,
          py::arg("eclipses") = false, py::arg("shadow_rule") = "danjon",
          R"doc(Every principal phase with start <= time < end, in time order.

precise=True: the true phases (ELP/MPP02 and VSOP87, years -1000 to 3000);
False: the classical lunar-phase series. eclipses=True: each new and full
moon that has an eclipse carries it in .eclipse (years -1000 to 3000
whatever the model; shadow_rule 'danjon' or 'chauvenet' for the lunar
ones). ValueError for a naive datetime, an instant out of range or an
unknown shadow rule.)doc");
    m.def(
        "next_phase",
        [](const py::object& after, const py::object& kind, bool precise) {
            return neighbour(true, after, kind, precise);
        },
        py::arg("after"), py::arg("kind") = py::none(), py::arg("precise") = true,
        R"doc(The first phase strictly after `after`: of `kind` ('new moon',
'first quarter', 'full moon', 'third quarter'), or of any kind (None).)doc");
    m.def(
        "previous_phase",
        [](const py::object& before, const py::object& kind, bool precise) {
            return neighbour(false, before, kind, precise);
        },
        py::arg("before"), py::arg("kind") = py::none(), py::arg("precise") = true,
        R"doc(The last phase strictly before `before`, of `kind` or of any kind.)doc");
}

}  // namespace lunari_python
