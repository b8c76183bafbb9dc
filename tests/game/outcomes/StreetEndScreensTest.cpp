// The screens at a street's end in a launched game: the level complete's road
// bar, destination and booked survivor, where it hands over, the skipped
// street, the danger vignette and the next popup's figure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/BulletMeter.h"
#include "game/core/SaveData.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/ClearStreet.h"
#include "game/level/Runner_Chunk.h"
#include "game/level/Runner_SceneManager.h"
#include "game/level/StreetFixture.h"
#include "game/loot/OfferPopup.h"
#include "game/outcomes//DamageFader.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/NextPopup.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/safehouse/RunningMan.h"

namespace ravel::game::test {
namespace {

class StreetEndScreensTest : public StreetFixture {
protected:
    // Clears the street (with its survivor grabbed) and waits for the level complete.
    void WinStreet() {
        ASSERT_TRUE(ClearStreet(*engine));
        if (Street().HasSurvivor()) {
            ASSERT_TRUE(GrabInTime());
            Seconds(1);
        }
        Seconds(1.6f);
        ASSERT_TRUE(Shown(core->levelComplete.get()));
    }
};

// The road's last street (4 of 5 done): the bar goes from 0.8 to 1 and lights
// its end, the gun icon goes, the road starts again (-1) and the destination
// is set: a boss when one is due, else the next of gun shop, safe house and
// storage in turn.
TEST_F(StreetEndScreensTest, TheRoadsLastStreetChoosesWhereItEnds) {
    const struct {
        int mysteryRewardLoc, bossCounter;
        int32_t* flag;
        int nextLoc;
    } cases[] = {
        {0, 0, &gv::isGunShop, 1},
        {1, 0, &gv::isSafeHouse, 2},
        {2, 0, &gv::isStorage, 0},
        {1, 3, &gv::isBoss, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mysteryRewardLoc + 10 * c.bossCounter);
        LaunchStreet(1);
        pd::saveData().mysteryRewardLoc = c.mysteryRewardLoc;
        pd::saveData().bossCounter = c.bossCounter;
        gv::streetMax = 5;
        gv::streetProgress = 4;
        WinStreet();
        LevelComplete& screen = *core->levelComplete;
        EXPECT_FLOAT_EQ(screen.fillBar->fillAmount, 0.8f);
        EXPECT_EQ(screen.skull->object().activeSelf(), c.bossCounter > 2);
        Seconds(2);
        EXPECT_FLOAT_EQ(screen.fillBar->fillAmount, 1);
        EXPECT_EQ(screen.fillBarCircle->color, Util::GetColor("EAFF00", 1));
        EXPECT_FALSE(screen.gunIcon->activeSelf());
        EXPECT_TRUE(screen.didComplete);
        EXPECT_EQ(gv::streetProgress, -1);
        EXPECT_EQ(*c.flag, 1);
        EXPECT_EQ(gv::isGunShop + gv::isSafeHouse + gv::isStorage + gv::isBoss, 1);
        EXPECT_EQ(pd::saveData().mysteryRewardLoc, c.nextLoc);
    }
}

// The screen counts up what the street earned: its kills' gold and the
// chosen survivor's cash (none for a skipped street), never below 0 nor past
// the 64-bit range.
TEST_F(StreetEndScreensTest, TheStreetsEarningsAreCountedUp) {
    for (const bool survivor : {true, false}) {
        SCOPED_TRACE(survivor);
        LevelRunner& street = LaunchStreet(1, survivor ? "RunningMan" : "");
        core->home->savedMoneyAmount = survivor ? 100 : 0;
        const int64_t atStart = street.goldAtStart;
        EXPECT_EQ(atStart, pd::saveData().gold);
        WinStreet();
        const Text& earned = *core->levelComplete->earnedTxt;
        Seconds(2);
        const int64_t gained = pd::saveData().gold - atStart;
        EXPECT_GT(gained, survivor ? 100 : 0);
        EXPECT_EQ(earned.text, "+$" + std::to_string(gained));
    }
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
    const struct {
        int64_t now, atStart, reward, earned;
    } cases[] = {{57, 7, 100, 150}, {5, 9, 0, 0}, {kMax, kMin, 0, kMax}, {kMax - 1, 0, 300, kMax}, {3, 0, -5, 3}};
    for (const auto& c : cases) EXPECT_EQ(LevelComplete::Earned(c.now, c.atStart, c.reward), c.earned);
}

// A rescued survivor is booked with its look (an animal with hair -1), says
// its line a second in (a woof, a meow or the first of its lines, in the
// player's language), and after 3 s the screen gives way to the moral question.
TEST_F(StreetEndScreensTest, TheRescuedSurvivorIsBookedSpeaksAndIsAsked) {
    const struct {
        const char* kind;
        const char* language;
        bool animal;
        const char* says;
    } cases[] = {
        {"RunningDog", "eng", true, "Woof"},         {"RunningKitten", "eng", true, "Meow"},
        {"RunningMan", "eng", false, "We made it!"}, {"RunningDog", "ru", true, "Гав"},
        {"RunningKitten", "ja", true, "ニャー"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.language);
        LaunchStreet(1, c.kind);
        gv::SetLanguage(c.language);
        WinStreet();
        const SaveData& sd = pd::saveData();
        EXPECT_EQ(sd.savedCount, 1);
        ASSERT_EQ(sd.safeHousePeoplePre.Values().size(), 1u);
        EXPECT_EQ(sd.safeHousePeoplePre.Values()[0], c.kind);
        EXPECT_EQ(sd.safeHousePeoplePreHair.Values()[0] == -1, c.animal);
        Seconds(1.1f);
        EXPECT_TRUE(core->levelComplete->speechBubble->activeSelf());
        EXPECT_EQ(core->levelComplete->speechTxt->text, c.says);
        Seconds(2);
        EXPECT_FALSE(Shown(core->levelComplete.get()));
        EXPECT_TRUE(Shown(core->saveQuestion.get()));
    }
}

// "collect" in the bar's first seconds hands over at once, as the bar's end
// would: to the question when a survivor was saved, else home; the bar's end
// then starts nothing again.
TEST_F(StreetEndScreensTest, CollectHandsOverAtOnceAndOnlyOnce) {
    for (const char* survivor : {"RunningMan", ""}) {
        SCOPED_TRACE(survivor);
        const bool saved = *survivor != 0;
        LaunchStreet(1, survivor);
        WinStreet();
        ASSERT_TRUE(TapButton("collect"));
        Frames(2);
        EXPECT_EQ(Shown(core->saveQuestion.get()), saved);
        EXPECT_FALSE(core->levelComplete->IsInvoking("FinishBar"));
        EXPECT_FALSE(core->levelComplete->collectBtn->activeSelf());
        EXPECT_EQ(Log::Count("stand-in: LevelComplete"), 0);  // a real screen, not logged as a stand-in
        Seconds(0.4f);
        EXPECT_FALSE(Shown(core->levelComplete.get()));
        EXPECT_EQ(Shown(core->home.get()), !saved);
        if (saved) {
            Seconds(1.8f);
            ASSERT_TRUE(TapButton("saveQuestion0"));
            Seconds(3.5f);  // the answer, its closing, home
            EXPECT_TRUE(Shown(core->home.get()));
            EXPECT_FALSE(Shown(core->saveQuestion.get()));
            EXPECT_EQ(pd::saveData().questionLoc, 1);  // asked once
        }
    }
}

// A grab in the window: the survivor leaps aboard, rising above where the
// leap starts and ends, and every kind has the leap to play.
TEST_F(StreetEndScreensTest, TheSurvivorLeapsAboard) {
    for (const char* kind : {"RunningMan", "RunningWomanBaby", "RunningKid", "RunningDog", "RunningKitten"}) {
        SCOPED_TRACE(kind);
        LevelRunner& street = LaunchStreet(1, kind);
        ASSERT_TRUE(ClearStreet(*engine));
        ASSERT_TRUE(GrabInTime());
        Animator* animator = street.runningMan->object().GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        for (int i = 0; i < 90 && !animator->IsPlaying("Jump"); ++i) Frames(1);
        ASSERT_TRUE(animator->IsPlaying("Jump"));
        const Object* body = street.runningMan->object().Find("Rig/Hips");
        if (!body) body = street.runningMan->object().Find("Rig/Body");
        ASSERT_NE(body, nullptr);
        const float start = body->transform().position().y;
        float top = start;
        for (int i = 0; i < 28; ++i) {  // the leap's half second
            Frames(1);
            top = std::max(top, body->transform().position().y);
        }
        const float end = body->transform().position().y;
        EXPECT_GT(top, std::max(start, end) + 0.2f);  // an arc, not a slide
        EXPECT_EQ(Log::Count("no state named"), 0);
    }
}

// From the street's end to the choice at home, straight or by the
// survivor's question, the camera never stands inside a building.
TEST_F(StreetEndScreensTest, TheCameraStaysOutOfTheBuildingsOnItsWayHome) {
    for (const char* survivor : {"", "RunningMan"}) {
        SCOPED_TRACE(survivor);
        LaunchStreet(1, survivor);
        WinStreet();
        const auto inside = [&] {
            const Vec3 eye = Camera::main()->transform().position();
            for (const BoxCollider* box : core->sceneManager->object().GetComponentsInChildren<BoxCollider>()) {
                if (box->object().layer() != Runner_Chunk::kBuildingLayer) continue;
                const Vec3 p = box->transform().InverseTransformPoint(eye) - box->centre;
                if (std::abs(p.x) < box->size.x / 2 && std::abs(p.y) < box->size.y / 2 &&
                    std::abs(p.z) < box->size.z / 2)
                    return true;
            }
            return false;
        };
        int framesInside = 0;
        const auto watch = [&](float seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                Frames(1);
                framesInside += inside();
            }
        };
        ASSERT_TRUE(TapButton("collect"));
        if (*survivor) {
            watch(1.8f);
            ASSERT_TRUE(TapButton("saveQuestion0"));
            watch(3.2f);
        }
        watch(2.5f);
        ASSERT_TRUE(Shown(core->home.get()));
        EXPECT_EQ(framesInside, 0);
    }
}

// The lent gun's last street: the offer (after a street) comes first and the
// screen stays for it; without a survivor or a lent gun it closes and goes home.
TEST_F(StreetEndScreensTest, TheLentGunsLastStreetOffersItBeforeHome) {
    for (const bool lent : {true, false}) {
        SCOPED_TRACE(lent);
        LaunchStreet(1);
        gv::tempOfferGunID = lent ? 3 : -1;
        gv::laserRounds = lent ? 1 : 0;
        WinStreet();
        Seconds(3.5f);
        EXPECT_EQ(Shown(core->offer.get()), lent);
        if (lent) EXPECT_FALSE(core->offer->isPre);
        EXPECT_EQ(Shown(core->levelComplete.get()), lent);
        EXPECT_EQ(Shown(core->home.get()), !lent);
    }
}

// The skip advert paid on the retry screen: the street ends as won, without
// the chosen reward's cash.
TEST_F(StreetEndScreensTest, ASkippedStreetIsWonWithoutItsCash) {
    LaunchStreet(6);
    core->home->savedMoneyAmount = 100;
    core->retry->Open();
    const int gold = pd::saveData().gold;
    core->retry->Skipped();
    EXPECT_FALSE(Shown(core->retry.get()));
    EXPECT_TRUE(Street().zombies.empty());
    Seconds(3);
    ASSERT_TRUE(Shown(core->levelComplete.get()));
    EXPECT_EQ(pd::saveData().gold, gold);
    EXPECT_EQ(pd::saveData().hiddenLevelID, 7);
}

// The vignette follows the runner's health: clear at full, opaque from half
// down, the danger text above alpha 0.6; closed while the street is won.
TEST_F(StreetEndScreensTest, TheVignetteFollowsTheRunnersHealth) {
    LaunchStreet(1);
    LevelRunner& street = Street();
    DamageFader& fader = *core->damageFader;
    street.deathCounterMax = 500;
    const struct {
        int deathCounter;
        float alpha;
        bool danger;
    } cases[] = {{500, 0, false}, {375, 0.5f, false}, {349, 0.604f, true}, {250, 1, true}, {0, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deathCounter);
        street.deathCounter = c.deathCounter;
        fader.SetFade();
        EXPECT_NEAR(fader.damageLeft->color.a, c.alpha, 1e-4f);
        EXPECT_NEAR(fader.damageRight->color.a, c.alpha, 1e-4f);
        EXPECT_EQ(fader.dangerTxt->object().activeSelf(), c.danger);
        // A soft edge: its colour fades inward from the screen's edge.
        for (const Image* edge : {fader.damageLeft.get(), fader.damageRight.get()}) {
            float outer = edge->color.a;
            ASSERT_GT(edge->object().childCount(), 4);
            for (int i = 0; i < edge->object().childCount(); ++i) {
                const float a = edge->object().GetChild(i)->GetComponent<Image>()->color.a;
                if (c.alpha > 0) EXPECT_LT(a, outer);
                else EXPECT_EQ(a, 0);
                outer = a;
            }
        }
    }
    // Under the HUD: the money and the ammunition draw over it.
    const int under = fader.object().GetSiblingIndex();
    ASSERT_EQ(core->mainUI->money->object().parent(), fader.object().parent());
    ASSERT_EQ(core->mainUI->bullets->object().parent(), fader.object().parent());
    EXPECT_LT(under, core->mainUI->money->object().GetSiblingIndex());
    EXPECT_LT(under, core->mainUI->bullets->object().GetSiblingIndex());
    core->levelComplete->object().SetActive(true);
    fader.SetFade();
    EXPECT_FALSE(Shown(&fader));
    EXPECT_EQ(fader.damageLeft->color.a, 0);
}

// The next popup shows "$" and a figure from 50 to 99, turns black, starts
// the next street and fades away.
TEST_F(StreetEndScreensTest, TheNextPopupShowsAFigureAndStartsTheNextStreet) {
    LaunchStreet(1);
    NextPopup& popup = *core->nextPopup;
    for (int i = 0; i < 200; ++i) {
        popup.Open();
        const std::string& cash = popup.cashTxt->text;
        ASSERT_EQ(cash[0], '$');
        const int figure = std::stoi(cash.substr(1));
        ASSERT_GE(figure, 50);
        ASSERT_LE(figure, 99);
    }
    const LevelRunner* before = &Street();
    Seconds(1);
    EXPECT_NE(core->levelRunner.get(), before);
    EXPECT_FALSE(Shown(&popup));
}

}  // namespace
}  // namespace ravel::game::test
