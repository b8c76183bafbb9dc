#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ravel {

class FontFace;

// The one atlas of rasterised glyphs: a single-channel (coverage) bitmap that
// grows on demand. A renderer uploads pixels() again whenever version() changed.
//
// Glyphs are packed on shelves (rows of similar height), each with kPadding
// blank pixels around it, and rasterised at a bucketed pixel size (PixelBucket)
// so that text tweened in scale reuses a few sizes instead of filling the atlas.
// The atlas starts at initialSize square and doubles up to maxSize; growing
// keeps every glyph at its pixel place (but changes every UV).
class GlyphAtlas {
public:
    // A glyph's place. x, y, width, height: its bitmap in atlas pixels, y from the
    // top row; left, top: the bitmap's offset from the pen on the baseline (y up),
    // in pixels of pixelSize, the em size it was rasterised at.
    struct Entry {
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
        int pixelSize = 0;
    };

    static constexpr int kPadding = 1;
    static constexpr int kLargestBucket = 128;

    explicit GlyphAtlas(int initialSize = 1024, int maxSize = 4096);
    static GlyphAtlas& Shared();

    int width() const { return width_; }
    int height() const { return height_; }
    // width() * height() bytes, row 0 at the top.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Changes every time pixels change (new glyphs, growth, clearing).
    uint64_t version() const { return version_; }
    // Changes whenever places handed out before stop holding: on growth (every UV
    // changes) and on clearing. A layout made under an older epoch is stale.
    uint64_t epoch() const { return epoch_; }
    int glyphCount() const { return static_cast<int>(entries_.size()); }

    // The pixel size glyphs are rasterised at for text drawn with an em of this
    // many screen pixels: the bucket at or above it (12, 16, 20, 24, 32, 40, 48,
    // 64, 80, 96, 128); larger text uses 128, scaled up.
    static int PixelBucket(float emPixels);

    // The glyph at this pixel size, rasterised on the first ask. A glyph the face
    // cannot render gives an empty entry (nothing to draw). Null only when the
    // atlas is full at its largest size: Clear() it and lay out again.
    const Entry* Glyph(FontFace& face, uint32_t glyph, int pixelSize);

    // Forgets every glyph (also when the atlas is full: the next layout fills it anew).
    void Clear();

private:
    struct Shelf {
        int y, height, x;  // x: where the next glyph goes
    };
    bool Place(int cellWidth, int cellHeight, int& x, int& y);
    bool Grow();

    int width_, height_, maxSize_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1, epoch_ = 1;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    std::unordered_map<uint64_t, Entry> entries_;  // by face id, glyph index and pixel size
};

}  // namespace ravel
