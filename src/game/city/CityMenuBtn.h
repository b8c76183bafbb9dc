#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ravel::game {

// One menu button of the city screen. Stand-in: what the buttons read.
class CityMenuBtn : public Component {
    RAVEL_COMPONENT(CityMenuBtn)
public:
    Ref<Object> locked;  // the lock overlay: the button is locked while it is active

    static void Reflect(TypeBuilder& t) { t.Reference("locked", &CityMenuBtn::locked); }
};

}  // namespace ravel::game
