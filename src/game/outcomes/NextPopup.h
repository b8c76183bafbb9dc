#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The black transition that starts the next street: a hand, a circle, a cash
// figure that is shown only (nothing is paid) and a "next" button.
class NextPopup : public Component {
    RAVEL_COMPONENT(NextPopup)
public:
    static constexpr int kCashMin = 50;  // the figure shown, both included
    static constexpr int kCashMax = 99;

    Ref<Object> hand;
    Ref<Object> circle;
    Ref<Object> nextBtn;  // "next"
    Ref<Text> cashTxt;    // "$" and the figure
    Ref<Text> titleTxt;
    Ref<Image> bkgd;  // black

    static void Reflect(TypeBuilder& t);

    // Shows and animates the parts, then fades to black; once black, FadeIn.
    void Open();
    // Core.AutoNext, then fades back from black and closes.
    void FadeIn();
    void Close();
    void Pulse();  // nextBtn; again after 1.5 s
    void KillPulse();

private:
    void FadeBack();
};

}  // namespace ravel::game
