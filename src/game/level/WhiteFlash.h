#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace ravel {
class MeshRenderer;
class Object;
}  // namespace ravel

namespace ravel::game {

// The hit flash of zombies, hit boxes and the truck's trailer: every material of
// the renderers turns white at once and fades back over 0.2 s. The fade is a
// tween of owner, so cancelling owner's tweens ends it. Each renderer flashes its
// own materials (copied on first use), never a shared one.
void WhiteFlash(Object& owner, std::vector<Ref<MeshRenderer>> renderers);

}  // namespace ravel::game
