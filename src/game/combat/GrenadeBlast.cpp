/*
 * Turns a blast into light, sound, slow motion and flying debris, each in a static step of its
 * own. The two count functions map kills to a number of pieces, which Scatter can take as its
 * count. Nothing is stored here between calls: whatever runs on afterwards lives in tweens and in
 * delayed calls on the objects concerned.
 */
#include "game/combat/GrenadeBlast.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/combat/GrenadePiece.h"
#include "game/controller/Core.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/effects/DelayDestroyer.h"
#include "game/level/LevelRunner.h"

namespace ravel::game {

// A table of steps: 3 kills give 30 pieces, 7 give 80, and 8 or more give 100.
int GrenadeBlast::PiecesForKills(int kills) {
    if (kills <= 0) return 0;
    if (kills <= 2) return 10;
    if (kills <= 4) return 30;
    if (kills <= 7) return 80;
    return 100;
}

// Differs from the table above only up to two kills: 0 gives 10 and 2 give 20, while 3 falls
// through to 30.
int GrenadeBlast::PiecesForBomberKills(int kills) {
    if (kills <= 0) return 10;
    if (kills <= 2) return 20;
    return PiecesForKills(kills);
}

void GrenadeBlast::Flash() {
    Image* image = gv::core ? gv::core->Flash.get() : nullptr;
    if (!image) return;
    // The tween outlives this call, so its callback holds a Ref and tests it before each write.
    Ref<Image> flash = image;
    Tweens::Value(image->object(), kFlashAlpha, 0, kFlashSeconds, [flash](float alpha) {
        if (flash) flash->color = Util::GetColor("FFFFFF", alpha);
    }).SetEase(Ease::OutQuad);
}

void GrenadeBlast::Burst(ParticleSystem* particles, Object* groundMarker) {
    gv::PlaySFX(Sfx::Explosion);
    if (particles) particles->Play();
    // The sound and the particles have already started, so a missing marker costs only the mark.
    if (!groundMarker) return;
    groundMarker->SetActive(true);
    if (auto* destroyer = groundMarker->GetComponent<DelayDestroyer>()) destroyer->DestroyMe(kMarkerSeconds);
}

void GrenadeBlast::Dip(Object& owner, float recoveryDelay) {
    // Carried by Core when there is one: a bomber's own tweens are cancelled
    // when its corpse sticks to the road, and a cut dip would stay slow.
    Object& carrier = gv::core ? gv::core->object() : owner;
    // Shrinking the physics step with the scale keeps the number of steps per real second: at 0.1
    // the step is 0.002 s.
    const auto setScale = [](float scale) {
        Time::timeScale = scale;
        Time::fixedDeltaTime = scale * 0.02f;
    };
    Tweens::Value(carrier, 1, kDipScale, kDipSeconds, setScale).SetEase(Ease::OutQuad);
    Tweens::Value(carrier, kDipScale, 1, kDipSeconds, setScale).SetDelay(recoveryDelay).SetEase(Ease::InQuad);
}

namespace {

// One material slot takes the skin; two keep the first and skin the second;
// more become six skinned slots.
void Skin(MeshRenderer& renderer, const std::shared_ptr<Material>& skin) {
    std::vector<std::shared_ptr<Material>> slots = renderer.sharedMaterials();
    if (slots.size() <= 1) slots = {skin};
    else if (slots.size() == 2) slots[1] = skin;
    else slots.assign(GrenadeBlast::kPieceSlotsBeyondTwo, skin);
    renderer.SetSharedMaterials(std::move(slots));
}

}  // namespace

void GrenadeBlast::Scatter(const std::vector<Ref<GrenadePiece>>& pieces, Object& at, int count) {
    if (pieces.empty()) return;
    LevelRunner* street = LevelRunner::Current();
    const Vec3 centre = at.transform().position() - Vec3{0, 1, 0};
    for (int i = 0; i < count; ++i) {
        const Ref<GrenadePiece>& original = pieces[Random::Range(0, static_cast<int>(pieces.size()))];
        // An empty template slot costs one piece and is not drawn again, so fewer than count may
        // appear.
        if (!original) continue;
        GrenadePiece* piece = Instantiate(*original, &at);
        if (!piece) continue;
        piece->Invoke(&GrenadePiece::FadeOut, kPieceFadeDelay);
        Object& o = piece->object();
        // The templates are inactive and a copy starts out the same way.
        o.SetActive(true);
        const float x = Random::Range(-1.0f, 1.0f);
        const float z = Random::Range(-1.0f, 1.0f);
        // Placed before the push, because the force points from centre to where the piece stands.
        // With an unscaled carrier the corner x = 1, z = 1 is about 1.73 units from centre, inside
        // the radius of 3.
        o.transform().SetLocalPosition({x, 0, z});
        if (street)
            if (auto* renderer = o.GetComponentInChildren<MeshRenderer>(true))
                if (std::shared_ptr<Material> skin = street->GetZombieColor()) Skin(*renderer, skin);
        o.transform().SetLocalScale(Util::vect(kPieceScale));
        if (auto* body = o.GetComponent<Rigidbody>())
            body->AddExplosionForce(kPieceForce, centre, kPieceForceRadius, 0);
    }
}

}  // namespace ravel::game
