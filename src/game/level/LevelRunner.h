#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/render/Material.h"
#include "game/core/StandInLog.h"
#include "game/level/LevelDetail.h"

namespace ravel {
class ParticleSystem;
class Text;
}  // namespace ravel

namespace ravel::game {

class Boss;
class Grenade;
class Gun;
class RunningMan;
class StandingMan;
class Vehicle;
class Zombie;
class ZombieCar;
class ZombieHangers;

// The controller of the street now built (Core's levelRunner): it sets the
// street up, builds its starting zombies in their lanes and sends the later
// ones (reinforcement groups, the exploding zombie, the one extra event).
//
// Street frame: positions are local to the street's root (zombies: local to
// zombieHolder). Zombies start at negative x and advance toward +x; the runner
// is reached at x Zombie::kRunnerZone; z runs across the road; zombies stand
// at y kZombieY.
//
// "Editor" fields are set by the street template; the code only reads them.
// The shop building of a shop stop and the boss's chest join with their classes.
class LevelRunner : public Component {
    RAVEL_COMPONENT(LevelRunner)
public:
    static constexpr float kZombieY = -5.51f;
    static constexpr float kStickY = -6.07f;  // the "stick" kind stands lower
    // The survivor's sway across the road (local z) and the sides of the crowd's choice.
    static constexpr float kManLeftZ = -2.06f;
    static constexpr float kManRightZ = 1.15f;
    static constexpr float kChoiceZ = 3.45f;
    static constexpr float kSpeechScale = 0.3829646f;  // mainCharSpeech at full size
    static constexpr float kShadowDistance = 78;

    Ref<Object> target;            // Editor. The aim point the gun mount faces
    Ref<Vehicle> tractor;          // Editor. The player's vehicle
    Ref<RunningMan> runningMan;    // the survivor beside the vehicle; empty: the vehicle is the runner
    Ref<RunningMan> sittingMan;    // a second copy of the survivor, seated in the vehicle
    Ref<Object> mainChar0;         // Editor. The player character in the vehicle
    Ref<Object> runningManRef;     // Editor. Where loaded runners stand (parent, placement, scale)
    Ref<Object> sittingManRef;     // Editor. Where the seated survivor sits
    Ref<StandingMan> standingMan;  // Editor. Hidden when a street starts
    Ref<RunningMan> choiceMan0;    // the survivor choice's two candidates
    Ref<RunningMan> choiceMan1;
    Ref<Object> mainCharSpeech;   // Editor. The player character's speech bubble
    Ref<Text> mainCharSpeechTxt;  // Editor. Its text
    // Editor. Localization keys of what the player character says when a wave
    // or window zombies come; at least one.
    std::vector<std::string> incomingStrings;
    int incomingStringLoc = 0;                // next line to say; wraps to 0
    Ref<Gun> gun;                             // Editor. The player's gun: its power is a hit's damage
    Ref<Object> gunRotator;                   // Editor. The gun mount
    Ref<ZombieCar> zombieCar;                 // the zombie truck while it is on the street
    std::shared_ptr<Material> bloodMaterial;  // Editor. Gore fragments
    Ref<Object> hand;                         // Editor. The hand that pulls the survivor aboard
    std::vector<Ref<Zombie>> zombies;         // every zombie sent, in order; entries may be gone
    // Local position and Euler angles of the starting zombies, recorded after building.
    std::vector<Vec3> zombiePositions, zombieRotations;
    std::vector<std::shared_ptr<Material>> zombieColors;  // Editor. Zombie skins
    Ref<Object> zombieHolder;                             // Editor. Parent of the zombies
    Ref<Boss> zombieBoss;                                 // the boss of a boss street
    std::vector<Ref<RunningMan>> crowd;                   // children watching a boss fight
    Ref<ParticleSystem> explodeCar;                       // Editor. Played when the vehicle is destroyed
    Ref<Object> textCenter;                               // Editor. The pulsing centre label
    bool isFiring = false;                                // the finger is down
    bool canTarget = true;                                // the gun may fire at the crosshair
    bool hasSentExtras = false;                           // the extra event has been decided
    bool caughtPlayer = false;                            // the survivor has been caught
    int aliveZombies = 0;         // still to kill; raised when zombies are sent, may go below 0 with the truck
    Ref<Grenade> grenadeExplode;  // Editor. The street's grenade, with its bomb
    int rescueState = 0;          // 0 fighting, 1 cleared (zombies stop), 2 grab allowed
    bool isBoss = false;          // a boss street
    int sendMoreCounter = 0;      // reinforcement groups still to send
    bool isInit = false;          // built only as a backdrop (the city screen over it)
    bool isHitting = false;       // a zombie is at the runner; cleared by each kill
    int deathCounter = 0;         // the runner's health in physics steps
    int deathCounterMax = 500;    // InitMe sets 750
    std::vector<Ref<ZombieHangers>> hangers;  // hanging groups sent
    std::shared_ptr<LevelDetail> lvlDetails;  // the street's definition (the shared, cached one)
    float fireRate = 0;                       // physics steps until the next automatic shot
    // Side alternation of reinforcement, wave and window zombies: 1 this side, 0 the other.
    int altSide3 = 0, altSide = 0, altSide2 = 0;

    static void Reflect(TypeBuilder& t);

    // The street now built (Core's levelRunner), or null.
    static LevelRunner* Current();
    bool HasSurvivor() const;

    // ---- set-up
    // Sets the street up right after it is made; isInit: a backdrop for the city
    // screen, which only shows the vehicle's model.
    void InitMe(bool isBoss, bool isInit);
    // Shows the street again after a screen that hid it, the seated survivor sitting.
    void SetActiveNow();
    // The starting zombies in their lanes (isFake: a motionless crowd); isElite has no effect.
    void BuildZombies(bool isFake, bool isBoss, bool isElite);
    // The survivor choice: two candidates beside the vehicle and a crowd of fake zombies.
    void MakeChoiceRunners(const std::string& choicePath0, const std::string& choicePath1);
    // Boss-fight staging: three children watching, shown or hidden; the world back after it.
    void MakeCrowd();
    void ToggleCrowd(bool on);
    void RemakeWorld();
    // A random skin of zombieColors (gv::zombieColorID becomes 4); null without skins.
    std::shared_ptr<Material> GetZombieColor();
    // Destroys the hanging groups still on the street; before the street is destroyed.
    void ClearLevel();

    // ---- sending zombies
    // Once the street's zombies are down: the next reinforcement group, else the
    // extra event once. True: nothing more comes, the street may end.
    bool SendExtras();
    void SendExploder();  // the exploding zombie: listed, not counted in aliveZombies
    void SendMoreMain();  // one reinforcement group, its zombies 0.3 s apart
    void SendMoreZombie();
    void SendWave();  // eight zombies rising in the street ahead, and a line said
    void SendWaveZombie();
    void SendVehicleZombies();  // the zombie truck
    void SendWindowZombies();   // ten ghouls jumping from the windows, and a line said
    void SendWindowZombie();
    void SendHangingZombies();  // three hanging groups of four, 2 to 3 s apart
    void SendHanger();
    // Tweens every zombie still standing back to its recorded starting place.
    void AdjustZombies();

    // ---- the player character and the survivor
    // txt: a localization key (or a text shown as it is) popped up in the bubble for 2 s.
    void MainSpeech(const std::string& txt);
    // The next of incomingStrings, wrapping; empty without any.
    std::string NextIncomingString();
    // The survivor's sway: z kManLeftZ for 5.5 s, kManRightZ for 3.5 s; one with a
    // pet stays on the left. Nothing without a survivor.
    void MoveManLeft();
    void MoveManRight();
    void SnapLeft();
    void ShowSupriseTxt();  // the survivor's fright, 7 s into the street
    // The pulsing centre label.
    void Pulse();
    void KillPulse();

    // ---- what the zombies report (the running street's half fills these in)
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
    // ---- stand-ins for the running street; log the call meanwhile
    void WasTapped() { standin::Say("LevelRunner", "WasTapped"); }
    // Turns gunRotator to look at target; each physics step and Gun.Fire.
    void FaceTarget() {}
    // The player's grenade: kills every zombie in front of x -29; returns how many.
    int GrenadeExploded() {
        standin::Say("LevelRunner", "GrenadeExploded");
        return 0;
    }
    // The gun's aim line (GunLine).
    void ToggleTarget(bool canTarget) { standin::Say("LevelRunner", "ToggleTarget", canTarget); }

private:
    // count zombies to kill, each sent by the named sender, the first after
    // first seconds and then apart seconds apart.
    void SendGroup(const char* sender, int count, float first, float apart);
    // A zombie of the model "Zombie_" + kind under zombieHolder, shown, at the local position.
    Zombie* MakeZombie(const ZombieType& kind, const Vec3& at);
    // Zombies of the extra event e (1 wave, 2 truck, 3 windows, 4 hangers), for the bar.
    static int ExtraZombieCount(int e);
    int ExtraNow() const;  // the extra event this street sends

public:
    // ---- stand-ins until the running street fills them in; each logs the call
    void ThrowGrenade() { standin::Say("LevelRunner", "ThrowGrenade"); }  // the grenade button
    void EndTreasureNo() { standin::Say("LevelRunner", "EndTreasureNo"); }
    // The touch aimer's finger, down and up. Until the gun fires, a press also
    // closes the first street's hint as the first shot does, so that street
    // does not stay in slow motion.
    void Firing();
    void StopFiring();
};

}  // namespace ravel::game
