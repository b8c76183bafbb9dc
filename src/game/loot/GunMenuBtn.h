#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loot/GunContainer.h"

namespace ravel::game {

// One gun of the guns menu, on the parent of its button ("gunMenuBtn"): the
// gun's model, black while not owned, with the adverts watched towards it
// ("1/2" over a half bar); a highlight while it is the chosen gun.
class GunMenuBtn : public Component {
    RAVEL_COMPONENT(GunMenuBtn)
public:
    static constexpr int kAdvertsToWin = 2;

    Ref<GunContainer> gunContainer;
    Ref<Object> highlight;
    int myID = 0;   // the gun id shown
    int rawID = 0;  // the place of the button in the menu
    Ref<Object> btnHit;
    Ref<Image> fillBar;
    Ref<Text> fillTxt;
    Ref<Object> rewardBar;
    bool rewardMode = false;  // not owned: a press watches an advert towards it

    static void Reflect(TypeBuilder& t) {
        t.Reference("gunContainer", &GunMenuBtn::gunContainer)
            .Reference("highlight", &GunMenuBtn::highlight)
            .Reference("btnHit", &GunMenuBtn::btnHit)
            .Reference("fillBar", &GunMenuBtn::fillBar)
            .Reference("fillTxt", &GunMenuBtn::fillTxt)
            .Reference("rewardBar", &GunMenuBtn::rewardBar);
    }

    void SetDetails();
    void SetSelected(bool on);
};

}  // namespace ravel::game
