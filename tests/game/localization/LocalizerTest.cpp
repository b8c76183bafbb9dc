/*
 * Runs the localizer on small XML files written to a scratch folder. Loading a language, through
 * Localizer::ParseXML or gv::SetLanguage, reads one file and refills the texts registered by
 * Localizer::str; a text that asks before the first load waits in a queue. The localizer, the save
 * and the asset folder are static state that outlives a test, so the fixture resets them on both
 * sides of each one. Other tests cover the mapping from device locale to language code, capitals,
 * and the language screen.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/localization/FastLocalize.h"
#include "game/localization/LanguageSelect.h"
#include "game/localization/Localizer.h"
#include "support/Scratch.h"

namespace ravel::game::test {
namespace {

namespace fs = std::filesystem;

// Small language files in a scratch asset folder, a scratch data folder for the
// saves gv::SetLanguage makes, and a localizer as at launch.
class LocalizerTest : public ::testing::Test {
protected:
    // The old asset folder has to be read before it is replaced, or TearDown would have nothing to
    // put back. Clearing the scratch folder first removes files left by a run that stopped before
    // its TearDown.
    void SetUp() override {
        root_ = ::ravel::test::ScratchPath("ravel-localizer");
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets");
        oldAssets_ = Resources::AssetDir();
        Resources::SetAssetDir((root_ / "assets").string());
        DataFolder::SetOverride((root_ / "data").string());
        pd::Reset();
        Localizer::Reset();
        // A fixed name keeps the results independent of the machine's own locale. The first-launch
        // test empties it to let the environment decide.
        Localizer::systemLanguage = "English";
        Log::Clear();
        Write("eng", R"(<lang><s name="title">hello world</s><s name="wave">Wave {number} of {number}</s>)"
                     R"(<s>no key</s></lang>)");
        Write("ja", R"(<lang><s name="title">こんにちは</s></lang>)");
        Write("fr", R"(<lang><s name="title">bonjour</s></lang>)");
    }
    void TearDown() override {
        // Runs while the engine member is still alive, because a fixture's members are destroyed
        // after TearDown.
        Localizer::Reset();
        Localizer::systemLanguage = "English";
        gv::Reset();
        pd::Reset();
        Resources::SetAssetDir(oldAssets_);
        DataFolder::ClearOverride();
        fs::remove_all(root_);
    }

    // Code "eng" becomes assets/qzo_eng.xml. Opening the stream truncates, so a test can replace
    // one of the default files by writing the same code again, provided it does so before the
    // language is loaded.
    void Write(const std::string& code, const std::string& body) {
        std::ofstream(root_ / "assets" / ("qzo_" + code + ".xml")) << body;
    }
    Text* MakeText(const char* name, float charSpacing = 0, float lineSpacing = 0) {
        Text* t = Object::Create(name)->AddComponent<Text>();
        t->characterSpacing = charSpacing;
        t->lineSpacing = lineSpacing;
        return t;
    }

    // Constructed before SetUp and destroyed after TearDown, so the objects a test makes have an
    // engine for their whole use.
    Engine engine;
    fs::path root_;
    std::string oldAssets_;
};

// Every {number} in an entry is replaced, so "Wave {number} of {number}" with "5" gives "Wave 5 of
// 5". An empty number leaves the placeholders standing, and a key without an entry is shown as
// itself.
TEST_F(LocalizerTest, FillsByKeyWithNumberAndMissingKeys) {
    Localizer::ParseXML("eng");
    struct Case {
        const char* key;
        const char* num;
        const char* shown;
    };
    for (const Case& c : {Case{"title", "", "hello world"}, Case{"wave", "5", "Wave 5 of 5"},
                          Case{"wave", "", "Wave {number} of {number}"}, Case{"nope", "", "nope"}}) {
        Text* t = MakeText("label");
        Localizer::str(t, c.key, c.num, true);
        EXPECT_EQ(t->text, c.shown) << c.key << " / " << c.num;
        EXPECT_EQ(t->font, "NotoSansCJK-JP");
    }
    // The count covers all three elements of the English file, including the one with no name
    // attribute.
    EXPECT_TRUE(Log::Contains("PARSE COMPLETE: 3"));
    EXPECT_TRUE(Log::Contains("PARSE 0: title  hello world"));
    EXPECT_TRUE(Log::Contains("ATTEMPTING LOCALIZE: label  wave"));
}

// Before any file is loaded, str leaves the designed text alone and queues the request in
// TooFastInits. The first ParseXML fills the queued text, empties the queue and moves the text to
// TextReferences, from which later language changes refill it.
TEST_F(LocalizerTest, HeldBackUntilTheFirstFileThenRemembered) {
    Text* t = MakeText("early");
    t->text = "design";
    Localizer::str(t, "title", "", true);
    EXPECT_EQ(t->text, "design");
    EXPECT_EQ(Localizer::TooFastInits.size(), 1u);
    EXPECT_TRUE(Localizer::TextReferences.empty());

    Localizer::ParseXML("eng");
    EXPECT_EQ(t->text, "hello world");
    EXPECT_TRUE(Localizer::TooFastInits.empty());
    ASSERT_EQ(Localizer::TextReferences.size(), 1u);
    EXPECT_EQ(Localizer::TextReferences[0].reference.get(), t);
}

// The original spacing must be remembered from before the Japanese fill: a goes from 4 and 10 to 0
// and 0 and back. b has a negative value, so zeroing has to work from both sides of zero.
TEST_F(LocalizerTest, CjkLanguagesZeroTheSpacingAndSwitchingBackRestoresIt) {
    gv::SetLanguage("eng");
    Text* a = MakeText("a", 4, 10);
    Text* b = MakeText("b", -2, 0);
    Localizer::str(a, "title", "", true);
    Localizer::str(b, "title", "", true);

    gv::SetLanguage("ja");
    EXPECT_EQ(a->text, "こんにちは");
    EXPECT_EQ(a->characterSpacing, 0);
    EXPECT_EQ(a->lineSpacing, 0);
    EXPECT_EQ(b->characterSpacing, 0);

    gv::SetLanguage("eng");
    EXPECT_EQ(a->text, "hello world");
    EXPECT_EQ(a->characterSpacing, 4);
    EXPECT_EQ(a->lineSpacing, 10);
    EXPECT_EQ(b->characterSpacing, -2);
}

TEST_F(LocalizerTest, RefillDropsDestroyedTexts) {
    gv::SetLanguage("eng");
    Text* a = MakeText("a");
    Text* b = MakeText("b");
    Text* c = MakeText("c");
    for (Text* t : {a, b, c}) Localizer::str(t, "title", "", true);
    // No frame runs between these calls and the language change, so the refill itself has to
    // recognise a dead text, whether its whole object was destroyed or just the component.
    ravel::Destroy(&a->object());
    ravel::Destroy(b);  // the component alone
    gv::SetLanguage("fr");
    ASSERT_EQ(Localizer::TextReferences.size(), 1u);
    EXPECT_EQ(c->text, "bonjour");
}

TEST_F(LocalizerTest, ForceCapsOnStartThenRefilledAsWritten) {
    // Replaces the default English file, so it has to come before SetLanguage reads it. The
    // accented letters show that the capitals go beyond ASCII.
    Write("eng", R"(<lang><s name="title">héllo wörld</s></lang>)");
    gv::SetLanguage("eng");
    Object* o = Object::Create("Title");
    Text* t = o->AddComponent<Text>();
    auto* f = o->AddComponent<FastLocalize>();
    f->key = "title";
    f->forceCaps = true;
    // The key and forceCaps are set after AddComponent, and the first frame picks them up. The
    // capitals belong to that first fill alone: the later refill writes the French entry as it
    // stands in the file.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(t->text, "HÉLLO WÖRLD");
    EXPECT_TRUE(Log::Contains("TXT NAME:: Title"));
    gv::SetLanguage("fr");
    EXPECT_EQ(t->text, "bonjour");
}

// Letters without a simple one-character capital, such as ß, stay as they are, and final ς becomes
// Σ like any sigma. The last case guards the Latin-1 range: ÷ is 0xF7 and × is 0xD7, 0x20 apart
// just like é and É, so shifting the whole range would turn one sign into the other.
TEST(FastLocalizeCaps, UpperCasesLatinGreekCyrillicAndLeavesCjk) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"straße", "STRAßE"}, Case{"łódź ÿ", "ŁÓDŹ Ÿ"}, Case{"ελληνικά ς", "ΕΛΛΗΝΙΚΆ Σ"},
                          Case{"привет ёж", "ПРИВЕТ ЁЖ"}, Case{"tiếng việt ơư", "TIẾNG VIỆT ƠƯ"},
                          Case{"日本語 abc", "日本語 ABC"}, Case{"×÷", "×÷"}}) {
        EXPECT_EQ(FastLocalize::ToUpper(c.in), c.out) << c.in;
    }
}

// The encoding after the dot and the modifier after @ have no effect on the name. The region
// matters for Chinese, where TW and HK give Traditional and CN gives Simplified. "C", "POSIX" and
// an empty string fall back to English.
TEST(DeviceLanguageTest, NamesFromLocaleStrings) {
    struct Case {
        const char* locale;
        const char* name;
    };
    for (const Case& c :
         {Case{"pt_BR.UTF-8", "Portuguese"}, Case{"nl_NL", "Dutch"}, Case{"zh_CN", "ChineseSimplified"},
          Case{"zh_TW", "ChineseTraditional"}, Case{"zh_HK.UTF-8", "ChineseTraditional"}, Case{"de_DE@euro", "German"},
          Case{"C", "English"}, Case{"POSIX", "English"}, Case{"", "English"}}) {
        EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.name) << c.locale;
    }
}

// Sets the locale variables for one case and puts them back after it.
class LocaleEnv {
public:
    LocaleEnv() {
        // The values are copied into strings because a later setenv may invalidate the pointer
        // getenv returned. A variable that is not set leaves its slot empty.
        for (int i = 0; i < 3; ++i)
            if (const char* v = std::getenv(kVars[i])) saved_[i] = v;
    }
    ~LocaleEnv() {
        // An empty slot means the variable did not exist, so it is removed rather than set to an
        // empty string.
        for (int i = 0; i < 3; ++i) saved_[i] ? ::setenv(kVars[i], saved_[i]->c_str(), 1) : ::unsetenv(kVars[i]);
    }
    // The order matches the three values of each test case, which are paired with these names by
    // index.
    static constexpr const char* kVars[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::optional<std::string> saved_[3];
};

TEST_F(LocalizerTest, FirstLaunchTakesTheDeviceLanguage) {
    LocaleEnv env;
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* code;
    };
    // LC_ALL wins, then LC_MESSAGES, then LANG; an empty variable counts as unset.
    for (const Case& c : {Case{"", nullptr, "pt_BR.UTF-8", "pt"}, Case{nullptr, nullptr, "nl_NL.UTF-8", "eng"},
                          Case{"ja_JP", "fr_FR", "de_DE", "ja"}, Case{nullptr, "ko_KR", "de_DE", "ko"}}) {
        const char* values[3] = {c.lcAll, c.lcMessages, c.lang};
        // A null value removes the variable while "" sets it to empty, so the first case really
        // tests an empty LC_ALL.
        for (int i = 0; i < 3; ++i)
            values[i] ? ::setenv(LocaleEnv::kVars[i], values[i], 1) : ::unsetenv(LocaleEnv::kVars[i]);
        // Emptied on every pass, so that the language comes from the variables just set and not
        // from an earlier name.
        Localizer::systemLanguage = "";
        Localizer::DecideLanguage();
        EXPECT_EQ(pd::saveData().activeLanguage, c.code) << c.lang;
    }
    // The environment still holds ko_KR from the last case, so getting "pt" here shows that a
    // given system name goes before the locale variables. Dutch has no code of its own and ends up
    // as English.
    for (const auto& [system, code] : {std::pair{"Portuguese", "pt"}, std::pair{"Dutch", "eng"}}) {
        Localizer::systemLanguage = system;
        Localizer::DecideLanguage();
        EXPECT_EQ(pd::saveData().activeLanguage, code) << system;
    }
}

TEST_F(LocalizerTest, LanguageScreenMarksAndCycles) {
    Object* screen = Object::Create("LanguageSelect");
    auto* ls = screen->AddComponent<LanguageSelect>();
    Image* tc = Object::Create("tc", screen)->AddComponent<Image>();
    Image* en = Object::Create("en", screen)->AddComponent<Image>();
    ls->languageBtnTC = tc;
    ls->languageBtnEnglish = en;
    ls->debugTxt = Object::Create("debug", screen)->AddComponent<Text>();
    const Color plain = *Color::ParseHtml("#108786"), marked = *Color::ParseHtml("#D90ED8");

    // Has to come before Open, which marks the button of the language active at that moment.
    gv::SetLanguage("tw");
    ls->Open();
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(tc->color, marked);
    EXPECT_EQ(en->color, plain);

    ls->DebugCycleLanguage();  // tw is the last of the cycle
    EXPECT_EQ(pd::saveData().activeLanguage, "eng");
    EXPECT_EQ(ls->debugTxt->text, "eng");
    // Takes no argument: it moves the mark to whichever language the save now names.
    ls->SetLanguage();
    EXPECT_EQ(tc->color, plain);
    EXPECT_EQ(en->color, marked);

    // A code outside the cycle has no successor, so cycling leaves it unchanged and just shows it.
    pd::saveData().activeLanguage = "xx";
    ls->DebugCycleLanguage();
    EXPECT_EQ(pd::saveData().activeLanguage, "xx");
    EXPECT_EQ(ls->debugTxt->text, "xx");
    ls->Close();
    EXPECT_FALSE(screen->activeSelf());

    struct Step {
        const char* from;
        const char* to;
    };
    for (const Step& s :
         {Step{"eng", "fr"}, Step{"fr", "it"}, Step{"es", "ja"}, Step{"ja", "ko"}, Step{"pt", "cn"}, Step{"cn", "tw"}})
        EXPECT_EQ(LanguageSelect::NextInCycle(s.from), s.to) << s.from;
}

TEST_F(LocalizerTest, StoredCodesOutsideTheTwelveLoadEnglish) {
    // A file that a forged code would name if it were used as a resource name.
    Write("xx", R"(<lang><s name="title">forged</s></lang>)");
    // The first code has a file on disk, so reading "hello world" proves it was refused before the
    // lookup. The last begins with a known code, so only a match of the whole string may count.
    for (const char* code : {"xx", "../../etc/passwd", "eng/../fr"}) {
        Log::Clear();
        pd::saveData().activeLanguage = code;
        Localizer::ParseXML(code);
        EXPECT_EQ(Localizer::GetString("title"), "hello world") << code;
        EXPECT_EQ(Log::Count("Unknown language code"), 1) << code;
        // A single path line means the English file is the only one tried. The saved code itself
        // is left unchanged.
        EXPECT_EQ(Log::Count("PATH: "), 1) << code;
        EXPECT_TRUE(Log::Contains("PATH: qzo_eng")) << code;
        EXPECT_EQ(pd::saveData().activeLanguage, code);
    }
}

// A file that parses but holds no entries counts as a failure, just like a broken or absent one.
// Each gives exactly one error, and the English texts are in use afterwards.
TEST_F(LocalizerTest, MissingOrMalformedFilesLeaveEnglish) {
    Write("de", R"(<lang><s name="title">hallo</s>)");  // never closed
    Write("es", R"(<lang></lang>)");                    // no entries
    for (const char* code : {"de", "es", "ru"}) {       // ru: no file at all
        Log::Clear();
        Localizer::ParseXML(code);
        EXPECT_EQ(Localizer::GetString("title"), "hello world") << code;
        int errors = 0;
        for (const Log::Line& l : Log::Lines()) errors += l.level == Log::Level::Error;
        EXPECT_EQ(errors, 1) << code;
    }

    // With English gone too, both the German file and its fallback fail, and the keys of the
    // earlier load are dropped. The attempt still ends the holding back, so str shows the bare key
    // at once.
    fs::remove(root_ / "assets" / "qzo_eng.xml");
    Localizer::ParseXML("de");
    EXPECT_TRUE(Localizer::KeyData.empty());
    Text* t = MakeText("t");
    Localizer::str(t, "title", "", true);  // shown at once, not held back
    EXPECT_EQ(t->text, "title");
}

}  // namespace
}  // namespace ravel::game::test
