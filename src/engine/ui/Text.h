#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace ravel {

// A label laid out in its rectangle. The renderer shapes and rasterises it; this
// holds what it needs. By default a text lets the pointer through to what is
// under it, so a label does not block its button.
class Text : public Graphic {
    RAVEL_COMPONENT(Text)
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    Text() { raycastTarget = false; }

    std::string text;                 // UTF-8; "\n" breaks a line
    std::string font = "NotoSansCJK";
    float fontSize = 36;              // canvas units: the em height
    float characterSpacing = 0;       // extra advance after each character, in 1/100 em (0: the font's own)
    float lineSpacing = 0;            // extra distance between lines, in 1/100 em (0: the font's own)
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wordWrap = true;             // break lines at spaces to fit the rectangle's width

    // Code points of UTF-8 text; a malformed sequence gives U+FFFD and decoding
    // goes on at the next byte.
    static std::u32string DecodeUtf8(std::string_view utf8);
    std::u32string codepoints() const { return DecodeUtf8(text); }
};

}  // namespace ravel
