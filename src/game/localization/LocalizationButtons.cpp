/*
 * Fills the button table with the language screen's click handlers, each under its button's type
 * string. The language buttons come from kLanguages, so a new row there gets its handler here.
 */
#include "game/localization/LocalizationButtons.h"

#include <string>

#include "game/controller/ButtonRows.h"
#include "game/core/gv.h"
#include "game/localization/LanguageSelect.h"
#include "game/localization/Languages.h"

namespace ravel::game {

using namespace rows;

void AddLocalizationButtons(ButtonTable& t) {
    t.AddClick("language", {kSelection, nullptr, On<&Core::languageSelect, &LanguageSelect::Open>});
    t.AddClick("closeLanguage", {kSelection, nullptr, On<&Core::languageSelect, &LanguageSelect::Close>});
    t.AddClick("debugCycleLanguage",
               {kNoHaptic, nullptr, On<&Core::languageSelect, &LanguageSelect::DebugCycleLanguage>});
    // One button per language, from the language table.
    for (const Language& language : kLanguages) {
        const std::string code = language.code;
        // The handler keeps its own copy of the code. The language is switched first because the
        // screen then marks whichever one is active.
        t.AddClick(language.buttonType, {kSelection, nullptr, [code](Core& c, ButtonCore*) {
                                             gv::SetLanguage(code);
                                             if (c.languageSelect) c.languageSelect->SetLanguage();
                                         }});
    }
}

}  // namespace ravel::game
