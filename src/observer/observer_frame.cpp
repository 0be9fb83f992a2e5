// SPDX-License-Identifier: MIT
#include "observer/observer_frame.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"

namespace lunari {

ObserverFrame observer_frame(const Place& place) {
    const double phi = place.latitude_deg * kDegree;
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    const double b = 1.0 - kEarthFlattening;
    const double big_c = 1.0 / std::sqrt(c * c + b * b * s * s);
    const double big_s = b * b * big_c;
    const double h = place.height_m / 1000.0;
    return ObserverFrame{phi,
                         place.longitude_deg * kDegree,
                         s,
                         c,
                         (kEarthEquatorialRadiusKm * big_c + h) * c,
                         (kEarthEquatorialRadiusKm * big_s + h) * s};
}

}  // namespace lunari
