#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// On-screen messages. Stand-in: the shell only holds a reference to it.
class MessageManager : public Component {
    RAVEL_COMPONENT(MessageManager)
};

}  // namespace ravel::game
