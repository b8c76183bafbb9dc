#include "game/services/NoRewardAvailablePopup.h"

#include "engine/core/Object.h"

namespace ravel::game {

void NoRewardAvailablePopup::Open() { object().SetActive(true); }

void NoRewardAvailablePopup::Close() { object().SetActive(false); }

bool NoRewardAvailablePopup::isOpen() const { return object().activeSelf(); }

}  // namespace ravel::game
