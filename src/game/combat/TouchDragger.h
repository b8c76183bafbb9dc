#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/PointerHandlers.h"
#include "game/level/BoxHitter.h"

namespace ravel::game {

class Gun;
class LevelRunner;

// Touch aiming. It sits on the playing field's touch area (hidden during
// reloads, on menus and at a street's end; shown when a street starts) and
// owns the crosshair the finger drags. It keeps the street's aim point (or the
// rescue's) under the crosshair, tells the street or the rescue when the
// finger goes down and up (fire starts and stops), casts the shot ray for each
// bullet, and with auto-aim on steers the crosshair onto a zombie between
// bursts.
//
// Units: the crosshair's local position is in canvas units from the HUD's
// centre; its world position is screen pixels, the point every aim ray goes
// through. Pointer positions arrive in screen pixels and are turned into
// canvas units first, so a drag moves the crosshair twice the finger's way on
// any screen.
//
// Each physics step, in order: nothing without a street or a rescue; prune the
// target if its zombie died; choose a target while not firing and without
// one; steer toward it (auto-aim on); cast the ambient ray, turn the aim line
// to it and move the aim point.
class TouchDragger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    RAVEL_COMPONENT(TouchDragger)
public:
    // The crosshair's reach and home, canvas units.
    static constexpr float kMinX = -641.2266f, kMaxX = 634.3536f;
    static constexpr float kMinY = -450.7549f, kMaxY = 1393.93f;
    static constexpr Vec2 kHome{26, 883.6977f};
    static constexpr float kDragFactor = 2;  // crosshair units per canvas unit of finger movement
    // The street's aim point, in its parent's axes: x fixed, y and z follow the
    // crosshair's y and x by kAimScale per canvas unit.
    static constexpr float kAimX = -7.9f;
    static constexpr float kAimScale = 0.008f;
    static constexpr float kAimYOffset = -5.2f, kAimZOffset = -0.3f;
    // Auto-aim covers this share of the remaining way per second of physics step (clamped to 1).
    static constexpr float kSteerRate = 8;
    // The crosshair picture's scale at rest, and on a shot before it settles.
    static constexpr float kPictureRest = 100, kPictureKick = 200;
    static constexpr float kPictureSettleSeconds = 0.3f;

    Ref<Object> dragRef;                        // the crosshair
    Ref<Object> targetGraphic;                  // the crosshair's picture; pulses on each shot
    Vec2 startPosition;                         // pointer at the last re-anchoring or drag update, canvas units
    std::vector<Ref<BoxHitter>> heads, bodies;  // registered hit boxes; destroyed ones read empty until pruned
    Ref<BoxHitter> aimingHead;                  // the box auto-aim steers to; empty: none
    Ref<Object> textSpamRef;                    // the damage number's template; empty: "UITextSpam"

    static void Reflect(TypeBuilder& t);

    // ---- what other code calls
    // A hit box coming into existence; on a boss street ordinary zombies' boxes are left out.
    void AddHead(BoxHitter& box);
    void AddBody(BoxHitter& box);
    // Chooses the auto-aim target among the bodies (the flag has no effect).
    void CheckAim(bool fromReload);
    // One bullet: casts the aim ray, hits the box it meets, marks the impact,
    // pulses the crosshair; the world point hit, (0, 0, 0) on a miss.
    Vec3 RayCheck();
    // The crosshair back home, and the aim point with it.
    void ResetTarget();
    void ResetTargetBoss() { ResetTarget(); }
    // Whether the crosshair's ray meets a hit box now.
    bool IsHitting();

    // ---- the steps of the aim
    // Moves the crosshair by twice the pointer's way since startPosition
    // (canvas units), clamped to its reach.
    void UpdateTargetPos(Vec2 pointer);
    // The rescue's gun faces rayPoint; in a street the street's aim point follows the crosshair.
    void UpdatePositionNow(const Vec3& rayPoint);
    void FocusHead();
    // The auto-aim choice; list is never empty.
    BoxHitter* GetNearestBox(const std::vector<BoxHitter*>& list) const;
    Vec3 AmbientRayCheck();
    // A damage number at the crosshair; isCrit for a head hit.
    void FireTextSpam(const std::string& text, bool isCrit);

    // ---- the touch area's pointer events (screen pixels)
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    void FixedUpdate() override;

private:
    static Vec2 ToCanvas(Vec2 screenPixels);
    // startPosition at the pointer, then the clamp.
    void Reanchor(Vec2 pointer);
    bool CastAimRay(RaycastHit& hit) const;
    Gun* ActiveGun() const;
    static LevelRunner* Street();
};

}  // namespace ravel::game
