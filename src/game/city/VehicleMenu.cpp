/*
 * Runs the vehicle menu: it shows the current vehicle and sells the next for gold or rewarded
 * adverts. Open hides the street and the city screen, and Close brings them back. Both ways of
 * paying end in Upgrade, which moves the saved vehicle on by one, then redraws prices and models.
 * SetPrice works out purchaseCost and vehicleMax from the save, so it has to run before whatever
 * reads them: the reward meter, the purchase and the advert count.
 */
#include "game/city/VehicleMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/city/CityUI.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Vehicle.h"
#include "game/level/VehicleBase.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"

namespace ravel::game {

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseEvery = 1.5f;
constexpr float kPopSeconds = 0.35f;

// A number past the last vehicle counts as the last, so nothing more is offered for it.
bool AtLast(const SaveData& sd) { return sd.currentVehicle >= Vehicle::kLastVehicle; }

}  // namespace

void VehicleMenu::Reflect(TypeBuilder& t) {
    t.Reference("pulser", &VehicleMenu::pulser)
        .Reference("selectedVehicle", &VehicleMenu::selectedVehicle)
        .Reference("chunk0", &VehicleMenu::chunk0)
        .Reference("vehicleRef", &VehicleMenu::vehicleRef)
        .Reference("btn0", &VehicleMenu::btn0)
        .Reference("btn1", &VehicleMenu::btn1)
        .Reference("purchaseBtn", &VehicleMenu::purchaseBtn)
        .Reference("rewardBtn", &VehicleMenu::rewardBtn)
        .Reference("rewardFill", &VehicleMenu::rewardFill)
        .Reference("rewardTxt", &VehicleMenu::rewardTxt)
        .Reference("purchaseTxt", &VehicleMenu::purchaseTxt)
        .Reference("purchaseGrey", &VehicleMenu::purchaseGrey)
        .Reference("exploder", &VehicleMenu::exploder)
        .Reference("goldTxt", &VehicleMenu::goldTxt);
}

VehicleMenu* VehicleMenu::Show(Core& c) {
    if (c.vehicleMenu) return c.vehicleMenu.get();  // one menu at a time (a second tap in the same frame)
    if (!c.mainUI) return nullptr;
    Object* made = c.Instant("VehicleMenu", &c.mainUI->object(), {0, 0, 0}, {1, 1, 1}, {0, 0, 0});
    c.vehicleMenu = made ? made->GetComponent<VehicleMenu>() : nullptr;
    if (c.vehicleMenu) c.vehicleMenu->Open();
    return c.vehicleMenu.get();
}

void VehicleMenu::Open() {
    SaveData& sd = pd::saveData();
    // A save from elsewhere may hold any number: back into the three vehicles.
    sd.currentVehicle = Vehicle::Valid(sd.currentVehicle);
    // The flag lets the first visit be logged once per save; the pd::save below writes it.
    if (sd.firstVehicleMenu == 0) {
        GA::LogCustom("FirstVehicleMenuEnter", -1);
        sd.firstVehicleMenu = 1;
    }
    object().SetActive(true);
    if (LevelRunner* street = LevelRunner::Current()) street->object().SetActive(false);
    if (gv::core && gv::core->cityUI) gv::core->cityUI->object().SetActive(false);
    // SetPrice comes before RefreshScreen, whose reward meter divides by the vehicleMax set here.
    SetPrice();
    RefreshScreen();
    pd::save();
    if (!AtLast(sd)) {
        Ads::LogRewarded("vehicle", "Suggested");
        Pulse();
    }
}

void VehicleMenu::SetPrice() {
    SaveData& sd = pd::saveData();
    // With vehicle 1 the price is 3000 and the adverts 5, so a saved count of 7 comes down to 4.
    purchaseCost = CostAfter(sd.currentVehicle);
    vehicleMax = AdvertsAfter(sd.currentVehicle);
    // Adverts counted past the number needed (an edited save) leave one to go.
    sd.vehicleReward = std::clamp(sd.vehicleReward, 0, vehicleMax - 1);
    if (purchaseTxt) purchaseTxt->text = "$" + std::to_string(purchaseCost);
    if (purchaseGrey) purchaseGrey->SetActive(sd.gold < purchaseCost);
    if (goldTxt) goldTxt->text = "$" + std::to_string(sd.gold);
}

void VehicleMenu::RefreshScreen() {
    const SaveData& sd = pd::saveData();
    const int current = Vehicle::Valid(sd.currentVehicle);
    // The old model goes first, or two large vehicles would stand in the same place.
    if (VehicleBase* old = selectedVehicle.get()) Destroy(&old->object());
    selectedVehicle = nullptr;
    // The model becomes a sibling of the placement object, so copying local position, turn and
    // scale puts it exactly there. Without a placement the menu's own object serves.
    Object* place = vehicleRef ? vehicleRef.get() : &object();
    if (VehicleBase* model = Templates::Instantiate<VehicleBase>(Vehicle::TemplateName(current), place->parent())) {
        model->transform().SetLocalPosition(place->transform().localPosition());
        model->transform().SetLocalEulerAngles(place->transform().localEulerAngles());
        model->transform().SetLocalScale(place->transform().localScale());
        model->object().SetActive(true);
        model->StartMoving();  // the wheels turn as the road goes by
        selectedVehicle = model;
    }
    if (btn0) btn0->SetVehicle(current);
    // At the last vehicle this number is one past the end, and the display turns to its
    // coming-soon sign.
    if (btn1) btn1->SetVehicle(current + 1);
    const bool offers = current < Vehicle::kLastVehicle;
    if (purchaseBtn) purchaseBtn->SetActive(offers);
    if (rewardBtn) rewardBtn->SetActive(offers);
    UpdateRewardMeter();
}

void VehicleMenu::UpdateRewardMeter() {
    // One advert of three gives "1/3" and a fill of about 0.33.
    const int watched = pd::saveData().vehicleReward;
    if (rewardTxt) rewardTxt->text = std::to_string(watched) + "/" + std::to_string(vehicleMax);
    if (rewardFill)
        rewardFill->fillAmount =
            vehicleMax > 0 ? std::clamp(static_cast<float>(watched) / static_cast<float>(vehicleMax), 0.0f, 1.0f) : 0;
}

void VehicleMenu::PurchaseVehicle() {
    if (!IsOpen()) return;
    SaveData& sd = pd::saveData();
    if (AtLast(sd)) return;
    // The gold is compared again besides the cover, since the cover may be absent and shows the
    // state at the last SetPrice.
    if ((purchaseGrey && purchaseGrey->activeSelf()) || sd.gold < purchaseCost) return;
    sd.gold -= purchaseCost;
    // Logged before Upgrade, while currentVehicle is still the old one; hence the + 1.
    Log::Info("VEHICLE BOUGHT " + std::to_string(sd.currentVehicle + 1) + " FOR " + std::to_string(purchaseCost));
    Upgrade();
    // One save after both changes, so the gold spent and the vehicle gained are written together.
    pd::save();
    if (gv::core && gv::core->mainUI && gv::core->mainUI->money) gv::core->mainUI->money->UpdateGold(true);
}

void VehicleMenu::RewardVehicle() {
    // This just asks for the advert; the count rises in RewardGiven once it is paid.
    if (!IsOpen() || AtLast(pd::saveData())) return;
    if (gv::core && gv::core->adsRef) gv::core->adsRef->ShowReward("vehicle");
}

void VehicleMenu::RewardGiven() {
    SaveData& sd = pd::saveData();
    if (AtLast(sd)) return;  // a late payment once the last vehicle is reached
    sd.vehicleReward += 1;
    Log::Info("VEHICLE REWARD " + std::to_string(sd.vehicleReward) + "/" + std::to_string(vehicleMax));
    if (sd.vehicleReward >= vehicleMax) {
        // Cleared before Upgrade, which redraws the meter. Going from vehicle 0 to 1, a count left
        // at 3 would show as "3/5" instead of "0/5".
        sd.vehicleReward = 0;
        Upgrade();
    } else {
        UpdateRewardMeter();
    }
    // Saved by the payment's caller, as every reward is.
}

void VehicleMenu::Upgrade() {
    SaveData& sd = pd::saveData();
    sd.currentVehicle = Vehicle::Valid(sd.currentVehicle + 1);
    SetPrice();
    RefreshScreen();
    if (exploder) exploder->Play();
    // The new vehicle pops in from half its size.
    if (VehicleBase* model = selectedVehicle.get()) {
        // RefreshScreen has just given the new model its full size, so that size is read here
        // before it is halved and serves as the tween's end.
        const Vec3 size = model->transform().localScale();
        model->transform().SetLocalScale(size * 0.5f);
        Tweens::Scale(model->object(), size, kPopSeconds).SetEase(Ease::OutBack);
    }
    // At the last vehicle there is no offer left to draw the eye to.
    if (AtLast(sd)) KillPulse();
}

void VehicleMenu::Close() {
    // A second close does nothing, so the street's vehicle is not started again.
    if (!IsOpen()) return;
    KillPulse();
    if (LevelRunner* street = LevelRunner::Current()) {
        // The street is made active before its vehicle is refreshed and set moving.
        street->SetActiveNow();
        // The street's vehicle takes the model chosen here and drives on.
        if (Vehicle* vehicle = street->tractor.get()) {
            vehicle->RefreshVehicle();
            vehicle->StartMoving();
        }
    }
    if (gv::core && gv::core->cityUI) gv::core->cityUI->object().SetActive(true);
    object().SetActive(false);
}

void VehicleMenu::Pulse() {
    if (!pulser) return;
    Tweens::Cancel(*pulser);
    // Back to full size first, as a pulse cancelled halfway would leave the next one starting from
    // an odd scale.
    pulser->transform().SetLocalScale(Vec3::One());
    Tweens::Scale(*pulser, Vec3::One() * kPulseScale, kPulseSeconds).SetLoopPingPong(2);
    // Pulse calls itself again every 1.5 s. Dropping the pending call first keeps a single chain
    // when Pulse is called from outside.
    CancelInvoke(&VehicleMenu::Pulse);
    Invoke(&VehicleMenu::Pulse, kPulseEvery);
}

void VehicleMenu::KillPulse() {
    // The pending call is dropped even without a pulser; then the scale is put back, since the
    // cancelled tween may stop partway.
    CancelInvoke(&VehicleMenu::Pulse);
    if (!pulser) return;
    Tweens::Cancel(*pulser);
    pulser->transform().SetLocalScale(Vec3::One());
}

void VehicleMenu::Update() {
    if (!chunk0) return;
    // Scaled to the frame's length, so the road keeps its pace at any frame rate.
    Vec3 at = chunk0->transform().localPosition();
    // 0.007 * 60 is 0.42 units a second, so the run of 0.882 from kRoadRestart to kRoadWrap takes
    // about 2.1 s.
    at.x -= kRoadStep * 60 * Time::deltaTime;
    if (at.x < kRoadWrap) at.x = kRoadRestart;
    chunk0->transform().SetLocalPosition(at);
}

}  // namespace ravel::game
