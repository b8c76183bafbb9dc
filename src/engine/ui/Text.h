#pragma once
#include <string>
#include <string_view>

#include "engine/text/Utf8.h"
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

    std::string text;  // UTF-8; "\n" breaks a line
    std::string font = "NotoSansCJK";
    float fontSize = 36;         // canvas units: the em height
    float fontSizeMin = 0;       // above 0: shrinks down to this size to fit its rectangle
    float characterSpacing = 0;  // extra advance after each character, in 1/100 em (0: the font's own)
    float lineSpacing = 0;       // extra distance between lines, in 1/100 em (0: the font's own)
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wordWrap = true;  // break lines at spaces to fit the rectangle's width

    // The characters of text, malformed UTF-8 repaired as engine/text/Utf8.h says.
    std::u32string codepoints() const { return Utf8::Decode(text); }
};

}  // namespace ravel
