// SPDX-License-Identifier: MIT
// Instants: aware datetimes to and from lunari::Instant, the errors and
// argument checks every concept raises, and delta_t.
// clang-format off
#include <pybind11/pybind11.h>  // Python.h, before datetime.h
#include <datetime.h>
// clang-format on

#include <cmath>
#include <string>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// Microseconds since 1970-01-01T00:00:00Z of an aware datetime.
long long microseconds_of(const py::handle& value) {
    // Checked first, because the attribute call and the subtraction below expect a datetime. The
    // check goes through datetime.h's API table, so register_time() must have run.
    if (!PyDateTime_Check(value.ptr())) throw py::type_error("expected a datetime.datetime");
    // Asking for the offset also catches a datetime whose tzinfo is set but answers None. Python
    // treats that one as naive too, and subtracting the epoch from it would give a less helpful
    // TypeError.
    const py::object offset = value.attr("utcoffset")();
    if (offset.is_none()) {
        throw py::value_error("a naive datetime: give it a tzinfo (datetime.timezone.utc)");
    }
    const py::object epoch = py::module_::import("lunari").attr("_EPOCH");
    const py::object delta = value - epoch;
    // Python keeps seconds and microseconds of a timedelta non-negative and puts the sign in the
    // days. One microsecond before the epoch is -1 day, 86399 s and 999999 us, which the sum below
    // turns into -1.
    const long long days = PyDateTime_DELTA_GET_DAYS(delta.ptr());
    const long long seconds = PyDateTime_DELTA_GET_SECONDS(delta.ptr());
    const long long us = PyDateTime_DELTA_GET_MICROSECONDS(delta.ptr());
    return (days * 86400LL + seconds) * 1000000LL + us;
}

using lunari::kUnixEpochDay;
using lunari::kUnixEpochJd;
constexpr long long kMicrosecondsPerDay = 86400000000LL;

// Rounds down, where C++ division rounds towards zero: -1 microsecond belongs to day -1, not day
// 0. The time of day left over is therefore never negative.
long long floor_days(long long us) { return lunari::floor_div(us, kMicrosecondsPerDay); }

// The limits of Python's datetime type.
constexpr int kFirstDatetimeYear = 1;
constexpr int kLastDatetimeYear = 9999;

}  // namespace

// Turns a failed status into a Python exception and never returns. kNotAvailable becomes
// NotImplementedError with the library's text and ignores what; other statuses become ValueError,
// with the library's text when what is empty.
[[noreturn]] void raise_status(lunari::Status status, const std::string& what) {
    if (status == lunari::Status::kNotAvailable) {
        PyErr_SetString(PyExc_NotImplementedError, lunari::status_message(status));
        throw py::error_already_set();
    }
    if (what.empty()) throw py::value_error(lunari::status_message(status));
    throw py::value_error(what);
}

void check_argument(const char* name, long long value, long long least, long long most) {
    if (value >= least && value <= most) return;
    throw py::value_error(std::string(name) + " must be " + std::to_string(least) + " to " +
                          std::to_string(most) + ", not " + std::to_string(value));
}

py::object utc_zone() { return py::module_::import("datetime").attr("timezone").attr("utc"); }

lunari::Instant instant_of(const py::handle& value, const char* name) {
    // Whole days and the microseconds of the day, the day count added exactly.
    const long long us = microseconds_of(value);
    const long long day = floor_days(us);
    // Noon on 2 January 1970 is 129600000000 microseconds: day 1 and 43200000000 left over, which
    // adds 0.5 to the Julian day. The sum is one double, whose step near present-day Julian days
    // is about 40 microseconds.
    const long long of_day = us - day * kMicrosecondsPerDay;
    return checked(lunari::Instant::from_utc(kUnixEpochJd + static_cast<double>(day) +
                                             static_cast<double>(of_day) /
                                                 static_cast<double>(kMicrosecondsPerDay)),
                   std::string(name) + " lies after the year 3100, the last of the Delta T model");
}

// The raising form of datetime_or_none(), for callers that have no use for None. what opens the
// message, as in "the phase falls before year 1, which a datetime cannot hold".
py::object datetime_of(const lunari::Instant& t, const py::handle& utc, const char* what) {
    py::object made = datetime_or_none(t, utc);
    if (made.is_none()) {
        throw py::value_error(
            std::string(what) +
            (t.utc() < 1721425.5 ? " falls before year 1" : " falls after year 9999") +
            ", which a datetime cannot hold");
    }
    return made;
}

py::object datetime_or_none(const lunari::Instant& t, const py::handle& utc) {
    const double days = t.utc() - kUnixEpochJd;
    // The whole days are taken off before scaling, so only a fraction of a day is rounded. For
    // 18:00 on 31 December 1969, days is -0.25, whole is -1 and the fraction 0.75, which makes
    // -21600000000 microseconds.
    const double whole = std::floor(days);
    const long long us = static_cast<long long>(whole) * kMicrosecondsPerDay +
                         std::llround((days - whole) * static_cast<double>(kMicrosecondsPerDay));
    // Split again after the rounding, so a fraction that rounds up to a full day would carry into
    // the next date instead of giving an hour of 24.
    const long long day = floor_days(us);
    long long of_day = us - day * kMicrosecondsPerDay;
    // datetime counts in the proleptic Gregorian calendar at all dates, so the Julian calendar
    // must not be used for early years.
    const lunari::CivilTime date =
        lunari::date_of_day_number(kUnixEpochDay + day, lunari::Calendar::kProlepticGregorian);
    const int year = date.year, month_of_year = date.month, day_of_month = date.day;
    if (year < kFirstDatetimeYear || year > kLastDatetimeYear) return py::none();
    // The microseconds are taken off first; of_day then counts seconds. 45296789012 gives 789012
    // and 45296 s, that is 12:34:56.
    const int micro = static_cast<int>(of_day % 1000000);
    of_day /= 1000000;
    PyObject* made = PyDateTimeAPI->DateTime_FromDateAndTime(
        year, month_of_year, day_of_month, static_cast<int>(of_day / 3600),
        static_cast<int>(of_day / 60 % 60), static_cast<int>(of_day % 60), micro, utc.ptr(),
        PyDateTimeAPI->DateTimeType);
    if (made == nullptr) throw py::error_already_set();
    // The C API returned a new reference, which the object takes over without adding another.
    return py::reinterpret_steal<py::object>(made);
}

// The match is exact, so "Danjon" with a capital raises.
lunari::ShadowRule shadow_rule_of(const std::string& name) {
    if (name == "danjon") return lunari::ShadowRule::kDanjon;
    if (name == "chauvenet") return lunari::ShadowRule::kChauvenet;
    throw py::value_error("shadow_rule is 'danjon' or 'chauvenet'");
}

void register_time(py::module_& m) {
    // datetime.h's API table is this file's own: the other files use only
    // its struct accessors.
    PyDateTime_IMPORT;
    // A failed import leaves the table null and a Python error set, which is passed on.
    // microseconds_of() and datetime_or_none() both read the table, so this must run before any
    // conversion.
    if (PyDateTimeAPI == nullptr) throw py::error_already_set();
    m.def(
        "delta_t", [](const py::object& at) { return lunari::delta_t(instant_of(at, "at")); },
        py::arg("at"),
        R"doc(Delta T = TT - UT in seconds at the instant `at` (years -1999 to 3100).)doc");
}

}  // namespace lunari_python
