/*
 * Wraps one FreeType face. Open loads it and turns its metrics into em; GlyphIndex then maps code
 * points to the glyph indices that Advance, Kerning and Rasterize take. Advances and kerning are
 * read unscaled and divided by unitsPerEm_, so the pixel size that Rasterize sets does not affect
 * them. A FontFace owns its FT_Face but not the FreeType library, which must outlive it.
 */
#include "engine/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstddef>
#include <cstring>
#include <utility>

namespace ravel {

namespace {
// Counts before returning, so the first id is 1 and no opened face has id 0.
uint32_t NextFaceId() {
    static uint32_t next = 0;
    return ++next;
}
}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::string& file, int index) {
    if (!library || file.empty() || index < 0) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0 || !face) return nullptr;
    // Glyphs are rendered from outlines at any size, and the metrics below divide by units_per_EM,
    // so it must not be 0.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    std::unique_ptr<FontFace> f(new FontFace);
    f->face_ = face;
    f->id_ = NextFaceId();
    f->file_ = file;
    f->index_ = index;
    f->family_ = face->family_name ? face->family_name : "";
    f->style_ = face->style_name ? face->style_name : "";
    f->unitsPerEm_ = static_cast<float>(face->units_per_EM);
    // With 1000 units per em, an ascender of 880 becomes 0.88.
    f->ascender_ = static_cast<float>(face->ascender) / f->unitsPerEm_;
    f->descender_ = static_cast<float>(face->descender) / f->unitsPerEm_;
    f->lineHeight_ = static_cast<float>(face->height) / f->unitsPerEm_;
    // The descender is negative, so subtracting it adds its depth: 0.9 and -0.3 give 1.2. The
    // constant is used when that is not positive either, so the line height is always above 0.
    if (f->lineHeight_ <= 0) f->lineHeight_ = f->ascender_ - f->descender_;
    if (f->lineHeight_ <= 0) f->lineHeight_ = 1.2f;
    f->hasKerning_ = FT_HAS_KERNING(face);
    return f;
}

std::vector<FontFace::Name> FontFace::ListFaces(FT_LibraryRec_* library, const std::string& file) {
    std::vector<Name> names;
    if (!library || file.empty()) return names;
    FT_Face face = nullptr;
    // Index -1 asks FreeType only for the number of faces in the file.
    if (FT_New_Face(library, file.c_str(), -1, &face) != 0 || !face) return names;
    const long n = face->num_faces;
    FT_Done_Face(face);
    for (long i = 0; i < n; ++i) {
        Name name;
        if (FT_New_Face(library, file.c_str(), i, &face) == 0 && face) {
            if (face->family_name) name.family = face->family_name;
            if (face->style_name) name.style = face->style_name;
            FT_Done_Face(face);
        }
        // Added even when the face did not open, with empty names, so that a position in the list
        // stays the index that Open takes.
        names.push_back(std::move(name));
    }
    return names;
}

FontFace::~FontFace() {
    if (face_) FT_Done_Face(face_);
}

uint32_t FontFace::GlyphIndex(char32_t codepoint) const {
    return FT_Get_Char_Index(face_, static_cast<FT_ULong>(codepoint));
}

// A glyph whose advance cannot be read is stored as 0 and not asked for again.
float FontFace::Advance(uint32_t glyph) {
    auto it = advances_.find(glyph);
    if (it != advances_.end()) return it->second;
    FT_Fixed advance = 0;
    float em = 0;
    if (FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance) == 0) em = static_cast<float>(advance) / unitsPerEm_;
    advances_.emplace(glyph, em);
    return em;
}

float FontFace::Kerning(uint32_t left, uint32_t right) const {
    if (!hasKerning_ || left == 0 || right == 0) return 0;
    FT_Vector k{};
    if (FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &k) != 0) return 0;
    return static_cast<float>(k.x) / unitsPerEm_;
}

// The output is emptied first, so a failed call leaves no pixels from an earlier glyph.
bool FontFace::Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) {
    out = GlyphBitmap{};
    if (pixelSize <= 0) return false;
    // FreeType keeps the size on the face, so it is set only on a change. Any other code that
    // sized face_ would have to update sizedTo_ too.
    if (sizedTo_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        sizedTo_ = pixelSize;
    }
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
    // The slot belongs to the face and the next load overwrites it, hence the copy into out.
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    if (bm.width == 0 || bm.rows == 0 || !bm.buffer) return true;  // blank: a space
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) return false;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    const int pitch = bm.pitch;
    // A negative pitch stores the rows bottom-up from the buffer's start.
    const unsigned char* top = pitch >= 0 ? bm.buffer : bm.buffer + static_cast<ptrdiff_t>(-pitch) * (out.height - 1);
    // Stepping by the signed pitch suits both layouts: with pitch -4 and 3 rows, the rows are read
    // from offsets 8, 4 and 0. The copy drops any row padding.
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = top + static_cast<ptrdiff_t>(pitch) * y;
        uint8_t* dst = out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width);
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // 256 greys are copied as they are. With 5 greys the levels are 0 to 4, and a value of
            // 2 becomes 2 * 255 / 4 = 127.
            const int levels = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
            if (levels == 255) {
                std::memcpy(dst, row, static_cast<size_t>(out.width));
            } else {
                for (int x = 0; x < out.width; ++x) dst[x] = static_cast<uint8_t>(row[x] * 255 / levels);
            }
        } else {
            // One bit per pixel, highest bit first: x = 10 reads byte 1 with mask 0x20.
            for (int x = 0; x < out.width; ++x) dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        }
    }
    return true;
}

}  // namespace ravel
