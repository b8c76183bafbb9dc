/*
 * Rasterises glyphs on first request and packs them into one square coverage bitmap. Glyph looks
 * in the entry map; on a miss it has the face draw the glyph, asks Place for a cell on a shelf and
 * copies the bitmap in, and Place calls Grow while no shelf has room. version_ moves whenever the
 * pixels change, epoch_ only when UVs handed out earlier stop holding, so a kept layout has to be
 * compared with the epoch before it is reused.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/ui/FontFace.h"

namespace ravel {

namespace {
constexpr int kBuckets[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, GlyphAtlas::kLargestBucket};

// The glyph index takes the low 32 bits, the pixel size bits 32 to 39 and the face id the bits
// from 40 up. A size must stay below 256 to keep its own key; the largest bucket, 128, does.
uint64_t Key(uint32_t faceId, uint32_t glyph, int pixelSize) {
    return (static_cast<uint64_t>(faceId) << 40) | (static_cast<uint64_t>(pixelSize & 0xFF) << 32) | glyph;
}
}  // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : width_(std::max(initialSize, 16)),
      height_(width_),
      maxSize_(std::max(maxSize, width_)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::PixelBucket(float emPixels) {
    // Needs the buckets in ascending order: 33 gives 40, and 0 gives 12. NaN fails every
    // comparison and ends at the largest.
    for (int b : kBuckets)
        if (emPixels <= static_cast<float>(b)) return b;
    return kLargestBucket;
}

void GlyphAtlas::Clear() {
    entries_.clear();
    shelves_.clear();
    nextShelfY_ = 0;
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    ++version_;
    ++epoch_;
}

const GlyphAtlas::Entry* GlyphAtlas::Glyph(FontFace& face, uint32_t glyph, int pixelSize) {
    const uint64_t key = Key(face.id(), glyph, pixelSize);
    auto it = entries_.find(key);
    if (it != entries_.end()) return &it->second;

    GlyphBitmap bitmap;
    Entry e;
    e.pixelSize = pixelSize;
    if (face.Rasterize(glyph, pixelSize, bitmap)) {
        e.left = bitmap.left;
        e.top = bitmap.top;
        if (bitmap.width > 0 && bitmap.height > 0) {
            int x = 0, y = 0;
            // Place may grow the bitmap, so width_ and pixels_ are used only after it. A failure
            // stores no entry, so the same glyph can be asked for again after Clear.
            if (!Place(bitmap.width + 2 * kPadding, bitmap.height + 2 * kPadding, x, y)) return nullptr;
            e.x = x + kPadding;
            e.y = y + kPadding;
            e.width = bitmap.width;
            e.height = bitmap.height;
            for (int row = 0; row < e.height; ++row)
                std::memcpy(
                    &pixels_[static_cast<size_t>(e.y + row) * static_cast<size_t>(width_) + static_cast<size_t>(e.x)],
                    &bitmap.pixels[static_cast<size_t>(row) * static_cast<size_t>(e.width)],
                    static_cast<size_t>(e.width));
            ++version_;
        }
    }
    // Blank and unrenderable glyphs are stored too, with width 0, so they are not rasterised
    // again.
    return &entries_.emplace(key, e).first->second;
}

bool GlyphAtlas::Place(int cellWidth, int cellHeight, int& x, int& y) {
    if (cellWidth > maxSize_ || cellHeight > maxSize_) return false;
    // Shelves come in heights of whole multiples of kShelfStep, so glyphs of one
    // size (a "g" and an "x", an accented capital) share a shelf.
    constexpr int kShelfStep = 8;
    // Rounds up to a multiple of 8: a cell 17 high goes on a shelf of 24.
    const int shelfHeight = (cellHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (;;) {
        // A shelf of just this height with room; else a new shelf below the
        // others; else the lowest taller shelf with room; else grow.
        Shelf* best = nullptr;
        for (Shelf& s : shelves_)
            if (s.height == shelfHeight && s.x + cellWidth <= width_) {
                best = &s;
                break;
            }
        if (!best && nextShelfY_ + shelfHeight <= height_ && cellWidth <= width_) {
            shelves_.push_back({nextShelfY_, shelfHeight, 0});
            nextShelfY_ += shelfHeight;
            best = &shelves_.back();
        }
        if (!best) {
            for (Shelf& s : shelves_)
                if (s.height >= cellHeight && s.x + cellWidth <= width_ && (!best || s.height < best->height))
                    best = &s;
        }
        if (best) {
            x = best->x;
            y = best->y;
            best->x += cellWidth;
            return true;
        }
        if (!Grow()) return false;
    }
}

bool GlyphAtlas::Grow() {
    if (width_ >= maxSize_) return false;
    const int newSize = std::min(width_ * 2, maxSize_);
    std::vector<uint8_t> grown(static_cast<size_t>(newSize) * static_cast<size_t>(newSize), 0);
    // Copied row by row because the row length changes. The shelves stay as they are: each gains
    // room at its right end, and new ones fit below.
    for (int row = 0; row < height_; ++row)
        std::memcpy(&grown[static_cast<size_t>(row) * static_cast<size_t>(newSize)],
                    &pixels_[static_cast<size_t>(row) * static_cast<size_t>(width_)], static_cast<size_t>(width_));
    pixels_ = std::move(grown);
    width_ = height_ = newSize;
    ++version_;
    ++epoch_;
    return true;
}

}  // namespace ravel
