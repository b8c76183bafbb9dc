#include "game/outcomes/ChoiceButton.h"

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/core/SurvivorKinds.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/localization/Localizer.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game {

void ChoiceButton::Reflect(TypeBuilder& t) {
    t.References("icons", &ChoiceButton::icons)
        .Reference("iconHolder", &ChoiceButton::iconHolder)
        .Reference("nameTxt", &ChoiceButton::nameTxt)
        .Reference("head", &ChoiceButton::head)
        .Reference("headRef", &ChoiceButton::headRef)
        .Reference("dogPicture", &ChoiceButton::dogPicture)
        .Reference("catPicture", &ChoiceButton::catPicture);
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
        savedMoneyAmount = k.reward;
    }
    // A name is no key, so it shows as it is; the animals' and the baby's words are translated.
    if (nameTxt) Localizer::str(nameTxt.get(), name);
    // The kind's figure as the street builds it, with its usual face and hair.
    const Object* figure = IsSurvivorKind(kind) ? Templates::Prototype(kind) : nullptr;
    ShowFace(figure ? figure->GetComponent<RunningMan>() : nullptr);
    return savedMoneyAmount;
}

void ChoiceButton::ShowFace(const RunningMan* man) {
    if (head) Destroy(&head->object());
    head = nullptr;
    if (dogPicture) dogPicture->SetActive(false);
    if (catPicture) catPicture->SetActive(false);
    if (!man) return;
    // A mother and baby are offered as the baby: its head, then.
    const HeadDynamic* own = man->babyHead ? man->babyHead.get() : man->head.get();
    if (own && headRef) {
        Object* copy = World::Current().Instantiate(own->object(), headRef->parent());
        Util::MirrorRef(*copy, *headRef);
        // Every face fills the medallion alike: a child's bigger head and a baby's
        // small one are drawn at a grown-up's size.
        if (const Object* faces = own->head.get(); faces && faces->parent()) {
            const float size = faces->parent()->transform().localScale().x;
            if (size > 1e-3f) copy->transform().SetLocalScale(headRef->transform().localScale() / size);
        }
        copy->SetActive(true);
        head = copy->GetComponent<HeadDynamic>();
    } else if (man->isCat) {
        if (catPicture) catPicture->SetActive(true);
    } else if (man->isDog) {
        if (dogPicture) dogPicture->SetActive(true);
    }
}

void ChoiceButton::MakeIcons() {
    icons.clear();
    if (!iconHolder) return;
    for (Object* child : iconHolder->children()) icons.emplace_back(child);
}

}  // namespace ravel::game
