#pragma once
#include <iterator>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/Languages.h"

namespace ravel::game {

// The language screen: twelve language buttons, the active one marked.
class LanguageSelect : public Component {
    RAVEL_COMPONENT(LanguageSelect)
public:
    Ref<Text> languageTitle;
    Ref<Image> languageBtnEnglish;
    Ref<Image> languageBtnFrench;
    Ref<Image> languageBtnSpanish;
    Ref<Image> languageBtnGerman;
    Ref<Image> languageBtnItalian;
    Ref<Image> languageBtnJapanese;
    Ref<Image> languageBtnSC;
    Ref<Image> languageBtnTC;
    Ref<Image> languageBtnRussian;
    Ref<Image> languageBtnViet;
    Ref<Image> languageBtnKorean;
    Ref<Image> languageBtnPorta;
    Ref<Text> debugTxt;  // shows the active code

    static void Reflect(TypeBuilder& t) {
        t.Reference("languageTitle", &LanguageSelect::languageTitle)
            .Reference("languageBtnEnglish", &LanguageSelect::languageBtnEnglish)
            .Reference("languageBtnFrench", &LanguageSelect::languageBtnFrench)
            .Reference("languageBtnSpanish", &LanguageSelect::languageBtnSpanish)
            .Reference("languageBtnGerman", &LanguageSelect::languageBtnGerman)
            .Reference("languageBtnItalian", &LanguageSelect::languageBtnItalian)
            .Reference("languageBtnJapanese", &LanguageSelect::languageBtnJapanese)
            .Reference("languageBtnSC", &LanguageSelect::languageBtnSC)
            .Reference("languageBtnTC", &LanguageSelect::languageBtnTC)
            .Reference("languageBtnRussian", &LanguageSelect::languageBtnRussian)
            .Reference("languageBtnViet", &LanguageSelect::languageBtnViet)
            .Reference("languageBtnKorean", &LanguageSelect::languageBtnKorean)
            .Reference("languageBtnPorta", &LanguageSelect::languageBtnPorta)
            .Reference("debugTxt", &LanguageSelect::debugTxt)
            .Method("Open", &LanguageSelect::Open)
            .Method("Close", &LanguageSelect::Close)
            .Method("SetLanguage", &LanguageSelect::SetLanguage)
            .Method("DebugCycleLanguage", &LanguageSelect::DebugCycleLanguage);
    }

    void Open();
    void Close();
    // Every button in the plain colour, the active language's in the mark colour.
    void SetLanguage();
    // Developer: the next language of a fixed cycle; an unknown active code stays.
    void DebugCycleLanguage();

    // The button fields in the order of the language table (kLanguages).
    static constexpr Ref<Image> LanguageSelect::*kButtons[] = {
        &LanguageSelect::languageBtnEnglish, &LanguageSelect::languageBtnFrench,  &LanguageSelect::languageBtnSpanish,
        &LanguageSelect::languageBtnGerman,  &LanguageSelect::languageBtnItalian, &LanguageSelect::languageBtnJapanese,
        &LanguageSelect::languageBtnSC,      &LanguageSelect::languageBtnTC,      &LanguageSelect::languageBtnRussian,
        &LanguageSelect::languageBtnViet,    &LanguageSelect::languageBtnKorean,  &LanguageSelect::languageBtnPorta,
    };
    static_assert(std::size(kButtons) == kLanguages.size());

    // The button image of a language code; null for any other code.
    Image* ButtonFor(const std::string& code) const;
    // The code after this one in the developer cycle; empty for an unknown code.
    static std::string NextInCycle(const std::string& code);
};

}  // namespace ravel::game
