#pragma once
#include "engine/core/Component.h"
#include "game/level/FreshFlag.h"

namespace ravel::game {

// A gore piece: rides with the street piece it lands on, shrinks away after
// two seconds or so.
class ExplodeFragment : public Component {
    RAVEL_COMPONENT(ExplodeFragment)
public:
    bool parentSet = false;  // already attached to a street piece

    static void Reflect(TypeBuilder& t);

    void SendToLevel();
    void DestroyMe();

    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    FreshFlag scheduled_;  // "SendToLevel" was scheduled on the first enable
};

}  // namespace ravel::game
