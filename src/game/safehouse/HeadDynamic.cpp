/*
 * Switches a figure's face and hair by activating one child of each container. The lists are
 * filled from the containers on first use, after which an id is simply a child's index. Hair
 * styles with variants also go through gv::savedHairID, a value shared outside this class, so that
 * repeated calls give the same look.
 */
#include "game/safehouse/HeadDynamic.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

namespace {

// Shows exactly entry id of the list (none when out of range).
void ShowOnly(const std::vector<Ref<Object>>& list, int id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (Object* o = list[i]) o->SetActive(static_cast<int>(i) == id);
}

void FillFrom(std::vector<Ref<Object>>& list, const Object* container) {
    // Cleared first, so filling again does not double the entries; no container leaves the list
    // empty.
    list.clear();
    if (!container) return;
    for (Object* child : container->children()) list.emplace_back(child);
}

bool HasVariants(int style) { return style == 0 || style == 4; }

}  // namespace

void HeadDynamic::Reflect(TypeBuilder& t) {
    t.References("heads", &HeadDynamic::heads)
        .References("hairs", &HeadDynamic::hairs)
        .Reference("head", &HeadDynamic::head)
        .Reference("hair", &HeadDynamic::hair)
        .Reference("googly", &HeadDynamic::googly);
}

void HeadDynamic::MakeHeads() { FillFrom(heads, head); }
void HeadDynamic::MakeHair() { FillFrom(hairs, hair); }

void HeadDynamic::SetHead(int id) {
    if (heads.empty()) MakeHeads();
    Log::Info("SETTING HEAD " + std::to_string(id));
    ShowOnly(heads, id);
}

void HeadDynamic::SetHair(int id, int personID, bool isHouse) {
    if (hairs.empty()) MakeHair();
    ShowOnly(hairs, id);
    // Styles without variants are done once shown. The range checks also protect the lookup below
    // from a bad id.
    if (!HasVariants(id) || id < 0 || id >= static_cast<int>(hairs.size()) || !hairs[static_cast<size_t>(id)]) return;
    Object* style = hairs[static_cast<size_t>(id)];
    const int count = style->childCount();
    if (count == 0) return;

    randomHair = Random::Range(0, count);
    // A held variant this style does not have (a save edited by hand, another
    // model's) counts as none held.
    if (gv::savedHairID < -1 || gv::savedHairID >= count) gv::savedHairID = -1;
    // The first call holds its random pick and later calls reuse it: with 5 variants and nothing
    // held, a draw of 2 is kept, and a later draw of 4 is dropped for 2.
    if (gv::savedHairID == -1) gv::savedHairID = randomHair;
    else randomHair = gv::savedHairID;
    if (personID != -1) {
        const SaveData& s = pd::saveData();
        const int saved = (isHouse ? s.safeHousePeopleHair : s.safeHousePeoplePreHair).Get(personID, -1);
        // A saved variant replaces the held one too, so it stays in use for following calls. One
        // outside this style's range is ignored.
        if (saved >= 0 && saved < count) gv::savedHairID = saved;
    }
    // The variant shown is the one the person is saved with.
    randomHair = gv::savedHairID;
    for (int i = 0; i < count; ++i) style->GetChild(i)->SetActive(i == gv::savedHairID);
}

void HeadDynamic::ShowOMG() {
    if (googly) googly->SetActive(true);
}

void HeadDynamic::HideOMG() {
    if (googly) googly->SetActive(false);
}

}  // namespace ravel::game
