#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace ravel::game {

class GunBase;

// A row of gun models, one child per catalogue id in id order, of which one is
// shown: the gun in the player's hands, on the shop's counter, in a menu button.
class GunContainer : public Component {
    RAVEL_COMPONENT(GunContainer)
public:
    // The models, from the children in child order (empty until first needed).
    std::vector<Ref<GunBase>> gunBase;
    int32_t activeGun = 0;  // the id shown; an id without a model shows none

    static void Reflect(TypeBuilder& t) { t.References("gunBase", &GunContainer::gunBase); }

    // Shows model id alone. An id outside the row hides every model.
    void SetGun(int32_t id);
    // The model shown; null when activeGun has no model.
    GunBase* GetGun() const;
    void MakeGunList();
    // Whether the player owns gun id; the model shown turns black when not.
    bool SetEnableState(int32_t id);
};

}  // namespace ravel::game
