/*
 * Runs a visit to the gun shop, from building its counter scene to handing the player back to the
 * city. Open prepares the scene and fills two offers chosen by the saved visit number, one for
 * gold and one for an advert. A purchase or GiveReward goes through Taken, which records the gun
 * and schedules Close, while NoThanks closes at once. The open_ and taken_ flags guard these
 * paths, so late taps or rewards change nothing. Close advances the street and visit counters and
 * opens the city.
 */
#include "game/loot/GunShopUI.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/ScalePulse.h"
#include "game/core/Util.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunChooseBtn.h"
#include "game/loot/GunContainer.h"
#include "game/loot/GunList.h"
#include "game/loot/GunShop3D.h"
#include "game/loot/GunStats.h"
#include "game/services/Ads.h"
#include "game/services/GA.h"

namespace ravel::game {

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kShopShadowDistance = 48;
// The offer button rests at kOfferScale rather than full size, so the beat starts there and
// returns there.
constexpr ScalePulse kOfferPulse{.from = GunShopUI::kOfferScale,
                                 .to = 0.55f,
                                 .seconds = 0.1f,
                                 .loops = 2,
                                 .every = 1.5f,
                                 .rest = GunShopUI::kOfferScale};

MoneyUI* Money() { return gv::core && gv::core->mainUI ? gv::core->mainUI->money.get() : nullptr; }

}  // namespace

void GunShopUI::Reflect(TypeBuilder& t) {
    t.Reference("main3D", &GunShopUI::main3D)
        .Reference("bkgd", &GunShopUI::bkgd)
        .Reference("shopClerk", &GunShopUI::shopClerk)
        .Reference("gun0", &GunShopUI::gun0)
        .Reference("gun1", &GunShopUI::gun1)
        .Reference("gunBtn0", &GunShopUI::gunBtn0)
        .Reference("gunBtn1", &GunShopUI::gunBtn1)
        .Reference("noThanksBtn", &GunShopUI::noThanksBtn)
        .Reference("speech", &GunShopUI::speech)
        .Reference("speechTxt", &GunShopUI::speechTxt)
        .Reference("gunStats0", &GunShopUI::gunStats0)
        .Reference("gunStats1", &GunShopUI::gunStats1);
    t.Method("Open", &GunShopUI::Open)
        .Method("Pulse", &GunShopUI::Pulse)
        .Method("ShowCoins", &GunShopUI::ShowCoins)
        .Method("DelayedNoThanks", &GunShopUI::DelayedNoThanks)
        .Method("Close", &GunShopUI::Close);
}

// Each row holds the two gun ids of one visit. A visit number outside the table, as a damaged save
// could hold, offers the pistol on both sides.
GunShopUI::Pair GunShopUI::OffersFor(int visit) {
    static constexpr Pair kPairs[kVisits] = {{12, 11}, {8, 4}, {1, 3}, {6, 5}, {2, 10}};
    if (visit < 0 || visit >= kVisits) return {GunList::kPistol, GunList::kPistol};
    return kPairs[visit];
}

// Wraps to 0 after the last visit, and also from a number out of range, so the offers repeat in a
// cycle.
int GunShopUI::NextVisit(int visit) { return visit >= 0 && visit < kVisits - 1 ? visit + 1 : 0; }

void GunShopUI::Open() {
    if (open_) return;  // already open: the one opening goes on
    open_ = true;
    taken_ = false;
    SaveData& sd = pd::saveData();
    Log::Info("GUN SHOP OPEN: visit " + std::to_string(sd.gunShopVisit));
    Util::Show(noThanksBtn, false);
    Util::Show(bkgd, true);
    // Must run before the offers are filled below: it replaces gun0 and gun1 with the stands of
    // the newly made counter.
    PrepareScene();
    Util::Show(gunBtn0, true);
    Util::Show(gunBtn1, true);
    Util::Show(gunStats0, true);
    Util::Show(gunStats1, true);
    Ads::LogRewarded("gunShopGun", "Suggested");

    if (bkgd) {
        // A fade over the whole screen: it must never take the press meant for an offer.
        bkgd->raycastTarget = false;
        bkgd->color = Util::GetColor("242626", 1);
        Tweens::Cancel(bkgd->object());
        Tweens::Alpha(*bkgd, 0, kFadeSeconds).SetOnComplete(*this, [this] { Util::Show(bkgd, false); });
    }
    // Waits as long as the fade, so the money display appears once the cover has cleared.
    Invoke(&GunShopUI::ShowCoins, kFadeSeconds);
    if (speech) {
        Tweens::Cancel(*speech);
        speech->transform().SetLocalScale(Vec3::Zero());
        Tweens::Scale(*speech, Vec3::One(), 0.3f).SetEase(Ease::OutBack).SetDelay(1);
    }
    if (speechTxt) Localizer::str(speechTxt.get(), sd.gunShopVisit == 0 ? "gunShopWelcome" : "gunShopBack");
    RenderSettings::shadowDistance = kShopShadowDistance;

    pair_ = OffersFor(sd.gunShopVisit);
    // The first visit tops gold up to kFirstVisitGold and never lowers it. This has to come before
    // SetDetails, which compares gold with the price to decide whether the offer is covered.
    if (sd.gunShopVisit == 0 && sd.gold < kFirstVisitGold) {
        sd.gold = kFirstVisitGold;
        if (gv::core) gv::core->UpdateCoins();
    }
    if (gunBtn0) gunBtn0->SetDetails(false, "chooseGun0", pair_.gold);
    if (gunBtn1) gunBtn1->SetDetails(true, "chooseGun1", pair_.advert);
    if (gunStats0) gunStats0->SetStats(pair_.gold);
    if (gunStats1) gunStats1->SetStats(pair_.advert);
    if (gun0) gun0->SetGun(pair_.gold);
    if (gun1) gun1->SetGun(pair_.advert);
    Pulse();
    // On visit 0 below kNoThanksFromLevel the decline button is not scheduled and stays hidden,
    // which leaves the two offers as the choices on screen.
    if (sd.gunShopVisit != 0 || sd.hiddenLevelID >= kNoThanksFromLevel)
        Invoke(&GunShopUI::DelayedNoThanks, kNoThanksAfter);
}

// Swaps the street for the shop: hides the street scene and runner, makes a fresh counter and puts
// the camera rig at its street pose. A counter left from before is destroyed first, so two never
// stand together.
void GunShopUI::PrepareScene() {
    Core* core = gv::core;
    if (core && core->sceneManager) core->sceneManager->object().SetActive(false);
    object().SetActive(true);
    if (main3D) Destroy(&main3D->object());
    main3D = nullptr;
    Object* root = core ? core->object().parent() : nullptr;
    if (core) {
        if (Object* made = core->Instant("GunShop3D", root, kCounterPosition, Vec3::One(), Vec3::Zero())) {
            made->SetActive(true);
            main3D = made->GetComponent<GunShop3D>();
        }
    }
    if (main3D) {
        gun0 = main3D->gun0;
        gun1 = main3D->gun1;
        shopClerk = main3D->clerk;
    }
    if (core && core->cameraMover) {
        Object& rig = *core->cameraMover;
        // A camera tween still running would pull the rig away from the pose set next.
        Tweens::Cancel(rig);
        rig.transform().SetLocalPosition(Core::kStreetCameraPosition);
        rig.transform().SetLocalEulerAngles(Core::kStreetCameraRotation);
    }
    if (LevelRunner* street = LevelRunner::Current()) street->object().SetActive(false);
}

void GunShopUI::Pulse() { kOfferPulse.Beat(*this, &GunShopUI::Pulse, gunBtn1 ? &gunBtn1->object() : nullptr); }

void GunShopUI::KillPulse() { kOfferPulse.Kill(*this, &GunShopUI::Pulse, gunBtn1 ? &gunBtn1->object() : nullptr); }

void GunShopUI::ShowCoins() {
    if (MoneyUI* money = Money()) {
        money->object().SetActive(true);
        money->UpdateGold(false);
    }
}

void GunShopUI::DelayedNoThanks() {
    // The call is delayed, so the state is checked again when it arrives.
    if (!open_ || taken_) return;
    Util::Show(noThanksBtn, true);
}

// Logs just the first decision ever made in the shop, whichever of the three it is. It changes the
// record without saving, so callers save afterwards.
void GunShopUI::FirstDecision(const char* event) {
    SaveData& sd = pd::saveData();
    if (sd.didFirstGunShop != 0) return;
    GA::LogCustom(event, -1);
    sd.didFirstGunShop = 1;
}

// Here id is the side of the counter, 0 for gold and 1 for the advert, not a gun id; other values
// do nothing.
void GunShopUI::ChooseGun(int id) {
    if (!open_ || taken_) return;
    SaveData& sd = pd::saveData();
    if (id == 1) {
        FirstDecision("GunShop_RewardGun");
        // Nothing is taken yet: taken_ stays false until GiveReward runs. If the gold offer is
        // bought in the meantime, GiveReward finds taken_ set and gives no second gun.
        if (gv::core && gv::core->adsRef) gv::core->adsRef->ShowReward("gunShopGun");
        pd::save();
        return;
    }
    if (id != 0) return;
    const int cost = GunList::Get(pair_.gold).cost;
    if (sd.gold < cost) return;  // the offer is covered: nothing to buy with
    sd.gold -= cost;
    FirstDecision("GunShop_CashGun");
    Taken(pair_.gold, true);
    if (gv::core) gv::core->UpdateCoins();
    // Saved once at the end, so the gold spent and the gun gained reach the record together.
    pd::save();
}

void GunShopUI::GiveReward() {
    if (!open_ || taken_) return;  // the shop has closed, or a gun is already taken
    Taken(pair_.advert, false);
    pd::save();
}

// Shared by both offers: makes the gun owned and current, clears the buttons and plays the
// sparkles on the side it came from. Saving is left to the caller. The shop stays open until the
// delayed Close, and taken_ blocks further choices during that wait.
void GunShopUI::Taken(int gun, bool left) {
    taken_ = true;
    SaveData& sd = pd::saveData();
    sd.currentGun = gun;
    sd.gunStatus.Set(gun, 1);
    Util::Show(gunBtn0, false);
    Util::Show(gunBtn1, false);
    Util::Show(gunStats0, false);
    Util::Show(gunStats1, false);
    Util::Show(noThanksBtn, false);
    CancelInvoke(&GunShopUI::DelayedNoThanks);  // the decline button does not come back
    if (main3D) {
        ParticleSystem* sparkles = left ? main3D->particleLeft.get() : main3D->particleRight.get();
        if (sparkles) sparkles->Play();
    }
    Invoke(&GunShopUI::Close, kCloseAfterPick);
}

// Declining counts as a first decision too. Once a gun is taken this does nothing, because Close
// is already scheduled.
void GunShopUI::NoThanks() {
    if (!open_ || taken_) return;
    if (pd::saveData().didFirstGunShop == 0) {
        FirstDecision("GunShop_NoThanks");
        pd::save();
    }
    Close();
}

void GunShopUI::Close() {
    if (!open_) return;  // closed already: the road is counted once
    open_ = false;
    // Drops calls still waiting, such as ShowCoins or DelayedNoThanks after a quick decline, so
    // they cannot act on a closed shop.
    CancelInvoke();
    KillPulse();
    object().SetActive(false);
    if (main3D) Destroy(&main3D->object());
    main3D = nullptr;
    // These point into the counter scene just destroyed, so they are cleared with it.
    gun0 = nullptr;
    gun1 = nullptr;
    shopClerk = nullptr;
    SaveData& sd = pd::saveData();
    // The street counts as finished whether a gun was taken or declined.
    gv::CountUp(sd.currentStreet);
    gv::CountUp(sd.totalStreetCount);
    gv::CountUp(sd.cityProgress);
    sd.gunShopVisit = NextVisit(sd.gunShopVisit);
    Log::Info("GUN SHOP CLOSED: next visit " + std::to_string(sd.gunShopVisit));
    if (gv::core) gv::core->OpenCity(true, false);
    pd::save();
}

}  // namespace ravel::game
