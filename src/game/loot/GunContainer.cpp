/*
 * Keeps a row of gun models with one visible, and reports whether a gun is owned. The list is
 * built on the first SetGun, and the active id it stores decides which model GetGun and
 * SetEnableState work on.
 */
#include "game/loot/GunContainer.h"

#include <string>

#include "engine/core/Log.h"
#include "game/combat/GunBase.h"
#include "game/core/pd.h"
#include "game/loot/GunList.h"

namespace ravel::game {

void GunContainer::SetGun(int32_t id) {
    if (gunBase.empty()) MakeGunList();
    activeGun = id;
    for (size_t i = 0; i < gunBase.size(); ++i)
        if (GunBase* model = gunBase[i]) model->object().SetActive(static_cast<int32_t>(i) == id);
    if (!GetGun()) Log::Warning("GunContainer: no model for gun " + std::to_string(id) + " in " + object().path());
}

GunBase* GunContainer::GetGun() const {
    if (activeGun < 0 || activeGun >= static_cast<int32_t>(gunBase.size())) return nullptr;
    return gunBase[static_cast<size_t>(activeGun)].get();
}

void GunContainer::MakeGunList() {
    gunBase.clear();
    // Children without a GunBase are kept as null entries, so later models do not shift to a lower
    // id.
    for (Object* child : object().children()) gunBase.emplace_back(child->GetComponent<GunBase>());
}

bool GunContainer::SetEnableState(int32_t id) {
    // The pistol every game starts with cannot be lost, whatever the record holds.
    const bool owned = id == GunList::kPistol || pd::saveData().gunStatus.Get(id) != 0;
    // This tints the model shown, not model id, so call SetGun with the same id first.
    if (GunBase* model = GetGun()) model->ToggleBlack(!owned);
    return owned;
}

}  // namespace ravel::game
