#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/safehouse/JobDetail.h"

namespace ravel {
class ParticleSystem;
}

namespace ravel::game {

class RunningMan;

// The intake's room (the template "SafeHouse3D"): the common room of the safe
// house where each newcomer stands, and the confetti for a well-paid job.
class SafeHouse3D : public Component {
    RAVEL_COMPONENT(SafeHouse3D)
public:
    Ref<Object> pulser;
    Ref<RunningMan> person;  // the newcomer in the room
    Ref<ParticleSystem> confetti;

    static void Reflect(TypeBuilder& t);

    // The waiting person `id` of the kind `person` walks in, in their own saved
    // look; the name they are given (drawn anew each time; empty for a kind
    // that has none) comes back. False, with nobody in the room, for a kind
    // no model is made of.
    bool EnterPerson(const std::string& kind, int id, std::string& name);
    void ExitPerson(bool isHappy);
    void Open();
    void Close();
    void Pulse();
    void KillPulse();
};

// The safe-house intake (Core's safeHouse), at the end of a road that stops at
// the safe house: the people saved since the last visit walk in one by one,
// are named and offered a well-paid job (for a rewarded advert) or a basic
// one (free, while the house has room). A person who takes a job moves in; one
// turned away leaves. When all have been seen the screen fades, the waiting
// list is emptied, the road is counted and the city screen opens.
//
// Per person: entering (0.4 s) -> choosing (allowSelect) -> leaving (1.5 s).
// The full-house popup sits between choosing and leaving; an advert that
// does not pay leaves the person choosing. After the last: the fade (0.69 +
// 0.3 s) and Close at 1 s. Close runs once an opening, however it is reached.
class SafeHouseUI : public Component {
    RAVEL_COMPONENT(SafeHouseUI)
public:
    static constexpr Vec3 kRoomPosition{-0.6f, -4.6f, 11};
    static constexpr float kHolderHidden = -0.325f;  // the job buttons' holder, below the screen
    static constexpr float kRewardScale = 0.8999999f;
    static constexpr float kNextPersonAfter = 1.5f;
    static constexpr float kButtonsAfter = 0.4f;

    Ref<Object> pulser;
    Ref<SafeHouse3D> main3D;  // the room, made at opening
    Ref<Image> bkgd;          // the fades: never takes a press
    Ref<Object> rewardBtn;    // "pickJob0"
    Ref<Object> basicBtn;     // "pickJob1"
    Ref<Object> btnHolder;
    Ref<Text> btn0Txt, btn0Txt2, btn1Txt, btn1Txt2;  // title and pay of the reward and the basic job
    Ref<Text> subTitleTxt;                           // "2/5": the place in the queue
    Ref<Text> nameTxt;
    Ref<Object> nameHolder;  // the ribbon behind the name, shown and hidden with it
    Ref<Text> residentsTxt;  // how many live in the house, of how many it holds
    JobDetail job0, job1;
    int sendPeople = 0;  // the waiting person being seen
    bool allowSelect = false;

    static void Reflect(TypeBuilder& t);

    // The residents the house knows (a kind it can show, a job of the table):
    // what counts against its room. Residents of an edited save it cannot
    // read are left out.
    static int KnownResidents();

    void Open();
    void PrepareScene();
    void CheckNextPerson();
    void SetJobDetails();
    void ShowButtons();
    void HideButtons();
    void Pulse();
    void KillPulse();
    void ShowCoins();
    void AddPerson(int job);
    void GiveReward();  // the "pickJob" advert paid: the reward job, whatever the room
    void GiveBasic();   // the basic job, or the full-house popup
    void GiveCash();    // the house enlarged: the basic job
    void ContinueGive(bool gived);
    void FinishScreen();
    void Close();
    void SetName(const std::string& name);

    bool isOpen() const { return open_; }
    bool choosing() const { return choosing_; }

private:
    // The person seen leaves (happy or not), moved in or not, and the next
    // comes in 1.5 s.
    void Leave(bool isHappy, int job);
    void Show(Object* part, bool on);
    void ShowName(bool on);
    void ShowResidents();  // "3/5 living here": residents the house shows, of its room

    bool open_ = false;
    bool choosing_ = false;   // a person stands waiting for an answer
    bool finishing_ = false;  // the last has been seen: the fade and Close are on their way
};

}  // namespace ravel::game
