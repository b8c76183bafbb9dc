#include "game/outcomes/SaveQuestion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/ShellFixture.h"
#include "game/effects/SpawnOverlay.h"
#include "game/effects/SpawnSender.h"
#include "game/level/LevelRunner.h"
#include "game/loot/GenericGift.h"
#include "game/outcomes/Home.h"
#include "game/safehouse/RunningMan.h"
#include "game/services/Ads.h"

namespace ravel::game::test {
namespace {

// A street with a human survivor seated in the vehicle, the question not yet open.
class SaveQuestionTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SaveData record;
        record.hiddenLevelID = 1;
        record.bombTutorial = 1;
        WriteSave(record);
        Launch(1242, 2688, false);
        gv::debugRunner = "RunningMan";
        Frames(1);
        ASSERT_TRUE(core->levelRunner && core->levelRunner->sittingMan);
    }
    SaveQuestion& Question() { return *core->saveQuestion; }
    RunningMan& Survivor() { return *core->levelRunner->sittingMan; }
    // Opens the question, answers it and lets the bars move; the question stays open.
    void Answer(bool good) {
        Question().Open();
        good ? Question().SelectAnswer0() : Question().SelectAnswer1();
        Seconds(0.6f);
        Question().CancelInvoke("CloseA");
    }
};

// The moral icons leave from the answer pressed and land on the bar it fills,
// their "+1" wholly on the screen.
TEST_F(SaveQuestionTest, TheIconsFlyToTheBarTheyFill) {
    for (const bool good : {true, false}) {
        SCOPED_TRACE(good);
        Question().Open();
        Seconds(1.8f);  // the answers and the bars are in
        good ? Question().SelectAnswer0() : Question().SelectAnswer1();
        const SpawnOverlay& overlay = *core->spawn;
        const Vec3 bar = overlay.PointOf((good ? Question().goodFill : Question().badFill)->object());
        EXPECT_EQ(bar.x > 0, good);  // the good bar on the right, the bad on the left
        Seconds(0.8f);               // the first have landed
        int landed = 0;
        for (const SpawnSender* s : overlay.object().GetComponentsInChildren<SpawnSender>()) {
            if (s == overlay.moralSender.get()) continue;
            EXPECT_EQ(s->_dest, bar);
            if (!s->numberSpawn->object().activeSelf()) continue;
            ++landed;
            const Vec3 at = s->transform().localPosition();
            EXPECT_NEAR(at.x, bar.x, 151);
            EXPECT_NEAR(at.y, bar.y, 51);
            EXPECT_LT(std::abs(at.y) + 50 + 50, 2688 / 2);  // risen 50, half its height: still on screen
        }
        EXPECT_GT(landed, 0);
        Question().CancelInvoke("CloseA");
        Seconds(1.5f);  // all gone
    }
}

// Twenty good answers fill the good bar exactly: the angel's gift, the bar
// reset for the next question, and the question waits for the gift: it closes
// once "giftOk" has paid and hidden the gift, and a second tap pays nothing.
TEST_F(SaveQuestionTest, TwentyGoodAnswersPayTheAngelsGift) {
    for (int i = 1; i < 20; ++i) Answer(true);
    EXPECT_FLOAT_EQ(pd::saveData().moralGood, 0.95f);
    EXPECT_FALSE(core->genericGift->IsOpen());
    Question().Open();
    Question().SelectAnswer0();
    Seconds(0.6f);
    ASSERT_TRUE(core->genericGift->IsOpen());
    EXPECT_EQ(core->genericGift->savedAmt, SaveQuestion::kGift);
    EXPECT_EQ(core->genericGift->titleTxt->text, Localizer::GetString("youAngel"));
    EXPECT_EQ(core->genericGift->rewardAmtTxt->text, "$250");
    EXPECT_EQ(pd::saveData().moralGood, 0);
    EXPECT_EQ(pd::saveData().questionLoc, 0);  // twenty questions: twice round the ten
    EXPECT_FALSE(Question().IsInvoking("CloseA"));
    const int gold = pd::saveData().gold;
    Seconds(3);  // the gift waits for its button
    EXPECT_TRUE(core->genericGift->IsOpen());
    EXPECT_TRUE(Question().object().activeSelf());
    ASSERT_TRUE(TapButton("giftOk"));
    Frames(1);
    EXPECT_FALSE(core->genericGift->IsOpen());
    EXPECT_EQ(pd::saveData().gold, gold + SaveQuestion::kGift);
    EXPECT_EQ(ReadSave().gold, gold + SaveQuestion::kGift);
    core->genericGift->Collect();  // a late second tap
    Seconds(0.2f);
    EXPECT_EQ(pd::saveData().gold, gold + SaveQuestion::kGift);
    EXPECT_FALSE(Question().object().activeSelf());
}

// The bad answer pays only on question 0 and always counts on the bad bar;
// animals get their own question and leave the turn of the ten alone.
TEST_F(SaveQuestionTest, BadAnswersPayOnlyTheFirstQuestion) {
    const struct {
        int questionLoc;
        bool dog, cat;
        int pays, nextLoc;
        const char* question;
    } cases[] = {
        {0, false, false, 50, 1, "saveQuestionQ0"}, {1, false, false, 0, 2, "saveQuestionQ1"},
        {9, false, false, 0, 0, "saveQuestionQ9"},  {0, true, false, 0, 0, "saveQuestionQDog"},
        {3, true, true, 0, 3, "saveQuestionQCat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        SaveData& sd = pd::saveData();
        sd.questionLoc = c.questionLoc;
        sd.moralBad = 0;
        Survivor().isDog = c.dog;
        Survivor().isCat = c.cat;
        const int gold = sd.gold;
        Question().Open();
        EXPECT_EQ(Question().questionTxt->text, Localizer::GetString(c.question));
        EXPECT_EQ(sd.questionLoc, c.nextLoc);
        Question().SelectAnswer1();
        Question().SelectAnswer0();  // a second answer is ignored
        EXPECT_EQ(sd.gold - gold, c.pays);
        EXPECT_FLOAT_EQ(sd.moralBad, SaveQuestion::kStep);
        EXPECT_EQ(sd.moralGood, 0);
        EXPECT_FALSE(Question().answer0->activeSelf());
        if (c.cat) EXPECT_EQ(Question().questionTxt->text, "Hisssss");
        Question().CancelInvoke();
    }
}

// Without an advert the answered question closes by itself and goes home,
// saved; with one up, it closes when the advert ends.
TEST_F(SaveQuestionTest, TheQuestionClosesHomeAfterTheAdvert) {
    for (const bool advert : {false, true}) {
        SCOPED_TRACE(advert);
        Question().Open();
        Seconds(1.8f);  // the answers slide in
        ASSERT_TRUE(TapButton("saveQuestion0"));
        if (advert) {
            Question().CancelInvoke("CloseA");
            core->adsRef->interstitialOpen = true;
            core->PostInterstitial();
        } else {
            Seconds(3.2f);
        }
        EXPECT_FALSE(Question().object().activeSelf());
        EXPECT_TRUE(core->home->object().activeSelf());
        EXPECT_EQ(ReadSave().moralGood, pd::saveData().moralGood);
        core->home->Close();
    }
}

}  // namespace
}  // namespace ravel::game::test
