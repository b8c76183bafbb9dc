#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

class RunningMan;

// The chest a boss leaves, dropped onto the vehicle: for an advert its lid
// opens and a survivor climbs out to wait for the safe house.
class Treasure : public Component {
    RAVEL_COMPONENT(Treasure)
public:
    Ref<Object> treasureCap;  // the lid
    Ref<RunningMan> runner;   // the survivor inside

    static void Reflect(TypeBuilder& t);

    // The "bossChest" advert paid: the lid opens, the survivor comes out.
    void Open();
};

}  // namespace ravel::game
