/*
 * Drives the boss from its set-up through the walk and the zombie throws to its death. InitMe
 * picks the model, BeginSequence starts the walk and the first throw, and each throw then runs as
 * a chain of delayed calls. A throw ends in FinishTossExplode, which plans the next one, or in
 * FinishTossFail, which blows up the car. Ordinary hits lower health; the last sends the camera
 * bullet, whose own hit calls ExplodeMe. The flags isDestroyed, caughtPlayer and isTossing are
 * shared by these chains and decide which late calls still act.
 */
#include "game/combat/Boss.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/combat/BossMeter.h"
#include "game/combat/BulletMeter.h"
#include "game/combat/Gun.h"
#include "game/combat/TossedZombie.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/DelayDestroyer.h"
#include "game/effects/MessageManager.h"
#include "game/level/BoxHitter.h"
#include "game/level/ChunkSticker.h"
#include "game/level/LevelRunner.h"
#include "game/level/WhiteFlash.h"
#include "game/loot/Treasure.h"
#include "game/services/GA.h"

namespace ravel::game {

namespace {

// The throw, in the street's frame: where the zombie flies, and the camera's
// poses of the throw and after it.
constexpr Vec3 kReleaseAt{-41.2f, 4.52f, -4.98f}, kReleaseTurn{-245.685f, -44.0979f, -109.148f};
constexpr Vec3 kMidFlight{-23.37f, 1.72f, -5.06f};
constexpr Vec3 kArrive{-14.77f, -0.08f, -4.02f}, kArriveTurn{-315.132f, 91.61301f, 33.287f};
constexpr Vec3 kLandOnCar{1.06f, -3.72f, -2.44f};
constexpr Vec3 kTossCamera{0.39f, -0.7f, -3.67f}, kTossCameraTurn{2.193f, 79.866f, 9.13f};
constexpr Vec3 kFightCamera{0.32f, 0.21f, -5.01f}, kFightCameraTurn{1.106f, 84.902f, 12.204f};
constexpr Vec3 kCrashCamera{-0.5730006f, 1.92153f, -5.784695f}, kCrashCameraTurn{0, 90.00001f, 26.343f};
// The flight ends 4.4 s after the release (1.4 delay + 3), so the zombie waits a second at kArrive
// before the throw counts as failed.
constexpr float kFailSeconds = 5.4f, kNextThrowSeconds = 4;
constexpr float kLetterSeconds = 0.02f, kSpeechScale = 0.7f;
constexpr Vec3 kSpeechAboveFace{-0.15f, 0.8f, 0.15f};
// The thrown zombie in the fist: in front of it, hanging by the ankles once the arm is up.
constexpr Vec3 kHeldAt{0, 0, -0.3f}, kHeldTurn{0, 0, 0};
constexpr float kHeldScale = 0.24f;

LevelRunner* Street() { return LevelRunner::Current(); }

BossMeter* Meter() {
    MainUI* ui = gv::core ? gv::core->mainUI.get() : nullptr;
    return ui ? ui->bossMeter.get() : nullptr;
}

void MoveCamera(const Vec3& at, const Vec3& turn, float seconds, float delay, Ease ease) {
    Object* rig = gv::core ? gv::core->cameraMover.get() : nullptr;
    if (!rig) return;
    // The earlier camera move is dropped, delayed parts included, or two tweens would pull the rig
    // to different poses.
    Tweens::Cancel(*rig);
    Tweens::MoveLocal(*rig, at, seconds).SetDelay(delay).SetEase(ease);
    Tweens::RotateLocal(*rig, turn, seconds).SetDelay(delay).SetEase(ease);
}

// The first material of the first renderer of model: what the debris is drawn in.
std::shared_ptr<Material> ModelMaterial(const Object& model) {
    for (MeshRenderer* r : model.GetComponentsInChildren<MeshRenderer>())
        if (!r->sharedMaterials().empty()) return r->sharedMaterials().front();
    return nullptr;
}

// An effect played where it is, then left behind under parent and gone after 2 s.
void PlayDetached(ParticleSystem* effect, Object* parent) {
    if (!effect) return;
    effect->object().SetActive(true);
    effect->Play();
    // Moved out of its owner, so hiding or destroying the owner does not cut the effect short.
    effect->object().SetParent(parent, true);
    auto* destroyer = effect->object().GetComponent<DelayDestroyer>();
    if (!destroyer) destroyer = effect->object().AddComponent<DelayDestroyer>();
    destroyer->DestroyMe(2);
}

}  // namespace

void Boss::Reflect(TypeBuilder& t) {
    t.Reference("bulletHit", &Boss::bulletHit)
        .Reference("explode", &Boss::explode)
        .Reference("geom", &Boss::geom)
        .Reference("nuke", &Boss::nuke)
        .Reference("handZombie", &Boss::handZombie)
        .Reference("handZombieRef", &Boss::handZombieRef)
        .Reference("regularEyes", &Boss::regularEyes)
        .Reference("googlyEyes", &Boss::googlyEyes)
        .Reference("bossSpeech", &Boss::bossSpeech)
        .Reference("bossTxt", &Boss::bossTxt)
        .Reference("variationContainer", &Boss::variationContainer)
        .References("bossVariations", &Boss::bossVariations)
        .Reference("treasure", &Boss::treasure)
        .Reference("amongRef", &Boss::amongRef)
        .Reference("amongGeom", &Boss::amongGeom)
        .Reference("bossRoot", &Boss::bossRoot)
        .Reference("amongRoot", &Boss::amongRoot);
    t.Method("BeginSequence", &Boss::BeginSequence)
        .Method("ThrowZombie", &Boss::ThrowZombie)
        .Method("ReleaseZombie", &Boss::ReleaseZombie)
        .Method("DelayedNearToggle", &Boss::DelayedNearToggle)
        .Method("SleevesOff", &Boss::SleevesOff)
        .Method("FinishTossFail", &Boss::FinishTossFail)
        .Method("FinishTossExplode", &Boss::FinishTossExplode)
        .Method("ShowGoogly", &Boss::ShowGoogly)
        .Method("AddSpeechLetter", &Boss::AddSpeechLetter);
}

// ---- set-up

void Boss::InitMe(bool /*isFake*/) {
    // This choice shapes the whole fight: an among boss walks but does not throw, and its death
    // leaves bossModelLoc as it is.
    isAmong = pd::saveData().hiddenLevelID < kFullModelFrom;
    if (isAmong) SetupAmong();
    // A list already filled is kept, so a repeated InitMe does not add the children twice.
    if (bossVariations.empty()) MakeBosses();
    Util::Show(regularEyes, true);
    Util::Show(googlyEyes, false);
    Util::Show(bossSpeech, false);
    if (!isAmong) SetVariation(pd::saveData().bossModelLoc);
    object().SetActive(true);
    health = healthMax;
}

void Boss::SetupAmong() {
    Util::Show(amongGeom, true);
    // The check keeps a repeated set-up from switching off the model that the line above has just
    // shown.
    if (geom && geom != amongGeom) geom->SetActive(false);
    // From here the hit flash, the aim point and the debris work on this model, since they all go
    // through geom.
    geom = amongGeom;
    Util::Show(bossRoot, false);
    Util::Show(variationContainer, false);
    Util::Show(amongRoot, true);
    if (amongGeom) MoveFaces(*amongGeom);
}

void Boss::MakeBosses() {
    if (!variationContainer) return;
    for (Object* child : variationContainer->children()) bossVariations.emplace_back(child);
}

int Boss::ModelIndex(int saved) const {
    const int count = static_cast<int>(bossVariations.size());
    // With four models, 2 stays 2, while -1 and 4 both give 0.
    return saved >= 0 && saved < count ? saved : 0;
}

void Boss::SetVariation(int id) {
    if (bossVariations.empty()) return;
    const int at = ModelIndex(id);
    for (size_t i = 0; i < bossVariations.size(); ++i)
        if (bossVariations[i]) bossVariations[i]->SetActive(static_cast<int>(i) == at);
    // geom follows the variation shown, and the eyes, bubble and zombie template then move over to
    // it.
    geom = bossVariations[static_cast<size_t>(at)];
    if (geom) MoveFaces(*geom);
}

void Boss::MoveFaces(Object& model) {
    // The thrown zombie's template rides in the model's fist, swung up with the throw.
    if (Object* fist = model.Find("Geom/ShoulderR/Arm/Hand"); fist && handZombieRef) {
        // A model without this fist leaves the template where it was; the eyes below are still
        // placed.
        handZombieRef->SetParent(fist, false);
        handZombieRef->transform().SetLocalPosition(kHeldAt);
        handZombieRef->transform().SetLocalEulerAngles(kHeldTurn);
        handZombieRef->transform().SetLocalScale(Util::vect(kHeldScale));
    }
    Object* anchor = model.Find("Geom/Head/Face");
    if (!anchor) return;
    // The shout's bubble over this model's head, whatever its height.
    if (bossSpeech)
        bossSpeech->transform().SetLocalPosition(transform().InverseTransformPoint(anchor->transform().position()) +
                                                 kSpeechAboveFace);
    // Both pairs sit at the anchor with no offset, so swapping one for the other does not shift
    // the face.
    for (const Ref<Object>& face : {regularEyes, googlyEyes}) {
        if (!face) continue;
        face->SetParent(anchor, false);
        face->transform().SetLocalPosition({});
        face->transform().SetLocalEulerAngles({});
        face->transform().SetLocalScale(Vec3::One());
    }
}

Animator* Boss::ModelAnimator() const {
    // The among model's animator has its own reference; the others carry theirs on the model
    // object itself.
    if (isAmong) return amongRef.get();
    return geom ? geom->GetComponent<Animator>() : nullptr;
}

void Boss::PlayState(const char* state) {
    if (Animator* a = ModelAnimator()) a->Play(state, true);
}

TossedZombie* Boss::Tossed() const { return handZombie ? handZombie->GetComponent<TossedZombie>() : nullptr; }

// ---- walking

void Boss::BeginSequence() {
    // A boss already beaten, or already at the vehicle, is not set going again.
    if (isDestroyed || caughtPlayer) return;
    canMove = true;
    if (isAmong) return;
    // ThrowZombie looks at the state again when its time comes, so a boss beaten within this half
    // second does not throw.
    Invoke(&Boss::ThrowZombie, 0.5f);
    Invoke(&Boss::SleevesOff, 5);
}

void Boss::Update() {
    if (!isDestroyed) MoveForward();
}

void Boss::MoveForward() {
    // isTossing holds the boss still while a zombie is in the air; the walk goes on when the throw
    // ends.
    if (caughtPlayer || !canMove || isTossing) return;
    // Steps per 1/60 s, so the walk keeps its pace at any frame rate (and stands under a pause).
    const float frames = Time::deltaTime * 60;
    Vec3 at = transform().localPosition();
    // A frame of 1/30 s gives frames = 2, so two steps are taken at once.
    at.x += (at.x < kSlowFrom ? kFastStep : kSlowStep) * frames;
    transform().SetLocalPosition(at);
    if (at.x < kCatchX || isDestroyed) return;
    // Set before anything else, so the catch happens once and the next frames stop at the top of
    // this method.
    caughtPlayer = true;
    CancelInvoke();  // no throw starts at the vehicle
    // The delay is kept by the street, not the boss, so the CancelInvoke above does not touch it
    // and TriggerArrowCam can still call it off.
    if (LevelRunner* street = Street()) street->Invoke(&LevelRunner::ExplodeCar, 0.7f);
    PlayState("Eat");
}

// ---- the throw

void Boss::ThrowZombie() {
    LevelRunner* street = Street();
    // The conditions are checked at the moment of the throw, as up to 4 s have passed since it was
    // planned.
    if (isDestroyed || caughtPlayer || isAmong || !handZombieRef || (street && street->carDestroyed)) return;
    isTossing = true;
    PlayState("Throw");
    // A zombie left from an earlier throw, for example one hidden by StopAll, goes before the new
    // copy takes its place.
    if (handZombie) Destroy(handZombie.get());
    // The copy is made beside the template, in the fist, so it swings up with the arm until the
    // release.
    Object* copy = Instantiate(*handZombieRef, handZombieRef->parent());
    handZombie = copy;
    Tweens::Cancel(*copy);
    copy->SetActive(true);
    Invoke(&Boss::ReleaseZombie, 0.6f);
}

void Boss::ReleaseZombie() {
    // The zombie may be gone or the boss beaten in the 0.6 s since the throw began.
    if (!handZombie || isDestroyed) return;
    Object& z = *handZombie;
    // Out of the fist and under the boss's parent, the frame in which the flight points are given;
    // it would otherwise follow the arm.
    z.SetParent(object().parent(), true);
    // The legs run one after another: to the release point by 0.5 s, to mid-flight by 1 s, a rest
    // until 1.4 s, then the long approach until 4.4 s.
    Tweens::MoveLocal(z, kReleaseAt, 0.5f);
    Tweens::RotateLocal(z, kReleaseTurn, 0.5f);
    Tweens::MoveLocal(z, kMidFlight, 0.5f).SetDelay(0.5f);
    Tweens::MoveLocal(z, kArrive, 3).SetDelay(1.4f);
    Tweens::RotateLocal(z, kArriveTurn, 3).SetDelay(1.4f);
    MoveCamera(kTossCamera, kTossCameraTurn, 0.5f, 0.5f, Ease::Linear);
    // Invoked on the zombie itself, so the boss's own CancelInvoke does not stop it; StopAll
    // cancels it separately.
    if (TossedZombie* tossed = Tossed()) tossed->Invoke(&TossedZombie::ShowTossTarget, 1);
    Invoke(&Boss::DelayedNearToggle, 0.5f);
    // The throw's time limit. FinishTossExplode cancels it when the zombie is dealt with in time.
    Invoke(&Boss::FinishTossFail, kFailSeconds);
}

void Boss::DelayedNearToggle() {
    // The street is looked up again when the delay ends, as it or its gun may be gone by then.
    LevelRunner* street = Street();
    if (street && street->gun) street->gun->ToggleNearGun(true);
}

void Boss::SleevesOff() {
    LevelRunner* street = Street();
    if (street && street->gun) street->gun->ToggleSleeves(false);
}

void Boss::FinishTossExplode() {
    Log::Info("FINISH TOSS EXPLODE");
    isTossing = false;
    // Cancelled one by one rather than all together, so that a SleevesOff still waiting is kept.
    CancelInvoke(&Boss::FinishTossFail);
    CancelInvoke(&Boss::ThrowZombie);
    CancelInvoke(&Boss::ReleaseZombie);
    CancelInvoke(&Boss::DelayedNearToggle);
    if (handZombie) {
        handZombie->SetActive(false);
        Destroy(handZombie.get());
        handZombie = nullptr;
    }
    // The last hit on the boss also comes through here, with isDestroyed already set. The zombie
    // is cleared, but the camera and the next throw are left alone.
    if (isDestroyed || caughtPlayer) return;
    MoveCamera(kFightCamera, kFightCameraTurn, 1, 0, Ease::InOutQuad);
    LevelRunner* street = Street();
    if (street && street->gun) street->gun->ToggleNearGun(false);
    Invoke(&Boss::ThrowZombie, kNextThrowSeconds);
}

void Boss::FinishTossFail() {
    // A throw that runs out after the boss is beaten must not blow up the car.
    if (isDestroyed) return;
    Log::Info("FINISH TOSS FAIL");
    isTossing = false;
    if (TossedZombie* tossed = Tossed()) {
        tossed->cantKill = true;
        tossed->HideTossTarget();
    }
    GA::LogCustom("FailBossCatch_" + std::to_string(pd::saveData().currentGun), -1);
    MoveCamera(kCrashCamera, kCrashCameraTurn, 0.4f, 0, Ease::InOutQuad);
    if (handZombie) {
        // What is left of the flight is dropped, so that it does not pull against the fall onto
        // the car.
        Tweens::Cancel(*handZombie);
        Tweens::MoveLocal(*handZombie, kLandOnCar, 0.5f);
    }
    // The same 0.5 s as the zombie's fall, so the car blows up as it lands. No further throw is
    // planned from here.
    if (LevelRunner* street = Street()) street->Invoke(&LevelRunner::ExplodeCar, 0.5f);
}

void Boss::StopAll() {
    // Drops every delayed call of the boss, the throw's time limit among them, so a stopped fight
    // cannot blow up the car later.
    CancelInvoke();
    isTossing = false;
    canMove = false;
    if (TossedZombie* tossed = Tossed()) tossed->CancelInvoke();  // its target never shows
    if (handZombie) {
        Tweens::Cancel(*handZombie);
        // Hidden but still held in handZombie; the next throw destroys it.
        handZombie->SetActive(false);
    }
}

// ---- hits

void Boss::HitMe(const Vec3& /*position*/, bool /*isHead*/, bool cameraBullet) {
    // The camera bullet is the finishing shot: it skips health and the isDestroyed check, because
    // TriggerArrowCam has set that flag before it arrives.
    if (cameraBullet) {
        // The finishing blow counts once, as a second one would move bossModelLoc on again and
        // report the boss destroyed twice.
        if (exploded_) return;
        exploded_ = true;
        // Back to full speed from wherever the slow motion is, the physics step with it.
        const float from = Time::timeScale;
        Object& carrier = gv::core ? gv::core->object() : object();
        // Both values move together: at scale 0.5 the physics step is 0.01 s, and at full speed it
        // is 0.02 s again.
        Tweens::Value(carrier, from, 1, 0.5f, [](float scale) {
            Time::timeScale = scale;
            Time::fixedDeltaTime = scale * 0.02f;
        });
        // A rig hanging elsewhere goes back under the core's parent, keeping its place, before the
        // boss breaks up. A rig found here means the core exists, so the condition may use it
        // freely.
        if (Object* rig = gv::core ? gv::core->cameraMover.get() : nullptr;
            rig && rig->parent() != gv::core->object().parent())
            rig->SetParent(gv::core->object().parent(), true);
        ExplodeMe();
        if (nuke) {
            nuke->object().SetActive(true);
            nuke->Play();
        }
        return;
    }
    // Further bullets between the last hit and the camera bullet change nothing, so health does
    // not fall below 0.
    if (isDestroyed) return;
    if (bulletHit) {
        bulletHit->object().SetActive(true);
        bulletHit->Play();
    }
    health -= 1;
    Log::Info("BOSS HIT: " + std::to_string(health));
    if (health <= 0) {
        // This goes first, as it sets isDestroyed; FinishTossExplode would otherwise move the
        // camera and plan another throw.
        TriggerArrowCam();
        FinishTossExplode();
    }
    // A share from 1 down to 0: with 2 of 5 left the meter gets 0.4.
    if (BossMeter* meter = Meter()) meter->UpdateBoss(static_cast<float>(health) / static_cast<float>(healthMax));
    FlashMe();
}

// The first head box found under the model is the aim. Without a model or a head box it is a point
// 2 units up in the boss's own space.
Vec3 Boss::AimPoint() const {
    if (geom)
        for (BoxHitter* box : geom->GetComponentsInChildren<BoxHitter>())
            if (box->isHead) return box->transform().position();
    return transform().TransformPoint({0, 2, 0});
}

void Boss::TriggerArrowCam() {
    // Set at the last ordinary hit, well before the model breaks up: the walk, the throws and
    // further hits stop here while the camera bullet flies.
    isDestroyed = true;
    LevelRunner* street = Street();
    if (street) {
        // A catch a moment ago is forgiven: the boss is finished first.
        street->CancelInvoke(&LevelRunner::ExplodeCar);
        street->isFiring = false;  // the finger's lift goes nowhere once the field is hidden
    }
    if (street && street->gun) {
        street->gun->FireCamera();
        street->gun->DisableTargetFull();
    }
    // The touch field, the bullets and the boss meter leave the screen for the finishing shot.
    if (gv::core && gv::core->touchDragger) gv::core->touchDragger->object().SetActive(false);
    MainUI* ui = gv::core ? gv::core->mainUI.get() : nullptr;
    if (ui && ui->bullets) ui->bullets->object().SetActive(false);
    if (BossMeter* meter = Meter()) meter->object().SetActive(false);
}

void Boss::ExplodeMe() {
    Util::Show(regularEyes, true);
    Util::Show(googlyEyes, false);
    Util::Show(bossSpeech, false);
    CancelInvoke(&Boss::AddSpeechLetter);
    SaveData& sd = pd::saveData();
    const int count = static_cast<int>(bossVariations.size());
    // The next boss gets the next model. With four models, 2 moves to 3 and 3 goes back to 0; a
    // saved 9 is read as 0 and moves to 1.
    if (!isAmong)
        sd.bossModelLoc = count > 0 && ModelIndex(sd.bossModelLoc) + 1 < count ? ModelIndex(sd.bossModelLoc) + 1 : 0;
    if (gv::core && gv::core->messageManager) gv::core->messageManager->SendMsg("HEAD SHOT!", true, false);
    PlayDetached(explode.get(), object().parent());
    // The effect now belongs to the street's side and destroys itself, so the boss lets go of it.
    explode = nullptr;
    canMove = false;

    LevelRunner* street = Street();
    if (geom && street) Debris(*geom, street->object(), ModelMaterial(*geom), true);
    Util::Vibrate(HapticType::MediumImpact);
    PlayState("Death");
    if (auto* sticker = object().GetComponent<ChunkSticker>()) {
        const Vec3 at = transform().position();
        // The sticker is given the boss's present position before it is switched on.
        sticker->SetPrePosition(at.x, at.y, at.z);
        sticker->SetEnabled(true);
    }
    // Set here too, for a camera bullet that arrives without TriggerArrowCam having run.
    isDestroyed = true;
    // Told last, when the flags, the saved model and the debris are all in place.
    if (street) street->BossDestroyed();
}

void Boss::Debris(Object& model, Object& into, const std::shared_ptr<Material>& material, bool big) {
    // The push starts from the model's origin, while the pieces start 0.5 to 1 above it in the
    // model's space, so they are thrown mostly upwards and outwards.
    const Vec3 centre = model.transform().position();
    for (int i = 0; i < kDebrisCount; ++i) {
        const float a = Random::Range(-1.0f, 1.0f), b = Random::Range(1.0f, 2.0f), c = Random::Range(-1.0f, 1.0f);
        Object* piece = Templates::Instantiate("ExplodeFragment", &into);
        // If the template gives nothing once, the remaining rounds are not tried.
        if (!piece) return;
        piece->SetActive(true);
        piece->transform().SetPosition(model.transform().TransformPoint({a * 0.5f, b * 0.5f, c * 0.5f}));
        // The piece's mesh sits on its first child, and takes the model's own material so that the
        // debris matches it.
        if (material && piece->childCount() > 0)
            if (auto* mesh = piece->GetChild(0)->GetComponent<MeshRenderer>()) mesh->SetSharedMaterial(material);
        const int r = Random::Range(0, 100);
        float s = Random::Range(0.4f, 0.8f);
        // About 2 pieces in 100 are the largest, the next 8 are middling and the rest keep the
        // small random size. For r = 5 with big unset the size is 1.
        if (r < 2) s = big ? 4.0f : 2.0f;
        else if (r < 10) s = big ? static_cast<float>(Random::Range(2, 4)) : 1.0f;
        piece->transform().SetLocalScale(Util::vect(s));
        if (auto* body = piece->GetComponent<Rigidbody>()) body->AddExplosionForce(1600, centre, 3, 0);
    }
}

// ---- the face

void Boss::ShowGoogly() {
    Util::Show(regularEyes, false);
    Util::Show(googlyEyes, true);
    if (bossSpeech) {
        Object& bubble = *bossSpeech;
        bubble.SetActive(true);
        Tweens::Cancel(bubble);
        // The bubble starts from nothing, so a second shout pops in anew instead of growing from
        // where the last one stood.
        bubble.transform().SetLocalScale(Vec3::Zero());
        Tweens::Scale(bubble, Util::vect(kSpeechScale), kLetterSeconds).SetEase(Ease::OutBack);
    }
    if (bossTxt) bossTxt->text = "F";
    // The count starts again with the text, so each shout gets its full run of letters.
    letterCount = 0;
    Invoke(&Boss::AddSpeechLetter, kLetterSeconds);
}

void Boss::AddSpeechLetter() {
    // Counts 0 to 5 each add a letter, six in all after the "F"; the call that finds 6 ends the
    // chain.
    if (letterCount > 5) return;
    if (bossTxt) bossTxt->text += "U";
    letterCount += 1;
    Invoke(&Boss::AddSpeechLetter, kLetterSeconds);
}

void Boss::FlashMe() {
    if (!geom) return;
    Tweens::Cancel(*geom);  // the last hit's fade ends: this one starts white again
    std::vector<Ref<MeshRenderer>> renderers;
    // Gathered anew at each hit, because geom changes with the variation and the eyes are hung on
    // it.
    for (MeshRenderer* r : geom->GetComponentsInChildren<MeshRenderer>()) renderers.emplace_back(r);
    WhiteFlash(*geom, std::move(renderers));
}

}  // namespace ravel::game
