#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/VehicleMenuBtn.h"

namespace ravel::game {

class Core;
class VehicleBase;

// The vehicle menu, made from the template "VehicleMenu" under the HUD when
// the city's vehicles button is pressed and destroyed when it closes. The
// vehicle now driven rolls large along a scrolling road; below, it and the
// next one side by side, and the next one for gold or for a number of rewarded
// adverts ("vehicle"). Adverts already watched count on after a purchase.
// There are three vehicles (0, 1, 2); at the last, both offers go and the
// next display shows the sign that more is coming.
class VehicleMenu : public Component {
    RAVEL_COMPONENT(VehicleMenu)
public:
    // The road piece's scroll: this far each sixtieth of a second, and back
    // to kRoadRestart once past kRoadWrap (the piece repeats every kRoadRepeat).
    static constexpr float kRoadStep = 0.007f;
    static constexpr float kRoadWrap = -0.43f;
    static constexpr float kRoadRestart = 0.452f;
    static constexpr float kRoadRepeat = kRoadRestart - kRoadWrap;

    Ref<Object> pulser;                // pulses to draw the eye to the offer
    Ref<VehicleBase> selectedVehicle;  // the large model of the current vehicle
    Ref<Object> chunk0;                // the road piece under it
    Ref<Object> vehicleRef;            // the placement the large model copies
    Ref<VehicleMenuBtn> btn0;          // the current vehicle
    Ref<VehicleMenuBtn> btn1;          // the next one
    Ref<Object> purchaseBtn;           // "purchaseVehicle"
    Ref<Object> rewardBtn;             // "rewardVehicle"
    Ref<Image> rewardFill;
    Ref<Text> rewardTxt;           // adverts watched "/" needed
    Ref<Text> purchaseTxt;         // "$" + the price
    Ref<Object> purchaseGrey;      // over the purchase button while the price cannot be paid
    Ref<ParticleSystem> exploder;  // a burst at a new vehicle, if any (the new model pops in too)
    Ref<Text> goldTxt;             // "$" + the gold, beside the title
    int purchaseCost = 2000;
    int vehicleMax = 3;  // adverts for the next vehicle

    static void Reflect(TypeBuilder& t);

    // The price of the next vehicle after the current one, and the adverts it takes.
    static int CostAfter(int vehicle) { return vehicle == 1 ? 3000 : 2000; }
    static int AdvertsAfter(int vehicle) { return vehicle == 1 ? 5 : 3; }

    // Makes the menu under the HUD as the vehicles button does, as the core's
    // vehicleMenu, and opens it; the one already made when there is one.
    static VehicleMenu* Show(Core& c);

    void Open();
    void RefreshScreen();
    void SetPrice();  // the price, the adverts needed and the cover for the current vehicle
    void UpdateRewardMeter();
    void PurchaseVehicle();
    void RewardVehicle();  // the advert "vehicle"
    void RewardGiven();    // the advert paid
    void Close();
    void Pulse();
    void KillPulse();

    bool IsOpen() const { return object().activeSelf(); }
    void Update() override;  // the road scroll

private:
    void Upgrade();  // the next vehicle, with its burst
};

}  // namespace ravel::game
