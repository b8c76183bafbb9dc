#pragma once
#include <optional>
#include <string_view>

namespace ravel {

// A linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }

    static constexpr Color Lerp(const Color& x, const Color& y, float t) { return x + (y - x) * t; }

    // Parses "#" followed by RGB, RRGGBB, RGBA or RRGGBBAA hexadecimal digits,
    // case-insensitive. Anything else gives nothing.
    static std::optional<Color> ParseHtml(std::string_view text);
};

}  // namespace ravel
