/*
 * Attaches its object to the street piece behind a touched collider, so that it moves with that
 * piece, and can hold it at a world position for a few physics steps. Enter makes the first
 * attachment; Stay moves it on to another piece.
 */
#include "game/level/ChunkSticker.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/level/Runner_Chunk.h"
#include "game/level/Zombie.h"

namespace ravel::game {

namespace {
constexpr int kPinnedSteps = 5;

// The street piece a collider belongs to, or null.
Object* PieceOf(const Collider& other) {
    Runner_Chunk* chunk = other.object().GetComponentInParent<Runner_Chunk>();
    return chunk ? &chunk->object() : nullptr;
}
}  // namespace

void ChunkSticker::SetPrePosition(float x, float y, float z) {
    savedPreChunkPos = {x, y, z};
    prePositionSet = true;
    postPositionSetCount = 0;
}

void ChunkSticker::FixedUpdate() {
    // The counter alone ends the hold, as prePositionSet stays true; SetPrePosition zeroes it.
    if (!prePositionSet || postPositionSetCount >= kPinnedSteps) return;
    transform().SetPosition(savedPreChunkPos);
    ++postPositionSetCount;
}

void ChunkSticker::OnTriggerEnter(Collider& other) {
    if (chunked) return;
    Object* piece = PieceOf(other);
    if (piece && object().parent() != piece) Stick(*piece);
}

void ChunkSticker::OnTriggerStay(Collider& other) {
    Object* piece = PieceOf(other);
    if (!piece || object().parent() == piece) return;
    Stick(*piece);
    transformSet = true;
}

void ChunkSticker::Stick(Object& piece) {
    // Tweens begun under the old parent would drive local values that mean another place here.
    Tweens::Cancel(object());
    object().SetParent(&piece);
    chunked = true;
    if (Zombie* zombie = object().GetComponent<Zombie>()) zombie->Chunked();
}

}  // namespace ravel::game
