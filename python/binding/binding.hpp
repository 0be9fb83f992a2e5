// SPDX-License-Identifier: MIT
// What the files of the Python module lunari._lunari share: the errors,
// the instants (timezone-aware datetimes in, aware UTC datetimes out), the
// argument checks, and one registration function per concept, each
// defined in the file of its name and called by module.cpp. A new concept
// is a new file with its register_ function, declared here and called
// there.
//
// Instants come in and go out as timezone-aware datetimes, converted to UTC
// Julian days through the microseconds since 1970 (POSIX time counts UTC),
// as Instant::from_system_clock and to_system_clock convert them but
// without a system_clock time point, whose nanoseconds end in 2262. A naive
// datetime is refused with ValueError; so is an instant out of range.
#ifndef LUNARI_PYTHON_BINDING_HPP
#define LUNARI_PYTHON_BINDING_HPP

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <utility>

#include "lunari/listing.hpp"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "lunari/svg.hpp"

namespace lunari_python {

namespace py = pybind11;

// A failed status as a Python exception: ValueError, naming `what` (the
// argument or the result out of range) when given; NotImplementedError for
// what the library does not compute (no function of this version returns
// it).
[[noreturn]] void raise_status(lunari::Status status, const std::string& what = "");

template <class T>
T checked(lunari::Result<T> result, const std::string& what = "") {
    if (!result) raise_status(result.status, what);
    return std::move(result.value);
}

// "NAME must be LEAST to MOST, not VALUE" unless least <= value <= most.
void check_argument(const char* name, long long value, long long least, long long most);

// datetime.timezone.utc.
py::object utc_zone();

// The instant of the aware datetime passed as the argument `name`.
lunari::Instant instant_of(const py::handle& value, const char* name);

// The aware UTC datetime of an instant, to the microsecond, or None when
// it falls outside the years 1 to 9999 that a datetime holds.
py::object datetime_or_none(const lunari::Instant& t, const py::handle& utc);

// The aware UTC datetime of an instant, to the microsecond. `what` names
// the instant for the ValueError raised outside the years 1 to 9999 ("the
// previous phase falls before year 1").
py::object datetime_of(const lunari::Instant& t, const py::handle& utc, const char* what);

// The place passed as an argument: TypeError unless a lunari.Place.
lunari::Place place_of(const py::handle& value);
// None, or the place as place_of takes it.
std::optional<lunari::Place> optional_place_of(const py::handle& value);

// The shadow rule named 'danjon' or 'chauvenet'; ValueError otherwise.
lunari::ShadowRule shadow_rule_of(const std::string& name);

// The zone of a listing or a picture, given as a tzinfo (zoneinfo.ZoneInfo
// or any other), a zone name or None (UTC), asked for each instant through
// datetime.fromtimestamp. An exception the tzinfo raises is kept, never
// thrown through the library, and raised again by raise_if_failed once the
// library is done.
class Zone {
   public:
    explicit Zone(const py::object& zone);
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;
    // The rule to pass the library; nullptr without a zone.
    const lunari::ZoneRule* rule() const { return tz_.is_none() ? nullptr : &rule_; }
    // The zone's name when given by name, else nullptr.
    const char* label() const { return label_.empty() ? nullptr : label_.c_str(); }
    void raise_if_failed();

   private:
    static lunari::UtcOffset offset_at(long long ut_seconds, const void* context);
    py::object tz_;
    py::object from_timestamp_;
    std::string label_;
    lunari::ZoneRule rule_{};
    bool failed_ = false;
    std::optional<py::error_already_set> error_;
};

// Comparison by value for the class `cls`: == when `state` (a tuple of
// the value's fields) compares equal, the hash that of `key` (a tuple of
// some of those fields, so that equal values hash alike). Another type
// compares unequal.
template <class T, class State, class Key>
void compare_by_value(py::class_<T>& cls, State state, Key key) {
    cls.def(
           "__eq__", [state](const T& a, const T& b) { return state(a).equal(state(b)); },
           py::is_operator())
        .def("__hash__", [key](const T& value) { return py::hash(key(value)); });
}

// Conversions one concept's file makes for another's results.
py::object eclipse_object(const lunari::Eclipse& e, const py::handle& utc);
py::object phase_object(const lunari::Phase& phase, const py::handle& utc,
                        const char* what = "the phase");
py::object moon_event_object(const lunari::MoonEvent& e, const py::handle& utc);

// One per concept, in module.cpp's order (a class before the functions
// that return it).
void register_time(py::module_& m);
void register_eclipses(py::module_& m);
void register_phases(py::module_& m);
void register_observer(py::module_& m);
void register_moon(py::module_& m);
void register_month(py::module_& m);
void register_svg(py::module_& m);
void register_orbit(py::module_& m);
void register_crescent(py::module_& m);
void register_sun(py::module_& m);
void register_calendars(py::module_& m);

}  // namespace lunari_python

#endif
