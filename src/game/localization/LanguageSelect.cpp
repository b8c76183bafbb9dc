/*
 * Shows and hides the language screen and colours its buttons from the localizer's active code,
 * which is read afresh on each repaint.
 */
#include "game/localization/LanguageSelect.h"

#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

Image* LanguageSelect::ButtonFor(const std::string& code) const {
    // Table row i belongs to kButtons[i], so the two orders must change together.
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (code == kLanguages[i].code) return (this->*kButtons[i]).get();
    return nullptr;
}

std::string LanguageSelect::NextInCycle(const std::string& code) {
    // This order differs from kLanguages; the modulo wraps the last entry, "tw", back to "eng".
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
    // All buttons are reset first, which clears the earlier mark without having to remember it;
    // unassigned buttons are skipped.
    for (const auto button : kButtons)
        if (Image* b = (this->*button).get()) b->color = Util::GetColor("108786", 1);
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
