#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/effects/MessageSpawn.h"

namespace ravel::game {

// The floating "head shot" message over the street: one in three of the calls
// shows one (head hits, the boss's and tossed zombies' deaths).
class MessageManager : public Component {
    RAVEL_COMPONENT(MessageManager)
public:
    int messageSpacer = 0;                      // calls since the last message shown
    std::vector<std::string> encourageStrings;  // drawn from with isRandom, never shown
    Ref<Object> container;                      // Editor. Where the messages float
    Ref<MessageSpawn> textRef;                  // Editor. The hidden message copied for each one

    static void Reflect(TypeBuilder& t) {
        t.Reference("container", &MessageManager::container).Reference("textRef", &MessageManager::textRef).Required();
    }

    // Every third call shows the localized "headShot", whatever str says;
    // isForce changes nothing.
    void SendMsg(const std::string& str, bool isRandom, bool isForce);
};

}  // namespace ravel::game
