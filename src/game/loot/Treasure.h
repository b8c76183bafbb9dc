#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace ravel::game {

class LevelRunner;
class RunningMan;

// The chest a boss leaves, dropped onto the vehicle: for an advert its lid
// opens and a survivor climbs out to wait for the safe house. The chest's
// root is the object the street runner moves; the survivor waits inside,
// hidden, until Open.
//
// Where the chest sits on the vehicle. Its places were worked out for a
// vehicle pitched 11.057 degrees nose-up at the road's end; ours stands level
// on the road. Each place is given as it reads on the pitched vehicle (a local
// y on the line x -0.13, z -7.44 behind it, or a local turn) and carried
// through the street into our vehicle's frame, so the chest lands on the road
// behind the vehicle, in front of the camera, and hops straight up.
class Treasure : public Component {
    RAVEL_COMPONENT(Treasure)
public:
    static constexpr Vec3 kCapOpen{0, 0, 101.6f};   // the lid's local rotation once open
    static constexpr float kRunnerHidden = -2.87f;  // the survivor's local y inside the closed chest
    static constexpr float kRunnerOut = -0.07f;     // and once it has climbed out
    // Local y on the pitched vehicle: landed, at a hop's top, settling when
    // declined, and opening.
    static constexpr float kLandedY = -1.11f;
    static constexpr float kHopY = -0.427f;
    static constexpr float kDeclinedY = -0.127f;
    static constexpr float kOpenedY = -1.076f;
    // Local turns on the pitched vehicle: as it leaves the boss, and landed.
    static constexpr Vec3 kLeaveTurn{0.811f, 94.15601f, -11.027f};
    static constexpr Vec3 kLandedTurn{-0.09200001f, -89.52901f, 11.056f};

    Ref<Object> cashHolder;   // the gold inside, seen once the lid is up
    Ref<Object> treasureCap;  // the lid, hinged along its local z
    Ref<RunningMan> runner;   // the survivor inside
    int cashAmt = 100;        // the gold's look only: nothing pays it
    bool opened = false;      // Open has run

    static void Reflect(TypeBuilder& t);

    // The chest's local position on our vehicle for a local y on the pitched
    // one: the landing place carried over, the others that far above it.
    static Vec3 SpotOnVehicle(float pitchedY);
    // Its local Euler angles on our vehicle for a local turn on the pitched one.
    // `near` (our angles of an earlier turn) picks, of the equal angles, those
    // a tween from `near` turns through as the pitched one does from `pitchedNear`.
    static Vec3 TurnOnVehicle(const Vec3& pitched);
    static Vec3 TurnOnVehicle(const Vec3& pitched, const Vec3& pitchedNear, const Vec3& near);

    // A chest where a fallen boss leaves it, for the developer's previews and
    // the tests of a street without a boss: the road and the vehicle stopped,
    // the camera turned to the vehicle as after the boss's death, and the
    // chest under a stand-in of the boss's body, nearer the vehicle than the
    // boss stood; it becomes the street's chest. Null without the template.
    static Treasure* LeaveOnStreet(LevelRunner& street);

    // The "bossChest" advert paid, once, and only while the street's chest is
    // still offered: the lid opens, the survivor climbs out and is booked
    // into the safe house's waiting lists, and the street ends 3 s later.
    void Open();
};

}  // namespace ravel::game
