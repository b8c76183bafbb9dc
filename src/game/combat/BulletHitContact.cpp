/*
 * Takes an impact mark out of its world when FireMe's delay ends.
 */
#include "game/combat/BulletHitContact.h"

#include "engine/core/World.h"

namespace ravel::game {

void BulletHitContact::DestroyMe() { object().world().Destroy(&object()); }

}  // namespace ravel::game
