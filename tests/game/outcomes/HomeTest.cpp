// The home hub between streets through a launched headless game: the two
// survivors on offer visit after visit, the detours before them, the road's
// end, and the pick that starts the next street.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/combat/Boss.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/StreetFixture.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunShopGame.h"
#include "game/outcomes/ChoiceButton.h"
#include "game/outcomes/Home.h"
#include "game/safehouse/HeadDynamic.h"
#include "game/safehouse/RunningMan.h"
#include "game/services/Ads.h"
#include "game/services/BannerDisplay.h"
#include "game/services/RatePopupChecker.h"
#include "game/services/SurveyPopup.h"

namespace ravel::game::test {
namespace {

class HomeTest : public StreetFixture {
protected:
    // A launch into a street of a save that has come this far, then home.
    Home& LaunchHome(int hiddenLevelID) {
        LaunchStreet(hiddenLevelID);
        core->EnterHome();
        return *core->home;
    }
    Home& home() { return *core->home; }
    bool Shown(const Object* o) const { return o && o->activeInHierarchy(); }
};

// The free and the advert survivor rotate through their own lists; the
// seventh visit offers the first pair again. Names come from the survivor's
// kind: a person's from the game's lists, the others translated words.
TEST_F(HomeTest, TheChoicesRotateOverTheVisits) {
    LaunchHome(5);
    const struct {
        const char *free, *advert;
        int advertReward;
        const char* advertName;  // null: one of the person names
    } visits[] = {
        {"RunningMan", "RunningGirl", 300, nullptr},   {"RunningWoman", "RunningWomanBaby", 275, "Baby"},
        {"RunningMan", "RunningKid", 250, nullptr},    {"RunningWoman", "RunningDog", 260, "Dog"},
        {"RunningMan", "RunningKidDog", 280, nullptr}, {"RunningWoman", "RunningKitten", 275, "Kitten"},
        {"RunningMan", "RunningGirl", 300, nullptr},
    };
    for (const auto& v : visits) {
        SCOPED_TRACE(v.advert);
        ChoiceButton& left = *home().choice0Btn;
        ChoiceButton& right = *home().choice1Btn;
        EXPECT_EQ(left.choicePath, v.free);
        EXPECT_EQ(left.savedMoneyAmount, 100);
        EXPECT_EQ(home().rewardTxt0->text, "$100");
        EXPECT_EQ(right.choicePath, v.advert);
        EXPECT_EQ(home().rewardTxt1->text, "$" + std::to_string(v.advertReward));
        const auto& people = std::string(v.advert) == "RunningGirl" ? gv::womanNames : gv::manNames;
        if (v.advertName) EXPECT_EQ(right.nameTxt->text, v.advertName);
        else EXPECT_NE(std::find(people.begin(), people.end(), right.nameTxt->text), people.end());
        LevelRunner& street = *core->levelRunner;
        ASSERT_TRUE(street.choiceMan0 && street.choiceMan1);  // the two beside the vehicle
        EXPECT_EQ(street.choiceMan1->savedPath, v.advert);
        // Each button shows its survivor's face: a person's own head (its hair
        // as on the figure running beside the vehicle), an animal's picture.
        for (const auto& [button, man] :
             {std::pair{&left, street.choiceMan0.get()}, {&right, street.choiceMan1.get()}}) {
            SCOPED_TRACE(button->choicePath);
            // (The choice panel itself shows a moment later.)
            EXPECT_EQ(button->dogPicture->activeSelf(), man->isDog && !man->isCat);
            EXPECT_EQ(button->catPicture->activeSelf(), man->isCat);
            const HeadDynamic* face = man->babyHead ? man->babyHead.get() : man->head.get();  // the baby's, if carried
            if (!face) {
                EXPECT_FALSE(button->head);
                continue;
            }
            ASSERT_TRUE(button->head);
            EXPECT_TRUE(button->head->object().activeSelf());
            EXPECT_TRUE(button->head->object().IsChildOf(&button->object()));
            EXPECT_EQ(!button->head->hair, !face->hair);
            if (!face->hair) continue;
            const Object &shown = *button->head->hair, &own = *face->hair;
            ASSERT_EQ(shown.childCount(), own.childCount());
            for (int i = 0; i < own.childCount(); ++i) {  // the style, and the colour of a style with colours
                EXPECT_EQ(shown.GetChild(i)->activeSelf(), own.GetChild(i)->activeSelf());
                for (int k = 0; k < own.GetChild(i)->childCount(); ++k)
                    EXPECT_EQ(shown.GetChild(i)->GetChild(k)->activeSelf(), own.GetChild(i)->GetChild(k)->activeSelf());
            }
        }
        home().Close();
        core->EnterHome();
    }
}

// The rating prompt after street 3 and the survey (far on) come before the
// choice, once each; the choice follows their answer.
TEST_F(HomeTest, RatingAndSurveyComeFirst) {
    const struct {
        int hiddenLevelID;
        bool rating;  // else the survey
    } cases[] = {{3, true}, {99999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hiddenLevelID);
        LaunchHome(c.hiddenLevelID);
        Object& popup = c.rating ? core->ratePopup->object() : core->survey->object();
        EXPECT_TRUE(popup.activeSelf());
        EXPECT_EQ(pd::saveData().rescueLoc, 0);  // no choice yet
        ASSERT_TRUE(TapButton(c.rating ? "rateNo" : "survey1"));
        Seconds(1.1f);  // the survey closes a second after its answer
        EXPECT_FALSE(popup.activeSelf());
        EXPECT_EQ(pd::saveData().rescueLoc, 1);
        EXPECT_EQ(home().choice0Btn->choicePath, "RunningMan");
        home().Close();
        core->EnterHome();  // not again
        EXPECT_FALSE(popup.activeSelf());
        EXPECT_EQ(pd::saveData().rescueLoc, 0);
    }
}

// At a road's end home announces the boss or the stop (the gun shop first,
// then the safe house, then the scavenge store) instead of a choice; after
// the boss's banner the boss walks onto this street, after a stop's the
// street stays and its building comes in.
TEST_F(HomeTest, TheRoadsEndIsAnnounced) {
    const struct {
        int boss, gunShop, safeHouse, storage;
        const char* banner;
        float seconds;  // until the next street
    } cases[] = {
        {0, 1, 0, 1, "gunShop", 1},
        {0, 0, 1, 1, "safeHouse", 1},
        {0, 0, 0, 1, "scavenge", 1},
        {1, 0, 0, 0, "bossBattle", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        LaunchHome(5);
        home().Close();
        gv::isBoss = c.boss;
        gv::isGunShop = c.gunShop;
        gv::isSafeHouse = c.safeHouse;
        gv::isStorage = c.storage;
        gv::streetProgress = -1;  // the road's last street done
        const LevelRunner* before = core->levelRunner.get();
        const int rescueLoc = pd::saveData().rescueLoc;
        core->EnterHome();
        EXPECT_EQ(home().gunBanner->txt->text, Localizer::GetString(c.banner));
        EXPECT_EQ(pd::saveData().rescueLoc, rescueLoc);  // no choice offered
        Seconds(c.seconds + 0.1f);
        EXPECT_FALSE(Shown(&home().object()));
        ASSERT_EQ(core->levelRunner.get(), before);  // the street stays for its boss or its stop
        if (c.boss) {
            EXPECT_TRUE(core->levelRunner->zombieBoss);
            EXPECT_TRUE(core->levelRunner->isBoss);
        } else {  // the building comes in
            EXPECT_TRUE(core->levelRunner->gunShop);
        }
    }
}

// The free pick: the right survivor jokes, the next street starts 0.4 s later
// (in the hub's slow motion) with the pick and its cash; a second press, or
// the advert survivor after it, starts nothing more.
TEST_F(HomeTest, TheFreePickStartsTheNextStreetOnce) {
    LaunchHome(5);
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Time::timeScale, Home::kChoiceTimeScale);
    ASSERT_TRUE(TapButton("homeChoice0"));
    EXPECT_FALSE(TapButton("homeChoice0"));
    home().GiveReward();
    EXPECT_TRUE(Shown(home().speechBubRight.get()));
    EXPECT_EQ(home().speechTxtRight->text, Localizer::GetString("joke0"));
    EXPECT_FALSE(Shown(home().speechBubLeft.get()));
    EXPECT_EQ(home().savedMoneyAmount, 100);
    Seconds(2.1f);
    ASSERT_TRUE(core->levelRunner);
    EXPECT_FALSE(Shown(&home().object()));
    EXPECT_EQ(Log::Count("== INIT LEVEL"), 2);  // the launch's street and this one
    EXPECT_EQ(core->levelRunner->runningMan->savedPath, "RunningMan");
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

// The advert survivor, marked as one: asking for the advert changes nothing
// until it pays and the free one stays on offer; paid, the left survivor
// answers (a dog growls) and the advert survivor is the next street's.
TEST_F(HomeTest, TheAdvertPick) {
    LaunchHome(5);
    Seconds(1.6f);
    // Only the advert survivor's button says it is an advert, in the player's language.
    const auto says = [](const ChoiceButton* b, const std::string& word) {
        for (const Text* t : b->object().GetComponentsInChildren<Text>())
            if (t->text == word) return true;
        return false;
    };
    EXPECT_TRUE(says(home().choice1Btn.get(), Localizer::GetString("advert")));
    EXPECT_FALSE(says(home().choice0Btn.get(), Localizer::GetString("advert")));
    const std::string path = gv::runnerLoadPath;
    ASSERT_TRUE(TapButton("homeChoice1"));
    EXPECT_EQ(core->adsRef->rewardType, "savePersonReward");
    EXPECT_EQ(home().savedMoneyAmount, 0);
    EXPECT_EQ(gv::runnerLoadPath, path);
    EXPECT_TRUE(home().choice0Btn->object().activeSelf());

    for (const bool dog : {false, true}) {
        SCOPED_TRACE(dog);
        LaunchHome(5);
        core->levelRunner->choiceMan0->isDog = dog;
        core->GiveReward("savePersonReward", true);
        EXPECT_FALSE(home().choice0Btn->object().activeSelf());
        EXPECT_FALSE(home().choice1Btn->object().activeSelf());
        EXPECT_EQ(home().speechTxtLeft->text, Localizer::GetString(dog ? "homeGrrr" : "joke0"));
        EXPECT_EQ(home().jokeCount, dog ? 0 : 1);
        EXPECT_EQ(home().savedMoneyAmount, 300);
        EXPECT_EQ(gv::runnerLoadPath, "RunningGirl");
    }
}

}  // namespace
}  // namespace ravel::game::test
