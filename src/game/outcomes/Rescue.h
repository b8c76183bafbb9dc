#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace ravel::game {

class Gun;
class RunningMan;
class Zombie;

// The rescue scene: one zombie by a crying survivor, shot with a gun of the
// scene's own, in a street corner of its own away from the running street.
// While it is open (Core's rescue is set) the camera looks at it from behind
// the gun and the touch aimer aims and fires through it instead of the street;
// closing puts the camera back at the street's place and the street's HUD as
// the scene found it. Its last zombie's death ends the shooting, and the scene
// closes kCloseSeconds later.
class Rescue : public Component {
    RAVEL_COMPONENT(Rescue)
public:
    static constexpr float kCloseSeconds = 1.5f;

    Ref<Gun> gun;
    Ref<Object> gunRotator;  // turned to look at lookObj
    Ref<RunningMan> savePerson;
    Ref<Zombie> zomb;         // made under zombieStand on the first Open: a made zombie is a target
    Ref<Object> zombieStand;  // where the zombie stands
    Ref<Object> cameraSpot;   // the camera rig's place while the scene is open (position and angles)
    bool isFiring = false;    // the finger is down
    bool isHitting = false;   // the zombie is hurting the survivor; nothing sets it today
    Ref<Object> lookObj;      // placed at the aim point
    int deathCounter = 0;     // the survivor's health, physics steps of hurting left
    int deathCounterMax = 500;
    int aliveZombies = 1;
    float fireRate = 0;  // physics steps to the next automatic shot

    static void Reflect(TypeBuilder& t);

    void Open();
    void Close();
    // The aimer's calls: each physics step, and while the finger is down or lifted.
    void FaceTarget(const Vec3& rayPoint);
    void Firing();
    void StopFiring();
    // One shot each.
    void WasTapped();
    void Down();
    // The scene's zombie died.
    void TargetDestroyed();

    void FixedUpdate() override;

private:
    // What the street showed when the scene opened: the touch area, the
    // ammunition meter, the money and the grenade button.
    bool streetAim_ = false, streetAmmo_ = false, streetMoney_ = false, streetBomb_ = false;
};

}  // namespace ravel::game
