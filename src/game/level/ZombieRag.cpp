/*
 * On each trigger entered, moves the body under the street piece, if it is one, then pushes it;
 * without a Rigidbody or explosionPosition the push is skipped.
 */
#include "game/level/ZombieRag.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/Runner_Chunk.h"

namespace ravel::game {

void ZombieRag::OnTriggerEnter(Collider& other) {
    if (Runner_Chunk* piece = other.object().GetComponent<Runner_Chunk>()) object().SetParent(&piece->object());
    Rigidbody* body = object().GetComponent<Rigidbody>();
    if (body && explosionPosition) body->AddExplosionForce(5000, explosionPosition->transform().position(), 10000);
}

}  // namespace ravel::game
