/*
 * Plain float vectors whose operators return new values; only the compound assignments of the 3D
 * type change their operand. Lengths, distances and interpolation are built from those operators,
 * and most of the arithmetic can run at compile time, except where a square root or trigonometry
 * is needed.
 */
#pragma once
// Small value types of the object model: 2D and 3D vectors of floats.

#include <cmath>
#include <numbers>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  // Exact comparison of each component, with no tolerance: results of rounding arithmetic may
  // differ from the value expected on paper.
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Deliberately not explicit: a Vector2 can be passed wherever a Vector3 is taken, landing on the
  // plane z = 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 normalized() const {
    const float m = magnitude();
    // Vectors no longer than 1e-6 give the zero vector, so a zero input never divides by zero;
    // callers can't count on a length of 1.
    return m > 1e-6f ? *this / m : Vector3{};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // `t` is not clamped: 0 gives `a`, 0.5 the midpoint, and 2 runs past `b` by the whole distance
  // again.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // `v` turned counter-clockwise about the Z axis.
  static Vector3 RotateZ(Vector3 v, float degrees) {
    // No turn returns the input unchanged, free of any rounding.
    if (degrees == 0) return v;
    const double r = degrees * std::numbers::pi / 180.0;
    // Angles are worked out in double and narrowed last. (1, 0, 0) turned by 90 degrees has c near
    // 0 and s = 1, giving about (0, 1, 0).
    const auto c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
  }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

}  // namespace engine
