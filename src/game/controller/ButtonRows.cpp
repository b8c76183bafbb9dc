/*
 * Passes a reward type to the adverts, or does nothing without them.
 */
#include "game/controller/ButtonRows.h"

#include "game/services/Ads.h"

namespace ravel::game::rows {

void ShowReward(Core& c, const std::string& type) {
    if (c.adsRef) c.adsRef->ShowReward(type);
}

}  // namespace ravel::game::rows
