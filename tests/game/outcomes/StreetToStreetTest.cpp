// A new game played street after street with a finger alone, as a player
// does: the fight aimed and held, the grab timed on its meter, the moral
// question answered, a survivor picked at home, a street lost and retried.
// After each street the save file, read back as the game reads it, holds
// what that street changed and nothing it should not.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScale.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/combat/Boss.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/StreetFixture.h"
#include "game/localization/Localizer.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes/ChoiceButton.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "game/services/BannerDisplay.h"

namespace ravel::game::test {
namespace {

// The look of a rescued survivor, as the safe house's waiting lists keep it.
struct Look {
    std::string kind;
    int hair = -1, dress = -1, shirt = -1, pants = -1, hat = -1;
};

class StreetToStreetTest : public StreetFixture {
protected:
    // Frames until done says so; false when the seconds run out first.
    bool Until(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static int StreetsBuilt() { return Log::Count("== INIT LEVEL"); }

    // One finger fights the street: pressed on the road, dragged until the
    // crosshair is on the front zombie as the camera draws it, held there (the
    // gun fires while it is down), lifted while nothing is in sight; the
    // grenade button is tapped when it comes up. True once the street is
    // cleared (the last zombie down), the finger lifted.
    bool FightUntilCleared() {
        HeadlessDriver finger(*engine);
        bool down = false;
        Vec2 at;
        Ref<Object> aimedAt;
        const auto lift = [&] {
            if (down) finger.PointerUp(CanvasScale::ToCanvas(at));
            down = false;
        };
        for (int frame = 0; frame < 60 * 60; ++frame) {
            LevelRunner* street = LevelRunner::Current();
            if (!street || Shown(core->retry.get())) break;
            // The laser's offer at every sixth street start (and after a
            // retry): declined once its button shows.
            if (Shown(core->offer.get())) {
                lift();
                TapButton("OfferNo");
                Frames(1);
                continue;
            }
            if (street->rescueState != 0) {
                lift();
                Frames(1);
                return true;
            }
            // The grenade once charged: its button takes the press only then.
            const ButtonCore* bomb = core->bombButton ? core->bombButton->GetComponent<ButtonCore>() : nullptr;
            if (bomb && bomb->isActiveAndEnabled()) {
                lift();
                Frames(1);
                if (TapButton("throwBomb")) continue;
            }
            const AutoPlayer::FingerMove move = AutoPlayer::Aim(*engine, down, at, aimedAt);
            using Kind = AutoPlayer::FingerMove::Kind;
            if (move.kind == Kind::Press) finger.PointerDown(CanvasScale::ToCanvas(move.at));
            if (move.kind == Kind::Drag) finger.PointerMove(CanvasScale::ToCanvas(move.at));
            if (move.kind == Kind::Lift) lift();
            if (move.kind == Kind::Press || move.kind == Kind::Drag) {
                down = true;
                at = move.at;
            }
            Frames(1);
        }
        lift();
        return false;
    }
    // The finger stays off the street: the zombies reach the survivor, who is
    // caught, and the retry screen comes up. (The grenade's hint, which the
    // first zombie to reach the survivor brings, is answered: the game waits
    // for that tap.)
    bool LetTheSurvivorBeCaught() {
        return Until(
                   [&] {
                       if (core->bombButton->activeInHierarchy()) TapButton("throwBomb");
                       return Shown(core->retry.get());
                   },
                   60) &&
               Street().caughtPlayer;
    }
    // The survivor's grab, tapped as the player watches the meter: while its
    // marker is in the window, once the button is there to tap. The look of the
    // survivor in the vehicle is what the safe house should book.
    bool GrabOnTheMeter(Look& look) {
        GrabMeter& meter = *core->mainUI->grabMeter;
        if (!Until([&] { return meter.InWindow() && TapButton("grabMeter"); }, 5)) return false;
        const RunningMan& man = *Street().sittingMan;
        look = {man.savedPath, man.head ? man.head->randomHair : -1, man.randomDress, man.randomShirt, man.randomPants,
                man.randomHat};
        return true;
    }
    // The street-complete screen comes up; it saves as it opens.
    bool LevelCompleteShows() {
        return Until([&] { return Shown(core->levelComplete.get()); }, 6);
    }
    // The moral question, answered with one tap once its answers have slid in;
    // home follows.
    bool AnswerTheQuestion(const char* answer) {
        if (!Until([&] { return Shown(core->saveQuestion.get()); }, 5)) return false;
        if (!Until([&] { return TapButton(answer); }, 3)) return false;
        return Until([&] { return Shown(core->home.get()); }, 5);
    }
    // Home: the two survivors beside the vehicle; the free one (left) is
    // tapped and the next street starts with them.
    bool PickTheFreeSurvivor(const char* kind) {
        if (!Until([&] { return Shown(core->home.get()); }, 5)) return false;
        EXPECT_EQ(core->home->choice0Btn->choicePath, kind);
        const int built = StreetsBuilt();
        if (!Until([&] { return TapButton("homeChoice0"); }, 3)) return false;
        return Until([&] { return StreetsBuilt() > built; }, 5) && Street().HasSurvivor();
    }
    // Home at a road's end: the stop is announced and the next street follows
    // without a choice.
    bool RoadsEndLeadsOn(const char* stop) {
        EXPECT_EQ(core->home->gunBanner->txt->text, Localizer::GetString(stop));
        const int built = StreetsBuilt();
        // The stop: the gun shop's first visit takes the gold gun (it has no
        // decline button); the storage opens its free crate and declines the
        // rest; at the safe house each waiting person takes the basic job.
        // Then the city screen.
        if (std::string(stop) == "gunShop" && !Until([&] { return TapButton("chooseGun0"); }, 8)) return false;
        if (std::string(stop) == "safeHouse")
            for (int i = pd::saveData().safeHousePeoplePre.Count(); i > 0; --i)
                if (!Until([&] { return TapButton("pickJob1"); }, 8)) return false;
        if (std::string(stop) == "scavenge") {
            if (!Until([&] { return TapButton("storageChest"); }, 8)) return false;
            if (!Until([&] { return TapButton("storageNoThanks"); }, 4)) return false;
        }
        if (!Until([&] { return TapButton("tapToPlay"); }, 8)) return false;
        return Until([&] { return StreetsBuilt() > built; }, 5) && !Street().HasSurvivor();
    }
    // A street won: fought until cleared, its survivor (when one runs beside
    // the vehicle) grabbed on the meter, the street-complete screen, the moral
    // question answered when a survivor was saved, then home.
    struct Won {
        int64_t goldAtClear = 0;  // every kill paid, nothing more yet
        Look look;                // of the grabbed survivor
    };
    bool WinStreet(const char* answer, Won& won) {
        const bool survivor = Street().HasSurvivor();
        if (!FightUntilCleared()) return false;
        won.goldAtClear = pd::saveData().gold;
        if (survivor && !GrabOnTheMeter(won.look)) return false;
        if (!LevelCompleteShows()) return false;
        if (survivor) return AnswerTheQuestion(answer);
        return Until([&] { return Shown(core->home.get()); }, 6);
    }
};

// The safe house's waiting lists hold these survivors, in this order, each with their look.
void ExpectBooked(const SaveData& saved, const std::vector<Look>& looks) {
    ASSERT_EQ(saved.safeHousePeoplePre.Values().size(), looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(looks[i].kind);
        EXPECT_EQ(saved.safeHousePeoplePre.Values()[i], looks[i].kind);
        EXPECT_EQ(saved.safeHousePeoplePreHair.Values().at(i), looks[i].hair);
        EXPECT_EQ(saved.safeHousePeoplePreDress.Values().at(i), looks[i].dress);
        EXPECT_EQ(saved.safeHousePeoplePreShirt.Values().at(i), looks[i].shirt);
        EXPECT_EQ(saved.safeHousePeoplePrePants.Values().at(i), looks[i].pants);
        EXPECT_EQ(saved.safeHousePeoplePreHat.Values().at(i), looks[i].hat);
    }
}

// The early streets: roads of two streets, each road's second street with
// the survivor picked at home. Streets before the seventh forgive (nobody is
// caught there), so the lost street is the eighth. Every launch starts the
// random source from the engine's fixed seed, so the streets, names and looks
// are the same on every run.
TEST_F(StreetToStreetTest, ANewGamePlayedStreetAfterStreet) {
    closeTutorialHint = false;  // the first shot closes the aiming hint, as it does for a player
    Launch();
    std::vector<Look> booked;
    Won won;

    // 1. A new game's first street has no survivor. Won, its pay is the
    // zombies' coins and the road is one street on; home offers its first pair
    // and the man is picked.
    ASSERT_TRUE(WinStreet("", won));
    SaveData saved = ReadSave();
    EXPECT_EQ(saved.hiddenLevelID, 1);
    EXPECT_EQ(saved.gold, won.goldAtClear);
    EXPECT_EQ(saved.savedCount, 0);
    ExpectBooked(saved, booked);
    EXPECT_EQ(gv::streetProgress, 1);
    ASSERT_TRUE(PickTheFreeSurvivor("RunningMan"));
    EXPECT_EQ(core->home->choice1Btn->choicePath, "RunningGirl");
    EXPECT_EQ(core->home->savedMoneyAmount, 100);

    // 2. The man runs beside the vehicle. Grabbed, he is booked with his look,
    // the pick's $100 is paid, and the bad answer to the first question pays
    // $50 more and moves the bad bar a step. The road ends here: home
    // announces the gun shop and the next road begins.
    ASSERT_TRUE(WinStreet("saveQuestion1", won));
    booked.push_back(won.look);
    saved = ReadSave();
    EXPECT_EQ(saved.hiddenLevelID, 2);
    EXPECT_EQ(saved.gold, won.goldAtClear + 100 + 50);
    EXPECT_EQ(saved.savedCount, 1);
    ExpectBooked(saved, booked);
    EXPECT_EQ(saved.firstCatch, 1);
    EXPECT_FLOAT_EQ(saved.moralBad, 0.05f);
    EXPECT_FLOAT_EQ(saved.moralGood, 0);
    EXPECT_EQ(saved.questionLoc, 1);
    EXPECT_EQ(saved.mysteryRewardLoc, 1);  // the gun shop was this road's end
    EXPECT_EQ(saved.rescueLoc, 1);
    EXPECT_EQ(saved.rescueRewardLoc, 1);
    ASSERT_TRUE(RoadsEndLeadsOn("gunShop"));
    EXPECT_EQ(gv::streetProgress, 0);

    // 3. The next road as far as its survivor: home after the third street
    // asks for a rating first, the choice follows; the woman is saved and
    // the good answer to the second question moves the good bar a step.
    ASSERT_TRUE(WinStreet("", won));
    saved = ReadSave();
    EXPECT_EQ(saved.hiddenLevelID, 3);
    EXPECT_EQ(saved.gold, won.goldAtClear);
    EXPECT_EQ(gv::streetProgress, 1);
    ASSERT_TRUE(Until([&] { return TapButton("rateNo"); }, 3));
    ASSERT_TRUE(PickTheFreeSurvivor("RunningWoman"));
    ASSERT_TRUE(WinStreet("saveQuestion0", won));
    booked.push_back(won.look);
    saved = ReadSave();
    EXPECT_EQ(saved.hiddenLevelID, 4);
    EXPECT_EQ(saved.gold, won.goldAtClear + 100);
    EXPECT_EQ(saved.savedCount, 2);
    ExpectBooked(saved, booked);
    EXPECT_FLOAT_EQ(saved.moralGood, 0.05f);
    EXPECT_FLOAT_EQ(saved.moralBad, 0.05f);
    EXPECT_EQ(saved.questionLoc, 2);
    EXPECT_EQ(saved.mysteryRewardLoc, 2);  // the safe house
    EXPECT_EQ(saved.didAskRate, 1);
    ASSERT_TRUE(RoadsEndLeadsOn("safeHouse"));
    // Both moved in, each wearing what they were saved in, and nobody waits.
    saved = ReadSave();
    ASSERT_EQ(saved.safeHousePeople.Count(), static_cast<int>(booked.size()));
    for (size_t i = 0; i < booked.size(); ++i) {
        const int at = static_cast<int>(i);
        EXPECT_EQ(saved.safeHousePeople.Get(at), booked[i].kind);
        EXPECT_EQ(saved.safeHousePeopleDress.Get(at), booked[i].dress);
        EXPECT_EQ(saved.safeHousePeopleShirt.Get(at), booked[i].shirt);
        EXPECT_EQ(saved.safeHousePeoplePants.Get(at), booked[i].pants);
    }
    booked.clear();
    ExpectBooked(saved, booked);

    // A third road (the man again, the scavenge store at its end), and the
    // first street of a fourth, to reach the streets that can be lost.
    ASSERT_TRUE(WinStreet("", won));
    ASSERT_TRUE(PickTheFreeSurvivor("RunningMan"));
    ASSERT_TRUE(WinStreet("saveQuestion0", won));
    booked.push_back(won.look);
    EXPECT_EQ(ReadSave().mysteryRewardLoc, 0);
    ASSERT_TRUE(RoadsEndLeadsOn("scavenge"));
    ASSERT_TRUE(WinStreet("", won));
    ASSERT_TRUE(PickTheFreeSurvivor("RunningWoman"));
    const SaveData beforeLoss = ReadSave();
    EXPECT_EQ(beforeLoss.hiddenLevelID, 7);
    EXPECT_EQ(beforeLoss.questionLoc, 3);

    // 4. Her street, lost: nobody fires and she is caught. A loss saves
    // nothing (the street is still to do, nothing paid, nobody booked), and
    // the retry builds the same street again, with her and the pick's cash
    // still to come.
    const int built = StreetsBuilt();
    ASSERT_TRUE(LetTheSurvivorBeCaught());
    saved = ReadSave();
    EXPECT_EQ(saved.hiddenLevelID, 7);
    EXPECT_EQ(saved.gold, beforeLoss.gold);
    EXPECT_EQ(saved.savedCount, 3);
    ExpectBooked(saved, booked);
    EXPECT_EQ(saved.questionLoc, 3);
    Seconds(1);  // the buttons pop in
    ASSERT_TRUE(TapButton("retry"));
    EXPECT_FALSE(Shown(core->retry.get()));
    EXPECT_EQ(StreetsBuilt(), built + 1);
    EXPECT_TRUE(gv::didRetry);
    ASSERT_TRUE(Street().HasSurvivor());
    EXPECT_EQ(Street().runningMan->savedPath, "RunningWoman");
    EXPECT_EQ(core->home->savedMoneyAmount, 100);
    EXPECT_EQ(gv::streetProgress, 1);  // the lost street did not count

    // Replayed and won: she is booked, the $100 paid, the fourth question
    // answered the bad way (it pays nothing), and the road ends.
    ASSERT_TRUE(WinStreet("saveQuestion1", won));
    booked.push_back(won.look);
    EXPECT_FALSE(gv::didRetry);
    saved = ReadSave();
    EXPECT_EQ(saved.hiddenLevelID, 8);
    EXPECT_EQ(saved.gold, won.goldAtClear + 100);
    EXPECT_EQ(saved.savedCount, 4);
    ExpectBooked(saved, booked);
    EXPECT_FLOAT_EQ(saved.moralBad, 0.1f);
    EXPECT_EQ(saved.questionLoc, 4);
    // Three stops passed: this road ends with the boss, and no stop is chosen.
    EXPECT_EQ(saved.bossCounter, 3);
    EXPECT_EQ(saved.mysteryRewardLoc, 0);
    EXPECT_EQ(core->home->gunBanner->txt->text, Localizer::GetString("bossBattle"));
    EXPECT_TRUE(Until([&] { return static_cast<bool>(Street().zombieBoss); }, 5));
}

}  // namespace
}  // namespace ravel::game::test
