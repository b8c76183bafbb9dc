#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/safehouse/JobDetail.h"

namespace ravel {
class Animator;
class ParticleSystem;
}  // namespace ravel

namespace ravel::game {

class HeadDynamic;
class RunnerHealth;

// A survivor figure, human or animal: the runner beside the vehicle, the
// survivor seated in it, the cheering crowd, the rescued person, the one in the
// treasure chest, and the people who walk into the safe house, live and work
// there. Each survivor kind is a template (see SurvivorKinds.h) whose root
// carries this component and an Animator with the states the modes below play.
//
// The look. A person keeps one look from the street where they are met to the
// safe house. The first figure of a street's survivor chooses a random hair
// variant and clothes colours and holds them in gv (savedHairID, savedClothes0
// for the dress and the shirt, savedClothes1 for the pants, savedHat); every
// later figure of that street (the seated survivor, a retry) shows what is held,
// until the level-complete screen clears it. The level-complete screen saves the
// look (randomHair of the head, randomDress, randomShirt, randomPants,
// randomHat) with the model's name; a figure made for a saved person (personID
// >= 0) shows the saved values, each -1 keeping what is held or choosing anew.
//
// Clothes parts are objects whose renderers (their own and their descendants')
// all carry the cloth: material slot 1 for the dress and the shirt (slot 0:
// hands, neck, a sash), slot 0 for the pants and the hat (slot 1: shoes, bare
// shins, a badge). The colour is an entry of randomClothesColors, set as that
// slot's shared material.
class RunningMan : public Component {
    RAVEL_COMPONENT(RunningMan)
public:
    Ref<HeadDynamic> head;  // empty for animals
    bool isDead = false;    // Die has run
    Ref<ParticleSystem> blood;
    bool didOMG = false;  // OMG has run
    // Kind flags of the model.
    bool isCat = false;
    bool isDog = false;
    bool isBaby = false;        // carries `baby`
    bool isWheelchair = false;  // no rule reads it
    Ref<Object> pet;            // a dog or cat that goes with the person; empty none
    Ref<Object> baby;
    Ref<HeadDynamic> babyHead;
    int defaultHead = 0;         // face when standing or running
    int defaultHeadSitting = 0;  // face when seated
    int defaultHair = -1;        // hair style
    float defaultScale = 5;      // uniform scale when standing or running
    float defaultSittingScale = 2.5f;
    bool randomizeClothes = false;  // the clothes take colours from randomClothesColors
    // The colour indexes chosen; -1 none (or no such part).
    int randomDress = -1;
    int randomShirt = -1;
    int randomPants = -1;
    int randomHat = -1;
    Ref<Object> speechBubble;  // empty: the figure never speaks
    std::string speech;        // localization key of what the bubble says; empty nothing
    Ref<Text> speechTxt;
    // Replaces the pet's animator controller whenever the pet sits, stands or
    // walks with its person; empty keeps the pet's own.
    std::shared_ptr<const AnimatorController> petForceSit;
    std::vector<std::shared_ptr<Material>> randomClothesColors;  // the clothes palette
    Ref<Object> dress, hat, shirt, pants;                        // clothes parts; empty none
    Ref<Object> SalaryHolder;                                    // the salary popup, made on first use
    Ref<Text> salaryTxt;
    JobDetail jobDetail;        // the resident's job
    Ref<RunnerHealth> health;   // the bar made at creation
    std::string savedPath;      // the survivor kind this figure was made from
    Ref<Component> sticker;     // the road-sticking component Die and Fall enable; empty none
    float healthBarHeight = 0;  // local y of the health bar, over the head

    static void Reflect(TypeBuilder& t);

    // A figure of the survivor kind `path` (a name from the save file or
    // gv::runnerLoadPath) under parent, with savedPath set. A name that is not a
    // survivor kind builds nothing: it is logged and gives null.
    static RunningMan* Load(std::string_view path, Object* parent = nullptr);

    // Creation: the bubble shrunk away, the pet shown, the baby's face, the
    // health bar made (hidden).
    void Awake() override;

    // ---- the look
    // Face and hair, then (when randomizeClothes) the clothes; personID -1 is a
    // new person, else an index into the residents' lists (isHouse) or the
    // waiting lists. Nothing for a figure without a head.
    void SetCharacterDetail(int headID, int hair, int personID, bool isHouse);
    void RandomizeClothes(int personID, bool house);
    // Independent random colours for dress, hat and shirt; nothing held or saved
    // (the crowd).
    void RandomColors();

    // ---- in the street
    // Runs at defaultScale. With a speech, a bubble and neither flag, the
    // figure looks back after 1 s and speaks after 2.5 s.
    void SetRunning(bool wasChoice, bool skipBubble);
    // Seated, at defaultSittingScale, the pet sitting beside.
    void SetSitting();
    void Sit();
    void StandUp();
    void SetRescue();     // crying, on the rescue screen
    void SetChestMode();  // happy, in the treasure chest
    // Tweens to the local position and rotation over 0.4 s, then cheers (typ 0)
    // or cheers the other way.
    void MoveToCheer(const Vec3& pos, const Vec3& rot, int typ);
    void Cheer();
    void Cheer1();
    // The fright: once, and only with a bubble: googly eyes and "pleaseHurry"
    // for 4 s.
    void OMG();
    void ShowBubble();  // pops the bubble with the localized speech for 4 s
    void EndOMG();
    // Head turns (nothing without a head): towards the vehicle; a look back over
    // the shoulder and forward again, then face 4.
    void RotateHead();
    void RotateHeadLookBack();
    void FinishRotateHead();
    void ForcePosition(const Vec3& v);
    // The pet to the runner's left (dir 1) or right (else) over spd seconds (0 at once).
    void MovePetLocation(int dir, float spd);
    void Die();  // once: falls dead, the bar hidden, stuck to the road
    void Fall();
    void SetHealth();  // the health bar from the street's death counter

    // ---- in the safe house (positions are the room's)
    // The look of waiting person id, at 0.7 of the default scale.
    void SetSafeHouseJobs(int id);
    void WalkInSafeHouse();
    void EndWalkIn();
    void WalkOutSafeHouse(bool isHappy);
    void ContinueWalkOut();
    void FinishDestroy();
    // The look of resident id, standing.
    void DoJob(int id);
    void Stand();
    void Walk();
    // Walks to a random spot of the room for 1 s, and again after 2 to 8 s.
    void WalkRandom();
    // "$" and the job's salary rising over the figure.
    void FireSalary();

    // Head poses of the turns, local Euler angles of the head's pivot.
    static constexpr Vec3 kHeadTowardsVehicle{-10, 70, 8};
    static constexpr Vec3 kHeadLookBack{-5, -130, 0};
    static constexpr Vec3 kHeadForward{0, 0, 0};
    // Local x of a pet on either side of its person.
    static constexpr float kPetSide = 0.489f;

private:
    Animator* animator() const;
    void Play(std::string_view state);
    void SetAnimatorSpeed(float speed);
    // The pet sits, stands or walks with its person, under petForceSit when set.
    void PetPlays(std::string_view state);
    std::shared_ptr<Material> PaletteEntry(int index) const;
    bool InPalette(int index) const;
};

struct SaveData;

// The survivor joins the safe house's waiting lists with its look. The six
// lists are parallel: the look goes at the new name's place in each, whatever
// length an edited save left them.
void BookSurvivor(SaveData& sd, const RunningMan& man);

}  // namespace ravel::game
