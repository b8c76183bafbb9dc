#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// The notice that no rewarded advert is ready, over every screen; its
// "okNoAds" button closes it. Nothing is paid. Never shown while a street is
// being aimed at (the touch aimer shown).
class NoRewardAvailablePopup : public Component {
    RAVEL_COMPONENT(NoRewardAvailablePopup)
public:
    Ref<Object> content;  // the card, scaled in

    static void Reflect(TypeBuilder& t) { t.Reference("content", &NoRewardAvailablePopup::content); }

    // Scales content in from 0 to 1 over 0.3 s.
    void Open();
    void Close();
    bool isOpen() const;
};

}  // namespace ravel::game
