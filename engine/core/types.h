// Plain value types shared by every engine layer: points, rectangles, colours and the
// translate-and-scale transform that is the only transform the game uses (no rotation).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zf {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z of the 3D cross product: positive when b turns clockwise from a on screen (y down).
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// v scaled to length 1; the zero vector stays zero.
inline Vec2 normalized(Vec2 v) {
    const float len = length(v);
    return len > 0 ? v / len : Vec2{0, 0};
}

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr Vec2 pos() const { return {x, y}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 end() const { return {x + w, y + h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    constexpr Rect intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Grown by the given margins on each side (negative margins shrink).
    constexpr Rect grow(float left, float top, float right, float bottom) const {
        return {x - left, y - top, w + left + right, h + top + bottom};
    }
};

// Colour with straight (not premultiplied) alpha, channels 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa" (the leading '#' is optional); white when malformed.
    static Color hex(const char* text);

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }

    // c + (1 - c) * k per channel; alpha unchanged.
    constexpr Color lightened(float k) const { return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a}; }
    // c * (1 - k) per channel; alpha unchanged.
    constexpr Color darkened(float k) const { return {r * (1 - k), g * (1 - k), b * (1 - k), a}; }
    // BT.709 luminance.
    constexpr float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
    constexpr Color lerp(const Color& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // Packed as bytes r, g, b, a in memory order (the vertex colour format).
    uint32_t packed() const;
};

// Scale then translate: p' = p * scale + offset. Composes parent * child.
struct Transform2D {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};

    constexpr Vec2 apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    constexpr Rect apply(const Rect& r) const {
        Vec2 a = apply(r.pos());
        return {a.x, a.y, r.w * scale.x, r.h * scale.y};
    }
    constexpr Vec2 inverse_apply(Vec2 p) const {
        return {(p.x - offset.x) / (scale.x == 0 ? 1 : scale.x), (p.y - offset.y) / (scale.y == 0 ? 1 : scale.y)};
    }
    // this * child: first the child's transform, then this one.
    constexpr Transform2D operator*(const Transform2D& child) const {
        return {apply(child.offset), {scale.x * child.scale.x, scale.y * child.scale.y}};
    }
    static constexpr Transform2D translation(Vec2 t) { return {t, {1, 1}}; }
    // Scale by s about the point pivot, then move by position.
    static constexpr Transform2D placed(Vec2 position, Vec2 s, Vec2 pivot) {
        return {{position.x + pivot.x - pivot.x * s.x, position.y + pivot.y - pivot.y * s.y}, s};
    }
};

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float TAU = 2.0f * PI;

}  // namespace zf
