/*
 * Runs one zombie from its entrance to its death. InitMe sets it up from its type, the entrance
 * methods decide when it may advance, and FixedUpdate then moves it along its parent's +x towards
 * the vehicle. Bullets arrive through OnCollisionEnter and go to HitMe, which calls ExplodeMe once
 * health runs out. The flags waveMode, isStationary, shouldKilled, caughtPlayer and isDestroyed
 * tie these parts together, as each of them stops the advance. InitMe has to run before the first
 * hit, since it finds the body and records the scale that FlashMe returns to.
 */
#include "game/level/Zombie.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Bullet.h"
#include "game/combat/Grenade.h"
#include "game/combat/GrenadeExploder.h"
#include "game/combat/Gun.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/DelayDestroyer.h"
#include "game/effects/MessageManager.h"
#include "game/level/ChunkSticker.h"
#include "game/level/LevelRunner.h"
#include "game/level/WhiteFlash.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieWallKill.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes/Rescue.h"

namespace ravel::game {

namespace {

bool RescueOpen() { return gv::core && gv::core->rescue; }
// The rescue scene whose own zombie this is, while it is open.
Rescue* RescueOf(const Zombie& z) {
    // Compares by address, so another zombie gets null even while the rescue is open, and its
    // death then goes to the street's count.
    return RescueOpen() && gv::core->rescue->zomb.get() == &z ? gv::core->rescue.get() : nullptr;
}
bool OfferShown() { return gv::core && gv::core->offer && gv::core->offer->object().activeInHierarchy(); }

constexpr int kFragments = 30;

}  // namespace

void Zombie::Reflect(TypeBuilder& t) {
    t.Reference("geom", &Zombie::geom)
        .Reference("rig", &Zombie::rig)
        .Reference("explode", &Zombie::explode)
        .Reference("bulletHit", &Zombie::bulletHit)
        .Reference("glassExplode", &Zombie::glassExplode)
        .Reference("armLeft", &Zombie::armLeft)
        .Reference("armRight", &Zombie::armRight)
        .Reference("eliteIcon", &Zombie::eliteIcon)
        .Reference("myGrenade", &Zombie::myGrenade);
    t.Method("DelayedSpawn", &Zombie::DelayedSpawn)
        .Method("ActivateRunningForward", &Zombie::ActivateRunningForward)
        .Method("ActivateRunningForwardMore", &Zombie::ActivateRunningForwardMore)
        .Method("MoveCenter", &Zombie::MoveCenter)
        .Method("DelayedFireGlass", &Zombie::DelayedFireGlass)
        .Method("DelayedChunkEnable", &Zombie::DelayedChunkEnable)
        .Method("DelayedDestroy", &Zombie::DelayedDestroy)
        .Method("FinishDestroyParticle", &Zombie::FinishDestroyParticle)
        .Method("DropHanging", &Zombie::DropHanging);
}

Animator* Zombie::animator() const { return object().GetComponent<Animator>(); }
ChunkSticker* Zombie::sticker() const { return object().GetComponent<ChunkSticker>(); }

void Zombie::Play(const char* state, bool restart) {
    if (Animator* a = animator()) a->Play(state, restart);
}

void Zombie::InitMe(const ZombieType& type) {
    myType = type;
    // Only x is kept, so the scale has to be uniform: FlashMe rebuilds the whole scale from this
    // one number.
    savedScale = transform().localScale().x;
    // The body parts are taken by position, so the template must keep geom as its first child and
    // rig as its second.
    geom = object().GetChild(0);
    rig = object().GetChild(1);
    if (!eliteIcon) {
        // Hidden: a shown icon is what marks an elite.
        eliteIcon = Object::Create("EliteIcon", &object());
        eliteIcon->SetActive(false);
    }
    if (myType.isSplitter) splitCount = 2;
    if (Animator* a = animator()) a->speed = Random::Range(0.8f, 1.2f);
    SetupParticles();
    if (!RescueOpen())
        if (LevelRunner* street = LevelRunner::Current())
            if (auto skin = street->GetZombieColor()) SetSkin(skin);
    health = healthMax = myType.health;
    // A flyer starts at local height 10 and, after up to half a second, sinks within one second to
    // a random height between -5.51 and -4.04.
    if (myType.isFlying) {
        Vec3 p = transform().localPosition();
        transform().SetLocalPosition({p.x, 10, p.z});
        const float y = Random::Range(-5.51f, -4.04f);
        const float delay = Random::Range(0.0f, 0.5f);
        Tweens::MoveLocalY(object(), y, 1).SetEase(Ease::OutQuad).SetDelay(delay);
    }
}

void Zombie::SetupParticles() {
    if (!geom) return;
    explode = Templates::Instantiate<ParticleSystem>("ExplodeZombieParticle", geom.get());
    bulletHit = Templates::Instantiate<ParticleSystem>("HitZombieParticle", geom.get());
    // A random turn about y keeps the bursts of neighbouring zombies from looking alike.
    for (ParticleSystem* p : {explode.get(), bulletHit.get()}) {
        if (!p) continue;
        Vec3 e = p->transform().localEulerAngles();
        e.y += Random::Range(-360.0f, 360.0f);
        p->transform().SetLocalEulerAngles(e);
    }
    // With absolute the numbers replace the template's scale, without it they multiply it: for
    // "blob" the death burst keeps its size and the hit spray is halved.
    auto scaleBoth = [&](float explodeBy, float hitBy, bool absolute) {
        if (explode) {
            Transform& t = explode->transform();
            t.SetLocalScale(absolute ? Util::vect(explodeBy) : t.localScale() * explodeBy);
        }
        if (bulletHit) {
            Transform& t = bulletHit->transform();
            t.SetLocalScale(absolute ? Util::vect(hitBy) : t.localScale() * hitBy);
        }
    };
    if (myType._path == "ghoul") scaleBoth(3, 3, false);
    else if (myType._path == "among") scaleBoth(0.7f, 0.7f, true);
    else if (myType._path == "blob") scaleBoth(1, 0.5f, false);
}

void Zombie::SetSkin(const std::shared_ptr<Material>& skin) {
    if (!geom || !skin) return;
    for (MeshRenderer* r : geom->GetComponentsInChildren<MeshRenderer>(true)) {
        // Only the first material slot takes the skin. The others are written back as they were,
        // and a renderer without materials gets the skin as its single one.
        std::vector<std::shared_ptr<Material>> list = r->sharedMaterials();
        if (list.empty()) list.push_back(skin);
        else list[0] = skin;
        r->SetSharedMaterials(std::move(list));
    }
}

// ---- the advance

void Zombie::FixedUpdate() { MoveForward(); }

void Zombie::MoveForward() {
    if (RescueOpen() || OfferShown() || isDestroyed || isFake) return;
    LevelRunner* street = LevelRunner::Current();
    if (street && street->rescueState > 0) return;
    if (caughtPlayer || shouldKilled || waveMode || isStationary) return;

    Vec3 p = transform().localPosition();
    // The step is in local units per fixed update and is not scaled by time. A plain zombie moves
    // 0.08, or 0.16 while it is still behind x = -40, so stragglers close up faster.
    float d = myType.isBomb ? 0.13f : (myType._path == "ghoul" || myType._path == "bat") ? 0.16f : 0.08f;
    if (p.x < -40) d *= 2;

    // Inside the zone the walking step is replaced by a crawl: 0.001 for most types, 0.04 for a
    // bomb, or 0.01 for a bomb on a retry, which then takes four times as long to arrive.
    if (p.x > kRunnerZone) {
        const SaveData& sd = pd::saveData();
        if (myType.isBomb) {
            if (p.x > kExploderStop) {
                // Early streets it waits at the vehicle; later it blows it up.
                if (sd.hiddenLevelID >= 16 && street) street->ExplodeCar();
                return;
            }
            d = gv::didRetry ? 0.01f : 0.04f;
        } else {
            d = 0.001f;
        }
        if (street) {
            street->isHitting = true;
            // Before hiddenLevelID 6 the zombie only presses on the vehicle. From then on it
            // strikes as soon as deathCounter has run out, and takes no further step in that
            // update.
            if (street->deathCounter <= 0 && sd.hiddenLevelID >= 6) {
                TriggerKill();
                return;
            }
        }
        // Stopping by a zero step rather than a return keeps isHitting and the deathCounter test
        // running on each update while the zombie stands at the vehicle.
        if (p.x > kRunnerStop) d = 0;
        Grenade* grenade = street ? street->grenadeExplode.get() : nullptr;
        // The flag is set before the hint is shown, so neither the next update nor another zombie
        // shows it again.
        if (grenade && !grenade->bombUsed && pd::saveData().bombTutorial == 0 && sd.hiddenLevelID >= 1) {
            pd::saveData().bombTutorial = 1;
            grenade->MaxBomb();
            grenade->ShowTutorial();
        }
    }
    p.x += d;
    transform().SetLocalPosition(p);
}

void Zombie::TriggerKill() {
    LevelRunner* street = LevelRunner::Current();
    // One catch per street: once the street has its catch, other zombies reaching the vehicle do
    // nothing here.
    if (!street || street->caughtPlayer) return;
    if (!street->HasSurvivor()) {
        street->ExplodeCar();
        return;
    }
    street->CatchPlayer();
    Play("Eat");
    caughtPlayer = true;
}

// ---- hits and death

void Zombie::HitMe(float x, float y, float z, bool isHead) {
    // A dead zombie stays in the scene for up to 4 seconds, so this guard keeps later bullets from
    // paying its gold and counting its death again.
    if (isDestroyed) return;
    Log::Info("HIT ME HIT ME!");
    gv::PlaySFX(Sfx::Hit);
    const Vec3 point{x, y, z};
    // Any hit may be the fatal one, and ExplodeMe plays the death burst without placing it, so it
    // is moved to the point of each hit.
    if (explode) explode->transform().SetPosition(point);
    // The spray goes where this hit struck, not where the last one did.
    if (bulletHit) {
        bulletHit->transform().SetPosition(point);
        bulletHit->transform().SetEulerAngles({0, Random::Range(0.0f, 360.0f), -90});
        bulletHit->Play();
    }

    LevelRunner* street = LevelRunner::Current();
    Gun* gun = RescueOpen() ? gv::core->rescue->gun.get() : (street ? street->gun.get() : nullptr);
    const int power = gun ? gun->power : 1;
    // With power 3, a zombie of health 5 survives a body hit with 2 left, while a head hit takes 6
    // and kills it. Without a gun the power is 1.
    health -= isHead ? power * 2 : power;

    if (Animator* a = animator()) {
        // The animator ends up enabled whatever it was before, so a hanging zombie, whose animator
        // SetHanging switched off, can show its hit as well.
        a->SetEnabled(false);
        a->SetEnabled(true);
        if (isHead) {
            if (gv::core && gv::core->messageManager) gv::core->messageManager->SendMsg("HEAD SHOT!", false, false);
            a->Play("WasHitHead", true);
        } else {
            a->Play("WasHit2", true);
            if (myType.isFlying) a->speed = 2;
        }
    }
    if (health <= 0) ExplodeMe();
    // Comes after ExplodeMe because that cancels the zombie's tweens, and the scaling back started
    // here is one of them. In the other order a killed zombie could stay swollen.
    FlashMe();
}

void Zombie::FlashMe() {
    if (!geom) return;
    // Ends the fade of an earlier flash, which is a tween of geom, before a new one starts.
    Tweens::Cancel(*geom);
    std::vector<Ref<MeshRenderer>> renderers;
    for (MeshRenderer* r : geom->GetComponentsInChildren<MeshRenderer>(true)) renderers.emplace_back(r);
    WhiteFlash(*geom, std::move(renderers));
    Object* body = geom->parent();
    // The swelling is worked out from savedScale and not from the present scale, so quick hits do
    // not add up: a scale of 1 jumps to 1.1 each time and returns to 1.
    body->transform().SetLocalScale(Util::vect(savedScale * 1.1f));
    Tweens::Scale(*body, Util::vect(savedScale), 0.3f).SetEase(Ease::OutQuad);
}

void Zombie::ExplodeMe() {
    LevelRunner* street = LevelRunner::Current();
    // A splitter with splits left is handed to the street to be divided and removed at once. It
    // pays no gold and leaves no fragments or corpse, but still counts as a destroyed target.
    if (myType.isSplitter && splitCount != 0) {
        if (street) {
            street->SplitZombie(*this);
            street->TargetDestroyed();
        }
        isDestroyed = true;
        Destroy(&object());
        return;
    }
    // The burst was made under geom. Moved out, it is not hidden with a bomb's geom or removed
    // with the zombie, so it needs the removal of its own that DestroyMe starts.
    if (explode) explode->object().SetParent(object().parent());

    // Read before the icon is hidden below; otherwise an elite would pay 1 gold instead of 25.
    const bool elite = eliteIcon && eliteIcon->activeSelf();
    gv::AddGold(elite ? 25 : 1);
    if (gv::core) gv::core->UpdateCoins();
    if (eliteIcon) eliteIcon->SetActive(false);

    if (explode)
        if (auto* d = explode->object().GetComponent<DelayDestroyer>()) d->DestroyMe(2);

    if (geom) {
        // The fragments hang under the street, or under the zombie's parent without one, so they
        // outlast the zombie.
        Object* gore = street ? &street->object() : object().parent();
        const Vec3 centre = geom->transform().position();
        const float force = myType._path == "ghoul" ? 400.0f : 800.0f;
        for (int i = 0; i < kFragments; ++i) {
            const float a = Random::Range(-1.0f, 1.0f);
            const float b = Random::Range(1.0f, 2.0f);
            const float c = Random::Range(-1.0f, 1.0f);
            // r runs from 0 to 99: 0 and 1 (2 percent) give specks of 0.1, 2 to 9 (8 percent) give
            // 0.2 to 0.4, and the rest keep 0.4 to 0.8.
            const int r = Random::Range(0, 100);
            float s = Random::Range(0.4f, 0.8f);
            if (r < 2) s = 0.1f;
            else if (r <= 9) s = Random::Range(0.2f, 0.4f);
            Object* piece = Templates::Instantiate("ExplodeFragment", gore);
            // Without the template the remaining rounds would fail in the same way, so the loop
            // ends.
            if (!piece) break;
            // The offsets are in geom's own axes, so they follow its scale. The halved b puts each
            // piece 0.5 to 1 above the centre of the push, which therefore throws it upward and
            // outward.
            piece->transform().SetPosition(geom->transform().TransformPoint({a * 0.5f, b * 0.5f, c * 0.5f}));
            if (street && street->bloodMaterial && piece->childCount() > 0)
                if (auto* mesh = piece->GetChild(0)->GetComponent<MeshRenderer>())
                    mesh->SetSharedMaterial(street->bloodMaterial);
            piece->transform().SetLocalScale(Util::vect(s));
            if (auto* body = piece->GetComponent<Rigidbody>()) body->AddExplosionForce(force, centre, 3, 0);
        }
    }

    Util::Vibrate(HapticType::MediumImpact);
    if (explode) explode->Play();

    Animator* a = animator();
    if (a && !deathAnims.empty()) {
        a->Play(deathAnims[Random::Range(0, static_cast<int>(deathAnims.size()))], true);
        a->speed = 2;
    }
    Invoke(&Zombie::DelayedDestroy, 4);
    // Set before the rescue, the street or the truck is told, so whatever they do in reply finds
    // this zombie already dead.
    isDestroyed = true;

    if (Rescue* rescue = RescueOf(*this)) {
        rescue->TargetDestroyed();  // the rescue scene's own zombie is no kill of the street's
    } else if (street) {
        if (street->zombieCar && street->zombieCar->isDestroyed) return;  // a wrecked truck's riders count no more
        street->TargetDestroyed();
        if (myType._path == "king" && street->zombieCar) street->zombieCar->ExplodeCar();
    }

    // Stops entrance moves still running, such as a flyer's descent or MoveCenter, from dragging
    // the corpse along.
    Tweens::Cancel(object());
    // ActivateRunningForward switched the sticker off for the run; the corpse needs it again to be
    // carried away by a street piece. It gets the present position before it is enabled.
    if (ChunkSticker* s = sticker()) {
        const Vec3 at = transform().position();
        s->SetPrePosition(at.x, at.y, at.z);
        s->SetEnabled(true);
    }
    // Only the looks of a bomb vanish here; the object itself waits for DelayedDestroy.
    if (myType.isBomb) {
        if (myGrenade) myGrenade->Explode();
        if (geom) geom->SetActive(false);
        if (rig) rig->SetActive(false);
    }
}

void Zombie::SetElite() {
    if (eliteIcon) eliteIcon->SetActive(true);
    // Must follow InitMe, which creates the icon and sets healthMax. A rig scale of 1 becomes 1.2
    // for both parts, and a second call would enlarge them again and add another 5 health.
    if (rig) SetScaler(rig->transform().localScale().x * 1.2f);
    healthMax += 5;
    health = healthMax;
}

void Zombie::SetScaler(float amt) {
    if (geom) geom->transform().SetLocalScale(Util::vect(amt));
    if (rig) rig->transform().SetLocalScale(Util::vect(amt));
}

void Zombie::ResetSplit() {
    Log::Info("Reset split should happen");
    // Only health is restored; splitCount stays as it is.
    health = healthMax;
}

void Zombie::RandomizeAnimSpeed() {
    if (Animator* a = animator()) a->speed = Random::Range(0.5f, 1.2f);
}

void Zombie::Stand() { Play("Standing"); }

// ---- entrances

void Zombie::SetWaveMode(float time) {
    object().SetActive(false);
    // With a time of 5, a bomb appears after 3.5 seconds and a "ghoul" after 4.2, while other
    // types appear at once. The delayed ones rely on Invoke still firing for an object that is
    // switched off.
    if (myType._path == "bomb") Invoke(&Zombie::DelayedSpawn, time - 1.5f);
    else if (myType._path == "ghoul") Invoke(&Zombie::DelayedSpawn, time - 0.8f);
    else DelayedSpawn();
    // Holds the zombie where it spawned until ActivateRunningForward clears the flag.
    waveMode = true;
    transform().SetLocalEulerAngles({0, static_cast<float>(Random::Range(0, 360)), 0});
}

void Zombie::DelayedSpawn() {
    object().SetActive(true);
    Play("Spawn", true);
}

void Zombie::ActivateRunningForward() {
    // The call may have been booked before the zombie was shot, as SetWindowMode and DropHanging
    // do, and a corpse must not start running.
    if (isDestroyed) return;
    if (Animator* a = animator()) {
        a->SetEnabled(true);
        a->Play("Idle");
    }
    ActivateRunningForwardMore();
    if (ChunkSticker* s = sticker()) s->SetEnabled(false);
    if (LevelRunner* street = LevelRunner::Current())
        if (street->zombieHolder) object().SetParent(street->zombieHolder.get());
    // Has to follow the change of parent, because it tweens to local values that are meant in the
    // holder's axes.
    MoveCenter();
}

void Zombie::ActivateRunningForwardMore() {
    waveMode = false;
    isStationary = false;
    shouldKilled = false;
}

void Zombie::MoveCenter() {
    // Whole numbers pick the integer Range, whose upper end is left out, so the zombie takes one
    // of six lanes from -3 to 2.
    Tweens::MoveLocalZ(object(), static_cast<float>(Random::Range(-3, 3)), 0.5f);
    Tweens::RotateLocal(object(), {0, 90, 0}, 0.5f);
}

void Zombie::SetWindowMode() {
    waveMode = true;
    Invoke(&Zombie::DelayedFireGlass, 0.05f);
    Invoke(&Zombie::DelayedChunkEnable, 0.31f);
    Invoke(&Zombie::ActivateRunningForward, 0.31f);
}

void Zombie::DelayedFireGlass() {
    if (!glassExplode) return;
    Object* parent = object().parent();
    // Moved two levels up, the glass does not travel with the zombie when it runs off.
    glassExplode->object().SetParent(parent ? parent->parent() : nullptr);
    glassExplode->Play();
}

void Zombie::DelayedChunkEnable() {
    if (ChunkSticker* s = sticker()) s->SetEnabled(true);
}

void Zombie::SetHanging() {
    // Besides the advance, this also makes OnTriggerEnter ignore walls. The animator goes off
    // because a running one would overwrite the arm angles set below.
    isStationary = true;
    if (Animator* a = animator()) a->SetEnabled(false);
    if (armLeft) armLeft->transform().SetLocalEulerAngles({58.098f, 255.984f, 174.243f});
    if (armRight) armRight->transform().SetLocalEulerAngles({86.883f, 183.787f, 102.893f});
}

void Zombie::DropHanging() {
    Tweens::MoveLocalY(object(), -5.44f, 0.3f).SetEase(Ease::InQuad);
    // The fall takes 0.3 seconds, so the zombie has landed before it gets a new parent and begins
    // to run.
    Invoke(&Zombie::ActivateRunningForward, 0.31f);
}

void Zombie::Chunked() {
    if (!myType.isFlying) return;
    // Down onto the road under it: the street's ground (kZombieY in the street
    // frame), seen from the street piece that now carries it.
    LevelRunner* street = LevelRunner::Current();
    const Object* piece = object().parent();
    if (!street || !street->zombieHolder || !piece) return;
    const Transform& holder = street->zombieHolder->transform();
    // MoveLocalY works in the parent's axes, so the height is set in the holder's frame and then
    // carried through world space into the piece's frame.
    Vec3 ground = holder.InverseTransformPoint(transform().position());
    ground.y = LevelRunner::kZombieY;
    const float y = piece->transform().InverseTransformPoint(holder.TransformPoint(ground)).y;
    Tweens::MoveLocalY(object(), y, 0.3f).SetEase(Ease::InQuad);
}

void Zombie::DelayedDestroy() { Destroy(&object()); }

void Zombie::FinishDestroyParticle() {
    if (explode) Destroy(&explode->object());
}

// ---- contacts

void Zombie::OnTriggerEnter(Collider& other) {
    if (waveMode || isStationary || RescueOpen()) return;
    // Halts the advance until ActivateRunningForwardMore clears the flag.
    if (other.object().GetComponent<ZombieWallKill>()) shouldKilled = true;
}

void Zombie::OnCollisionEnter(const Collision& collision) {
    Bullet* bullet = collision.object ? collision.object->GetComponent<Bullet>() : nullptr;
    if (!bullet || bullet->wasUsed) return;
    // The bullet is spent before HitMe looks at isDestroyed, so a corpse stops bullets too.
    // Contacts that come this way count as body hits.
    bullet->Used();
    HitMe(collision.point.x, collision.point.y, collision.point.z, false);
}

}  // namespace ravel::game
