/*
 * Shows one gun's model and price on a button, building the model list from the container's
 * children the first time it is needed.
 */
#include "game/loot/GunBtn.h"

#include <string>

#include "game/combat/GunBase.h"
#include "game/loot/GunList.h"

namespace ravel::game {

void GunBtn::MakeGuns() {
    gunModels.clear();
    if (!gunContainer) return;
    int index = 0;
    for (Object* child : gunContainer->children()) {
        GunBase* model = child->GetComponent<GunBase>();
        if (model) model->id = index;
        // A child without a GunBase still takes a place, so list index and gun id stay equal: if
        // the second of three children has none, the third still gets id 2.
        gunModels.emplace_back(model);
        ++index;
    }
}

void GunBtn::SetDetails(int id) {
    if (gunModels.empty()) MakeGuns();
    const bool known = id >= 0 && id < static_cast<int>(GunList::guns.size());
    cost = known ? GunList::guns[static_cast<size_t>(id)].cost : 0;
    if (costTxt) costTxt->text = "$" + std::to_string(cost);
    for (size_t i = 0; i < gunModels.size(); ++i)
        if (GunBase* model = gunModels[i].get()) model->object().SetActive(static_cast<int>(i) == id);
}

}  // namespace ravel::game
