#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "game/core/StandInLog.h"
#include "game/level/LevelDetail.h"

namespace ravel {
class ParticleSystem;
class Text;
}  // namespace ravel

namespace ravel::game {

class Boss;
class BulletMeter;
class DamageFader;
class EndSpeech;
class GrabMeter;
class Grenade;
class Gun;
class GunShopGame;
class Home;
class LevelComplete;
class MoneyUI;
class OfferPopup;
class Reloader;
class Retry;
class RetryReward;
class RunningMan;
class Runner_SceneManager;
class SimpleLevelBar;
class StandingMan;
class TouchDragger;
class TutorialManager;
class Vehicle;
class Treasure;
class Zombie;
class ZombieCar;
class ZombieHangers;

// The controller of the street now built (Core's levelRunner): it sets the
// street up, builds its starting zombies in their lanes and sends the later
// ones (reinforcement groups, the exploding zombie, the one extra event); it
// fires on the gun's rhythm, keeps the runner's health, counts the kills and
// ends the street: cleared (the grab, then level complete), the survivor
// caught or the vehicle wrecked (retry).
//
// Street frame: positions are local to the street's root (zombies: local to
// zombieHolder). Zombies start at negative x and advance toward +x; the runner
// is reached at x Zombie::kRunnerZone; z runs across the road; zombies stand
// at y kZombieY.
//
// "Editor" fields are set by the street template; the code only reads them.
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
    Ref<Treasure> treasure;                               // the boss's chest
    Ref<GunShopGame> gunShop;                             // the stop's building at a road's end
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
    int64_t goldAtStart = 0;      // the player's gold when InitMe set the street up
    std::vector<Ref<ZombieHangers>> hangers;  // hanging groups sent
    std::shared_ptr<LevelDetail> lvlDetails;  // the street's definition (the shared, cached one)
    float fireRate = 0;                       // physics steps until the next automatic shot
    // Side alternation of reinforcement, wave and window zombies: 1 this side, 0 the other.
    int altSide3 = 0, altSide = 0, altSide2 = 0;

    static void Reflect(TypeBuilder& t);

    // The class is one, its source in files by concern:
    //   LevelRunner.cpp        its life, the player character and the survivor, the
    //                          parts of the game it works with
    //   LevelRunnerSetup.cpp   setting the street up and sending its zombies
    //   LevelRunnerStreet.cpp  the running street, what the zombies report, its end
    //   LevelRunnerBoss.cpp    the boss street: its intro, fight staging and the boss's death
    //   LevelRunnerTreasure.cpp the boss's chest dropped, opened or declined, and the road's end
    //   LevelRunnerStops.cpp   the stops at a road's end: the building, the camera, the screen

    // ==== life (LevelRunner.cpp)
    // The street now built (Core's levelRunner), or null.
    static LevelRunner* Current();
    bool HasSurvivor() const;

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

    // ==== set-up (LevelRunnerSetup.cpp)
    // Sets the street up right after it is made; isInit: a backdrop for the city
    // screen, which only shows the vehicle's model.
    void InitMe(bool isBoss, bool isInit);
    // Shows the street again after a screen that hid it, the seated survivor sitting.
    void SetActiveNow();
    // The starting zombies in their lanes (isFake: a motionless crowd); isElite has no effect.
    void BuildZombies(bool isFake, bool isBoss, bool isElite);
    // The survivor choice: two candidates beside the vehicle and a crowd of fake zombies.
    void MakeChoiceRunners(const std::string& choicePath0, const std::string& choicePath1);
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

    // ==== the running street (LevelRunnerStreet.cpp)
    // Each physics step: the runner's health (the survivor loses one a step
    // while a zombie is at it; the vehicle recovers one a step and loses two
    // under attack), the fire rhythm while the finger is down, and the gun's aim.
    void FixedUpdate() override;
    // The touch aimer's finger, down and up: automatic fire, not once the street
    // is cleared.
    void Firing();
    void StopFiring();
    // One shot (the "tap" button).
    void WasTapped();
    void Down();
    // The gun's aim line: false while the street's own survivor stands in it.
    void ToggleTarget(bool canTarget);
    // Turns gunRotator to look at target; each physics step and Gun.Fire.
    void FaceTarget();
    void ResetTarget();
    void ThrowGrenade();  // the grenade button

    // ---- what the zombies report
    // One kill: counted, passed to the truck while it is on the street; the
    // last one with nothing more to send clears the street (once a street,
    // never once the runner is caught or the vehicle destroyed).
    void TargetDestroyed();
    // Kills every zombie still standing (the clear sequence).
    void VerifyZombiesDead();
    // The player's grenade: kills every zombie in front of local x kGrenadeReachX
    // (one exactly there survives), exploding ones too; returns how many.
    int GrenadeExploded();
    // The exploding zombie's blast: kills every other non-exploding zombie
    // within 15 units of trans along x; returns how many.
    int GrenadeExplodedZomb(Zombie& trans);
    // Two halves of a splitter, each a copy of it with half its size and hit points.
    void SplitZombie(Zombie& zomb);
    // The survivor is caught (once): every zombie stops and stays with the
    // street; the retry screen after 1.5 s (DelayedEnd).
    void CatchPlayer();
    void DelayedEnd();
    // The vehicle is destroyed (once): it flips, the camera pulls back, the
    // retry screen opens after 1.5 s. ResetCar puts it back on the road.
    void ExplodeCar();
    void ResetCar();
    void ClearZombies();  // destroys every zombie; the list is emptied

    // ---- the end of a won street
    // With a survivor: the hand reaches out, the plea, the grab meter after 1 s.
    void BeginRescue();
    void JumpMan();  // a successful grab: the survivor jumps aboard
    void LevelCompleteCameraMove();
    // The survivor sits in the vehicle, then the level-complete screen.
    void OffHand();
    // A failed grab: the survivor falls; the second-chance offer after 1.5 s.
    void FailCatch();
    void DelayedEndCatch();
    // The second chance paid: the survivor gets up, runs and jumps after 2 s.
    void EndGrabYesReward();
    // The survivor is lost (isRetry false) or the street was skipped (true):
    // the street ends as won without its cash.
    void EndGrabNoReward(bool isRetry);

    static constexpr float kGrenadeReachX = -29;
    static constexpr Vec3 kHandReach{1.35f, -0.29f, 0.97f};  // where the hand starts its reach, from where it ends
    static constexpr int kFireRhythm = 7;                    // steps between shots: kFireRhythm - the gun's fireRate
    bool isCleared = false;                                  // the clear sequence has run
    bool carDestroyed = false;                               // ExplodeCar has run; ResetCar clears it
    bool isLost = false;  // caught or wrecked: nothing more is sent, and the street is never cleared

    // ==== the boss street (LevelRunnerBoss.cpp)
    // The boss and its still crowd built at the road's end (from the home screen).
    void BossIntro();
    // The fight begins: the world back for shooting, the boss's sequence, the children.
    void BossFight();
    // The boss exploded: the street's payout, the children's cheer, the chest to come.
    void BossDestroyed();
    // Boss-fight staging: three children watching, shown or hidden; the world back after it.
    void MakeCrowd();
    void ToggleCrowd(bool on);
    void RemakeWorld();
    // The finishing shot's bullet reaches the boss (1 s of game time after it was fired).
    void DelayedBossDestroy();

    // ==== the boss's chest (LevelRunnerTreasure.cpp)
    void PopTreasure();    // the chest drops onto the vehicle and its screen opens
    void ShakeTreasure();  // the chest hops, again every second
    void EndTreasure();    // the road is over: the boss gone, the city screen
    void EndTreasureNo();  // declined: the chest settles, then as EndTreasure

    bool treasurePopped = false;  // PopTreasure has run
    bool treasureEnded = false;   // EndTreasure has run: the road's end, once

    // ==== the stops at a road's end (LevelRunnerStops.cpp)
    // The stop a road ends at, as the hub's ribbon names it: the gun shop
    // first, then the safe house, then the storage.
    enum class Stop { None, GunShop, SafeHouse, Storage };
    static Stop StopNow();
    // The building slides in beside the stopping vehicle (once); the flags of
    // the stops not taken are put down.
    void EnterGunShop();
    // The camera turns to it; the stop's one screen opens 1.5 s later; bossCounter + 1.
    void GunShopCameraMove();
    void EndGunShop();

private:
    // ---- InitMe's steps, in its order (LevelRunnerSetup.cpp; StageBoss in LevelRunnerBoss.cpp)
    // isBoss set, and the level bar shown; on a boss street it is hidden and no
    // survivor is loaded.
    void SetStreetKind(bool isBoss);
    // The street's definition with this street's changes: the debug kind and
    // survivor, no reinforcements for a splitter, the chance of an exploding zombie.
    void ReadDetails();
    // The survivor and its seated copy loaded; the damage fader for a vehicle without one.
    void LoadSurvivor();
    void StartScenery();   // shadows, time, the scenery moving with its sides; full health
    void PlaceSurvivor();  // the survivor beside the vehicle, its copy seated, the sway started
    void StageZombies();   // the starting zombies, the money shown
    void StageBoss();      // the boss's fight continued unless retried, the money hidden
    // The grenade button hidden, its bomb shown from the second street, the aimer on
    // a zombie street.
    void ShowControls();
    // The camera rig released from whatever carried it (the finishing shot's
    // bullet) and placed for the street.
    void ReleaseCameraRig();
    void ArmGun();  // the offer's gun, the gun's type, the bullets shown, the bomb back
    // The first street's tutorial, the survivor's fright to come, the offer, the
    // vehicle moving and the aim checked.
    void StartStreet();
    void FillLevelBar();  // the level bar's length: every zombie the street sends

    // ---- set-up and sending (LevelRunnerSetup.cpp)
    // count zombies to kill, each sent by sender, the first after first seconds
    // and then apart seconds apart.
    void SendGroup(void (LevelRunner::*sender)(), int count, float first, float apart);
    // A zombie of the model "Zombie_" + kind under zombieHolder, shown, at the local position.
    Zombie* MakeZombie(const ZombieType& kind, const Vec3& at);
    // Zombies of the extra event e (1 wave, 2 truck, 3 windows, 4 hangers), for the bar.
    static int ExtraZombieCount(int e);
    int ExtraNow() const;  // the extra event this street sends

    // ---- the running street (LevelRunnerStreet.cpp)
    // One zombie killed at once by a blast (no death animation, no gore): paid,
    // counted; returns 1.
    int KillAtOnce(Zombie& z);
    // The street is lost: the zombies on their way (reinforcements, a wave,
    // window jumpers, hanging groups) are not sent, and the grenade's hint ends.
    void StopSending();
    // The vehicle's pose on the road, recorded when it is wrecked, for ResetCar.
    Vec3 roadRotation_{0, 90, 0};
    float roadY_ = -6.209f;

    // ---- shared helpers (LevelRunner.cpp)
    static void Show(Object* o, bool on);  // nothing without o
    void HideAim();                        // target and the gun's marker
    // The camera rig to a local pose over seconds; cancelFirst: its tweens cancelled first.
    void MoveCamera(const Vec3& position, const Vec3& rotation, float seconds, bool cancelFirst,
                    Ease ease = Ease::Linear);

    // ---- the parts of the game the street works with, each null while there
    // is no game controller or the part is missing
    static Runner_SceneManager* Scenery();
    static TouchDragger* Dragger();
    static DamageFader* Fader();
    static Object* CameraRig();
    static Object* BombButton();
    static OfferPopup* Offer();
    static TutorialManager* Tutorials();
    static Home* HomeScreen();
    static EndSpeech* Plea();
    static LevelComplete* CompleteScreen();
    static Retry* RetryScreen();
    static RetryReward* SecondChance();
    // The HUD's pieces.
    static SimpleLevelBar* LevelBar();
    static BulletMeter* Bullets();
    static Reloader* ReloadPanel();
    static MoneyUI* Money();
    static GrabMeter* Grab();
};

}  // namespace ravel::game
