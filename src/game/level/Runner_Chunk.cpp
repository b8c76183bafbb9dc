/*
 * Slides a street piece backward each frame, hands it to the scene manager for reuse once it has
 * fallen behind, and switches its direct children by tag or layer. Without a live manager the
 * piece neither moves nor recycles. ToggleBuilding leaves a flag that OnSide reads, so OnSide
 * shows nothing while the buildings are off.
 */
#include "game/level/Runner_Chunk.h"

#include "engine/core/Time.h"
#include "engine/math/Mat4.h"
#include "game/level/Runner_SceneManager.h"

namespace ravel::game {

void Runner_Chunk::Reflect(TypeBuilder& t) { t.Reference("skyBkgd", &Runner_Chunk::skyBkgd); }

void Runner_Chunk::Update() {
    Runner_SceneManager* manager = Runner_SceneManager::get;
    if (!manager) return;
    Transform& t = transform();
    // Along its own axes: the move turns with the piece (not with its scale).
    const Vec3 step = Runner_SceneManager::moveVector * (manager->speed * Time::deltaTime);
    // At speed 20 and a frame of 0.02 s the step is 0.4 units.
    t.SetLocalPosition(t.localPosition() + Mat4::RotationEuler(t.localEulerAngles()).MultiplyVector(step));
}

void Runner_Chunk::FixedUpdate() {
    Runner_SceneManager* manager = Runner_SceneManager::get;
    if (manager && transform().localPosition().z < Runner_SceneManager::kRecycleZ) manager->DestroyChunk(*this);
}

void Runner_Chunk::ToggleSky(bool on) {
    if (skyBkgd) skyBkgd->SetActive(on);
}

void Runner_Chunk::ToggleBuilding(bool on) {
    buildingsOff = !on;
    for (Object* child : object().children())
        if (child->layer() == kBuildingLayer) child->SetActive(on);
}

void Runner_Chunk::ClearSide() { ShowTagged(false, kClearSideTag); }

void Runner_Chunk::ClearSideAll() { ShowTagged(false, kClearSideTag, kClearSideRightTag); }

void Runner_Chunk::OnSide() {
    if (!buildingsOff) ShowTagged(true, kClearSideTag, kClearSideRightTag);
}

// The emptiness test keeps an omitted orTag from matching children that have an empty tag.
void Runner_Chunk::ShowTagged(bool show, std::string_view tag, std::string_view orTag) {
    for (Object* child : object().children())
        if (child->tag == tag || (!orTag.empty() && child->tag == orTag)) child->SetActive(show);
}

}  // namespace ravel::game
