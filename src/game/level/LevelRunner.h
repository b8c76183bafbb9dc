#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

class Grenade;
class Gun;
class RunningMan;
class Zombie;
class ZombieCar;
class ZombieHangers;

// Controller of the street now built. Stand-in: only what the shell calls and
// what the zombies read and report.
class LevelRunner : public Component {
    RAVEL_COMPONENT(LevelRunner)
public:
    std::vector<std::shared_ptr<Material>> zombieColors;  // zombie skins

    // ---- called by LevelManager; filled in by the work on the street, logged meanwhile
    void InitMe(bool isBoss, bool isFirst) { standin::Say("LevelRunner", "InitMe", isBoss, isFirst); }
    void ClearLevel() { standin::Say("LevelRunner", "ClearLevel"); }
    void WasTapped() { standin::Say("LevelRunner", "WasTapped"); }
    // ---- stand-in for the gun's aim line (GunLine); filled in with the street's
    // aiming, logs the call meanwhile.
    void ToggleTarget(bool canTarget) { standin::Say("LevelRunner", "ToggleTarget", canTarget); }
    // ---- end of stand-in
    // ---- what the zombies read and report (the street's set-up and running
    // halves take these over; the operations do only what the zombies rely on)
    Ref<Gun> gun;                             // the player's gun: its power is a hit's damage
    Ref<Grenade> grenadeExplode;              // the street's grenade (its first-contact hint)
    Ref<RunningMan> runningMan;               // the survivor; empty: the vehicle is the runner
    Ref<Object> zombieHolder;                 // parent of the running zombies
    std::vector<Ref<Zombie>> zombies;         // every zombie sent, in order; entries may be gone
    Ref<ZombieCar> zombieCar;                 // the zombie truck while it is on the street
    std::vector<Ref<ZombieHangers>> hangers;  // hanging groups sent
    std::shared_ptr<Material> bloodMaterial;  // gore fragments
    int aliveZombies = 0;                     // still to kill; may go below 0 with the truck
    int rescueState = 0;                      // 0 fighting, 1 cleared (zombies stop), 2 grab allowed
    bool isHitting = false;                   // a zombie is at the runner; cleared by each kill
    int deathCounter = 0;                     // the runner's health in physics steps
    int deathCounterMax = 500;
    bool caughtPlayer = false;  // the survivor has been caught

    static void Reflect(TypeBuilder& t);

    // The street now built (Core's levelRunner), or null.
    static LevelRunner* Current();
    bool HasSurvivor() const;
    // A random skin of zombieColors (gv::zombieColorID becomes 4); null without skins.
    std::shared_ptr<Material> GetZombieColor();
    // One kill: counted, passed to the truck while it is on the street.
    void TargetDestroyed();
    // Two halves of a splitter, each a copy of it with half its size and hit points.
    void SplitZombie(Zombie& zomb);
    // The survivor is caught (once): every zombie stops and stays with the street.
    void CatchPlayer();
    // The vehicle is destroyed: logged, and the runner's health is full again.
    void ExplodeCar();
    // The exploding zombie's blast: kills every other non-exploding zombie
    // within 15 units of trans along x; returns how many.
    int GrenadeExplodedZomb(Zombie& trans);
    // ---- end of what the zombies read and report
};

}  // namespace ravel::game
