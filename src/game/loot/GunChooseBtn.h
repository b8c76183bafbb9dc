#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/loot/GunListEntry.h"

namespace ravel::game {

class ButtonCore;

// One of the gun shop's two offers: the gun's name, its price and the button
// that takes it. The gold offer the player cannot pay is covered (noBuy) and
// its button hidden, so it cannot be pressed; the advert offer shows the
// advert sign and can always be pressed.
class GunChooseBtn : public Component {
    RAVEL_COMPONENT(GunChooseBtn)
public:
    Ref<ButtonCore> btnHit;  // the pressable part; its type string is set here
    Ref<Object> reward;      // the advert sign
    Ref<Text> priceTxt;
    Ref<Text> nameTxt;
    Ref<Object> noBuy;  // the cover over an offer the player cannot pay
    int gunID = 0;
    GunListEntry gun;

    static void Reflect(TypeBuilder& t) {
        t.Reference("btnHit", &GunChooseBtn::btnHit)
            .Reference("reward", &GunChooseBtn::reward)
            .Reference("priceTxt", &GunChooseBtn::priceTxt)
            .Reference("nameTxt", &GunChooseBtn::nameTxt)
            .Reference("noBuy", &GunChooseBtn::noBuy);
    }

    // Shows gun (an id outside the catalogue shows the pistol) with its price,
    // and the button sending btnID.
    void SetDetails(bool isReward, const std::string& btnID, int gun);
    // Whether the button can be pressed now.
    bool Pressable() const;
};

}  // namespace ravel::game
