#pragma once
#include <string>
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Gift popup. Stand-in: it remembers what it was opened with and its collect
// pays the cash and, for a gift of type 0, lets the moral question close. It
// collects itself kSelfCollectSeconds after it opens.
class GenericGift : public Component {
    RAVEL_COMPONENT(GenericGift)
public:
    static constexpr float kSelfCollectSeconds = 1.5f;

    int amount = 0;     // cash paid on collect
    int giftType = -1;  // 0: opened by the moral question; -1 not open

    void Open(int amt, const std::string& titleKey, int kind);
    bool IsOpen() const { return giftType >= 0; }
    void Collect();
};

}  // namespace ravel::game
