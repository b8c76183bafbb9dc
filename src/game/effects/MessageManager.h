#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// On-screen messages. Stand-in: the shell holds a reference to it and the
// zombies send their head-shot message.
class MessageManager : public Component {
    RAVEL_COMPONENT(MessageManager)
public:
    // Filled in by the work on this screen; logs the call meanwhile.
    void SendMsg(const std::string& str, bool isRandom, bool isForce) {
        standin::Say("MessageManager", "SendMsg", str, isRandom, isForce);
    }
};

}  // namespace ravel::game
