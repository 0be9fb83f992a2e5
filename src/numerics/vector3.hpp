// SPDX-License-Identifier: MIT
// Vector3: a vector of three doubles (a place in kilometres or Earth radii,
// a unit direction) and the few operations the geometry uses: sum,
// difference, scaling, the dot and cross products, the length, the unit
// vector of a longitude and latitude, the angle between two directions and
// the turn about the z axis.
//
// Each operation is written out in one fixed order of IEEE operations, so
// that a caller gets the same bits as the component-wise formula it
// replaces. Limits: no checks for overflow; the angle between two vectors
// is atan2(|a x b|, a . b), good to the last bit near 0 and 180 degrees
// where acos of the dot product is not.
#ifndef LUNARI_NUMERICS_VECTOR3_HPP
#define LUNARI_NUMERICS_VECTOR3_HPP

#include <cmath>

#include "numerics_guard.hpp"

namespace lunari {

struct Vector3 {
    double x, y, z;
};

inline Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator*(double s, const Vector3& a) { return {s * a.x, s * a.y, s * a.z}; }

inline double dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double norm(const Vector3& a) { return std::sqrt(dot(a, a)); }

// The unit vector of longitude and latitude (or right ascension and
// declination), radians.
inline Vector3 unit_vector(double longitude, double latitude) {
    const double c = std::cos(latitude);
    return {c * std::cos(longitude), c * std::sin(longitude), std::sin(latitude)};
}

// The angle between a and b, radians in [0, pi]; neither need be a unit
// vector.
inline double angle_between(const Vector3& a, const Vector3& b) {
    return std::atan2(norm(cross(a, b)), dot(a, b));
}

// a turned about the z axis by `angle` radians (counter-clockwise seen
// from +z).
inline Vector3 rotated_z(const Vector3& a, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * a.x - s * a.y, s * a.x + c * a.y, a.z};
}

}  // namespace lunari

#endif
