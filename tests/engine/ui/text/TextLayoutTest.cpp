#include "TextFixture.h"
#include "engine/ui/GlyphAtlas.h"

using ravel::Rect;
using ravel::Text;
using ravel::TextLayoutResult;
using texttest::TextTest;

namespace {

using TextLayout = TextTest;

constexpr float kEps = 1e-3f;

// Quad counts of each line.
std::vector<int> QuadsPerLine(const TextLayoutResult& r) {
    std::vector<int> counts;
    for (const ravel::TextLineBox& b : r.lineBoxes) counts.push_back(b.quadCount);
    return counts;
}

}  // namespace

TEST_F(TextLayout, EmptyTextHasNothing) {
    for (float size : {40.0f, 0.0f}) {
        const TextLayoutResult r = Layout(MakeText(size > 0 ? "" : "Hi", size));
        EXPECT_TRUE(r.quads.empty());
        EXPECT_EQ(r.lines, 0);
        EXPECT_EQ(r.size, ravel::Vec2(0, 0));
    }
}

// Spacing goes between characters: n characters get n - 1 extra advances of
// spacing / 100 em (none after the last, so centred text stays centred).
TEST_F(TextLayout, CharacterSpacingWidensALineByOneStepBetweenEachTwoCharacters) {
    const struct {
        const char* text;
        int characters;
        float spacing;
    } cases[] = {
        {"AVATAR", 6, 10},    // 5 * 0.10 * 40 = 20 wider
        {"再玩一次", 4, 25},  // 3 * 0.25 * 40 = 30
        {"a b", 3, 50},       // the space is a character: 2 * 0.5 * 40 = 40
        {"Tiếng", 5, -5},     // 4 * -0.05 * 40 = -8
        {"e\xCC\x81"
         "e",
         2, 10},  // a combining mark is no character: 1 * 0.1 * 40 = 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Text t = MakeText(c.text);
        const float plain = Layout(t).size.x;
        t.characterSpacing = c.spacing;
        const TextLayoutResult spaced = Layout(t);
        EXPECT_NEAR(spaced.size.x - plain, (c.characters - 1) * c.spacing / 100 * 40, kEps);
        EXPECT_NEAR(spaced.lineBoxes[0].width, spaced.size.x, kEps);
    }
}

TEST_F(TextLayout, CombiningMarksDoNotAdvance) {
    const float plain = Layout(MakeText("ex")).size.x;
    EXPECT_NEAR(Layout(MakeText("e\xCC\x81x")).size.x, plain, kEps);          // e + acute
    EXPECT_NEAR(Layout(MakeText("e\xCC\xA3\xCC\x82x")).size.x, plain, kEps);  // e + dot below + circumflex
}

// Lines are the face's line height apart (1.448 em: 57.92 at 40), plus
// lineSpacing / 100 em.
TEST_F(TextLayout, LineSpacingMovesLaterLinesDownByItsShare) {
    Text t = MakeText("AB\nCD\nEF");
    const TextLayoutResult plain = Layout(t);
    t.lineSpacing = 25;  // 0.25 * 40 = 10 more per line
    const TextLayoutResult spaced = Layout(t);
    ASSERT_EQ(spaced.lines, 3);
    // Top aligned in kWide (top 400): the first baseline is one ascender down, 400 - 46.4.
    EXPECT_NEAR(plain.lineBoxes[0].baseline, 353.6f, kEps);
    EXPECT_NEAR(spaced.lineBoxes[0].baseline, 353.6f, kEps);
    EXPECT_NEAR(plain.lineBoxes[1].baseline, 353.6f - 57.92f, kEps);
    EXPECT_NEAR(spaced.lineBoxes[1].baseline, 353.6f - 67.92f, kEps);
    EXPECT_NEAR(spaced.lineBoxes[2].baseline, 353.6f - 2 * 67.92f, kEps);
    EXPECT_NEAR(spaced.size.y, 3 * 57.92f + 2 * 10, kEps);
    // The glyphs move with their line: the second line's quads exactly 10 down, the third's 20.
    for (int k = 0; k < 6; ++k) {
        const float down = static_cast<float>(k / 2) * 10;
        EXPECT_NEAR(spaced.quads[k].local.min.y, plain.quads[k].local.min.y - down, kEps) << k;
        EXPECT_NEAR(spaced.quads[k].local.min.x, plain.quads[k].local.min.x, kEps) << k;
    }
}

// In the rectangle (-300, -100)..(300, 100) a line of width w starts at -300,
// -w / 2 or 300 - w; a block of height h = 57.92 has its first baseline one
// ascender (46.4) under its top at 100, h / 2 = 28.96 or -100 + h.
TEST_F(TextLayout, AlignmentPlacesTheLineInTheRectangle) {
    using H = Text::HorizontalAlignment;
    using V = Text::VerticalAlignment;
    const Rect rect{{-300, -100}, {300, 100}};
    const struct {
        H h;
        V v;
        float baseline;
    } cases[] = {
        {H::Left, V::Top, 100 - 46.4f},
        {H::Center, V::Middle, 28.96f - 46.4f},
        {H::Right, V::Bottom, -100 + 57.92f - 46.4f},
        {H::Center, V::Top, 100 - 46.4f},
    };
    Text t = MakeText("Zombie ahead");
    const TextLayoutResult left = Layout(t, rect);
    const float w = left.lineBoxes[0].width;
    ASSERT_GT(w, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        t.horizontalAlignment = c.h;
        t.verticalAlignment = c.v;
        const TextLayoutResult r = Layout(t, rect);
        const float expectedLeft = c.h == H::Left ? -300 : (c.h == H::Center ? -w / 2 : 300 - w);
        EXPECT_NEAR(r.lineBoxes[0].left, expectedLeft, kEps);
        EXPECT_NEAR(r.lineBoxes[0].baseline, c.baseline, kEps);
        // Every glyph moves with the line.
        for (size_t k = 0; k < r.quads.size(); ++k) {
            EXPECT_NEAR(r.quads[k].local.min.x - expectedLeft, left.quads[k].local.min.x + 300, kEps);
            EXPECT_NEAR(r.quads[k].local.max.y - c.baseline, left.quads[k].local.max.y - (100 - 46.4f), kEps);
        }
    }
    // The bottom-aligned block's last line sits one descender above the bottom.
    t.verticalAlignment = V::Bottom;
    EXPECT_NEAR(Layout(t, rect).lineBoxes[0].baseline, -100 - kDescender * 40, kEps);
}

TEST_F(TextLayout, WordWrapBreaksEnglishAtASpace) {
    Text t = MakeText("The quick brown fox");
    t.wordWrap = false;
    const float upToQuick = Layout(MakeText("The quick")).size.x;
    const float upToBrown = Layout(MakeText("The quick brown")).size.x;
    const Rect narrow{{0, 0}, {(upToQuick + upToBrown) / 2, 400}};
    EXPECT_EQ(Layout(t, narrow).lines, 1);  // no wrap: runs past the rectangle

    t.wordWrap = true;
    const TextLayoutResult r = Layout(t, narrow);
    ASSERT_EQ(r.lines, 2);
    EXPECT_EQ(QuadsPerLine(r), (std::vector<int>{8, 8}));  // "The quick" | "brown fox"
    EXPECT_NEAR(r.lineBoxes[0].width, upToQuick, kEps);    // the space at the break is dropped
    EXPECT_NEAR(r.lineBoxes[1].left, 0, kEps);
    EXPECT_NEAR(r.lineBoxes[1].width, Layout(MakeText("brown fox")).size.x, kEps);
}

// Ideographs and kana advance 1 em (40), hangul 0.92 em (36.8): a rectangle
// 130 wide holds three a line.
TEST_F(TextLayout, WordWrapBreaksCjkBetweenCharacters) {
    const Rect narrow{{0, 0}, {130, 400}};
    const struct {
        const char* text;
        std::vector<int> perLine;
        float firstWidth;
    } cases[] = {
        {"我们一起去打僵尸吧", {3, 3, 3}, 120},
        {"ゾンビが来たぞ", {3, 3, 1}, 120},
        // "。" may not start a line: the break moves one character back.
        {"我们去打僵尸。", {3, 2, 2}, 120},
        {"좀비가온다", {3, 2}, 3 * 36.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayoutResult r = Layout(MakeText(c.text), narrow);
        EXPECT_EQ(QuadsPerLine(r), c.perLine);
        EXPECT_NEAR(r.lineBoxes[0].width, c.firstWidth, kEps);
    }
}

TEST_F(TextLayout, AWordLongerThanTheRectangleBreaksWhereItOverflows) {
    const Rect narrow{{0, 0}, {100, 400}};
    const TextLayoutResult r = Layout(MakeText("Supercalifragilistic"), narrow);
    EXPECT_GE(r.lines, 3);
    int quads = 0;
    for (const ravel::TextLineBox& b : r.lineBoxes) {
        EXPECT_LE(b.width, 100);
        EXPECT_GE(b.quadCount, 1);
        quads += b.quadCount;
    }
    EXPECT_EQ(quads, 20);
}

// A text with a smallest size shrinks until it fits its rectangle (no word cut,
// the block no taller), never below that size; one that fits keeps its size.
TEST_F(TextLayout, ATextThatMayShrinkFitsItsRectangle) {
    const float oneLine = 40 * kLineHeight;
    const struct {
        const char* what;
        const char* text;
        Rect rect;
        float fontSizeMin;
        bool shrinks;
        int lines;
    } cases[] = {
        {"fits as it is", "GO", {{0, 0}, {400, oneLine}}, 24, false, 1},
        {"two lines in a one-line box", "PICK A SURVIVOR", {{0, 0}, {250, oneLine}}, 12, true, 1},
        {"a word too long for the width", "SUPERCALIFRAGILISTIC", {{0, 0}, {300, 400}}, 4, true, 1},
        {"stops at its smallest size", "SUPERCALIFRAGILISTIC", {{0, 0}, {300, 400}}, 30, true, 2},
        {"no smallest size: as before", "PICK A SURVIVOR", {{0, 0}, {250, oneLine}}, 0, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Text t = MakeText(c.text);
        t.fontSizeMin = c.fontSizeMin;
        const TextLayoutResult r = Layout(t, c.rect);
        EXPECT_EQ(r.fontSize < 40, c.shrinks);
        EXPECT_GE(r.fontSize, c.fontSizeMin);
        EXPECT_EQ(r.lines, c.lines);
        if (c.shrinks && c.lines == 1) {
            EXPECT_LE(r.size.x, c.rect.width() + kEps);
            EXPECT_LE(r.size.y, c.rect.height() + kEps);
        }
    }
}

TEST_F(TextLayout, NewlinesBreakLines) {
    const struct {
        const char* text;
        std::vector<int> perLine;
    } cases[] = {
        {"A\nB", {1, 1}}, {"A\nB\n\nC", {1, 1, 0, 1}}, {"A\r\nB", {1, 1}}, {"\n", {0, 0}}, {"AB\n", {2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayoutResult r = Layout(MakeText(c.text));
        EXPECT_EQ(QuadsPerLine(r), c.perLine);
        EXPECT_EQ(r.lines, static_cast<int>(c.perLine.size()));
    }
}

TEST_F(TextLayout, MalformedUtf8DrawsWhatItCan) {
    const struct {
        std::string bytes;
        size_t atLeastQuads;
    } cases[] = {
        {"ab\xFF", 2},
        {"\xE4\xB8", 0},  // a cut-off ideograph
        {"\xC0\xAF"
         "x",
         1},                          // an over-long '/'
        {"\xED\xA0\x80z", 1},         // a UTF-16 surrogate
        {std::string("a\0b", 3), 2},  // a NUL is skipped
        {"\xF8\x88\x80\x80\x80", 0},
    };
    for (const auto& c : cases) {
        const TextLayoutResult r = Layout(MakeText(c.bytes));
        EXPECT_GE(r.quads.size(), c.atLeastQuads);
        EXPECT_GE(r.lines, 1);
    }
}

TEST_F(TextLayout, QuadsSampleTheirGlyphAtTheRasterisedScale) {
    ravel::GlyphAtlas& atlas = ravel::GlyphAtlas::Shared();
    // 40 units at 0.9 pixels each is a 36 pixel em: rasterised at 40 pixels, so a
    // texel covers 40 / 40 = 1 unit. At 3 pixels a unit (120) the bucket is 128:
    // 40 / 128 units a texel.
    for (float ppu : {0.9f, 3.0f}) {
        const float unitsPerTexel = ppu < 1 ? 1.0f : 40.0f / 128;
        const TextLayoutResult r = Layout(MakeText("H"), kWide, ppu);
        ASSERT_EQ(r.quads.size(), 1u);
        const ravel::GlyphQuad& q = r.quads[0];
        EXPECT_NEAR((q.uvMax.x - q.uvMin.x) * atlas.width() * unitsPerTexel, q.local.width(), kEps);
        // Row 0 is the top of the atlas: the quad's bottom samples the lower row.
        EXPECT_NEAR((q.uvMin.y - q.uvMax.y) * atlas.height() * unitsPerTexel, q.local.height(), kEps);
        // The middle of an "H" is ink.
        const int x = static_cast<int>((q.uvMin.x + q.uvMax.x) / 2 * atlas.width());
        const int y = static_cast<int>((q.uvMin.y + q.uvMax.y) / 2 * atlas.height());
        EXPECT_GT(atlas.pixels()[static_cast<size_t>(y * atlas.width() + x)], 128);
    }
}

TEST_F(TextLayout, AtlasVersionChangesOnlyForNewGlyphs) {
    ravel::GlyphAtlas& atlas = ravel::GlyphAtlas::Shared();
    atlas.Clear();
    const uint64_t empty = atlas.version();
    const Text t = MakeText("Zombies 僵尸");
    const TextLayoutResult first = Layout(t);
    const uint64_t filled = atlas.version();
    EXPECT_NE(filled, empty);
    EXPECT_EQ(atlas.glyphCount(), 9);  // Z o m b i e s 僵 尸: a space is not rasterised

    EXPECT_EQ(Layout(t).quads.size(), first.quads.size());  // cached
    Layout(t, Rect{{10, 10}, {3000, 300}});                 // laid out anew, the same glyphs
    Layout(MakeText("bose"));                               // other text, the same glyphs
    EXPECT_EQ(atlas.version(), filled);

    Layout(MakeText("Zombies!"));  // one new glyph
    EXPECT_NE(atlas.version(), filled);
    const uint64_t withBang = atlas.version();
    Layout(t, kWide, 2);  // the same text rasterised at 80 pixels
    EXPECT_NE(atlas.version(), withBang);
}

// A cached layout must not outlive the atlas it points into.
TEST_F(TextLayout, ClearingTheAtlasRenewsCachedLayouts) {
    ravel::GlyphAtlas& atlas = ravel::GlyphAtlas::Shared();
    const Text t = MakeText("Again");
    Layout(t);
    atlas.Clear();
    const TextLayoutResult r = Layout(t);
    EXPECT_EQ(r.quads.size(), 5u);
    EXPECT_EQ(atlas.glyphCount(), 5);  // A, g, a, i, n rasterised again
}
