/*
 * Turns hexadecimal colour text into a Color, checking length and digits first so that the
 * conversion itself cannot fail.
 */
#include "engine/math/Color.h"

namespace ravel {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    std::string_view hex = text.substr(1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    for (char c : hex)
        if (HexDigit(c) < 0) return std::nullopt;

    // Alpha keeps its 1 when the text has only three channels.
    float channel[4] = {1, 1, 1, 1};
    const bool shortForm = n == 3 || n == 4;
    const size_t count = shortForm ? n : n / 2;
    for (size_t i = 0; i < count; ++i) {
        // A short digit counts as written twice, and 16 * d + d is 17 * d: "8" gives 136, just
        // like "88".
        int v = shortForm ? HexDigit(hex[i]) * 17 : HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
        channel[i] = static_cast<float>(v) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

}  // namespace ravel
