// SPDX-License-Identifier: MIT
// lunari._lunari: the Python face of liblunari (the package lunari
// re-exports it; see lunari/__init__.pyi for the documented signatures).
// Each concept registers its classes and functions from its own file
// (binding.hpp lists them).
#include "binding/binding.hpp"

PYBIND11_MODULE(_lunari, m) {
    m.doc() = "The moon's principal phases from liblunari (see the package lunari).";
    m.attr("__version__") = lunari_version();
    lunari_python::register_time(m);
    lunari_python::register_eclipses(m);
    lunari_python::register_phases(m);
    lunari_python::register_observer(m);
    lunari_python::register_moon(m);
    lunari_python::register_month(m);
    lunari_python::register_svg(m);
    lunari_python::register_orbit(m);
    lunari_python::register_crescent(m);
    lunari_python::register_sun(m);
    lunari_python::register_calendars(m);
}
