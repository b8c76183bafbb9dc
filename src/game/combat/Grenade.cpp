/*
 * Runs the grenade from charging to blast. Each FillBomb raises bombCounter and uncovers the
 * button a little, until a full count makes ShowBomb start the pulse and let the button take
 * presses. Throw sets bombUsed, which blocks further charging until ResetBomb, pushes the bomb's
 * body and leaves Explode to a timer. Explode has the street report the kills and picks from them
 * how many pieces to scatter. The tutorial runs beside this: it slows time and hides the
 * crosshair, and EndTutorial, which Throw also calls, undoes both.
 */
#include "game/combat/Grenade.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/combat/GrenadeBlast.h"
#include "game/combat/GrenadePiece.h"
#include "game/combat/Gun.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/core/SaveData.h"
#include "game/core/ScalePulse.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/TutorialManager.h"
#include "game/level/LevelRunner.h"
#include "game/level/ZombieCar.h"
#include "game/services/GA.h"

namespace ravel::game {

namespace {

constexpr ScalePulse kBombPulse{.from = Grenade::kBombScale,
                                .to = Grenade::kBombPulseScale,
                                .seconds = 0.1f,
                                .loops = 2,
                                .every = Grenade::kPulseSeconds,
                                .rest = Grenade::kBombRestScale};
// The tutorial's pointer at the button beats until the tutorial ends.
constexpr ScalePulse kArrowPulse{.from = 1, .to = 1.25f, .seconds = 0.07f, .loops = 0, .every = 0};

Object* BombButton() { return gv::core ? gv::core->bombButton.get() : nullptr; }

// The grenade button shown or hidden; while charging it shows its cover
// filling but takes no press (one there goes to the street behind, as aim).
void ShowButton(bool shown, bool ready) {
    Object* button = BombButton();
    if (!button) return;
    if (auto* press = button->GetComponent<ButtonCore>()) press->SetEnabled(ready);
    if (auto* face = button->GetComponent<Image>()) face->raycastTarget = ready;
    button->SetActive(shown);
}

TouchDragger* Aim() { return gv::core ? gv::core->touchDragger.get() : nullptr; }

TutorialManager* Hint() { return gv::core ? gv::core->tutorialManager.get() : nullptr; }
constexpr const char* kHintType = "bomb";

// The crosshair with the touch aimer's whole field, so the finger cannot aim
// while the hint waits for the throw.
void ShowCrosshair(bool on) {
    if (TouchDragger* aim = Aim()) aim->object().SetActive(on);
}

}  // namespace

void Grenade::Reflect(TypeBuilder& t) {
    t.References("pieces", &Grenade::pieces)
        .Reference("particles", &Grenade::particles)
        .Reference("sparkles", &Grenade::sparkles)
        .Reference("groundMarker", &Grenade::groundMarker)
        .Reference("bomb", &Grenade::bomb)
        .Reference("bombBkgd", &Grenade::bombBkgd)
        .Reference("bombTxt", &Grenade::bombTxt)
        .Reference("bombFill", &Grenade::bombFill)
        .Reference("bombTutorial", &Grenade::bombTutorial)
        .Method("Pulse", &Grenade::Pulse)
        .Method("PulseArrow", &Grenade::PulseArrow)
        .Method("Explode", &Grenade::Explode);
}

void Grenade::Awake() {
    Object* button = BombButton();
    if (!button) return;
    // References that are already set win; the button's children are searched by name only for
    // those left empty.
    if (!bombFill)
        if (Object* o = button->Find(kFillName)) bombFill = o->GetComponent<Image>();
    if (!bombTutorial)
        if (Object* o = button->Find(kTutorialName)) bombTutorial = o->GetComponent<Image>();
}

// ---- charging

void Grenade::ResetBomb() {
    bombCounter = 0;
    bombUsed = false;
    if (bombFill) bombFill->fillAmount = 1;
    if (sparkles) sparkles->Stop();
    ShowButton(false, false);
}

void Grenade::FillBomb() {
    if (bombUsed) return;
    bombCounter += 1;
    const float x = static_cast<float>(bombCounter) / static_cast<float>(bombMax_);
    // The cover shrinks as the charge grows: if bombMax_ were 10, the third call would give x =
    // 0.3 and leave 0.7 of the cover.
    if (bombFill) bombFill->fillAmount = 1 - x;
    if (x >= 1) ShowBomb();
    else ShowButton(true, false);  // the player sees each kill charge it
}

void Grenade::MaxBomb() {
    bombCounter = bombMax_;
    // FillBomb adds one more, so the counter ends one past bombMax_ and x just above 1, which its
    // >= test still takes as full. After a throw it returns early, and the button stays as it is.
    FillBomb();
}

void Grenade::ShowBomb() {
    Pulse();
    Util::Show(bomb, true);
    ShowButton(true, true);
    if (sparkles) sparkles->Play();
}

void Grenade::Pulse() { kBombPulse.Beat(*this, &Grenade::Pulse, bomb.get()); }

void Grenade::KillPulse() {
    CancelInvoke(&Grenade::PulseArrow);
    kBombPulse.Kill(*this, &Grenade::Pulse, bomb.get());
}

// ---- the tutorial

void Grenade::ShowTutorial() {
    LevelRunner* street = LevelRunner::Current();
    // The pointer's active flag doubles as the tutorial's state: while it is shown a second start
    // is refused, and EndTutorial does nothing without it.
    if (!bombTutorial || bombTutorial->object().activeSelf() || !street || street->aliveZombies <= 0) return;
    Time::timeScale = kTutorialTimeScale;  // the physics step stays as it is
    bombTutorial->object().SetActive(true);
    ShowCrosshair(false);
    // Aiming is off from here on, so a burst under way must not go on firing by itself.
    street->isFiring = false;
    if (Gun* gun = street->gun.get()) {
        gun->ToggleBlocker(false);
        gun->DisableTargetFull();
    }
    PulseArrow();
    if (TutorialManager* hint = Hint()) hint->ShowTutorial(kHintType);  // what to do, in words
}

void Grenade::PulseArrow() {
    kArrowPulse.Beat(*this, &Grenade::PulseArrow, bombTutorial ? &bombTutorial->object() : nullptr);
}

void Grenade::EndTutorial() {
    // Throw calls this every time; without this test a throw outside the tutorial would also reset
    // the time scale and the aimer's target.
    if (!bombTutorial || !bombTutorial->object().activeSelf()) return;
    Time::timeScale = 1;
    bombTutorial->object().SetActive(false);
    // The manager may be showing a hint of another type by now, and that one is left open.
    if (TutorialManager* hint = Hint(); hint && hint->activeTutorial == kHintType) hint->CloseTutorial();
    ShowCrosshair(true);
    if (TouchDragger* aim = Aim()) aim->ResetTarget();
}

// ---- the throw and the blast

void Grenade::Throw() {
    SaveData& sd = pd::saveData();
    // Only the first throw finds 0 in the save data, so the event is not logged again on later
    // throws.
    if (sd.firstGrenade == 0) {
        sd.firstGrenade = 1;
        GA::LogCustom("UsedBombFirstTime", -1);
    }
    EndTutorial();
    bombUsed = true;
    Util::Show(bombBkgd, false);
    Util::Show(bombTxt, false);
    if (Rigidbody* body = bomb ? bomb->GetComponent<Rigidbody>() : nullptr) {
        // A kinematic body does not respond to forces, so it is released first. The three pushes
        // add up to the single vector (-kThrowLeft, kThrowUp, kThrowForward).
        body->isKinematic = false;
        body->AddForce({0, 0, kThrowForward});
        body->AddForce({0, kThrowUp, 0});
        body->AddForce({-kThrowLeft, 0, 0});
    }
    Invoke(&Grenade::Explode, kFuseSeconds);
}

void Grenade::Explode() {
    GrenadeBlast::Flash();
    Util::Show(bomb, false);
    LevelRunner* street = LevelRunner::Current();
    // GrenadeExploded both applies the blast to the street and returns the kills, so it must come
    // before the piece count; without a street the kills are 0.
    const int kills = street ? street->GrenadeExploded() : 0;
    GrenadeBlast::Burst(particles.get(), groundMarker.get());
    GrenadeBlast::Dip(object(), GrenadeBlast::kGrenadeRecoveryDelay);
    int count = GrenadeBlast::PiecesForKills(kills);
    ZombieCar* car = street ? street->zombieCar.get() : nullptr;
    // A car beyond kCarReachX is blown up too, and kCarPieces then replaces the count taken from
    // the kills, even a count of 0. With no car in reach, a count of 0 ends the blast here without
    // scattering.
    if (car && car->transform().localPosition().x > kCarReachX) {
        car->ExplodeCar();
        count = kCarPieces;
    } else if (count == 0) {
        return;
    }
    GrenadeBlast::Scatter(pieces, object(), count);
}

}  // namespace ravel::game
