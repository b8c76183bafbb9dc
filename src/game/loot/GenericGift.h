#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/ScalePulse.h"

namespace ravel::game {

// The gift popup: a title, "$" and the cash, and a pulsing "giftOk" that
// collects it. Type 0 is the moral bar's gift: once it is hidden the moral
// question may close. Type 1 is the destination's: the miles to the next
// destination and the roads finished change as it opens, and the city screen
// resets its miles when it closes. Open while its object is shown.
class GenericGift : public Component {
    RAVEL_COMPONENT(GenericGift)
public:
    static constexpr ScalePulse kPulse{.from = 1, .to = 1.1f, .seconds = 0.1f, .loops = 2, .every = 1.5f};
    static constexpr int kMilesToNext = 1250;  // the destination gift's new milesLeft

    Ref<Object> pulser;  // what beats: the "giftOk" button
    Ref<Text> rewardAmtTxt;
    Ref<Text> titleTxt;
    int savedAmt = 0;  // gold paid on collect
    int _type = -1;    // 0 moral bar, 1 destination

    static void Reflect(TypeBuilder& t);

    // titleKey: "youDevil", "youAngel" or "destinationReached".
    void Open(int amt, const std::string& titleKey, int typer);
    bool IsOpen() const { return object().activeSelf(); }
    void Pulse();
    void KillPulse();
    // "giftOk": pays, once a gift, then closes.
    void Collect();
    void Close();
};

}  // namespace ravel::game
