/*
 * Lays the road pieces end to end along z when it wakes, then keeps them circulating: the pieces
 * move themselves at this object's speed and call DestroyChunk to go round again. lastChunk
 * carries the front from one recycle to the next.
 */
#include "game/level/Runner_SceneManager.h"

#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "game/level/Runner_Chunk.h"

namespace ravel::game {

void Runner_SceneManager::Awake() {
    get = this;
    for (size_t i = 0; i < chunks.size(); ++i) {
        // With three templates the pieces stand at z 0, 60 and 120; one that fails to load leaves
        // its gap.
        Object* piece = Templates::Instantiate(chunks[i], &object());
        if (!piece) continue;
        piece->transform().SetLocalPosition({0, 0, chunkSize * static_cast<float>(i)});
        lastChunk = piece;
    }
}

void Runner_SceneManager::OnDestroy() {
    // Destroying an older instance must not unhook a newer one.
    if (get == this) get = nullptr;
}

void Runner_SceneManager::TweenSpeed(float target, float spd) {
    speedTween_.Cancel();
    speedTween_ = Tweens::Value(object(), speed, target, spd, {}).SetOnUpdate(*this, [this](float v) { speed = v; });
}

void Runner_SceneManager::ClearSides() {
    for (Runner_Chunk* piece : Pieces()) piece->ClearSide();
}

void Runner_SceneManager::ClearSidesAll() {
    for (Runner_Chunk* piece : Pieces()) piece->ClearSideAll();
}

void Runner_SceneManager::OnSides() {
    for (Runner_Chunk* piece : Pieces()) piece->OnSide();
}

void Runner_SceneManager::ToggleSky(bool on) {
    for (Runner_Chunk* piece : Pieces()) piece->ToggleSky(on);
}

void Runner_SceneManager::ToggleAllBuildings(bool on) {
    for (Runner_Chunk* piece : Pieces()) piece->ToggleBuilding(on);
}

void Runner_SceneManager::DestroyChunk(Runner_Chunk& piece) {
    // Placed relative to the front piece, so an overshoot below kRecycleZ opens no gap: with the
    // front at 75 this one goes to 135.
    Object& o = piece.object();
    if (Object* front = lastChunk)
        o.transform().SetLocalPosition(front->transform().localPosition() + Vec3{0, 0, chunkSize});
    lastChunk = &o;
}

std::vector<Runner_Chunk*> Runner_SceneManager::Pieces() const {
    std::vector<Runner_Chunk*> out;
    for (Object* child : object().children())
        if (auto* piece = child->GetComponent<Runner_Chunk>()) out.push_back(piece);
    return out;
}

}  // namespace ravel::game
