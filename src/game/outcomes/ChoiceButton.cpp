/*
 * Turns a survivor kind into what its button offers. SetChoice looks the kind up in a fixed table,
 * takes a name from a shared list or a localization key, and stores the kind and the reward for
 * whoever handles the press.
 */
#include "game/outcomes/ChoiceButton.h"

#include "engine/core/Random.h"
#include "game/core/gv.h"
#include "game/localization/Localizer.h"
#include "game/safehouse/HeadDynamic.h"

namespace ravel::game {

void ChoiceButton::Reflect(TypeBuilder& t) {
    t.References("icons", &ChoiceButton::icons)
        .Reference("iconHolder", &ChoiceButton::iconHolder)
        .Reference("nameTxt", &ChoiceButton::nameTxt)
        .Reference("head", &ChoiceButton::head);
}

namespace {

std::string AnyOf(const std::vector<std::string>& names) {
    // Without this an empty list would be indexed at 0, past its end.
    if (names.empty()) return "";
    return names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
}

}  // namespace

int ChoiceButton::SetChoice(const std::string& kind) {
    choicePath = kind;
    struct Kind {
        const char* kind;
        const std::vector<std::string>* names;  // null: nameKey
        const char* nameKey;
        int reward;
    };
    // Each row has either a name list or a nameKey, never both. RunningKid, for example, draws
    // from gv::manNames and pays 250, while RunningDog shows the word for "nameDog" and pays 260.
    const Kind kinds[] = {
        {"RunningMan", &gv::manNames, nullptr, 100},    {"RunningWoman", &gv::womanNames, nullptr, 100},
        {"RunningGirl", &gv::womanNames, nullptr, 300}, {"RunningKid", &gv::manNames, nullptr, 250},
        {"RunningKidDog", &gv::manNames, nullptr, 280}, {"RunningDog", nullptr, "nameDog", 260},
        {"RunningKitten", nullptr, "nameKitten", 275},  {"RunningWomanBaby", nullptr, "nameBaby", 275},
    };
    std::string name;
    for (const Kind& k : kinds) {
        if (kind != k.kind) continue;
        name = k.names ? AnyOf(*k.names) : k.nameKey;
        // Set only on a match, so an unknown kind returns the amount of the previous call, or 0 on
        // a new button.
        savedMoneyAmount = k.reward;
    }
    // A name is no key, so it shows as it is; the animals' and the baby's words are translated.
    if (nameTxt) Localizer::str(nameTxt.get(), name);
    return savedMoneyAmount;
}

void ChoiceButton::MakeIcons() {
    icons.clear();
    if (!iconHolder) return;
    for (Object* child : iconHolder->children()) icons.emplace_back(child);
}

}  // namespace ravel::game
