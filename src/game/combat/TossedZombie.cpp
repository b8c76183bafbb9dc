/*
 * Carries a thrown zombie from its first hit to its end. HitMe counts health down and either
 * flashes the model or, at the limit, calls ExplodeMe, which leaves the burst and the debris
 * behind, destroys the object and reports to the boss. The flag isDestroyed makes the end happen
 * once; cantKill is tested in HitMe and ShowTossTarget but not in ExplodeMe, so a direct call
 * there still explodes it.
 */
#include "game/combat/TossedZombie.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Boss.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/MoneyUI.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/effects/DelayDestroyer.h"
#include "game/effects/MessageManager.h"
#include "game/level/LevelRunner.h"
#include "game/level/WhiteFlash.h"

namespace ravel::game {

void TossedZombie::Reflect(TypeBuilder& t) {
    t.Reference("geom", &TossedZombie::geom)
        .Reference("explode", &TossedZombie::explode)
        .Reference("tossTarget", &TossedZombie::tossTarget);
    t.Method("ShowTossTarget", &TossedZombie::ShowTossTarget).Method("HideTossTarget", &TossedZombie::HideTossTarget);
}

void TossedZombie::HitMe(const Vec3& /*position*/, bool /*isHead*/) {
    if (cantKill || isDestroyed) return;
    health -= 1;
    // The limit is 1, not 0: from 6, the hits leave 5, 4, 3, 2 and 1, so the fifth one explodes
    // it. FlashMe then returns at once, since isDestroyed is set.
    if (health <= 1) ExplodeMe();
    FlashMe();
}

void TossedZombie::ShowTossTarget() {
    if (cantKill || isDestroyed) return;
    if (tossTarget) tossTarget->SetActive(true);
    if (gv::core && gv::core->touchDragger) gv::core->touchDragger->CheckAim(false);
}

void TossedZombie::HideTossTarget() {
    if (tossTarget) tossTarget->SetActive(false);
}

void TossedZombie::FlashMe() {
    if (!geom || isDestroyed) return;
    // A flash still running from the last hit is stopped first, so two never work on the model
    // together.
    Tweens::Cancel(*geom);
    std::vector<Ref<MeshRenderer>> renderers;
    for (MeshRenderer* r : geom->GetComponentsInChildren<MeshRenderer>()) renderers.emplace_back(r);
    WhiteFlash(*geom, std::move(renderers));
}

void TossedZombie::ExplodeMe() {
    if (isDestroyed) return;
    isDestroyed = true;
    if (gv::core && gv::core->messageManager) gv::core->messageManager->SendMsg("HEAD SHOT!", true, false);
    if (explode) {
        Object& burst = explode->object();
        burst.SetActive(true);
        explode->Play();
        // The burst leaves this object before Destroy below, or it would go down with it; the
        // delayed destroyer removes it later.
        burst.SetParent(object().parent(), true);
        auto* destroyer = burst.GetComponent<DelayDestroyer>();
        if (!destroyer) destroyer = burst.AddComponent<DelayDestroyer>();
        destroyer->DestroyMe(2);
        explode = nullptr;
    }
    MainUI* ui = gv::core ? gv::core->mainUI.get() : nullptr;
    if (ui && ui->money) ui->money->UpdateGold(false);
    LevelRunner* street = LevelRunner::Current();
    if (geom && street) {
        std::shared_ptr<Material> skin;
        if (auto* r = geom->GetComponentInChildren<MeshRenderer>(); r && !r->sharedMaterials().empty())
            skin = r->sharedMaterials().front();
        Boss::Debris(*geom, street->object(), skin, false);
    }
    Util::Vibrate(HapticType::MediumImpact);
    Destroy(&object());
    // The boss is reached through the local street, so nothing of this zombie is read after
    // Destroy.
    if (street && street->zombieBoss) street->zombieBoss->FinishTossExplode();
}

}  // namespace ravel::game
