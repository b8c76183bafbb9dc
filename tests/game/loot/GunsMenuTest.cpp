// The guns menu in a launched game, opened from the city screen's guns
// button and tapped through the real pointer path: what a new game shows, two
// adverts winning a gun, choosing a gun and starting the road from the menu,
// and saves whose chosen gun or owned guns are out of shape.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EventLog.h"
#include "game/city/CityUI.h"
#include "game/combat/Gun.h"
#include "game/combat/GunBase.h"
#include "game/core/SaveData.h"
#include "game/core/ShellFixture.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/loot/GunList.h"
#include "game/loot/GunMenuBtn.h"
#include "game/loot/GunRatings.h"
#include "game/loot/GunsMenu.h"

namespace ravel::game::test {
namespace {

class GunsMenuTest : public ShellTest {
protected:
    // A later launch (the city screen up over its backdrop street) of a save
    // that has come this far, and the guns button tapped.
    GunsMenu& OpenMenu(SaveData record = {}) {
        record.firstOpen = false;
        record.hiddenLevelID = 4;
        WriteSave(record);
        Launch();
        AdNetwork::Configure({1, 0, 1});  // every advert fills, one second long
        Seconds(1);                       // the network starts and loads
        EXPECT_TRUE(core->cityUI->object().activeSelf());
        EXPECT_TRUE(TapButton("cityBtn0"));
        EXPECT_TRUE(core->gunMenu);
        return *core->gunMenu;
    }
    GunsMenu& Menu() { return *core->gunMenu; }
    GunMenuBtn& Button(int id) { return *Menu().ButtonFor(id); }
    // Taps the middle of the menu's button of gun id through the real pointer
    // path, as a player does; false when something else is on top of it.
    bool TapGun(int id) {
        const Object* face = Button(id).btnHit.get();
        for (Canvas* canvas : Canvas::Prepare(engine->world()))
            for (const UIDrawItem& item : canvas->DrawList()) {
                if (&item.graphic->object() != face) continue;
                const Vec3 middle = (item.corners[0] + item.corners[2]) * 0.5f;
                const Vec2 screen{middle.x, middle.y};
                if (EventSystem::Raycast(engine->world(), screen) != face) return false;
                HeadlessDriver(*engine).Tap(CanvasScale::ToCanvas(screen));
                return true;
            }
        return false;
    }
    // The advert asked for is watched to its end and closed, and pays.
    void WatchAdvert() {
        Frames(2);
        Seconds(1.1f);
        ASSERT_TRUE(TapButton("adClose"));
        Frames(2);
    }
    static bool Black(const GunContainer& row) {
        const GunBase* model = row.GetGun();
        const auto* body = model ? model->object().GetComponent<MeshRenderer>() : nullptr;
        return body && body->sharedMaterial() && body->sharedMaterial()->color == Color::Black();
    }
};

// A new game: every gun but the pistol is a silhouette with 0 of 2 adverts
// and an empty bar; the pistol is chosen and shown large, with its ratings.
// An unowned gun chosen in the save shows large as a silhouette.
TEST_F(GunsMenuTest, ANewGamesMenu) {
    GunsMenu& menu = OpenMenu();
    ASSERT_EQ(menu.gunsDisplay.size(), GunList::guns.size());
    EXPECT_FALSE(core->cityUI->object().activeSelf());
    for (const Ref<GunMenuBtn>& b : menu.gunsDisplay) {
        SCOPED_TRACE(b->myID);
        const bool pistol = b->myID == GunList::kPistol;
        EXPECT_EQ(b->rewardMode, !pistol);
        EXPECT_EQ(b->rewardBar->activeSelf(), !pistol);
        EXPECT_EQ(Black(*b->gunContainer), !pistol);
        EXPECT_EQ(b->highlight->activeSelf(), pistol);
        if (!pistol) {
            EXPECT_EQ(b->fillTxt->text, "0/2");
            EXPECT_EQ(b->fillBar->fillAmount, 0);
        }
    }
    EXPECT_EQ(menu.gunNameTxt->text, "PISTOL");
    EXPECT_EQ(menu.gunPowerTxt->text, "LOW");
    EXPECT_EQ(menu.gunSpeedTxt->text, "VERY SLOW");
    EXPECT_EQ(menu.gunAmmoTxt->text, "12");
    EXPECT_FALSE(Black(*menu.activeGun));
    EXPECT_EQ(ReadSave().firstGunMenu, 1);
    int suggested = 0;
    for (const SdkEvent& e : EventLog::Events())
        suggested += e.kind == "design" && e.name == "Rewarded:gunMenuGun:Suggested:4";
    EXPECT_EQ(suggested, 1);

    SaveData chosenNotOwned;
    chosenNotOwned.currentGun = 5;
    GunsMenu& again = OpenMenu(chosenNotOwned);
    EXPECT_EQ(again.activeGun->activeGun, 5);
    EXPECT_TRUE(Black(*again.activeGun));
}

// Two adverts for gun 4 win it: after the first its bar is half full and it
// is still a silhouette; after the second it is owned, chosen and saved. An
// advert that cannot be shown counts nothing.
TEST_F(GunsMenuTest, TwoAdvertsWinAGun) {
    GunsMenu& menu = OpenMenu();
    AdNetwork::Configure({1, 1, 1});  // every advert fails to show
    ASSERT_TRUE(TapGun(4));
    Seconds(2);
    TapButton("okNoAds");  // the notice, if it says so
    Frames(2);
    EXPECT_EQ(Button(4).fillTxt->text, "0/2");
    EXPECT_TRUE(menu.IsOpen());
    AdNetwork::Configure({1, 0, 1});
    Seconds(1);
    ASSERT_TRUE(TapGun(4));
    EXPECT_EQ(menu.gunRewardID, 4);
    WatchAdvert();
    EXPECT_EQ(Button(4).fillTxt->text, "1/2");
    EXPECT_FLOAT_EQ(Button(4).fillBar->fillAmount, 0.5f);
    EXPECT_TRUE(Button(4).rewardMode);
    EXPECT_EQ(ReadSave().gunStatus.Get(4), 0);
    EXPECT_EQ(ReadSave().currentGun, 0);

    Frames(30);
    ASSERT_TRUE(TapGun(4));
    WatchAdvert();
    EXPECT_FALSE(Button(4).rewardMode);
    EXPECT_FALSE(Button(4).rewardBar->activeSelf());
    EXPECT_FALSE(Black(*Button(4).gunContainer));
    EXPECT_TRUE(Button(4).highlight->activeSelf());
    EXPECT_FALSE(Button(0).highlight->activeSelf());
    EXPECT_EQ(menu.gunNameTxt->text, "ASSAULT RIFLE");
    const SaveData saved = ReadSave();
    EXPECT_EQ(saved.gunStatus.Get(4), 1);
    EXPECT_EQ(saved.gunReward.Get(4), 2);
    EXPECT_EQ(saved.currentGun, 4);
}

// An owned gun pressed is chosen; pressed again, the menu goes (destroyed,
// not just hidden) and the next road starts with it in hand. The close
// button leaves the chosen gun in hand and the city screen up.
TEST_F(GunsMenuTest, TheChosenGunPressedAgainStartsTheRoad) {
    SaveData record;
    record.gunStatus.Set(3, 1);
    GunsMenu& menu = OpenMenu(record);
    ASSERT_TRUE(TapGun(3));
    EXPECT_EQ(pd::saveData().currentGun, 3);
    EXPECT_EQ(menu.gunPowerTxt->text, "HIGH");
    EXPECT_EQ(menu.gunPowerTxt->color, Util::GetColor(GunRating::kHigh, 1));
    EXPECT_EQ(menu.gunSpeedTxt->text, "MEDIUM");
    EXPECT_TRUE(menu.IsOpen());
    const int built = Log::Count("== INIT LEVEL");
    Frames(30);
    ASSERT_TRUE(TapGun(3));
    Frames(2);
    EXPECT_FALSE(core->gunMenu);
    EXPECT_FALSE(core->cityUI->object().activeSelf());
    EXPECT_EQ(Log::Count("== INIT LEVEL"), built + 1);
    ASSERT_TRUE(core->levelRunner);
    EXPECT_FALSE(core->levelRunner->isInit);
    EXPECT_EQ(core->levelRunner->gun->activeGun->id, 3);

    record.currentGun = 3;
    OpenMenu(record);
    ASSERT_TRUE(TapGun(0));
    ASSERT_TRUE(TapButton("closeGuns"));
    Frames(2);
    EXPECT_FALSE(core->gunMenu);
    EXPECT_TRUE(core->cityUI->object().activeSelf());
    EXPECT_TRUE(core->levelRunner->object().activeSelf());
    EXPECT_EQ(core->levelRunner->gun->activeGun->id, 0);
}

// The laser's ammunition is unlimited: "-".
TEST_F(GunsMenuTest, TheLasersAmmunitionReadsDash) {
    SaveData record;
    record.gunStatus.Set(GunList::kLaser, 1);
    OpenMenu(record);
    ASSERT_TRUE(TapGun(GunList::kLaser));
    EXPECT_EQ(Menu().gunAmmoTxt->text, "-");
    EXPECT_EQ(Menu().gunNameTxt->text, "LASER");
}

// A chosen gun outside the catalogue, or no record of owned guns, plays: the
// menu shows the pistol chosen (and owned: it cannot be lost) and a street
// is fought with it.
TEST_F(GunsMenuTest, AChosenGunOutOfShapePlaysThePistol) {
    for (const int gun : {13, -1, 0}) {
        SCOPED_TRACE(gun);
        SaveData record;
        if (gun == 0) record.gunStatus = IntList::Null();
        OpenMenu(record);
        pd::saveData().currentGun = gun;  // as it stands in play, whatever the loader held
        if (gun == 0) pd::saveData().gunStatus = IntList::Null();
        ASSERT_TRUE(TapButton("closeGuns"));
        Frames(2);
        ASSERT_TRUE(TapButton("cityBtn0"));
        ASSERT_TRUE(core->gunMenu);
        EXPECT_EQ(core->gunMenu->activeGun->activeGun, GunList::kPistol);
        EXPECT_TRUE(core->gunMenu->ButtonFor(GunList::kPistol)->highlight->activeSelf());
        EXPECT_FALSE(core->gunMenu->ButtonFor(GunList::kPistol)->rewardMode);
        EXPECT_TRUE(core->gunMenu->ButtonFor(5)->rewardMode);
        Frames(30);
        ASSERT_TRUE(TapGun(GunList::kPistol));
        Frames(2);
        ASSERT_TRUE(core->levelRunner && !core->levelRunner->isInit);
        EXPECT_EQ(core->levelRunner->gun->activeGun->id, GunList::kPistol);
        Seconds(3);  // the street runs
        EXPECT_TRUE(core->levelRunner);
    }
}

}  // namespace
}  // namespace ravel::game::test
