// Small vector, quaternion, colour and rectangle types shared by the whole engine.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Supplies the arithmetic for positions, rotations, colours and areas as plain float values with
// no shared state. Angles go in and come out in degrees and become radians only around the
// trigonometric calls. Rotations pass through Quat: AxisAngle builds a unit quaternion, the
// product chains two of them and Rotate applies one to a vector. Interpolation does not limit t,
// and colours are limited to 0..1 only when they become bytes.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares floats exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    Vec2 Normalized() const {
        float l = Length();
        // A vector too short to give a direction becomes zero instead of being divided by almost
        // nothing, so callers get length 1 or 0.
        return l > 1e-9f ? *this / l : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // A t outside 0..1 runs past the ends: from 0 to 10 with t = 1.5 gives 15.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // The axis may have any length; one near zero gives the identity. Half the angle is used
    // because Rotate applies the quaternion on both sides of the vector: 90 degrees about z gives
    // about (0, 0, 0.707, 0.707).
    static Quat AxisAngle(Vec3 axis, float degrees) {
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        float l = axis.Length();
        if (l < 1e-9f) return {};
        return {axis.x / l * s, axis.y / l * s, axis.z / l * s, std::cos(h)};
    }
    // Most of the app is 2D: rotation about the z axis, in degrees.
    static Quat EulerZ(float degrees) { return AxisAngle({0, 0, 1}, degrees); }
    float EulerZDegrees() const {
        // Angle of the rotated x axis in the xy plane: exact for pure z rotations.
        Vec3 ax = Rotate({1, 0, 0});
        // The result lies in -180..180, so EulerZ(270) reads back as about -90.
        return std::atan2(ax.y, ax.x) * kRad2Deg;
    }
    // Order matters: (a * b).Rotate(v) turns v by b first and then by a, for unit quaternions.
    Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // The conjugate, which is the inverse only while the quaternion has unit length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const {
        // v' = q v q*, expanded.
        Vec3 u{x, y, z};
        auto cross = [](Vec3 a, Vec3 b) {
            return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        };
        // Also needs unit length. For 90 degrees about z and v = (1, 0, 0), t is about (0, 1.414,
        // 0), t * w adds (0, 1, 0) and the last cross product (-1, 0, 0), which gives (0, 1, 0).
        Vec3 t = cross(u, v) * 2.0f;
        return v + t * w + cross(u, t);
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color RGB(uint32_t hex, float alpha = 1) {
        // 0xFF8000 gives r = 1, g = 128 / 255 and b = 0; bits above the low 24 are ignored.
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    uint8_t R8() const { return To8(r); }
    uint8_t G8() const { return To8(g); }
    uint8_t B8() const { return To8(b); }
    uint8_t A8() const { return To8(a); }

  private:
    // The cast truncates, so 0.5 is added to round: 0.5 becomes 128, and 1 becomes 255.5 and then
    // 255.
    static constexpr uint8_t To8(float v) { return (uint8_t)(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: the minimum corner
    // All four edges count as inside, so a point on the border of two touching rectangles is in
    // both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Returning target itself prevents overshoot and rounding leftovers: from 0 to 1 in steps of
    // 0.4 the values are 0.4, 0.8 and exactly 1. maxDelta must not be negative, or the value moves
    // away.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}

}  // namespace engine
