#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityMenuBtn.h"
#include "game/city/ProgressBarCity.h"
#include "game/combat/AutoAimToggle.h"
#include "game/core/ScalePulse.h"

namespace ravel::game {

// The city screen, the hub between roads. It opens when a road's end stop
// closes and at every launch but the game's first. It counts down the miles
// to the destination (the save's milesLeft, 75 a road while above 150, then
// 25), shows the people saved and the zombies killed, the city's roads as
// squares with a warning when a boss is next, the town and the level, where
// the next road ends and how many streets it takes, and three menu buttons:
// guns, vehicles and the safe house, the last two locked until the player
// has come far enough. A tap anywhere else starts the next road.
//
// The miles reaching 0 open the destination gift (500); the gift sets the
// next destination's 1250 miles and counts the road, and calls ResetMiles
// when collected.
class CityUI : public Component {
    RAVEL_COMPONENT(CityUI)
public:
    static constexpr int32_t kMilesAtStart = 1000;   // a save's first destination, and any count at or below 0
    static constexpr int32_t kMilesNextGoal = 1250;  // after each destination
    static constexpr int32_t kBigStepFrom = 150;     // above this a road takes 75 miles, else 25
    static constexpr int32_t kBigStep = 75;
    static constexpr int32_t kSmallStep = 25;
    static constexpr int32_t kSafeHouseAt = 850;  // the safe-house button unlocks at these miles
    static constexpr int32_t kVehiclesAt = 700;   // ... and the vehicles button
    static constexpr int kDestinationGift = 500;
    static constexpr float kMileDelay = 0.5f;
    static constexpr float kMileSeconds = 1.7f;
    static constexpr float kBossBeat = 0.2f;
    // The prompt swells by a quarter and back, twice, every 1.5 s; the drive button by a tenth.
    static constexpr ScalePulse kTapPulse{.from = 1, .to = 1.25f, .seconds = 0.1f, .loops = 2, .every = 1.5f};
    static constexpr ScalePulse kDrivePulse{.from = 1, .to = 1.1f, .seconds = 0.1f, .loops = 2, .every = 1.5f};
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFadeBackAfter = 0.6f;
    static constexpr float kMidFade = 0.55f;
    // Button order: 0 the safe house ("cityBtn2"), 1 vehicles ("cityBtn1"), 2 guns ("cityBtn0").
    enum MenuIndex { kSafeHouseBtn = 0, kVehiclesBtn = 1, kGunsBtn = 2 };

    Ref<Object> driveBtn;           // the map's drive button; hidden while the map is not there
    Ref<Object> driveFade;          // shown while the drive button is held; lets presses through
    Ref<Object> tutorialBubble;     // a hint bubble
    Ref<Text> tutorialTxt;          // its text
    Ref<Object> safeHouseTutorial;  // the hint pointing at the safe-house button
    Ref<Object> mainContent;        // everything shown once the screen has settled
    Ref<Text> tapToPlayTxt;         // the pulsing prompt
    std::vector<Ref<CityMenuBtn>> cityMenuBtns;
    Ref<ProgressBarCity> progressBar;
    Ref<Text> levelTxt, cityNameTxt, savedTxt, savedAmtTxt, killedAmtTxt, mileCount, mileCountShadow;
    Ref<Text> streetTxt;    // the number of the street the tap starts
    Ref<Text> nextStopTxt;  // the name of the stop the next road ends at
    Ref<Text> roadGoalTxt;  // how many streets the road takes
    Ref<AutoAimToggle> autoAim;
    Ref<Object> removeAdsBtn;  // hidden once adverts are removed
    Ref<Object> bossComing;    // the boss warning
    Ref<Image> bossComingImg;
    Ref<Image> blackFade;     // full-screen black over the city map's rebuilding
    Ref<Object> mileTweener;  // carries the mile count's tween alone, so that ResetMiles stops only it
    int currentVehicleID = -1;
    // Localization keys of the towns' names, indexed by the save's cityNameLoc.
    std::vector<std::string> townNames;
    int shownMiles = 0;  // what the mile texts show now

    static void Reflect(TypeBuilder& t);

    // isComplete is not used; isFirstOpen (at launch) keeps the miles and the dance.
    void Open(bool isComplete, bool isFirstOpen);
    // Hides the screen and stops everything it had pending.
    void Close();
    void LevelAnimDone();
    void ShowContent();
    void KillNew();
    void ShowEarnings();
    // The destination gift has been collected: the next destination's miles.
    void ResetMiles();
    // The tap: leaves the city for the next road's first street.
    void PlaySelected();
    void FadeBlack();
    void MidFade();
    void OffBlack();
    void Pulse();
    void PulseTap();
    void KillPulse();
    void ShowPlay();
    void ShowBubble();
    void TutorialClose();
    void DriveDown();
    void DriveUp();
    void RefreshVehicle() {}
    bool GetIsBossLevelNext() const { return progressBar && progressBar->bossStreetActive == 1; }
    bool GetIsBossLevel() const { return progressBar && progressBar->bossStreetActivePrev == 1; }

    // The miles after one more road from `miles` (a count at or below 0 starting again at 1000).
    static int32_t MilesAfterRoad(int32_t miles);
    // The sky's colour for a draw r of [0, 8).
    static Color SkyFor(int r);
    // The localization key of the stop the next road ends at.
    static const char* NextStopKey();

private:
    void ShowMiles(int miles);
    void Refresh();  // the texts and buttons from the save
};

}  // namespace ravel::game
