#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/FontFace.h"

struct _FcConfig;

namespace ravel {

// Finds the font files the texts use and the faces that fill the gaps in them.
//
// A Text's font name picks a face of Noto Sans CJK Bold:
//   "NotoSansCJK" (the default), "NotoSansCJK-SC"   simplified Chinese
//   "NotoSansCJK-TC", "NotoSansCJK-HK"              traditional Chinese
//   "NotoSansCJK-JP", "NotoSansCJK-KR"              Japanese, Korean
// Any other name falls back to the default with one warning. The file comes from
// the RAVELWICK_FONT environment variable (a path; in a collection the face
// whose family name matches is used) or else from fontconfig. A code point the
// face lacks is looked up in the faces fontconfig finds for it. A build without
// fontconfig (the browser's) draws with its bundled font file, which holds every
// character the game shows.
//
// Single-threaded, like the game, but for PrepareInBackground.
class FontLibrary {
public:
    static FontLibrary& Shared();
    // Starts making the shared library on a worker thread, with the default
    // face found and opened, so the first text need not wait for fontconfig and
    // the font file (some 10 ms at start-up); the next Shared() takes it,
    // waiting for the worker if it is not done. Its log lines are held back and
    // written then, by the game thread. Call from the game thread; nothing when
    // there is a shared library or one is being made.
    static void PrepareInBackground();
    // Drops every face and reads RAVELWICK_FONT and the fontconfig set-up anew.
    // The glyph atlas is cleared with it (its glyphs came from the old faces).
    static void ResetShared();
    // The font file a build without fontconfig (the browser's) draws every text
    // with, when RAVELWICK_FONT names none; takes effect at the next library.
    static void SetBundledFont(std::string file);

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face a Text with this font name draws with; null when there is no font
    // at all (logged once as an error).
    FontFace* Face(std::string_view fontName);

    // What a code point draws as with this primary face: its own glyph, else a
    // fallback face's, else the primary face's .notdef (glyph 0, missing = true).
    struct Resolved {
        FontFace* face = nullptr;
        uint32_t glyph = 0;
        float advance = 0;  // em
        bool missing = false;
    };
    const Resolved& Resolve(FontFace& primary, char32_t codepoint);

    // The first face fontconfig offers that really has the code point, cached per
    // code point; null when no installed font has it.
    FontFace* FallbackFor(char32_t codepoint);

    // The fontconfig family a font name asks for ("Noto Sans CJK SC"); empty for
    // an unknown name.
    static std::string FamilyFor(std::string_view fontName);

private:
    explicit FontLibrary(bool holdLog);
    // To the log, or held back while the library is made on a worker.
    void Report(Log::Level level, std::string text);
    void ReleaseHeldLog();
    FontFace* OpenFace(const std::string& file, int index);
    // The face of a file whose family is this one (a Bold style preferred), else
    // the face at fallbackIndex.
    FontFace* FaceOfFamily(const std::string& file, const std::string& family, int fallbackIndex);
    FontFace* FindPrimary(const std::string& family);
#if RAVELWICK_FONTCONFIG
    _FcConfig* Config();
#endif

    FT_LibraryRec_* freetype_ = nullptr;
    _FcConfig* fontconfig_ = nullptr;
    bool fontconfigTried_ = false;
    std::string envFont_;  // RAVELWICK_FONT when it named a file that opens
    bool reportedNoFont_ = false;
    bool holdLog_ = false;
    std::vector<Log::Line> heldLog_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<std::string, int>, FontFace*> facesByFile_;
    std::unordered_map<std::string, FontFace*> facesByName_;  // font name -> primary face (may be null)
    std::unordered_map<std::string, FontFace*> facesByFamily_;
    std::unordered_map<char32_t, FontFace*> fallbacks_;
    // Per primary face id: code point -> what it draws as.
    std::unordered_map<uint32_t, std::unordered_map<char32_t, Resolved>> resolved_;
};

}  // namespace ravel
