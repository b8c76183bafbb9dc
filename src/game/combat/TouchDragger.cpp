/*
 * Turns finger movement and auto-aim into one crosshair position and derives the aim from it.
 * Pointer events and FocusHead move dragRef; CastAimRay reads its world position as a screen
 * point, so the ambient ray and a bullet's ray follow the same path. The street's aim point comes
 * from the crosshair's local position, the rescue's from the point the ray hits. An active rescue
 * goes before the street in choosing, firing and facing. CheckAim fills aimingHead, and a finger
 * going down empties it.
 */
#include "game/combat/TouchDragger.h"
#include "game/effects/UITextSpam.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScale.h"
#include "game/combat/BulletHitContact.h"
#include "game/combat/Gun.h"
#include "game/controller/Core.h"
#include "game/core/StandInLog.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"
#include "game/loot/GunList.h"
#include "game/outcomes/Rescue.h"

namespace ravel::game {

namespace {

Rescue* ActiveRescue() { return gv::core ? gv::core->rescue.get() : nullptr; }

}  // namespace

void TouchDragger::Reflect(TypeBuilder& t) {
    t.Reference("dragRef", &TouchDragger::dragRef)
        .Reference("targetGraphic", &TouchDragger::targetGraphic)
        .References("heads", &TouchDragger::heads)
        .References("bodies", &TouchDragger::bodies)
        .Reference("aimingHead", &TouchDragger::aimingHead)
        .Reference("textSpamRef", &TouchDragger::textSpamRef);
}

LevelRunner* TouchDragger::Street() { return LevelRunner::Current(); }

Vec2 TouchDragger::ToCanvas(Vec2 screenPixels) { return CanvasScale::ToCanvas(screenPixels); }

Gun* TouchDragger::ActiveGun() const { return Gun::InUse(); }

// ---- registering and choosing

void TouchDragger::AddHead(BoxHitter& box) {
    if (gv::isBoss == 1 && box.parentZombie) return;
    heads.push_back(&box);
}

void TouchDragger::AddBody(BoxHitter& box) {
    // A box without a parentZombie still registers on a boss street.
    if (gv::isBoss == 1 && box.parentZombie) return;
    bodies.push_back(&box);
}

void TouchDragger::CheckAim(bool /*fromReload*/) {
    // Pruning has to come before the choice: a destroyed box reads as null, and GetNearestBox uses
    // its entries without a test.
    std::erase_if(heads, [](const Ref<BoxHitter>& b) { return !b; });
    std::erase_if(bodies, [](const Ref<BoxHitter>& b) { return !b; });
    // Only the bodies take part in the choice; the heads are kept tidy all the same.
    std::vector<BoxHitter*> live;
    live.reserve(bodies.size());
    for (const Ref<BoxHitter>& b : bodies) live.push_back(b.get());
    // GetNearestBox takes list.front(), so an empty list must not reach it; aimingHead then keeps
    // what it held.
    if (!live.empty()) aimingHead = GetNearestBox(live);
}

// The front-most zombie (greatest x) of those in the window ahead of the
// vehicle, unless a priority box overrides; the first entry stays the choice
// when no later one beats it, even outside the window.
BoxHitter* TouchDragger::GetNearestBox(const std::vector<BoxHitter*>& list) const {
    BoxHitter* candidate = list.front();
    if (Rescue* rescue = ActiveRescue()) {
        // The rescue's own zombie: the street's, far away behind the scene, are no target.
        for (BoxHitter* box : list)
            if (rescue->zomb && box->parentZombie == rescue->zomb) return box;
        return candidate;
    }
    for (BoxHitter* box : list) {
        const float x = box->GetOwnerX(), z = box->GetOwnerZ();
        // Boxes at x -20, -9 and -2, all at z 0, give -9: it beats -20, while -2 lies past the -4
        // limit. The comparison is strict, so on equal x the earlier entry stays.
        if (x > candidate->GetOwnerX() && x < -4 && z > -6 && z < 6) candidate = box;
    }
    // Priority ignores the window, and among several priority boxes the last one in the list wins.
    for (BoxHitter* box : list)
        if (box->isPriority) candidate = box;
    return candidate;
}

// ---- the crosshair

void TouchDragger::UpdateTargetPos(Vec2 pointer) {
    if (!dragRef) return;
    Transform& t = dragRef->transform();
    const Vec3 at = t.localPosition();
    // With the crosshair at x 100 and the pointer going from 50 to 60, x becomes 100 - (50 - 60) *
    // 2 = 120.
    const float x = at.x - (startPosition.x - pointer.x) * kDragFactor;
    const float y = at.y - (startPosition.y - pointer.y) * kDragFactor;
    // Taken over even when the clamp holds the crosshair back, so a finger that turns round at the
    // edge moves it again at once.
    startPosition = pointer;
    t.SetLocalPosition({std::clamp(x, kMinX, kMaxX), std::clamp(y, kMinY, kMaxY), 0});
}

void TouchDragger::Reanchor(Vec2 pointer) {
    // Set first so that the movement below is zero; otherwise a new touch would throw the
    // crosshair by twice its distance from the last one.
    startPosition = pointer;
    UpdateTargetPos(pointer);
}

void TouchDragger::ResetTarget() {
    if (!dragRef) return;
    Tweens::Cancel(*dragRef);
    dragRef->transform().SetLocalPosition({kHome.x, kHome.y, 0});
    startPosition = kHome;
    // A street ignores the point passed here and uses the crosshair just moved home; a rescue is
    // made to face the origin.
    UpdatePositionNow({});
}

void TouchDragger::UpdatePositionNow(const Vec3& rayPoint) {
    if (Rescue* rescue = ActiveRescue()) {
        rescue->FaceTarget(rayPoint);
        return;
    }
    LevelRunner* street = Street();
    if (!street || !street->target || !dragRef) return;
    const Vec3 c = dragRef->transform().localPosition();
    // The axes cross over: at home (26, 883.6977) the aim point gets y = 883.6977 * 0.008 - 5.2,
    // about 1.87, and z = 26 * 0.008 - 0.3 = -0.092.
    street->target->transform().SetLocalPosition({kAimX, c.y * kAimScale + kAimYOffset, c.x * kAimScale + kAimZOffset});
}

void TouchDragger::FocusHead() {
    if (!aimingHead || !dragRef || !gv::core) return;
    const Vec3 goal = gv::core->mainCamera->WorldToScreenPoint(aimingHead->transform().position());
    Transform& t = dragRef->transform();
    const Vec3 now = t.position();
    // A step of 0.02 s covers 0.16 of the remaining way, so the approach slows as it nears the
    // target. The clamp keeps a step longer than 1/8 s from overshooting.
    const float share = std::clamp(kSteerRate * Time::deltaTime, 0.0f, 1.0f);
    // Across the screen only: the crosshair stays flat on its canvas.
    t.SetPosition({now.x + (goal.x - now.x) * share, now.y + (goal.y - now.y) * share, now.z});
}

// ---- rays

bool TouchDragger::CastAimRay(RaycastHit& hit) const {
    // Cleared first because callers read hit.point whether or not the ray was cast.
    hit = {};
    if (!dragRef || !gv::core) return false;
    const Vec3 screen = dragRef->transform().position();
    return Physics::Raycast(gv::core->mainCamera->ScreenPointToRay({screen.x, screen.y, 0}), hit);
}

bool TouchDragger::IsHitting() {
    RaycastHit hit;
    return CastAimRay(hit) && hit.object->GetComponent<BoxHitter>();
}

Vec3 TouchDragger::AmbientRayCheck() {
    RaycastHit hit;
    CastAimRay(hit);
    if (Gun* gun = ActiveGun()) gun->LineFace(hit.point);
    return hit.point;
}

Vec3 TouchDragger::RayCheck() {
    RaycastHit hit;
    if (CastAimRay(hit)) {
        if (BoxHitter* box = hit.object->GetComponent<BoxHitter>()) {
            box->TriggerHit(hit.point.x, hit.point.y, hit.point.z);
            // The gun in use: a lent gun's power when one is lent.
            const int power = GunList::Get(gv::GetGunID()).power;
            // A gun of power 3 shows 60 for a head and 30 for any other box.
            FireTextSpam(std::to_string(power * (box->isHead ? 20 : 10)), box->isHead);
        }
        // The mark is left on whatever the ray meets, hit box or not.
        if (auto* mark = Templates::Instantiate<BulletHitContact>("BulletHitTest")) {
            mark->transform().SetPosition(hit.point);
            mark->FireMe();
        }
    }
    if (targetGraphic) {
        // Without this, a rapid second shot would have the earlier settling tween pulling against
        // the new kick.
        Tweens::Cancel(*targetGraphic);
        targetGraphic->transform().SetLocalScale(Vec3::One() * kPictureKick);
        Tweens::Scale(*targetGraphic, Vec3::One() * kPictureRest, kPictureSettleSeconds).SetEase(Ease::OutQuad);
    }
    return hit.point;
}

void TouchDragger::FireTextSpam(const std::string& text, bool isCrit) {
    if (!dragRef) return;
    Object* parent = dragRef->parent();
    const UITextSpam* original = textSpamRef ? textSpamRef->GetComponent<UITextSpam>() : nullptr;
    UITextSpam* spam =
        original ? Instantiate(*original, parent) : Templates::Instantiate<UITextSpam>("UITextSpam", parent);
    if (!spam) return;
    spam->transform().SetPosition(dragRef->transform().position());
    spam->FireMe(text, isCrit);
}

// ---- the finger

void TouchDragger::OnPointerDown(const PointerEventData& event) {
    if (Rescue* rescue = ActiveRescue()) rescue->Firing();
    else if (LevelRunner* street = Street()) street->Firing();
    if (dragRef) Tweens::Cancel(*dragRef);
    Reanchor(ToCanvas(event.position));
    if (dragRef) dragRef->SetActive(true);
    // FixedUpdate chooses no target while firing, so auto-aim lets go of the crosshair until the
    // finger lifts, unless other code calls CheckAim meanwhile.
    aimingHead = nullptr;
}

void TouchDragger::OnPointerUp(const PointerEventData& event) {
    if (Rescue* rescue = ActiveRescue()) rescue->StopFiring();
    else if (LevelRunner* street = Street()) street->StopFiring();
    Reanchor(ToCanvas(event.position));
    CheckAim(false);
}

// A click and the start of a drag only re-anchor; the drag's later events do the moving.
void TouchDragger::OnPointerClick(const PointerEventData& event) { Reanchor(ToCanvas(event.position)); }
void TouchDragger::OnBeginDrag(const PointerEventData& event) { Reanchor(ToCanvas(event.position)); }
void TouchDragger::OnDrag(const PointerEventData& event) { UpdateTargetPos(ToCanvas(event.position)); }
void TouchDragger::OnEndDrag(const PointerEventData& event) { UpdateTargetPos(ToCanvas(event.position)); }

void TouchDragger::FixedUpdate() {
    Rescue* rescue = ActiveRescue();
    LevelRunner* street = Street();
    if (!street && !rescue) return;
    if (aimingHead) aimingHead->CheckDestroy();
    const bool firing = rescue ? rescue->isFiring : street->isFiring;
    if (!firing && !aimingHead) CheckAim(false);
    if (pd::saveData().autoAim == 1) FocusHead();
    // The ray is cast after the steering, so the aim line and aim point use this step's crosshair
    // position.
    UpdatePositionNow(AmbientRayCheck());
}

}  // namespace ravel::game
