#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/loot/StorageItem.h"

namespace ravel::game {

// The storage room the storage screen opens over ("StorageShop"): its six
// crates, in the order of the screen's crate buttons.
class Storage3D : public Component {
    RAVEL_COMPONENT(Storage3D)
public:
    static constexpr int kCrates = 6;

    std::vector<Ref<StorageItem>> storageItems;

    static void Reflect(TypeBuilder& t) { t.References("storageItems", &Storage3D::storageItems); }

    // Crate i, or null when the room has none there.
    StorageItem* Crate(int i) const {
        return i >= 0 && i < static_cast<int>(storageItems.size()) ? storageItems[i].get() : nullptr;
    }
};

}  // namespace ravel::game
