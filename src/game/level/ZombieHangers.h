#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel::game {

class Zombie;

// One group of four zombies hanging from a ledge (a street's extra event):
// they drop to the road one by one and run.
class ZombieHangers : public Component {
    RAVEL_COMPONENT(ZombieHangers)
public:
    std::vector<Ref<Zombie>> hangers;  // four

    static void Reflect(TypeBuilder& t);

    void InitMe();
    void BeginDropping();
    void DelayedDestroy();
};

}  // namespace ravel::game
