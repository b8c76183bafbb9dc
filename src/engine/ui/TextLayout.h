#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace ravel {

class Text;

// One glyph of a laid-out text, ready to draw as a textured quad.
struct GlyphQuad {
    Rect local;  // where the glyph's bitmap goes, in the Text's local space (canvas units)
    Vec2 uvMin;  // its place in the glyph atlas (0..1; uvMin at the quad's bottom-left)
    Vec2 uvMax;  // (the atlas's row 0 is at the top, v = 0: so uvMin.y > uvMax.y)
};

// One line of a laid-out text, in the Text's local space (canvas units).
struct TextLineBox {
    float left = 0;      // where the line starts after alignment
    float width = 0;     // its advance width, trailing spaces left out
    float baseline = 0;  // the y of its baseline
    int firstQuad = 0;   // its glyphs are quads[firstQuad .. firstQuad + quadCount)
    int quadCount = 0;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    Vec2 size;  // the laid-out block's width and height, canvas units
    int lines = 0;
    std::vector<TextLineBox> lineBoxes;
    // Characters no face has a glyph for (drawn as the face's .notdef box).
    int missingGlyphs = 0;
    float fontSize = 0;  // the size it was laid out at (below the Text's when it shrank to fit)
};

// Shapes a Text inside its rectangle: line breaks ("\n", and word wrap at
// spaces, or between any two CJK characters), character spacing, line spacing,
// alignment. pixelsPerUnit is how many screen pixels one canvas unit covers
// where the text is drawn; glyphs are rasterised for that size, so text stays
// sharp at any window size. Glyphs missing from the atlas are rasterised into it
// on the way (see GlyphAtlas).
//
// Measures: a line is as wide as its characters' advances (with the font's
// kerning) plus characterSpacing/100 em between each two characters, n - 1 of
// them for n characters: none after the last, so alignment stays symmetric.
// Lines are the face's line height apart plus lineSpacing/100 em; the block is
// lines * height + (lines - 1) * extra tall. Combining marks (U+0300..U+036F)
// do not advance and sit centred over the character before. A rectangle with
// no width does not wrap. A Text with a fontSizeMin shrinks, down to that size,
// until no line is wider than its rectangle and the block no taller.
//
// Results are cached by everything they depend on, so laying out an unchanged
// text every frame is a lookup. If the atlas's epoch() changed while a frame's
// texts were laid out (it grew, or filled up and was cleared), lay them out
// again: quads made before it carry stale UVs.
TextLayoutResult LayoutText(const Text& text, const Rect& rect, float pixelsPerUnit);

// Forgets every cached layout (benchmarks; the cache also notices new atlases).
void ClearTextLayoutCache();

}  // namespace ravel
