#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

class BannerDisplay;
class ChoiceButton;

// The home hub between two streets. The vehicle rolls on in slow motion while
// two survivors run beside it; the left one is free, the right one, worth more,
// costs a rewarded advert. The pick is the next street's survivor, its cash
// paid when that street is won. After a road's last street the hub leads
// instead to the boss or to the road's stop; on early visits the rating or
// survey popup comes first and returns through ProgressAfterRate.
class Home : public Component {
    RAVEL_COMPONENT(Home)
public:
    static constexpr float kChoiceTimeScale = 0.2f;
    static constexpr float kShadowDistance = 78;  // while the hub is open
    static constexpr float kClosedShadowDistance = 21.2f;
    static constexpr float kPromptScale = 0.01500001f;  // pickTxt at rest
    static constexpr int kSurveyAfterLevel = 99998;     // the survey asks above this hiddenLevelID
    static constexpr float kInsideBuildingLine = 13;    // camera rig x, either side of the road
    static constexpr float kHubMoveSeconds = 0.5f;      // the camera's whole way to the hub
    static constexpr float kStepIn = 0.15f;             // of which the step into the street

    // The survivor kinds offered in turn: free (the record's rescueLoc) and for
    // an advert (rescueRewardLoc). The two rotate independently.
    static constexpr const char* kChoices[] = {"RunningMan", "RunningWoman"};
    static constexpr const char* kChoicesReward[] = {"RunningGirl", "RunningWomanBaby", "RunningKid",
                                                     "RunningDog",  "RunningKidDog",    "RunningKitten"};

    Ref<ChoiceButton> choice0Btn;  // "homeChoice0", free
    Ref<ChoiceButton> choice1Btn;  // "homeChoice1", for an advert
    Ref<Object> speechBubLeft, speechBubRight;
    Ref<Text> speechTxtLeft, speechTxtRight;
    Ref<Object> bottomContent;  // the choice panel
    Ref<Text> pickTxt;
    Ref<BannerDisplay> gunBanner;
    Ref<Text> rewardTxt0, rewardTxt1;  // "$" and each choice's reward
    std::vector<std::string> jokes;    // localization keys of the survivors' lines
    int jokeCount = 0;                 // next joke; wraps to 0
    int savedMoneyAmount = 0;          // cash of the survivor chosen for the next street

    static void Reflect(TypeBuilder& t);

    void Open();
    // The rating or survey popup answered: on as Open would have gone.
    void ProgressAfterRate();
    // The boss street (isBoss) or the road's stop; true when the hub leads there.
    bool CheckEndLevel();
    void SetupChoices();
    void ContinueChoice();  // the camera to the hub, the two runners, BeginChoices 1.5 s later
    // The camera's rise from the street to the hub, the street's sides shown.
    // The camera first steps into the street when it stands out beyond
    // kInsideBuildingLine (where the street's end leaves it, the near side's
    // buildings cleared for its view): the buildings then show behind it and
    // never around it.
    void RiseOverHub();
    void BeginChoices();  // slow motion, the panel shown, the pulses
    void Pulse();         // the prompt's beat, every 0.5 s
    void Pulse0();        // the buttons' beats, the right one 0.07 s behind
    void Pulse1();
    void KillPulse();
    // The free survivor ("homeChoice0"); a press once a choice is made does nothing.
    void SelectLeft();
    // The advert survivor ("homeChoice1"): asks for the "savePersonReward"
    // advert; GiveReward when it pays.
    void SelectRight();
    void GiveReward();
    // dir 0 the left bubble, 1 the right; key a localization key.
    void FireSpeechBub(int dir, const std::string& key);
    void DelayedStart();  // Core.BeginNextLevel
    void BeginBoss();
    // The boss fight's staging. Also the street runner's at a boss street's start
    // and the offer popup's before one.
    void ContinueBoss();
    void ContinueBoss2();
    void BeginGuns();  // the vehicle pulls in at the stop
    void SetGunBtn() {}
    void Close();

private:
    bool chosen_ = false;                  // a survivor was picked this visit
    float riseSeconds_ = kHubMoveSeconds;  // RiseOverHub's, after a step into the street or not
    void Choose(ChoiceButton& picked, int speakerDir, const std::string& line);
    std::string NextJoke();
};

}  // namespace ravel::game
