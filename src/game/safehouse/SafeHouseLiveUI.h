#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/safehouse/UpgradeIdleBtn.h"

namespace ravel {
class ParticleSystem;
}

namespace ravel::game {

class SafeHouseLive;

// The safe house's own screen, opened from the city screen: the room with the
// residents wandering about and popping their salaries, the cash box filling
// once a pay period, collecting it into gold, and the four upgrades (speed,
// room, cash box, and five minutes of faster income for a rewarded advert).
class SafeHouseLiveUI : public Component {
    RAVEL_COMPONENT(SafeHouseLiveUI)
public:
    // The room's placement and the camera's pose while the screen is open.
    static constexpr Vec3 kRoomPosition{-0.6f, -4.6f, 11};
    static constexpr Vec3 kCameraPosition{-2.3f, -7.9f, 5.1f};
    static constexpr Vec3 kCameraRotation{0, 90.00001f, 26.343f};

    Ref<Object> pulser;                            // not driven
    Ref<SafeHouseLive> main3D;                     // the room, made at opening
    std::vector<Ref<UpgradeIdleBtn>> upgradeBtns;  // speed, room, cash box, faster income
    Ref<Text> cashTxt;
    Ref<Text> cashBoxCollectTxt;
    Ref<Image> cashFill;     // how full the box is
    Ref<Object> collectBtn;  // "cashBox", shown when the box is full
    Ref<Object> cashBox;     // pulses when full
    Ref<ParticleSystem> collectBtnExplode;
    Ref<Object> jobBar;  // fills once a pay period
    Ref<Image> jobFill;
    Ref<Object> doubleSpeeder;  // the faster-income sign
    Ref<Text> goldTxt;          // the player's gold
    Ref<Object> emptyNote;      // shown while nobody lives here
    Vec3 savedCamPos;
    Vec3 savedCamRot;
    float jobBarPeriod = 60;  // the period the job bar fills in

    static void Reflect(TypeBuilder& t);

    void Open();
    void Close();
    void PrepareScene();
    void BuildCharacters();
    void RefreshButtons();
    void UpdateCashMeter();
    // A pay period ended while the screen is open: the residents pop their salaries.
    void PaySalary();
    void Pulse();
    void KillPulse();
    void AnimateJobBar(float spd);
    void PurchaseUpgrade(int id);
    void CollectCash();
    // The rewarded advert "doubleSpeed" was watched: faster income begins.
    void GiveReward();
    void EndReward();
    void RefreshTimer(int secondsPassed);

    // The number of residents, as the room upgrade's button counts them.
    static int ResidentCount();

private:
    void PulseOnce();
    UpgradeIdleBtn* Button(int id) const;
};

}  // namespace ravel::game
