#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// The screen of the boss's throw. It shows nothing of its own: opening and
// closing it do nothing.
class TossUI : public Component {
    RAVEL_COMPONENT(TossUI)
public:
    void Open() {}
    void Close() {}
};

}  // namespace ravel::game
