#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// A coin fly-in: pays 2 gold at once, refreshes the money counter and is
// destroyed 0.9 s later.
class MoneySpawn : public Component {
    RAVEL_COMPONENT(MoneySpawn)
public:
    Ref<Text> txt;          // Editor. No rule reads it
    Ref<Object> container;  // Editor. No rule reads it

    static constexpr int kGold = 2;

    static void Reflect(TypeBuilder& t) {
        t.Reference("txt", &MoneySpawn::txt)
            .Reference("container", &MoneySpawn::container)
            .Method("FinishDestroy", &MoneySpawn::FinishDestroy);
    }

    void FireMoney();
    void FinishDestroy();
};

}  // namespace ravel::game
