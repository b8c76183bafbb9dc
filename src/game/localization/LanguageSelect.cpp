#include "game/localization/LanguageSelect.h"

#include "engine/core/Object.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

Image* LanguageSelect::ButtonFor(const std::string& code) const {
    const struct {
        const char* code;
        Ref<Image> LanguageSelect::*button;
    } buttons[] = {
        {"eng", &LanguageSelect::languageBtnEnglish}, {"fr", &LanguageSelect::languageBtnFrench},
        {"es", &LanguageSelect::languageBtnSpanish},  {"de", &LanguageSelect::languageBtnGerman},
        {"it", &LanguageSelect::languageBtnItalian},  {"ja", &LanguageSelect::languageBtnJapanese},
        {"cn", &LanguageSelect::languageBtnSC},       {"tw", &LanguageSelect::languageBtnTC},
        {"ru", &LanguageSelect::languageBtnRussian},  {"vi", &LanguageSelect::languageBtnViet},
        {"ko", &LanguageSelect::languageBtnKorean},   {"pt", &LanguageSelect::languageBtnPorta},
    };
    for (const auto& b : buttons)
        if (code == b.code) return (this->*b.button).get();
    return nullptr;
}

LanguageSelect* LanguageSelect::Build(Object* parent) {
    Object* root = Object::Create(kTypeName, parent);
    auto* screen = root->AddComponent<LanguageSelect>();
    auto* backdrop = Object::Create("Backdrop", root)->AddComponent<Image>();
    backdrop->rect().Stretch();
    backdrop->color = Util::GetColor("000000", 0.85);

    auto label = [](const char* name, Object* parent, const char* text, float size) {
        auto* t = Object::Create(name, parent)->AddComponent<Text>();
        t->text = text;
        t->fontSize = size;
        return t;
    };
    screen->languageTitle = label("Title", root, "LANGUAGE", 64);
    screen->languageTitle->rect().size = {900, 120};
    screen->languageTitle->rect().Pin({0.5f, 1}, {0, -220});

    const struct {
        const char* type;
        const char* shown;  // the language's own name, the same in every language
        Ref<Image> LanguageSelect::*button;
    } buttons[] = {
        {"languageEnglish", "English", &LanguageSelect::languageBtnEnglish},
        {"languageFrench", "Français", &LanguageSelect::languageBtnFrench},
        {"languageSpanish", "Español", &LanguageSelect::languageBtnSpanish},
        {"languageGerman", "Deutsch", &LanguageSelect::languageBtnGerman},
        {"languageItalian", "Italiano", &LanguageSelect::languageBtnItalian},
        {"languageJapanese", "日本語", &LanguageSelect::languageBtnJapanese},
        {"languageSC", "简体中文", &LanguageSelect::languageBtnSC},
        {"languageTC", "繁體中文", &LanguageSelect::languageBtnTC},
        {"languageRussian", "Русский", &LanguageSelect::languageBtnRussian},
        {"languageViet", "Tiếng Việt", &LanguageSelect::languageBtnViet},
        {"languageKorean", "한국어", &LanguageSelect::languageBtnKorean},
        {"languagePortra", "Português", &LanguageSelect::languageBtnPorta},
    };
    // Two columns of six, 440 x 130 with 30 between, centred.
    for (int i = 0; i < 12; ++i) {
        auto* image = Object::Create(buttons[i].type, root)->AddComponent<Image>();
        image->shape = Image::Shape::RoundedRectangle;
        image->rect().size = {440, 130};
        image->rect().Pin({0.5f, 0.5f}, {(i % 2 == 0 ? -235.0f : 235.0f), 400.0f - 160.0f * (i / 2)});
        label("Label", &image->object(), buttons[i].shown, 48)->rect().Stretch();
        screen->*buttons[i].button = image;
    }
    screen->debugTxt = label("Debug", root, "", 32);
    screen->debugTxt->rect().size = {600, 60};
    screen->debugTxt->rect().Pin({0.5f, 0}, {0, 160});
    root->SetActive(false);
    return screen;
}

std::string LanguageSelect::NextInCycle(const std::string& code) {
    static const char* const cycle[] = {"eng", "fr", "it", "de", "es", "ja", "ko", "vi", "ru", "pt", "cn", "tw"};
    constexpr size_t n = sizeof cycle / sizeof cycle[0];
    for (size_t i = 0; i < n; ++i)
        if (code == cycle[i]) return cycle[(i + 1) % n];
    return "";
}

void LanguageSelect::Open() {
    object().SetActive(true);
    SetLanguage();
}

void LanguageSelect::Close() { object().SetActive(false); }

void LanguageSelect::SetLanguage() {
    for (const char* code : {"eng", "fr", "es", "de", "it", "ja", "cn", "tw", "ru", "vi", "ko", "pt"})
        if (Image* b = ButtonFor(code)) b->color = Util::GetColor("108786", 1);
    const std::string active = Localizer::ActiveCode();
    if (Image* b = ButtonFor(active)) b->color = Util::GetColor("D90ED8", 1);
    if (debugTxt) debugTxt->text = active;
}

void LanguageSelect::DebugCycleLanguage() {
    const std::string next = NextInCycle(Localizer::ActiveCode());
    if (!next.empty()) gv::SetLanguage(next);
    if (debugTxt) debugTxt->text = Localizer::ActiveCode();
}

}  // namespace ravel::game
