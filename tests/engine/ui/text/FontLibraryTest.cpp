#include <fstream>

#include "TextFixture.h"
#include "engine/ui/FontFace.h"

using ravel::FontLibrary;
using ravel::Log;
using texttest::ScopedEnv;
using texttest::TextTest;

namespace {

class FontLibraryTest : public TextTest {
protected:
    // Cases that change the settings put the shared library back as the suite had it.
    void TearDown() override {
        if (!changedSettings) return;
        ScopedEnv noOverride("RAVELWICK_FONT", nullptr);
        FontLibrary::ResetShared();
        FontLibrary::Shared().Face("NotoSansCJK");
    }
    void Reset() {
        changedSettings = true;
        FontLibrary::ResetShared();
    }
    bool changedSettings = false;
};

}  // namespace

TEST_F(FontLibraryTest, EachFontNamePicksItsFaceOfTheCollection) {
    const struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"NotoSansCJK", "Noto Sans CJK SC"},    {"NotoSansCJK-SC", "Noto Sans CJK SC"},
        {"NotoSansCJK-TC", "Noto Sans CJK TC"}, {"NotoSansCJK-JP", "Noto Sans CJK JP"},
        {"NotoSansCJK-KR", "Noto Sans CJK KR"}, {"Comic Sans", "Noto Sans CJK SC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ravel::FontFace* face = FontLibrary::Shared().Face(c.name);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->family(), c.family);
        EXPECT_EQ(face->style(), "Bold");
    }
    // The unknown name is reported once, however often it is used.
    Layout([] {
        ravel::Text t = MakeText("x");
        t.font = "Comic Sans";
        return t;
    }());
    EXPECT_EQ(Log::Count("unknown font name 'Comic Sans'"), 1);
}

// Every language the game ships in, as its players read it. Vietnamese appears
// composed and decomposed (the dot below is not in the CJK face: a fallback face
// must supply it).
TEST_F(FontLibraryTest, EveryLanguageLaysOutWithNoMissingGlyph) {
    const struct {
        const char* language;
        const char* sample;
    } cases[] = {
        {"English", "Tap to shoot! Zombies: 12"},
        {"French", "Appuyez pour tirer ! Élimine les zombies, ça y est."},
        {"Spanish", "¡Toca para disparar! ¿Listo? Niño, añadir"},
        {"German", "Tippen zum Schießen! Größe, Übung, Ärger"},
        {"Italian", "Tocca per sparare! Perché è già così"},
        {"Portuguese", "Toque para atirar! Ação, não, você, à"},
        {"Vietnamese", "Tiếng Việt: Đường phố, chạm để bắn! Ữ ỹ ộ"},
#if RAVELWICK_FONTCONFIG
        // The combining marks come from a second font fontconfig finds; the
        // browser's one font has the precomposed letters the language files use.
        {"Vietnamese decomposed", "Tie\xCC\x82\xCC\x81ng Vie\xCC\xA3\xCC\x82t"},
#endif
        {"Russian", "Нажмите, чтобы стрелять! Ёжик, щит, ъ"},
        {"Chinese (simplified)", "点击射击！僵尸来了，准备战斗。"},
        {"Chinese (traditional)", "點擊射擊！殭屍來了，準備戰鬥。"},
        {"Japanese", "タップして撃て！ゾンビが来た、準備しよう。"},
        {"Korean", "탭하여 사격! 좀비가 온다, 준비하세요."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const ravel::TextLayoutResult r = Layout(MakeText(c.sample));
        EXPECT_EQ(r.missingGlyphs, 0);
        EXPECT_GT(r.quads.size(), 5u);
        EXPECT_EQ(r.lines, 1);
    }
}

TEST_F(FontLibraryTest, ACodePointNoFontHasIsCountedAndDrawnAsTheNotdefBox) {
    // U+10FFFD is a private-use code point no installed font draws.
    const ravel::TextLayoutResult r =
        Layout(MakeText("a\xF4\x8F\xBF\xBD"
                        "b"));
    EXPECT_EQ(r.missingGlyphs, 1);
    EXPECT_EQ(r.quads.size(), 3u);
    EXPECT_EQ(FontLibrary::Shared().FallbackFor(0x10FFFD), nullptr);
}

// Made on the game thread or, as the window's start-up does, on a worker: the
// same face and the same log lines, written by the game thread.
TEST_F(FontLibraryTest, RavelwickFontNamingAMissingFileIsAnErrorAndFontconfigTakesOver) {
    ScopedEnv env("RAVELWICK_FONT", "/nonexistent/ravelwick-font.ttf");
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "made in the background" : "made on first use");
        Reset();
        Log::Clear();
        if (background) FontLibrary::PrepareInBackground();
        const ravel::TextLayoutResult r = Layout(MakeText("Hello"));
        EXPECT_EQ(Log::Count("RAVELWICK_FONT"), 1);
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_EQ(Log::Lines()[0].level, Log::Level::Error);
        EXPECT_EQ(r.quads.size(), 5u);
        EXPECT_EQ(FontLibrary::Shared().Face("NotoSansCJK")->family(), "Noto Sans CJK SC");
    }
}

TEST_F(FontLibraryTest, RavelwickFontCollectionGivesTheFaceOfTheAskedFamily) {
    const std::string collection = FontLibrary::Shared().Face("NotoSansCJK")->file();
    ScopedEnv env("RAVELWICK_FONT", collection.c_str());
    Reset();
    for (const char* name : {"NotoSansCJK-KR", "NotoSansCJK-TC", "NotoSansCJK"}) {
        ravel::FontFace* face = FontLibrary::Shared().Face(name);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->file(), collection);
        EXPECT_EQ(face->family(), FontLibrary::FamilyFor(name));
    }
    EXPECT_FALSE(Log::Contains("RAVELWICK_FONT"));
}

TEST_F(FontLibraryTest, WithNoFontAtAllTextsAreEmptyAndOneErrorIsLogged) {
    // A fontconfig set-up with no font folders, and no override that opens.
    const std::string config = ::testing::TempDir() + "ravel-no-fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    ScopedEnv fontconfigFile("FONTCONFIG_FILE", config.c_str());
    ScopedEnv env("RAVELWICK_FONT", "/nonexistent/ravelwick-font.ttf");
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "made in the background" : "made on first use");
        Reset();
        Log::Clear();
        if (background) FontLibrary::PrepareInBackground();
        for (const char* s : {"Hello", "再玩一次"}) {
            const ravel::TextLayoutResult r = Layout(MakeText(s));
            EXPECT_TRUE(r.quads.empty());
            EXPECT_EQ(r.lines, 0);
        }
        EXPECT_EQ(Log::Count("no font found"), 1);
    }
}
