#include "game/level/LevelRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/core/Core.h"
#include "game/core/SaveData.h"
#include "game/core/StandInLog.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/ChunkSticker.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieHangers.h"

namespace ravel::game {

void LevelRunner::Reflect(TypeBuilder& t) {
    t.Reference("gun", &LevelRunner::gun)
        .Reference("grenadeExplode", &LevelRunner::grenadeExplode)
        .Reference("runningMan", &LevelRunner::runningMan)
        .Reference("zombieHolder", &LevelRunner::zombieHolder)
        .References("zombies", &LevelRunner::zombies)
        .Reference("zombieCar", &LevelRunner::zombieCar)
        .References("hangers", &LevelRunner::hangers);
}

LevelRunner* LevelRunner::Current() { return gv::core ? gv::core->levelRunner.get() : nullptr; }

// RunningMan is not needed whole to see whether the survivor still exists.
bool LevelRunner::HasSurvivor() const { return Handles::Resolve(runningMan.handle()) != nullptr; }

std::shared_ptr<Material> LevelRunner::GetZombieColor() {
    gv::zombieColorID = 4;
    if (zombieColors.empty()) return nullptr;
    return zombieColors[Random::Range(0, static_cast<int>(zombieColors.size()))];
}

void LevelRunner::TargetDestroyed() {
    isHitting = false;
    if (rescueState == 1) return;
    aliveZombies -= 1;
    pd::saveData().killedCount += 1;
    if (zombieCar) {
        zombieCar->ZombieKilled();
        return;
    }
    if (aliveZombies <= 0) standin::Say("LevelRunner", "SendExtras");
}

void LevelRunner::SplitZombie(Zombie& zomb) {
    for (const float side : {-1.0f, 1.0f}) {
        Zombie* half = Instantiate(zomb, zomb.object().parent());
        if (!half) continue;
        half->transform().SetLocalScale(Util::vect(zomb.savedScale));  // not caught mid-flash
        half->SetScaler(zomb.geom ? zomb.geom->transform().localScale().x * 0.5f : 0.5f);
        const Vec3 p = half->transform().localPosition();
        Tweens::MoveLocalX(half->object(), p.x - Random::Range(0.0f, 3.0f), 0.2f).SetEase(Ease::OutQuad);
        Tweens::MoveLocalZ(half->object(), std::clamp(p.z + side, -3.39f, 3.39f), 0.2f).SetEase(Ease::OutQuad);
        half->healthMax = static_cast<int>(std::floor(zomb.healthMax * 0.5f));
        half->myType = zomb.myType;
        half->ResetSplit();
        zombies.emplace_back(half);
        aliveZombies += 1;
        half->splitCount -= 1;
    }
}

void LevelRunner::CatchPlayer() {
    if (caughtPlayer) return;
    caughtPlayer = true;
    standin::Say("RunningMan", "Die");
    for (const Ref<Zombie>& z : zombies) {
        if (!z) continue;
        if (ChunkSticker* s = z->sticker()) s->SetEnabled(true);
        z->CaughtPlayer();
    }
    if (zombieCar) zombieCar->CaughtPlayer();
    standin::Say("LevelRunner", "DelayedEnd");
}

void LevelRunner::ExplodeCar() {
    standin::Say("LevelRunner", "ExplodeCar");
    deathCounter = deathCounterMax;
}

int LevelRunner::GrenadeExplodedZomb(Zombie& trans) {
    const float x = trans.transform().localPosition().x;
    Log::Info("ZOMBIES COUNT: " + std::to_string(zombies.size()));
    int killed = 0;
    for (const Ref<Zombie>& ref : zombies) {
        Zombie* z = ref.get();
        if (!z || z->myType.isBomb || z->isDestroyed) continue;
        const float zx = z->transform().localPosition().x;
        if (zx <= x - 15 || zx >= x + 15) continue;
        pd::saveData().gold += 1;
        Destroy(&z->object());
        TargetDestroyed();
        ++killed;
    }
    Util::Vibrate(HapticType::HeavyImpact);
    if (gv::core) gv::core->UpdateCoins();
    return killed;
}

}  // namespace ravel::game
