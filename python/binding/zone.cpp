// SPDX-License-Identifier: MIT
// Zone: a Python tzinfo as the library's ZoneRule.
// clang-format off
#include <pybind11/pybind11.h>  // Python.h, before datetime.h
#include <datetime.h>
// clang-format on

#include <cstring>
#include <string>
#include <utility>

#include "binding/binding.hpp"

namespace lunari_python {

// None returns early: the zone stays None and neither from_timestamp_ nor rule_ is set up. label_
// is filled only for a zone given by name.
Zone::Zone(const py::object& zone) : tz_(py::none()) {
    if (zone.is_none()) return;
    if (py::isinstance<py::str>(zone)) {
        label_ = zone.cast<std::string>();
        tz_ = py::module_::import("zoneinfo").attr("ZoneInfo")(zone);
    } else {
        tz_ = zone;
    }
    from_timestamp_ = py::module_::import("datetime").attr("datetime").attr("fromtimestamp");
    // The rule carries this object's address, so the Zone must stay alive and in place for as long
    // as the library may call it.
    rule_ = lunari::ZoneRule{offset_at, this};
}

// To be called after the library returns; it moves the exception kept by offset_at out, so it
// serves one failure once.
void Zone::raise_if_failed() {
    if (failed_) throw std::move(*error_);
}

lunari::UtcOffset Zone::offset_at(long long ut_seconds, const void* context) {
    auto& zone = *static_cast<Zone*>(const_cast<void*>(context));
    lunari::UtcOffset offset{0, "UTC"};
    if (zone.failed_) return offset;
    try {
        const py::object local = zone.from_timestamp_(ut_seconds, zone.tz_);
        const py::object delta = local.attr("utcoffset")();
        // A negative timedelta has negative days and positive seconds: -5 h is -1 day and 68400 s,
        // so -86400 + 68400 = -18000.
        offset.seconds = PyDateTime_DELTA_GET_DAYS(delta.ptr()) * 86400L +
                         PyDateTime_DELTA_GET_SECONDS(delta.ptr());
        const py::object name = local.attr("tzname")();
        const std::string text = name.is_none() ? std::string() : py::str(name).cast<std::string>();
        std::strncpy(offset.abbreviation, text.c_str(), sizeof offset.abbreviation - 1);
        offset.abbreviation[sizeof offset.abbreviation - 1] = '\0';
    } catch (py::error_already_set& e) {
        zone.failed_ = true;
        zone.error_.emplace(std::move(e));
    }
    return offset;
}

}  // namespace lunari_python
