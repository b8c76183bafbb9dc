#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace ravel {

// A glyph's coverage bitmap as FreeType rendered it: one byte per pixel, row 0 at
// the top. left and top place it from the pen on the baseline (y up), in pixels.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> pixels;
};

// One face of a font file (a .ttc holds several), opened with FreeType. Metrics
// are in em (the font's design units over its units per em), so layout does not
// depend on the pixel size glyphs are rasterised at. Single-threaded.
class FontFace {
public:
    // Null when the file cannot be opened or the index is not in it.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& file, int index);
    // The family and style name of every face in the file, in index order (none
    // when it cannot be opened).
    struct Name {
        std::string family, style;
    };
    static std::vector<Name> ListFaces(FT_LibraryRec_* library, const std::string& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Unique for the life of the process, never reused: the glyph atlas keys by it.
    uint32_t id() const { return id_; }
    const std::string& file() const { return file_; }
    int index() const { return index_; }
    const std::string& family() const { return family_; }
    const std::string& style() const { return style_; }

    // 0 when the face has no glyph for the code point (0 is the face's .notdef).
    uint32_t GlyphIndex(char32_t codepoint) const;
    // The pen's advance after the glyph, em.
    float Advance(uint32_t glyph);
    // The kerning adjustment between two glyphs of this face, em (0 without a kern table).
    float Kerning(uint32_t left, uint32_t right) const;

    float ascender() const { return ascender_; }      // em above the baseline
    float descender() const { return descender_; }    // em, negative: below the baseline
    float lineHeight() const { return lineHeight_; }  // baseline to baseline, em

    // Renders the glyph with an em of pixelSize pixels (light hinting, 8-bit
    // coverage). False when the face cannot render it; a blank glyph (a space)
    // renders as an empty bitmap.
    bool Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out);

private:
    FontFace() = default;

    FT_FaceRec_* face_ = nullptr;
    uint32_t id_ = 0;
    std::string file_;
    int index_ = 0;
    std::string family_, style_;
    float unitsPerEm_ = 1000;
    float ascender_ = 0, descender_ = 0, lineHeight_ = 0;
    bool hasKerning_ = false;
    int sizedTo_ = 0;  // the pixel size FreeType is set to now
    std::unordered_map<uint32_t, float> advances_;
};

}  // namespace ravel
