// SPDX-License-Identifier: MIT
// lunari: the moon's principal phases as a C++17 library. This header
// includes every header of the API, one a concept (listed below); a
// program may include it alone, or only the concepts it uses.
//
//   #include <lunari/lunari.hpp>
//   auto now = lunari::Instant::from_system_clock(std::chrono::system_clock::now());
//   auto full = lunari::next_phase(now.value, lunari::Phase::Kind::kFullMoon);
//   if (full) std::puts(full.value.time.iso8601().c_str());
//
// Errors. Every function that can fail returns a Result<T>: a status and a
// value, the value meaningful only when the status is Status::kOk. No
// function throws, except that the functions returning a std::vector or a
// std::string may let std::bad_alloc through, as the standard containers
// do. Why not exceptions: the computation below is free of them by design,
// the C interface (lunari.h) and the Python module translate every status
// one to one without a try block on each path, and an instant out of range
// is an ordinary outcome for a caller sweeping years, not an exceptional
// one. The statuses are those of lunari.h, with the same numbers.
//
// ABI. The stable ABI of liblunari.so.2 is the C interface (lunari.h).
// This C++ layer is exported too, but its std::string, std::vector and
// std::optional members and results hold only between a library and a
// program built with the same toolchain (the same C++ standard library and
// its ABI). An incompatible change moves the major version, the SONAME and
// the Debian package name together.
//
// Threads and state. The library keeps no state: no caches, no globals, no
// time-zone state (it never calls setenv or tzset). Every function may be
// called from any number of threads at once.
//
// Time scales. An Instant carries Terrestrial Time (TT, the scale of the
// theories), Universal Time (UT1), UT = TT - Delta T from lunari's Delta
// T model (the measured values of the IERS and the USNO from 1657 to May
// 2023, extrapolated after, the polynomials of Espenak and Meeus before;
// see delta_t), and Coordinated Universal Time: from 1972-01-01 on UTC =
// TT - 32.184 s - (TAI - UTC), with TAI - UTC from the leap-second table
// of the tz database to its expiry (28 June 2027), and after that from
// leap seconds foretold as the IERS would insert them, so that UTC stays
// within 0.9 s of the model's UT1; before 1972 UTC is taken as UT. A UTC
// Julian day counts days of 86400 s as POSIX time does: the Julian day of
// an instant inside an inserted leap second lies in the second before it
// (iso8601 prints it as second 60). The system clock counts UTC (POSIX
// time), and is read and written as UTC.
//
// Accuracy. The precise model (ELP/MPP02 and VSOP87) finds the phases of
// 1900-2100 to a few hundredths of a second RMS against the Swiss
// Ephemeris, and to a few seconds at worst from -1000 to 3000. The classic
// model is the classical lunar-phase series: minutes near 1900-2100, worse
// far from it, over a much longer span. UT adds the uncertainty of Delta T.
#ifndef LUNARI_LUNARI_HPP
#define LUNARI_LUNARI_HPP

#include "lunari/calendars.hpp"  // lunar calendars and the feasts they set
#include "lunari/crescent.hpp"   // the first crescent's visibility
#include "lunari/eclipses.hpp"   // solar and lunar eclipses, and as a place sees them
#include "lunari/export.h"
#include "lunari/instant.hpp"     // Status, Result, Instant, Delta T
#include "lunari/listing.hpp"     // the month listing and calendar arithmetic
#include "lunari/lunari.h"        // the C interface
#include "lunari/moon.hpp"        // the Moon at an instant
#include "lunari/observer.hpp"    // moonrise, transit, moonset; the Moon in a place's sky
#include "lunari/orbit.hpp"       // the orbit's apsides, nodes and declination extremes
#include "lunari/phases.hpp"      // the principal phases
#include "lunari/place.hpp"       // a place on the Earth
#include "lunari/posix_time.hpp"  // POSIX seconds, days and the Unix epoch
#include "lunari/sun.hpp"         // the Sun
#include "lunari/svg.hpp"         // SVG pictures
#include "lunari/vocabulary.hpp"  // the words every header uses

#endif
