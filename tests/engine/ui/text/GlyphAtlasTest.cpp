#include <cstring>

#include "TextFixture.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

using ravel::GlyphAtlas;
using texttest::TextTest;

namespace {

using GlyphAtlasTest = TextTest;

bool Overlap(const GlyphAtlas::Entry& a, const GlyphAtlas::Entry& b, int gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

std::vector<uint8_t> PixelsOf(const GlyphAtlas& atlas, const GlyphAtlas::Entry& e) {
    std::vector<uint8_t> out;
    for (int y = e.y; y < e.y + e.height; ++y)
        for (int x = e.x; x < e.x + e.width; ++x)
            out.push_back(atlas.pixels()[static_cast<size_t>(y * atlas.width() + x)]);
    return out;
}

}  // namespace

TEST_F(GlyphAtlasTest, PixelSizesRoundUpToABucket) {
    const struct {
        float pixels;
        int bucket;
    } cases[] = {{0, 12}, {5, 12}, {12, 12}, {12.01f, 16}, {33, 40}, {81, 96}, {128, 128}, {129, 128}, {900, 128}};
    for (const auto& c : cases) EXPECT_EQ(GlyphAtlas::PixelBucket(c.pixels), c.bucket) << c.pixels;
}

// A 64-pixel atlas that may grow to 128: glyphs of 40 pixels fill it, it grows
// once keeping every glyph where it was, and refuses glyphs once full.
TEST_F(GlyphAtlasTest, GrowsKeepingItsGlyphsThenRefusesWhenFull) {
    GlyphAtlas atlas(64, 128);
    ravel::FontFace& face = *ravel::FontLibrary::Shared().Face("NotoSansCJK");
    std::vector<GlyphAtlas::Entry> placed;
    std::vector<std::vector<uint8_t>> pixels;
    const uint64_t firstEpoch = atlas.epoch();
    bool refused = false;
    for (char32_t c : std::u32string(U"僵尸来了准备战斗点击射击再玩一次")) {
        const int widthBefore = atlas.width();
        const GlyphAtlas::Entry* e = atlas.Glyph(face, face.GlyphIndex(c), 40);
        if (!e) {
            refused = true;
            break;
        }
        if (atlas.width() != widthBefore) {
            // Grown: what was placed before is still there, pixel for pixel.
            EXPECT_NE(atlas.epoch(), firstEpoch);
            for (size_t k = 0; k < placed.size(); ++k) EXPECT_EQ(PixelsOf(atlas, placed[k]), pixels[k]);
        }
        EXPECT_GT(e->width, 20);
        EXPECT_LE(e->x + e->width + GlyphAtlas::kPadding, atlas.width());
        EXPECT_LE(e->y + e->height + GlyphAtlas::kPadding, atlas.height());
        EXPECT_GE(std::min(e->x, e->y), GlyphAtlas::kPadding);
        for (const GlyphAtlas::Entry& other : placed) EXPECT_FALSE(Overlap(*e, other, 2 * GlyphAtlas::kPadding));
        placed.push_back(*e);
        pixels.push_back(PixelsOf(atlas, *e));
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(atlas.width(), 128);
    EXPECT_GE(placed.size(), 5u);  // at least 2 x 2 of about 42 x 44 pixels fit in 128

    // Clearing makes room again.
    const uint64_t version = atlas.version();
    atlas.Clear();
    EXPECT_NE(atlas.version(), version);
    EXPECT_EQ(atlas.glyphCount(), 0);
    EXPECT_NE(atlas.Glyph(face, face.GlyphIndex(U'僵'), 40), nullptr);
}

// The same glyph asked for again is the same place; another size is another glyph.
TEST_F(GlyphAtlasTest, GlyphsAreKeptByFaceGlyphAndSize) {
    GlyphAtlas atlas(256, 256);
    ravel::FontLibrary& fonts = ravel::FontLibrary::Shared();
    ravel::FontFace& sc = *fonts.Face("NotoSansCJK");
    ravel::FontFace& jp = *fonts.Face("NotoSansCJK-JP");
    const uint32_t g = sc.GlyphIndex(U'A');
    const GlyphAtlas::Entry* a = atlas.Glyph(sc, g, 24);
    const uint64_t version = atlas.version();
    EXPECT_EQ(atlas.Glyph(sc, g, 24), a);
    EXPECT_EQ(atlas.version(), version);
    EXPECT_NE(atlas.Glyph(sc, g, 32), a);
    EXPECT_NE(atlas.Glyph(jp, jp.GlyphIndex(U'A'), 24), a);
    EXPECT_EQ(atlas.glyphCount(), 3);
}
