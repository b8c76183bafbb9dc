#pragma once
#include "engine/core/Component.h"
#include "game/level/FreshFlag.h"

namespace ravel::game {

class Boss;
class TossedZombie;
class Zombie;

// A hit box: an aimed shot that strikes it reaches its owner (a zombie, the
// boss or a tossed zombie), doubled for a head box.
class BoxHitter : public Component {
    RAVEL_COMPONENT(BoxHitter)
public:
    static constexpr int kSearchDepth = 16;  // objects looked at for the owner: its own and 15 ancestors

    Ref<Zombie> parentZombie;  // the owner: at most one of the three is set
    Ref<Boss> parentBoss;
    Ref<TossedZombie> parentTossed;
    bool isHead = false;       // a head box doubles damage
    bool isAutoAimed = false;  // no rule reads it
    bool isPriority = false;   // preferred by auto-aim

    static void Reflect(TypeBuilder& t);

    // Looks for the owner on its own object, then up the ancestors, kSearchDepth objects in all.
    void FindParent();
    float GetOwnerX() const;  // the owner's local x; 0 without owner
    float GetOwnerZ() const;  // the owner's local z; 0 without owner
    // Destroys the box once its owner zombie is dead.
    void CheckDestroy();
    // An aimed shot struck the box at a world point.
    void TriggerHit(float x, float y, float z);
    // The box's own mesh flashes white.
    void FlashMe();

    void OnEnable() override;

private:
    FreshFlag registered_;  // told the aim controller once
};

}  // namespace ravel::game
