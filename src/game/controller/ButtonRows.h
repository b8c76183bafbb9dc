#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/core/ButtonTable.h"
#include "game/core/RewardTable.h"

// The small pieces the subsystems' button rows and reward payers are written
// with (each subsystem's <Subsystem>Buttons.cpp).
namespace ravel::game::rows {

inline constexpr bool kSelection = ButtonTable::kSelection;
inline constexpr bool kNoHaptic = ButtonTable::kNoHaptic;
inline constexpr bool kSilent = ButtonTable::kSilent;

// The action that calls method on the screen Core holds in field; nothing
// while Core holds none.
template <auto field, auto method>
void On(Core& c, ButtonCore*) {
    if (auto* screen = (c.*field).get()) (screen->*method)();
}

// The payer that calls method on the screen Core holds in field; nothing
// while Core holds none.
template <auto field, auto method>
void Pay(Core& c) {
    if (auto* screen = (c.*field).get()) (screen->*method)();
}

// The component T on the pressed button's own object, or on its parent; null
// without a button or the component.
template <class T>
T* OnButton(ButtonCore* b) {
    return b ? b->object().GetComponent<T>() : nullptr;
}
template <class T>
T* OnParent(ButtonCore* b) {
    return b && b->object().parent() ? b->object().parent()->GetComponent<T>() : nullptr;
}

// Shows the rewarded advert for this reward type (its payer runs once it closes).
void ShowReward(Core& c, const std::string& type);

}  // namespace ravel::game::rows
