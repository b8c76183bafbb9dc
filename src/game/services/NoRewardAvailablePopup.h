#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// The notice that no rewarded advert is ready, over every screen; its
// "okNoAds" button closes it. Nothing is paid.
class NoRewardAvailablePopup : public Component {
    RAVEL_COMPONENT(NoRewardAvailablePopup)
public:
    void Open();
    void Close();
    bool isOpen() const;
};

}  // namespace ravel::game
