#pragma once
#include <string>

#include "game/core/MainUI.h"
#include "game/core/ShellFixture.h"
#include "game/effects/TutorialManager.h"
#include "game/level/LevelRunner.h"
#include "game/outcomes/GrabMeter.h"

namespace ravel::game::test {

// A launched game in the middle of a street.
class StreetFixture : public ShellTest {
protected:
    // The street a launch builds from a save that has come this far; with a
    // survivor of that kind when one is named.
    LevelRunner& LaunchStreet(int hiddenLevelID, const std::string& survivor = "") {
        SaveData record;
        record.hiddenLevelID = hiddenLevelID;
        record.bombTutorial = 1;  // the grenade's hint (slow motion) has been seen
        WriteSave(record);
        Launch(1242, 2688, false);
        gv::debugRunner = survivor;
        Frames(1);
        if (core->tutorialManager) core->tutorialManager->CloseTutorial();
        EXPECT_TRUE(core->levelRunner);
        return *core->levelRunner;
    }
    LevelRunner& Street() { return *core->levelRunner; }
    static bool Shown(const Component* screen) { return screen && screen->object().activeInHierarchy(); }
    // The grab at a won street's end, as a player times it: the hand reaches
    // out, the meter opens and arms, and the tap comes while the marker is in
    // its window. False if the button could not be tapped.
    bool GrabInTime() {
        Seconds(2.9f);
        for (int i = 0; i < 120 && !core->mainUI->grabMeter->InWindow(); ++i) Frames(1);
        return TapButton("grabMeter");
    }
};

}  // namespace ravel::game::test
