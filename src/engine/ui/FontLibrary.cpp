/*
 * Finds the font face and glyph for each character of a text, using FreeType to open faces and,
 * where built in, fontconfig to locate files. Face maps a font name to a family and then to a
 * primary face; Resolve asks that face for a glyph, then a fallback face, then settles for the
 * missing-glyph box. Each step caches its answer, failures included, so a lookup or warning is not
 * repeated for the same key. One shared library serves the program and may be built on a
 * background thread, in which case its log lines are held until Shared hands it over.
 */
#include "engine/ui/FontLibrary.h"

#if RAVELWICK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <future>

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/ui/GlyphAtlas.h"

namespace ravel {

namespace {

constexpr std::string_view kDefaultFontName = "NotoSansCJK";
constexpr std::string_view kNotoFamilyPrefix = "Noto Sans CJK";

std::unique_ptr<FontLibrary>& SharedSlot() {
    static std::unique_ptr<FontLibrary> library;
    return library;
}

// The shared library being made by PrepareInBackground.
std::future<std::unique_ptr<FontLibrary>>& PreparingSlot() {
    // Valid only from the start of the preparation until someone takes the result, since get()
    // empties the future.
    static std::future<std::unique_ptr<FontLibrary>> preparing;
    return preparing;
}

#if RAVELWICK_FONTCONFIG
// Copies the text, so the result outlives the fontconfig pattern that owns s.
std::string ToString(const FcChar8* s) { return s ? reinterpret_cast<const char*>(s) : ""; }
#endif

// The font file a build without fontconfig draws with (the browser's, bundled
// with the page).
std::string& BundledFont() {
#ifdef RAVELWICK_BUNDLED_FONT
    static std::string file = RAVELWICK_BUNDLED_FONT;
#else
    static std::string file;
#endif
    return file;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        if (auto& preparing = PreparingSlot(); preparing.valid()) {
            // Waits for the background work if it is still running. The held messages are then
            // written on the calling thread.
            slot = preparing.get();
            slot->ReleaseHeldLog();
        } else {
            slot = std::make_unique<FontLibrary>();
        }
    }
    return *slot;
}

void FontLibrary::PrepareInBackground() {
    // Does nothing once a library exists or is being made, so repeated calls are harmless.
    if (SharedSlot() || PreparingSlot().valid()) return;
    PreparingSlot() = StartInBackground([] {
        std::unique_ptr<FontLibrary> library(new FontLibrary(true));
        // The face itself is not needed here; asking for it fills the name, family and file
        // caches, so the first text finds the default font already open.
        library->Face(kDefaultFontName);
        return library;
    });
}

// The constructor reads this path, so a change reaches only libraries made afterwards, and only in
// a build without fontconfig.
void FontLibrary::SetBundledFont(std::string file) { BundledFont() = std::move(file); }

void FontLibrary::ResetShared() {
    // Waits for a preparation under way and discards its library; otherwise the next Shared call
    // would pick up the old one.
    if (auto& preparing = PreparingSlot(); preparing.valid()) preparing.get();
    SharedSlot().reset();
    // Atlas entries are keyed by face ids that are never reused, so those of the destroyed faces
    // could not be found again.
    GlyphAtlas::Shared().Clear();
}

FontLibrary::FontLibrary() : FontLibrary(false) {}

// Chooses the font file that goes before any lookup: the environment variable's if it opens, else,
// without fontconfig, the bundled one. If neither opens, envFont_ stays empty.
FontLibrary::FontLibrary(bool holdLog) : holdLog_(holdLog) {
    if (FT_Init_FreeType(&freetype_) != 0) {
        freetype_ = nullptr;
        Report(Log::Level::Error, "Font: FreeType did not start; texts draw nothing");
        // Keeps Face from adding a second error about the same failure; with freetype_ null it
        // returns null for every name.
        reportedNoFont_ = true;
        return;
    }
    const char* env = std::getenv("RAVELWICK_FONT");
    // A variable set to an empty string counts as unset.
    if (env && *env) {
        if (!FontFace::ListFaces(freetype_, env).empty()) envFont_ = env;
        else
            Report(Log::Level::Error, std::string("Font: RAVELWICK_FONT names no font file that opens ('") + env +
                                          "'); finding the font through fontconfig");
    }
#if !RAVELWICK_FONTCONFIG
    if (envFont_.empty() && !BundledFont().empty()) {
        if (!FontFace::ListFaces(freetype_, BundledFont()).empty()) envFont_ = BundledFont();
        else Report(Log::Level::Error, "Font: the bundled font does not open ('" + BundledFont() + "')");
    }
#endif
}

void FontLibrary::Report(Log::Level level, std::string text) {
    if (holdLog_) heldLog_.push_back({level, std::move(text)});
    else Log::Write(level, text);
}

void FontLibrary::ReleaseHeldLog() {
    // Cleared first, so that from here on Report writes straight to the log.
    holdLog_ = false;
    for (const Log::Line& line : heldLog_) Log::Write(line.level, line.text);
    heldLog_.clear();
}

FontLibrary::~FontLibrary() {
    // The maps hold plain pointers into faces_, which owns the faces, so they are emptied before
    // it.
    resolved_.clear();
    facesByFile_.clear();
    faces_.clear();  // before FreeType goes
#if RAVELWICK_FONTCONFIG
    if (fontconfig_) FcConfigDestroy(fontconfig_);
#endif
    if (freetype_) FT_Done_FreeType(freetype_);
}

// An empty name means the default font. An unknown one gives an empty string, which Face takes as
// its cue to warn and use the default family.
std::string FontLibrary::FamilyFor(std::string_view name) {
    if (name.empty() || name == kDefaultFontName || name == "NotoSansCJK-SC") return "Noto Sans CJK SC";
    if (name == "NotoSansCJK-TC") return "Noto Sans CJK TC";
    if (name == "NotoSansCJK-HK") return "Noto Sans CJK HK";
    if (name == "NotoSansCJK-JP") return "Noto Sans CJK JP";
    if (name == "NotoSansCJK-KR") return "Noto Sans CJK KR";
    return "";
}

FontFace* FontLibrary::Face(std::string_view fontName) {
    const std::string key(fontName);
    auto it = facesByName_.find(key);
    // A null face is a cached answer too, so a name that found nothing is not searched for again.
    if (it != facesByName_.end()) return it->second;

    std::string family = FamilyFor(fontName);
    if (family.empty()) {
        Report(Log::Level::Warning,
               "Font: unknown font name '" + key + "'; drawing with " + std::string(kDefaultFontName));
        family = FamilyFor(kDefaultFontName);
    }
    FontFace* face = freetype_ ? FindPrimary(family) : nullptr;
    if (!face && !reportedNoFont_) {
        Report(Log::Level::Error, "Font: no font found for '" + family +
                                      "' (set RAVELWICK_FONT or install fonts-noto-cjk); texts draw nothing");
        reportedNoFont_ = true;
    }
    // Stored under the name as asked: an unknown "NotoSansCJK-XX" warns once and afterwards
    // returns the default face directly.
    facesByName_.emplace(key, face);
    return face;
}

FontFace* FontLibrary::OpenFace(const std::string& file, int index) {
    const auto key = std::make_pair(file, index);
    auto it = facesByFile_.find(key);
    if (it != facesByFile_.end()) return it->second;
    std::unique_ptr<FontFace> face = FontFace::Open(freetype_, file, index);
    // Taken before the move below empties the unique_ptr. It stays good as faces_ grows, since
    // only the owning pointers move, not the faces.
    FontFace* raw = face.get();
    if (face) faces_.push_back(std::move(face));
    // Stores null for a face that did not open, so the file is not tried again.
    facesByFile_.emplace(key, raw);
    return raw;
}

// Picks a face of the family from a file that may hold several, preferring the style "Bold". With
// Regular at 3 and Bold at 7, index 3 is taken first and then replaced by 7; without a Bold the
// first face of the family stays. If the family is not in the file, fallbackIndex is opened.
FontFace* FontLibrary::FaceOfFamily(const std::string& file, const std::string& family, int fallbackIndex) {
    const std::vector<FontFace::Name> names = FontFace::ListFaces(freetype_, file);
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        if (names[static_cast<size_t>(i)].family != family) continue;
        if (chosen < 0 || names[static_cast<size_t>(i)].style == "Bold") chosen = i;
        if (names[static_cast<size_t>(i)].style == "Bold") break;
    }
    if (chosen < 0) chosen = fallbackIndex;
    return OpenFace(file, chosen);
}

#if RAVELWICK_FONTCONFIG
_FcConfig* FontLibrary::Config() {
    if (!fontconfigTried_) {
        // Set before the attempt, so a failed start is neither retried nor reported twice.
        fontconfigTried_ = true;
        fontconfig_ = FcInitLoadConfigAndFonts();
        if (!fontconfig_) Report(Log::Level::Warning, "Font: fontconfig did not start; no font lookups");
    }
    return fontconfig_;
}
#endif

// Tries the chosen font file first and fontconfig only if that gives no face. Names that share a
// family, such as the empty name and "NotoSansCJK-SC", share the result here. It needs FreeType
// running, which Face checks before calling.
FontFace* FontLibrary::FindPrimary(const std::string& family) {
    auto it = facesByFamily_.find(family);
    if (it != facesByFamily_.end()) return it->second;

    FontFace* face = nullptr;
    // With index 0 as the fallback, a file without the wanted family is still used, through its
    // first face.
    if (!envFont_.empty()) face = FaceOfFamily(envFont_, family, 0);
#if RAVELWICK_FONTCONFIG
    if (!face) {
        if (FcConfig* config = Config()) {
            const std::string query = family + ":style=Bold";
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
            if (pattern) {
                // Fontconfig expects both substitutions to be applied to a pattern before it is
                // matched.
                FcConfigSubstitute(config, pattern, FcMatchPattern);
                FcDefaultSubstitute(pattern);
                FcResult result = FcResultNoMatch;
                FcPattern* match = FcFontMatch(config, pattern, &result);
                FcChar8* file = nullptr;
                if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                    // Stays 0 when the match carries no index.
                    int index = 0;
                    FcPatternGetInteger(match, FC_INDEX, 0, &index);
                    // A match is always found; check it is the family asked for, not
                    // whatever fontconfig had nearest.
                    bool noto = false, exact = false;
                    std::string matchedFamily;
                    FcChar8* name = nullptr;
                    // A font can list several family names, so all are checked; the first is kept
                    // for the warning.
                    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
                        const std::string n = ToString(name);
                        if (i == 0) matchedFamily = n;
                        if (n.starts_with(kNotoFamilyPrefix)) noto = true;
                        if (n == family) exact = true;
                    }
                    FcChar8* style = nullptr;
                    const bool bold =
                        FcPatternGetString(match, FC_STYLE, 0, &style) == FcResultMatch && ToString(style) == "Bold";
                    if (exact && bold) {
                        // The face fontconfig names is the one asked for: open it alone.
                        // Listing a collection's faces opens every one of them, which
                        // costs a start-up tens of milliseconds for the CJK collection.
                        face = OpenFace(ToString(file), index);
                    } else if (noto) {
                        face = FaceOfFamily(ToString(file), family, index);
                    } else {
                        Report(Log::Level::Warning, "Font: fontconfig has no " + family +
                                                        " (install fonts-noto-cjk); using '" + matchedFamily +
                                                        "' from " + ToString(file));
                        face = OpenFace(ToString(file), index);
                    }
                }
                // The file, name and style strings belong to the match, so it is released only
                // after their last use.
                if (match) FcPatternDestroy(match);
                FcPatternDestroy(pattern);
            }
        }
    }
#endif
    facesByFamily_.emplace(family, face);
    return face;
}

// Finds a face that has the code point when the primary one lacks it. The answer does not depend
// on the primary face, so one cache serves all of them. Without fontconfig it is null.
FontFace* FontLibrary::FallbackFor(char32_t codepoint) {
    auto it = fallbacks_.find(codepoint);
    if (it != fallbacks_.end()) return it->second;

    FontFace* found = nullptr;
#if RAVELWICK_FONTCONFIG
    FcConfig* config = freetype_ ? Config() : nullptr;
    if (config) {
        FcPattern* pattern = FcPatternCreate();
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, static_cast<FcChar32>(codepoint));
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // The list is sorted by closeness to the pattern and left untrimmed, so it can include
        // fonts without the character; the loop checks each and stops at the first that works.
        FcFontSet* set = FcFontSort(config, pattern, FcFalse, nullptr, &result);
        for (int i = 0; set && i < set->nfont && !found; ++i) {
            FcPattern* font = set->fonts[i];
            FcCharSet* charset = nullptr;
            FcChar8* file = nullptr;
            FcBool scalable = FcFalse;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
                !FcCharSetHasChar(charset, static_cast<FcChar32>(codepoint)))
                continue;
            // A font that does not say whether it is scalable is let through.
            if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            int index = 0;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            FontFace* face = OpenFace(ToString(file), index);
            // The opened face has the last word: if FreeType maps the code point to glyph 0, the
            // search goes on.
            if (face && face->GlyphIndex(codepoint) != 0) found = face;
        }
        if (set) FcFontSetDestroy(set);
        FcCharSetDestroy(wanted);
        FcPatternDestroy(pattern);
    }
#endif
    fallbacks_.emplace(codepoint, found);
    return found;
}

// Cached per primary face, because the same code point can have its own glyph in one primary and
// need a fallback in another.
const FontLibrary::Resolved& FontLibrary::Resolve(FontFace& primary, char32_t codepoint) {
    auto& table = resolved_[primary.id()];
    auto it = table.find(codepoint);
    if (it != table.end()) return it->second;

    Resolved r;
    if (const uint32_t g = primary.GlyphIndex(codepoint)) {
        r = {&primary, g, primary.Advance(g), false};
    } else if (FontFace* fallback = FallbackFor(codepoint)) {
        // Not 0, since FallbackFor returns only faces that have a glyph for the code point.
        const uint32_t fg = fallback->GlyphIndex(codepoint);
        r = {fallback, fg, fallback->Advance(fg), false};
    } else {
        // Nobody has the character: glyph 0 of the primary face stands in with its own advance,
        // and the last field marks it as missing.
        r = {&primary, 0, primary.Advance(0), true};
    }
    return table.emplace(codepoint, r).first->second;
}

}  // namespace ravel
