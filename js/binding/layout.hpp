// SPDX-License-Identifier: MIT
// The rows the JavaScript module reads, described once: each record's
// fields in order, as F(name, value), the name the module's (its field's,
// in camelCase) and the value the double written for the record `r`. The
// binding writes a record with these values in this order
// (records.hpp's append functions); lunari_js_layout gives the names, in
// the same order, to the module, which finds each field's offset by name.
// Instants cross as milliseconds since 1970-01-01T00:00:00Z, flags as 0
// and 1, enumerations as their numbers.
#ifndef LUNARI_JS_LAYOUT_HPP
#define LUNARI_JS_LAYOUT_HPP

// lunari::Phase.
#define LUNARI_JS_PHASE(F)                       \
    F(kind, static_cast<double>(r.kind))         \
    F(time, ms_of(r.time))                       \
    F(jdTT, r.time.tt())                         \
    F(jdUT, r.time.ut())                         \
    F(jdUTC, r.time.utc())                       \
    F(lunation, static_cast<double>(r.lunation)) \
    F(k, r.k)

// lunari::Eclipse.
#define LUNARI_JS_ECLIPSE(F)                      \
    F(kind, static_cast<double>(r.body))          \
    F(type, static_cast<double>(r.type))          \
    F(central, r.central ? 1.0 : 0.0)             \
    F(gamma, r.gamma)                             \
    F(magnitude, r.magnitude)                     \
    F(penumbralMagnitude, r.penumbral_magnitude)  \
    F(greatest, ms_of(r.greatest))                \
    F(jdTT, r.greatest.tt())                      \
    F(jdUT, r.greatest.ut())                      \
    F(jdUTC, r.greatest.utc())                    \
    F(saros, static_cast<double>(r.saros))        \
    F(latitude, r.latitude_deg)                   \
    F(longitude, r.longitude_deg)                 \
    F(centralDurationS, r.central_duration_s)     \
    F(penumbralDurationS, r.penumbral_duration_s) \
    F(partialDurationS, r.partial_duration_s)     \
    F(totalDurationS, r.total_duration_s)         \
    F(shadowRule, static_cast<double>(r.shadow_rule))

// lunari::MoonEvent.
#define LUNARI_JS_EVENT(F)               \
    F(kind, static_cast<double>(r.kind)) \
    F(time, ms_of(r.time))               \
    F(jdTT, r.time.tt())                 \
    F(jdUT, r.time.ut())                 \
    F(jdUTC, r.time.utc())               \
    F(azimuthDeg, r.azimuth_deg)         \
    F(altitudeDeg, r.altitude_deg)       \
    F(illuminatedFraction, r.illuminated_fraction)

// lunari::Moon, before its previous and next phases (two phase records).
#define LUNARI_JS_MOON(F)                                 \
    F(jdTT, r.at.tt())                                    \
    F(jdUT, r.at.ut())                                    \
    F(jdUTC, r.at.utc())                                  \
    F(phase, static_cast<double>(r.name))                 \
    F(illuminatedFraction, r.illuminated_fraction)        \
    F(phaseAngleDeg, r.phase_angle_deg)                   \
    F(elongationDeg, r.elongation_deg)                    \
    F(longitudeDifferenceDeg, r.longitude_difference_deg) \
    F(ageDays, r.age_days)                                \
    F(distanceKm, r.distance_km)                          \
    F(diameterArcmin, r.diameter_arcmin)                  \
    F(brightLimbDeg, r.bright_limb_deg)                   \
    F(waxing, r.waxing ? 1.0 : 0.0)                       \
    F(librationLongitudeDeg, r.libration_longitude_deg)   \
    F(librationLatitudeDeg, r.libration_latitude_deg)     \
    F(axisPositionAngleDeg, r.axis_position_angle_deg)

// lunari::MoonSky, before the day's events (event records).
#define LUNARI_JS_SKY(F)                                           \
    F(altitudeDeg, r.altitude_deg)                                 \
    F(apparentAltitudeDeg, r.apparent_altitude_deg)                \
    F(azimuthDeg, r.azimuth_deg)                                   \
    F(topocentricDistanceKm, r.topocentric_distance_km)            \
    F(rightAscensionDeg, r.right_ascension_deg)                    \
    F(declinationDeg, r.declination_deg)                           \
    F(hourAngleDeg, r.hour_angle_deg)                              \
    F(parallacticAngleDeg, r.parallactic_angle_deg)                \
    F(topocentricBrightLimbDeg, r.bright_limb_deg)                 \
    F(brightLimbZenithDeg, r.bright_limb_zenith_deg)               \
    F(semidiameterDeg, r.semidiameter_deg)                         \
    F(aboveHorizon, r.above_horizon ? 1.0 : 0.0)                   \
    F(always, static_cast<double>(r.always))                       \
    F(topocentricLibrationLongitudeDeg, r.libration_longitude_deg) \
    F(topocentricLibrationLatitudeDeg, r.libration_latitude_deg)   \
    F(topocentricAxisPositionAngleDeg, r.axis_position_angle_deg)

// lunari::ListingPhase: a line of the month listing with its distance and
// marks (--supermoons, --moon-names); its full moon name comes apart
// (lunari_js_marked_name).
#define LUNARI_JS_MARKED(F)                    \
    F(kind, static_cast<double>(r.phase.kind)) \
    F(jdUTC, r.phase.jd)                       \
    F(k, r.phase.k)                            \
    F(hasDistance, r.has_distance ? 1.0 : 0.0) \
    F(distanceKm, r.distance_km)               \
    F(closeness, r.closeness)                  \
    F(supermoon, r.supermoon ? 1.0 : 0.0)      \
    F(micromoon, r.micromoon ? 1.0 : 0.0)      \
    F(monthly, r.monthly_second ? 1.0 : 0.0)   \
    F(seasonal, r.seasonal_third ? 1.0 : 0.0)

// lunari::LocalEclipse's own figures, after the eclipse's record and
// before its contacts and risings.
#define LUNARI_JS_LOCAL(F)                                       \
    F(eclipsed, r.eclipsed ? 1.0 : 0.0)                          \
    F(type, static_cast<double>(r.type))                         \
    F(magnitude, r.magnitude)                                    \
    F(obscuration, r.obscuration)                                \
    F(diameterRatio, r.diameter_ratio)                           \
    F(visible, r.visible ? 1.0 : 0.0)                            \
    F(hasDeltaTUncertainty, r.delta_t_uncertainty_s ? 1.0 : 0.0) \
    F(deltaTUncertaintyS, r.delta_t_uncertainty_s.value_or(0.0))

// An optional instant of a local eclipse (all zeros when absent): the
// instant t's fields; LUNARI_JS_INSTANT for the record r itself.
#define LUNARI_JS_INSTANT_OF(F, t) \
    F(present, 1.0)                \
    F(time, ms_of(t))              \
    F(jdTT, (t).tt())              \
    F(jdUT, (t).ut())              \
    F(jdUTC, (t).utc())
#define LUNARI_JS_INSTANT(F) LUNARI_JS_INSTANT_OF(F, r)

// An optional contact (lunari::EclipseContact): its instant's fields, then
// the body's place in the sky.
#define LUNARI_JS_CONTACT(F)        \
    LUNARI_JS_INSTANT_OF(F, r.time) \
    F(altitudeDeg, r.altitude_deg)  \
    F(azimuthDeg, r.azimuth_deg)

// A solar eclipse's visible maximum (lunari::LocalEclipse::VisibleMaximum;
// all zeros when absent), after the risings.
#define LUNARI_JS_VISIBLE_MAXIMUM(F) \
    LUNARI_JS_INSTANT_OF(F, r.time)  \
    F(magnitude, r.magnitude)        \
    F(obscuration, r.obscuration)

// The contacts of a local eclipse, then its risings, in row order: G(name)
// for each member of lunari::LocalEclipse.
#define LUNARI_JS_CONTACTS(G) G(c1) G(c2) G(c3) G(c4) G(p1) G(u1) G(u2) G(u3) G(u4) G(p4) G(maximum)
#define LUNARI_JS_RISINGS(G) G(sunrise) G(sunset) G(moonrise) G(moonset)

// lunari::CrescentEvening's own figures (zero where its state gives none),
// before its instants: an instant record each (LUNARI_JS_INSTANT_OF, all
// zeros when absent), as LUNARI_JS_CRESCENT_INSTANTS lists them. The
// zones cross as their letters' character codes.
#define LUNARI_JS_CRESCENT(F)                         \
    F(day, static_cast<double>(r.day))                \
    F(state, static_cast<double>(r.state))            \
    F(lagMin, r.lag_min)                              \
    F(ageH, r.age_h)                                  \
    F(moonAltitudeDeg, r.moon_altitude_deg)           \
    F(sunAltitudeDeg, r.sun_altitude_deg)             \
    F(moonAzimuthDeg, r.moon_azimuth_deg)             \
    F(sunAzimuthDeg, r.sun_azimuth_deg)               \
    F(arclGeocentricDeg, r.arcl_geocentric_deg)       \
    F(arclTopocentricDeg, r.arcl_topocentric_deg)     \
    F(dazGeocentricDeg, r.daz_geocentric_deg)         \
    F(dazTopocentricDeg, r.daz_topocentric_deg)       \
    F(arcvGeocentricDeg, r.arcv_geocentric_deg)       \
    F(arcvTopocentricDeg, r.arcv_topocentric_deg)     \
    F(widthArcmin, r.width_arcmin)                    \
    F(yallopQ, r.yallop_q)                            \
    F(yallopZone, static_cast<double>(r.yallop_zone)) \
    F(odehV, r.odeh_v)                                \
    F(odehZone, static_cast<double>(r.odeh_zone))     \
    F(visibleNakedEye, r.visible_naked_eye ? 1.0 : 0.0)

// The instants of a crescent evening, in row order: G(name, member).
#define LUNARI_JS_CRESCENT_INSTANTS(G) \
    G(conjunction, conjunction) G(sunset, sunset) G(moonset, moonset) G(bestTime, best_time)

// A new or full moon with its distance (lunari::ListingPhase of a
// listing with supermoons): its instant as the listing gives it (jdUTC,
// UTC or before 1972 UT), the distance at the true syzygy, the closeness
// to the bracketing perigee (NaN under a distance's limit) and the marks.
#define LUNARI_JS_SYZYGY(F)                            \
    F(kind, static_cast<double>(r.phase.kind))         \
    F(time, ms_of_jd(r.phase.jd))                      \
    F(jdUTC, r.phase.jd)                               \
    F(lunation, static_cast<double>(r.phase.lunation)) \
    F(distanceKm, r.distance_km)                       \
    F(closeness, r.closeness)                          \
    F(supermoon, r.supermoon ? 1.0 : 0.0)              \
    F(micromoon, r.micromoon ? 1.0 : 0.0)

// lunari::LunarMonth (its name apart: lunari_js_calendar_text). The
// margin is whole seconds, as the command prints it; the molad's parts
// from 18:00 Jerusalem mean time of the epoch's eve, then its weekday,
// hours and parts as molad_of gives them.
#define LUNARI_JS_LUNAR_MONTH(F)                             \
    F(calendar, static_cast<double>(r.calendar))             \
    F(year, static_cast<double>(r.year))                     \
    F(month, static_cast<double>(r.month))                   \
    F(leap, r.leap ? 1.0 : 0.0)                              \
    F(firstDay, static_cast<double>(r.first_day))            \
    F(days, static_cast<double>(r.days))                     \
    F(hasNewMoon, r.has_new_moon ? 1.0 : 0.0)                \
    F(newMoon, r.has_new_moon ? ms_of(r.new_moon) : 0.0)     \
    F(newMoonJdUTC, r.has_new_moon ? r.new_moon.utc() : 0.0) \
    F(cycleYear, static_cast<double>(r.cycle_year))          \
    F(uncertain, r.uncertain ? 1.0 : 0.0)                    \
    F(marginS, std::floor(r.margin_s))                       \
    F(hasMolad, r.has_molad ? 1.0 : 0.0)                     \
    F(moladParts, static_cast<double>(r.molad_parts))        \
    F(moladWeekday, static_cast<double>(molad.weekday))      \
    F(moladHours, static_cast<double>(molad.hours))          \
    F(moladPartsOfHour, static_cast<double>(molad.parts))    \
    F(moladJdUT, r.has_molad ? lunari::molad_jd_ut(r.molad_parts) : 0.0)

// lunari::LunarDate of a day number (its name apart).
#define LUNARI_JS_LUNAR_DATE(F)                  \
    F(calendar, static_cast<double>(r.calendar)) \
    F(year, static_cast<double>(r.year))         \
    F(month, static_cast<double>(r.month))       \
    F(leap, r.leap ? 1.0 : 0.0)                  \
    F(day, static_cast<double>(r.day))           \
    F(cycleYear, static_cast<double>(r.cycle_year))

// lunari::FeastDay (its calendar's name apart).
#define LUNARI_JS_FEAST(F)                                    \
    F(feast, static_cast<double>(r.feast))                    \
    F(day, static_cast<double>(r.day))                        \
    F(differsFromWestern, r.differs_from_western ? 1.0 : 0.0) \
    F(differsFromOrthodox, r.differs_from_orthodox ? 1.0 : 0.0)
// lunari::SunEvent: a sunrise, noon, sunset or twilight (its kind and
// limit name it).
#define LUNARI_JS_SUN_EVENT(F)             \
    F(kind, static_cast<double>(r.kind))   \
    F(limit, static_cast<double>(r.limit)) \
    F(time, ms_of(r.time))                 \
    F(jdTT, r.time.tt())                   \
    F(jdUT, r.time.ut())                   \
    F(jdUTC, r.time.utc())                 \
    F(azimuthDeg, r.azimuth_deg)           \
    F(altitudeDeg, r.altitude_deg)

// lunari::SolarTerm.
#define LUNARI_JS_SOLAR_TERM(F)            \
    F(index, static_cast<double>(r.index)) \
    F(time, ms_of(r.time))                 \
    F(jdTT, r.time.tt())                   \
    F(jdUT, r.time.ut())                   \
    F(jdUTC, r.time.utc())                 \
    F(longitudeDeg, r.longitude_deg)       \
    F(principal, r.principal ? 1.0 : 0.0)

// lunari::Season.
#define LUNARI_JS_SEASON(F)              \
    F(kind, static_cast<double>(r.kind)) \
    F(time, ms_of(r.time))               \
    F(jdTT, r.time.tt())                 \
    F(jdUT, r.time.ut())                 \
    F(jdUTC, r.time.utc())

// lunari::DarkInterval.
#define LUNARI_JS_DARK(F)                           \
    F(start, ms_of(r.start))                        \
    F(startJdTT, r.start.tt())                      \
    F(startJdUT, r.start.ut())                      \
    F(startJdUTC, r.start.utc())                    \
    F(end, ms_of(r.end))                            \
    F(endJdTT, r.end.tt())                          \
    F(endJdUT, r.end.ut())                          \
    F(endJdUTC, r.end.utc())                        \
    F(startEdge, static_cast<double>(r.start_edge)) \
    F(endEdge, static_cast<double>(r.end_edge))     \
    F(durationS, r.duration_s)

// lunari::SunSky.
#define LUNARI_JS_SUN_SKY(F)                        \
    F(time, ms_of(r.at))                            \
    F(jdTT, r.at.tt())                              \
    F(jdUT, r.at.ut())                              \
    F(jdUTC, r.at.utc())                            \
    F(altitudeDeg, r.altitude_deg)                  \
    F(apparentAltitudeDeg, r.apparent_altitude_deg) \
    F(azimuthDeg, r.azimuth_deg)                    \
    F(sky, static_cast<double>(r.sky))

#endif
