#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/city/CityMenuBtn.h"
#include "game/city/CityUI.h"
#include "game/city/VehicleMenu.h"
#include "game/combat/Boss.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/TossedZombie.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/core/MainUI.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/BoxHitter.h"
#include "game/level/LevelRunner.h"
#include "game/level/Vehicle.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunList.h"
#include "game/loot/GunMenuBtn.h"
#include "game/loot/GunsMenu.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Home.h"
#include "game/safehouse/SafeHouseLiveUI.h"
#include "game/safehouse/UpgradeIdleBtn.h"
#include "game/services/AdOverlay.h"
#include "game/services/BannerDisplay.h"

namespace ravel::game {

namespace {

// How a person's finger moves: at most this far a frame (screen share), and it
// leaves the crosshair alone once it is this close (screen share).
constexpr float kFingerStep = 0.03f;
constexpr float kOnTarget = 0.004f;
// The finger stays this far (screen share) from the screen's edges; beyond, it
// lifts and presses again at the anchor.
constexpr float kEdge = 0.04f;
// Where the finger presses the touch area, as shares of the screen.
constexpr Vec2 kAnchor{0.5f, 0.3f};
// Frames between a tap's press and release, and frames to let a screen react
// after a tap before the next one (a quarter of a second).
constexpr int kTapFrames = 2;
constexpr int kAfterTapFrames = 15;
constexpr int kGrabMissEvery = 5;
constexpr int kWatchCompleteFrames = 210;  // 3.5 s
// The laser's energy at which the finger presses again after it ran out.
constexpr float kLaserRecharged = 0.5f;
// Game seconds before an answer that still shows is given again.
constexpr double kPatienceSeconds = 5;

Core* TheCore() { return gv::core; }

Vec2 ScreenSize() { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

Vec2 ScreenShare(Vec2 share) { return Vec2::Scale(ScreenSize(), share); }

// The button a press at a screen point reaches: the one at or above the hit.
const ButtonCore* ButtonUnder(World& world, Vec2 screen) {
    Object* hit = EventSystem::Raycast(world, screen);
    return hit ? hit->GetComponentInParent<ButtonCore>() : nullptr;
}

bool Reaches(World& world, Vec2 screen, const Object& target) {
    const Object* hit = EventSystem::Raycast(world, screen);
    for (const Object* o = hit; o; o = o->parent())
        if (o == &target) return true;
    return false;
}

}  // namespace

const std::vector<std::string>& AutoPlayer::FlowButtons() {
    static const std::vector<std::string> types = {
        "collect",    // level complete: the street's pay
        "next",       // the next-street popup
        "tapToPlay",  // the city screen
        "play",
    };
    return types;
}

AutoPlayer::AutoPlayer(Engine& engine, int streets, std::function<void(const std::string&)> print, double stuckSeconds)
    : engine_(engine),
      streets_(streets),
      stuckSeconds_(stuckSeconds),
      print_(std::move(print)),
      realStart_(std::chrono::steady_clock::now()) {
    StartStreet();
}

double AutoPlayer::GameSeconds() const { return Time::unscaledTime; }

double AutoPlayer::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
}

void AutoPlayer::Step() {
    Survey();
    WatchStops();
    WatchStreet();
    WatchProgress();
    if (done()) {
        Lift();
        return;
    }
    if (tapRelease_ > 0) {
        if (--tapRelease_ == 0) {
            engine_.events().Queue({PointerInput::Kind::Up, fingerAt_});
            finger_ = Finger::Up;
            waitFrames_ = kAfterTapFrames;
        }
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (TimeTheGrab()) return;
    if (PlayStorage()) return;
    if (ShopForGuns()) return;
    if (AnswerPopup()) return;
    if (!AdOverlay::IsAdvertUp()) {
        if (ThrowGrenade()) return;
        if (Fighting()) {
            Fight();
            return;
        }
    }
    Lift();
    if (UseVehicleMenu()) return;
    if (UseSafeHouse()) return;
    if (UseGunsMenu()) return;
    // The street-complete screen is watched to the end of its bar, as a player
    // does (a rescued survivor's question comes then), before "collect".
    collectShownFrames_ = Find("collect") ? collectShownFrames_ + 1 : 0;
    for (const std::string& type : FlowButtons())
        if (const Reachable* r = Find(type)) {
            if (type == "collect" && collectShownFrames_ < kWatchCompleteFrames) return;
            Tap(r->at);
            return;
        }
}

// ---- popups

namespace {

// Offers the player may take or leave (an advert for a reward, mostly): taken
// about every other time one is offered, so both paths run.
struct Offer {
    const char* take;
    const char* leave;
    bool bothFirst = false;  // the way to leave comes later: wait for it before choosing
};
constexpr Offer kOffers[] = {
    {"retryRewardYes", "retryRewardNoThanks"},
    {"TreasureOpen", "TreasureNoThanks", true},
    {"OfferOk", "OfferNo"},
    {"fullSafeYes", "fullSafeNo"},
    {"pickJob0", "pickJob1"},  // the safe house: the reward job for an advert, or the basic one
    {"rateYes", "rateNo"},
    {"notifyYes", "notifyNo"},
    {"saveQuestion0", "saveQuestion1"},  // the moral question: answered both ways over a run
    {"homeChoice1", "homeChoice0"},      // home: the survivor for an advert, or the free one
    {"skip", "retry"},                   // a lost street: skipped for an advert, or again
};
// Notices and popups with one way on, closed as soon as they show: a
// full-screen advert once it may be closed, the no-video notice, the store's
// confirm dialog and the discounted offer (no purchases), gifts, the survey
// and the settings popup.
constexpr const char* kDismiss[] = {"adClose", "okNoAds", "storeCancel", "discountNo",
                                    "giftOk",  "eliteOk", "survey3",     "closeSettings"};

}  // namespace

bool AutoPlayer::TimeTheGrab() {
    const Reachable* button = Find("grabMeter");
    if (!button) return false;
    Core* core = TheCore();
    GrabMeter* meter = core ? core->mainUI->grabMeter.get() : nullptr;
    // Most grabs wait for the marker to be in the window; one in kGrabMissEvery
    // goes at once, as a hurried thumb does, and mostly misses.
    const bool hurried = grabs_ % kGrabMissEvery == kGrabMissEvery - 1;
    if (!hurried && meter && !meter->InWindow()) return true;  // wait for it
    ++grabs_;
    Tap(button->at);
    return true;
}

bool AutoPlayer::PlayStorage() {
    if (const Reachable* free = Find("storageChest")) {
        storageAdverts_ = storageVisits_++ % 3;
        Tap(free->at);
        return true;
    }
    const Reachable* more = Find("storageChestReward");
    if (!more) return false;  // all open (the screen closes by itself), or something covers it
    if (storageAdverts_ > 0) {
        --storageAdverts_;  // tried, whether or not its advert could be shown
        Tap(more->at);
        return true;
    }
    if (const Reachable* decline = Find("storageNoThanks")) Tap(decline->at);
    return true;  // else wait for the decline button
}

bool AutoPlayer::ShopForGuns() {
    // Game seconds a player waits for the decline button before taking the advert gun.
    constexpr double kWaitForNoThanks = 4;
    constexpr double kLookSeconds = 1.5;
    const Reachable* gold = Find("chooseGun0");
    const Reachable* advert = Find("chooseGun1");
    if (!gold && !advert) {
        shopSeenAt_ = -1;
        return false;
    }
    if (shopSeenAt_ < 0) {
        shopSeenAt_ = GameSeconds();
        ++shopsSeen_;
    }
    if (GameSeconds() - shopSeenAt_ < kLookSeconds) return true;  // the offers read first
    if (gold) {                                                   // shown only when it can be paid
        Tap(gold->at);
        return true;
    }
    const bool wantAdvert = shopsSeen_ % 2 == 0;
    if (const Reachable* no = Find("gunsNoThanks"); no && !wantAdvert) {
        Tap(no->at);
        return true;
    }
    if (advert && (wantAdvert || GameSeconds() - shopSeenAt_ > kWaitForNoThanks)) Tap(advert->at);
    return true;  // else wait for the decline button
}

bool AutoPlayer::AnswerPopup() {
    // The offer's card pops in: its buttons are not where they are drawn yet.
    if (Core* core = TheCore();
        core && core->offer && core->offer->IsOpen() && !core->offer->Settled() && !AdOverlay::IsAdvertUp())
        return true;
    // The offer answered last has gone (or something covers it): the next one is new.
    if (offerAnswered_ >= 0 && !Find(kOffers[offerAnswered_].take) && !Find(kOffers[offerAnswered_].leave))
        offerAnswered_ = -1;
    for (int i = 0; i < static_cast<int>(std::size(kOffers)); ++i) {
        const Reachable* take = Find(kOffers[i].take);
        const Reachable* leave = Find(kOffers[i].leave);
        if (!take && !leave) continue;
        if (kOffers[i].bothFirst && (!take || !leave) && i != offerAnswered_) continue;
        // The same offer still up after an answer (an advert that could not be
        // shown, an answer that stands): the other way this time.
        const bool again = i == offerAnswered_;
        bool taking = again ? !tookOffer_ : offersSeen_ % 2 == 0;
        // The laser's decline shows only after a while: to leave it, wait for it.
        if (!taking && !leave && std::string_view(kOffers[i].leave) == "OfferNo") return true;
        if (!again) ++offersSeen_;
        if (!take) taking = false;
        if (!leave) taking = true;
        const Reachable& answer = taking ? *take : *leave;
        // An answer that stands (the moral question keeps the chosen one up
        // while the survivor speaks) is given once; the same button is tapped
        // again only if the screen has not moved on after a while.
        if (again && answer.button.get() == answerTapped_.get() && GameSeconds() - answeredAt_ < kPatienceSeconds)
            return false;
        offerAnswered_ = i;
        answerTapped_ = answer.button;
        answeredAt_ = GameSeconds();
        tookOffer_ = taking;
        Tap(answer.at);
        return true;
    }
    for (const char* type : kDismiss)
        if (const Reachable* r = Find(type)) {
            Tap(r->at);
            return true;
        }
    // The settings popup, once a run: opened here, closed above.
    if (!settingsOpened_)
        if (const Reachable* r = Find("settings")) {
            settingsOpened_ = true;
            Tap(r->at);
            return true;
        }
    return false;
}

// ---- the guns menu

namespace {

constexpr int kMenuEvery = 3;  // city visits to one opening of the guns menu

bool Owns(int id) { return id == GunList::kPistol || pd::saveData().gunStatus.Get(id) != 0; }

}  // namespace

bool AutoPlayer::UseGunsMenu() {
    Core* core = TheCore();
    GunsMenu* menu = core ? core->gunMenu.get() : nullptr;
    if (!menu || !menu->IsOpen()) {
        const Reachable* guns = Find("cityBtn0");
        if (!guns || !Find("tapToPlay") || menuStreet_ == streetNumber_) return false;
        menuStreet_ = streetNumber_;  // looked at once a visit
        if (cityVisits_++ % kMenuEvery != 0) return false;
        advertsLeft_ = menusOpened_ % 2 == 0 ? 1 : 0;  // every other time, an advert towards a gun
        startFromMenu_ = menusOpened_ % 4 < 2;
        ++menusOpened_;
        Tap(guns->at);
        return true;
    }
    // The gun buttons shown, by gun id.
    std::vector<const Reachable*> buttons(GunList::guns.size(), nullptr);
    for (const Reachable& r : reachable_)
        if (r.button && r.button->buttonID == "gunMenuBtn")
            if (const auto* gun = r.button->object().parent()->GetComponent<GunMenuBtn>();
                gun && gun->myID >= 0 && gun->myID < static_cast<int>(buttons.size()))
                buttons[static_cast<size_t>(gun->myID)] = &r;
    const SaveData& save = pd::saveData();
    if (advertsLeft_ > 0) {
        // Towards the gun nearest to being won.
        int pick = -1;
        for (int id = 0; id < static_cast<int>(buttons.size()); ++id)
            if (buttons[static_cast<size_t>(id)] && !Owns(id) &&
                (pick < 0 || save.gunReward.Get(id) > save.gunReward.Get(pick)))
                pick = id;
        --advertsLeft_;
        if (pick >= 0) {
            Tap(buttons[static_cast<size_t>(pick)]->at);
            return true;
        }
    }
    // The best gun owned: the most power, then the quickest fire.
    int best = -1;
    for (int id = 0; id < static_cast<int>(buttons.size()); ++id) {
        if (!buttons[static_cast<size_t>(id)] || !Owns(id)) continue;
        const GunListEntry& g = GunList::guns[static_cast<size_t>(id)];
        const GunListEntry* b = best < 0 ? nullptr : &GunList::guns[static_cast<size_t>(best)];
        if (!b || g.power > b->power || (g.power == b->power && g.fireRate > b->fireRate)) best = id;
    }
    const Reachable* close = Find("closeGuns");
    if (best < 0) {
        if (close) Tap(close->at);
        return close != nullptr;
    }
    // Chosen, then pressed again to start the road (or the menu closed).
    if (save.currentGun != best || startFromMenu_) {
        Tap(buttons[static_cast<size_t>(best)]->at);
        return true;
    }
    if (close) Tap(close->at);
    return close != nullptr;
}

// ---- the vehicle menu

bool AutoPlayer::UseVehicleMenu() {
    Core* core = TheCore();
    if (!core) return false;
    VehicleMenu* menu = core->vehicleMenu.get();
    if (!menu || !menu->IsOpen()) {
        const Reachable* vehicles = Find("cityBtn1");
        if (!vehicles || !Find("tapToPlay") || vehicleStreet_ == streetNumber_) return false;
        // The button takes no press while its lock shows.
        const CityUI* city = core->cityUI.get();
        const CityMenuBtn* button = city && city->cityMenuBtns.size() > 1 ? city->cityMenuBtns[1].get() : nullptr;
        if (!button || (button->locked && button->locked->activeSelf())) return false;
        const SaveData& save = pd::saveData();
        if (save.currentVehicle >= Vehicle::kLastVehicle || save.gold < VehicleMenu::CostAfter(save.currentVehicle))
            return false;
        vehicleStreet_ = streetNumber_;  // once a visit
        Tap(vehicles->at);
        return true;
    }
    const Reachable* buy = Find("purchaseVehicle");
    if (buy && !(menu->purchaseGrey && menu->purchaseGrey->activeSelf())) {
        Tap(buy->at);
        return true;
    }
    const Reachable* close = Find("closeVehicles");
    if (close) Tap(close->at);
    return close != nullptr;
}

// ---- the safe house

bool AutoPlayer::UseSafeHouse() {
    Core* core = TheCore();
    SafeHouseLiveUI* house = core ? core->safeHouseLive.get() : nullptr;
    if (!house) return false;
    if (!house->object().activeSelf()) {
        const Reachable* open = Find("cityBtn2");
        if (!open || !Find("tapToPlay") || houseStreet_ == streetNumber_ || !core->cityUI) return false;
        const auto& menus = core->cityUI->cityMenuBtns;
        const CityMenuBtn* button = menus.empty() ? nullptr : menus[0].get();
        if (!button || (button->locked && button->locked->activeSelf())) return false;
        houseStreet_ = streetNumber_;  // once a visit
        boughtUpgrade_ = false;
        Tap(open->at);
        return true;
    }
    for (const char* type : {"closeSafeHouseInfo", "cashBox"})
        if (const Reachable* r = Find(type)) {
            Tap(r->at);
            return true;
        }
    if (!boughtUpgrade_)
        for (const Reachable& r : reachable_) {
            if (!r.button || r.button->buttonID != "upgradeIdle") continue;
            const auto* upgrade = r.button->object().GetComponent<UpgradeIdleBtn>();
            if (!upgrade || upgrade->_id == 3 || (upgrade->unavailable && upgrade->unavailable->activeSelf())) continue;
            boughtUpgrade_ = true;
            Tap(r.at);
            return true;
        }
    if (const Reachable* close = Find("closeSafeHouse")) {
        Tap(close->at);
        return true;
    }
    return false;
}

// ---- the street

bool AutoPlayer::OnStreet() {
    LevelRunner* runner = LevelRunner::Current();
    return runner && !runner->isInit && runner->rescueState == 0 && !runner->caughtPlayer;
}

bool AutoPlayer::Fighting() const {
    Core* core = TheCore();
    if (!core || !OnStreet()) return false;
    return core->touchDragger->object().activeInHierarchy();
}

bool AutoPlayer::ThrowGrenade() {
    // Whenever it shows: in the fight, and when the grenade hint has put the
    // touch area away and waits for the tap.
    const Reachable* bomb = OnStreet() ? Find("throwBomb") : nullptr;
    if (!bomb) return false;
    Tap(bomb->at);
    return true;
}

void AutoPlayer::Lift() {
    if (finger_ == Finger::Down) engine_.events().Queue({PointerInput::Kind::Up, fingerAt_});
    finger_ = Finger::Up;
}

void AutoPlayer::Tap(Vec2 screen) {
    Lift();
    fingerAt_ = screen;
    engine_.events().Queue({PointerInput::Kind::Down, screen});
    finger_ = Finger::Down;
    tapRelease_ = kTapFrames;
}

void AutoPlayer::Fight() {
    // The laser stops once its energy is spent and fires again only on a new
    // press: the finger lifts and waits for the meter to fill up again.
    const BulletMeter* meter = TheCore()->mainUI->bullets.get();
    const bool laser = gv::GetGunID() == GunList::kLaser && meter && meter->laserMeter &&
                       meter->laserMeter->activeSelf() && meter->laserMeterFill;
    const float energy = laser ? meter->laserMeterFill->fillAmount : 1;
    if (energy <= 0) laserCooling_ = true;
    if (energy >= kLaserRecharged) laserCooling_ = false;
    if (laserCooling_) {
        Lift();
        return;
    }
    const FingerMove move = Aim(engine_, finger_ == Finger::Down, fingerAt_, aimedAt_);
    switch (move.kind) {
        case FingerMove::Kind::Press:
            fingerAt_ = move.at;
            engine_.events().Queue({PointerInput::Kind::Down, fingerAt_});
            finger_ = Finger::Down;
            break;
        case FingerMove::Kind::Drag:
            fingerAt_ = move.at;
            engine_.events().Queue({PointerInput::Kind::Move, fingerAt_});
            break;
        case FingerMove::Kind::Stay:
            break;
        case FingerMove::Kind::Lift:
            Lift();
            break;
    }
}

AutoPlayer::FingerMove AutoPlayer::Aim(Engine& engine, bool fingerDown, Vec2 fingerAt, Ref<Object>& aimedAt) {
    using Kind = FingerMove::Kind;
    Core* core = TheCore();
    if (!core) return {Kind::Lift, fingerAt};
    TouchDragger& dragger = *core->touchDragger;
    BoxHitter* target = ChooseTarget(aimedAt.get());
    if (!target || !dragger.dragRef)
        return {Kind::Lift, fingerAt};  // nothing to shoot at: rest the finger (and the gun)
    aimedAt = &target->object();
    const Vec2 screen = ScreenSize();
    if (!fingerDown) {
        const Vec2 anchor = ScreenShare(kAnchor);
        if (!Reaches(engine.world(), anchor, dragger.object()))
            return {Kind::Stay, fingerAt};  // something covers the field
        return {Kind::Press, anchor};
    }
    // Where the zombie is drawn, and where the crosshair is: the finger moves
    // half the way, as the crosshair goes twice the finger's.
    Vec3 centre = target->transform().position();
    if (auto* box = target->object().GetComponent<BoxCollider>())
        centre = target->transform().TransformPoint(box->centre);
    const Vec3 drawn = core->mainCamera->WorldToScreenPoint(centre);
    const Vec3 cross = dragger.dragRef->transform().position();
    Vec2 way = Vec2{drawn.x - cross.x, drawn.y - cross.y} * (1.0f / TouchDragger::kDragFactor);
    const float scale = std::min(screen.x, screen.y);
    if (way.Length() < kOnTarget * scale) return {Kind::Stay, fingerAt};  // on it: hold and fire
    const float step = kFingerStep * scale;
    if (way.Length() > step) way = way * (step / way.Length());
    const Vec2 next = fingerAt + way;
    const float edge = kEdge * scale;
    if (next.x < edge || next.y < edge || next.x > screen.x - edge || next.y > screen.y - edge)
        return {Kind::Lift, fingerAt};  // out of room: press again at the anchor next frame
    return {Kind::Drag, next};
}

namespace {

// The one a hit box belongs to: its zombie, boss or tossed zombie.
const Object* OwnerOf(const BoxHitter& box) {
    if (box.parentZombie) return &box.parentZombie->object();
    if (box.parentBoss) return &box.parentBoss->object();
    if (box.parentTossed) return &box.parentTossed->object();
    return nullptr;
}

bool Drawn(const Camera& camera, const BoxHitter& box, Vec2 screen) {
    const Vec3 at = camera.WorldToScreenPoint(box.transform().position());
    return at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y;
}

// How soon a zombie must fall, the higher the sooner, as a player reads the
// street. x is how far it has come (the street's x, growing toward the
// vehicle). While the zombie truck drives, every kill brings its wreck
// closer, and it wrecks the vehicle if it arrives: the quickest kills first
// (the fewest hit points), nearest first among equals. Otherwise an exploding
// zombie first (it blows up the vehicle it reaches, and its blast takes its
// neighbours with it), then the one nearest the survivor.
float Urgency(const BoxHitter& box, float x, bool truck) {
    if (box.parentTossed) return 1e6f + x;  // a thrown zombie in flight wrecks the vehicle: it first
    const Zombie* zombie = box.parentZombie.get();
    if (truck) return -static_cast<float>(zombie ? zombie->health : 100) * 1000 + x;
    if (zombie && zombie->myType.isBomb) return 1000 + x;
    return x;
}

}  // namespace

BoxHitter* AutoPlayer::ChooseTarget(const Object* aimedAt) {
    Core& core = *TheCore();
    const Camera& camera = *core.mainCamera;
    const Vec2 screen = ScreenSize();
    LevelRunner* runner = LevelRunner::Current();
    const bool truck = runner && runner->zombieCar && !runner->zombieCar->isDestroyed;
    const Object* aimedOwner = nullptr;
    for (const auto* list : {&core.touchDragger->bodies, &core.touchDragger->heads})
        for (const Ref<BoxHitter>& ref : *list)
            if (ref && &ref->object() == aimedAt) aimedOwner = OwnerOf(*ref);
    auto standing = [&](const BoxHitter* box) {
        if (!box || !box->object().activeInHierarchy() || !OwnerOf(*box)) return false;
        const Zombie* zombie = box->parentZombie.get();
        // A thrown zombie is a target once its marker shows, as a player sees it.
        if (const TossedZombie* tossed = box->parentTossed.get())
            if (tossed->isDestroyed || tossed->cantKill || !tossed->tossTarget || !tossed->tossTarget->activeSelf())
                return false;
        return !(zombie && zombie->isDestroyed) && Drawn(camera, *box, screen);
    };
    // The one to shoot: among the bodies shown (the heads' owners when no body is).
    BoxHitter* chosen = nullptr;
    float best = 0;
    auto consider = [&](const std::vector<Ref<BoxHitter>>& boxes) {
        for (const Ref<BoxHitter>& ref : boxes) {
            BoxHitter* box = ref.get();
            if (!standing(box)) continue;
            const Object* owner = OwnerOf(*box);
            float x =
                runner ? runner->transform().InverseTransformPoint(owner->transform().position()).x : box->GetOwnerX();
            if (owner == aimedOwner) x += 1.5f;  // the one steered to keeps its place while it stands
            const float urgency = Urgency(*box, x, truck);
            if (!chosen || urgency > best) {
                chosen = box;
                best = urgency;
            }
        }
    };
    consider(core.touchDragger->bodies);
    if (!chosen) consider(core.touchDragger->heads);
    if (!chosen) return nullptr;
    // Its head when it shows: a head shot does twice the damage.
    const Object* owner = OwnerOf(*chosen);
    for (const Ref<BoxHitter>& ref : core.touchDragger->heads)
        if (standing(ref.get()) && OwnerOf(*ref) == owner) return ref.get();
    return chosen;
}

// ---- screens

void AutoPlayer::Survey() {
    reachable_.clear();
    World& world = engine_.world();
    for (Canvas* canvas : Canvas::RootCanvases(world)) {
        if (!canvas->screenSpace()) continue;
        const std::vector<UIDrawItem> items = canvas->DrawList();
        for (const UIDrawItem& item : items) {
            if (!item.graphic->raycastTarget) continue;
            ButtonCore* button = item.graphic->object().GetComponentInParent<ButtonCore>();
            if (!button || !button->enabled()) continue;
            const bool seen = std::any_of(reachable_.begin(), reachable_.end(),
                                          [&](const Reachable& r) { return r.button.get() == button; });
            if (seen) continue;
            // The middle of its picture, if a press there reaches it (nothing drawn over it).
            const Vec3 c = (item.corners[0] + item.corners[2]) * 0.5f;
            const Vec2 at{c.x, c.y};
            if (ButtonUnder(world, at) == button) reachable_.push_back({button, at});
        }
    }
}

const AutoPlayer::Reachable* AutoPlayer::Find(const std::string& type) const {
    for (const Reachable& r : reachable_)
        if (r.button && r.button->buttonID == type) return &r;
    return nullptr;
}

std::string AutoPlayer::OpenScreen() const {
    std::string buttons;
    for (const Reachable& r : reachable_)
        if (r.button) buttons += (buttons.empty() ? "" : " ") + r.button->buttonID;
    std::string street = "no street";
    if (LevelRunner* runner = LevelRunner::Current())
        street = "street " + std::to_string(pd::saveData().hiddenLevelID) + " (rescueState " +
                 std::to_string(runner->rescueState) + ", aliveZombies " + std::to_string(runner->aliveZombies) +
                 (Fighting() ? ", fighting" : "") + ")";
    return street + ", buttons: [" + buttons + "]";
}

// ---- bookkeeping

void AutoPlayer::StartStreet() {
    const SaveData& save = pd::saveData();
    lastLevelID_ = save.hiddenLevelID;
    streetGold_ = save.gold;
    streetKills_ = save.killedCount;
    streetGame_ = GameSeconds();
    streetReal_ = RealSeconds();
    LevelRunner* runner = LevelRunner::Current();
    streetIsBoss_ = runner && runner->isBoss;
    if (runner && !runner->isInit) street_ = &runner->object();
}

void AutoPlayer::Report(const char* outcome) {
    const SaveData& save = pd::saveData();
    char line[256];
    std::snprintf(
        line, sizeof line,
        "autoplay: street %d, hiddenLevelID %d, %s, gold %lld, kills %d, game seconds %.1f, real seconds %.2f",
        streetNumber_, lastLevelID_, outcome, static_cast<long long>(save.gold - streetGold_),
        save.killedCount - streetKills_, GameSeconds() - streetGame_, RealSeconds() - streetReal_);
    print_(line);
}

void AutoPlayer::WatchStreet() {
    LevelRunner* runner = LevelRunner::Current();
    // The boss walks onto the street after it is cleared, and the city's
    // backdrop street comes before the next one: a boss seen stays counted.
    if (runner && !runner->isInit && runner->isBoss) streetIsBoss_ = true;
    // A street counts as won once the game has gone all the way round: the
    // streets counter advanced (or the street-complete screen showed, for a
    // counter already at its limit), and the next street has been built (its
    // pay collected and saved on the way).
    if (pd::saveData().hiddenLevelID > lastLevelID_ || Find("collect")) wonPending_ = true;
    Object* street = runner && !runner->isInit ? &runner->object() : nullptr;
    if (wonPending_ && street && street != street_.get()) {
        Report("won");
        ++won_;
        if (streetIsBoss_) ++bosses_;
        if (stopAnnounced_) ++stops_;
        stopAnnounced_ = false;
        ++streetNumber_;
        wonPending_ = false;
        StartStreet();
    }
    if (street) street_ = street;
    // A lost street shows the retry button.
    const bool retry = Find("retry") != nullptr;
    if (retry && !retryShown_) {
        Report("lost");
        StartStreet();
    }
    retryShown_ = retry;
}

void AutoPlayer::WatchStops() {
    // A stop at a road's end (the gun shop, the safe house, the storage) is
    // announced by the ribbon over the hub, as the player reads it; it is
    // passed once the next street is built.
    Core* core = TheCore();
    const BannerDisplay* ribbon = core ? core->home->gunBanner.get() : nullptr;
    const bool shown = ribbon && ribbon->object().activeInHierarchy() && ribbon->txt;
    if (shown && !ribbonShown_)
        for (const char* stop : {"gunShop", "safeHouse", "scavenge"})
            if (ribbon->txt->text == Localizer::GetString(stop)) stopAnnounced_ = true;
    ribbonShown_ = shown;
}

void AutoPlayer::WatchProgress() {
    const SaveData& save = pd::saveData();
    const std::string signature = std::to_string(save.hiddenLevelID) + "/" + std::to_string(save.killedCount) + "/" +
                                  std::to_string(save.gold) + "/" + OpenScreen();
    if (signature != lastSignature_) {
        lastSignature_ = signature;
        lastProgress_ = GameSeconds();
    }
}

bool AutoPlayer::stuck() const { return !done() && GameSeconds() - lastProgress_ >= stuckSeconds_; }

std::string AutoPlayer::StuckLine() const {
    char line[128];
    std::snprintf(line, sizeof line, "autoplay: stuck: nothing progressed for %.0f s of game time, at %.1f s, on ",
                  stuckSeconds_, GameSeconds());
    return line + OpenScreen();
}

std::string AutoPlayer::Summary() const {
    const SaveData& save = pd::saveData();
    char line[256];
    std::snprintf(line, sizeof line,
                  "autoplay: streets %d, level %d, gold %lld, kills %d, bosses %d, stops %d, real seconds %.1f", won_,
                  save.hiddenLevelID, static_cast<long long>(save.gold), save.killedCount, bosses_, stops_,
                  RealSeconds());
    return line;
}

}  // namespace ravel::game
