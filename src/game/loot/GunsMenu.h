#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/loot/GunContainer.h"
#include "game/loot/GunMenuBtn.h"

namespace ravel::game {

// The guns menu, made from the template "GunMenu" under the HUD when the
// city's guns button is pressed and destroyed when it closes. Every gun of the
// catalogue is a button: an owned one is chosen with a press, and a press on
// the chosen one again starts the next road; a gun not owned is a black
// silhouette, and each press watches a rewarded advert ("gunMenuGun") towards
// it, two of which win it. The chosen gun shows large, with its name and its
// power, speed and ammunition.
class GunsMenu : public Component {
    RAVEL_COMPONENT(GunsMenu)
public:
    // The red of a poor rating in this menu (the others: GunRating).
    static constexpr const char* kLow = "FF0007";

    std::vector<Ref<GunMenuBtn>> gunsDisplay;  // from the children of gunMenuButtons
    Ref<Object> gunMenuButtons;
    Ref<GunContainer> activeGun;  // the large model
    Ref<Text> gunNameTxt;
    Ref<Text> gunPowerTxt;
    Ref<Text> gunSpeedTxt;
    Ref<Text> gunAmmoTxt;
    std::shared_ptr<Material> blackMat;  // the look of a gun not owned (GunBase::ToggleBlack)
    int gunRewardID = -1;                // the gun whose advert is being watched

    static void Reflect(TypeBuilder& t);

    void Open();
    void MakeBtns();
    // A press on button rawID (-1: not a press) for gun id; firstSet shows it
    // even when it is already the chosen one.
    void SelectGun(int id, int rawID, bool firstSet);
    void SelectReward(int selectedID);
    void GiveGunReward();  // the advert paid
    void Close();
    // The rating's localization key; each colours its text.
    std::string GetPowerString(int power);
    std::string GetSpeedString(float rate);

    bool IsOpen() const { return object().activeSelf(); }
    GunMenuBtn* ButtonFor(int id) const;
};

}  // namespace ravel::game
