// The storage stop on a launched game: its six crates and their prizes, the
// free crate and the adverts for the others, the decline and the close, and
// the road counted once. The ad network fills every load and counts a
// full-screen advert down for one real second unless a case says otherwise.

#include "game/loot/StorageUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EventLog.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/combat/TouchDragger.h"
#include "game/core/MainUI.h"
#include "game/core/ShellFixture.h"
#include "game/loot/StorageItem.h"
#include "game/services/AdOverlay.h"
#include "game/services/NoRewardAvailablePopup.h"

namespace ravel::game::test {
namespace {

class StorageTest : public ShellTest {
protected:
    // A launch on its first street, the storage opened over it as a road's end
    // leaves the street (its aim put away, the camera still turning to the
    // stop's building), past the opening fade.
    void LaunchAndOpen(const AdSettings& ads = {1, 0, 1}, int width = 1242, int height = 2688) {
        Launch(width, height);
        AdNetwork::Configure(ads);
        Seconds(1);  // the network starts and loads
        core->touchDragger->object().SetActive(false);
        storage = core->storageShop.get();
        EventLog::Reset();
        Log::Clear();
        Tweens::MoveLocal(*core->cameraMover, {6.53f, -2.36f, -8.72f}, 3);
        Tweens::RotateLocal(*core->cameraMover, {0, 0, 0}, 3);
        storage->Open();
        Seconds(0.5f);
    }
    // Taps crate i's button through the pointer, as a player would; false
    // when it is not shown or something else takes the press there.
    bool TapCrate(int i) {
        const Object* hit = storage->chestBtn[i]->chestHit.get();
        for (Canvas* canvas : Canvas::Prepare(engine->world()))
            for (const UIDrawItem& item : canvas->DrawList()) {
                if (&item.graphic->object() != hit) continue;
                const Vec3 middle = (item.corners[0] + item.corners[2]) * 0.5f;
                if (EventSystem::Raycast(engine->world(), {middle.x, middle.y}) != hit) return false;
                HeadlessDriver(*engine).Tap(CanvasScale::ToCanvas({middle.x, middle.y}));
                Frames(1);
                return true;
            }
        return false;
    }
    // The advert on screen run to the end of its countdown and closed with its button.
    void CloseAdvert() {
        Frames(2);
        Seconds(1.1f);
        ASSERT_TRUE(AdOverlay::CanClose());
        ASSERT_TRUE(TapButton("adClose"));
        Frames(2);
    }
    int Opened() const {
        return static_cast<int>(std::count_if(storage->chestBtn.begin(), storage->chestBtn.end(),
                                              [](const Ref<ChestBtn>& c) { return c->opened; }));
    }
    // The first crate still closed.
    int Closed() const {
        for (const Ref<ChestBtn>& c : storage->chestBtn)
            if (!c->opened) return c->rawID;
        return -1;
    }
    static bool Shown(const Object* o) { return o && o->activeInHierarchy(); }
    static int Errors() {
        return static_cast<int>(std::count_if(Log::Lines().begin(), Log::Lines().end(),
                                              [](const Log::Line& l) { return l.level == Log::Level::Error; }));
    }
    // The storage rooms in the world.
    int Rooms() const {
        int n = 0;
        for (const Object* o : engine->world().roots()) n += o->name == "StorageShop" && o->activeSelf();
        return n;
    }
    static std::string Type(const ChestBtn& chest) { return chest.chestHit->GetComponent<ButtonCore>()->buttonID; }
    struct Road {
        int32_t street, total, city;
        bool operator==(const Road&) const = default;
    };
    static Road RoadNow() {
        const SaveData& sd = pd::saveData();
        return {sd.currentStreet, sd.totalStreetCount, sd.cityProgress};
    }

    StorageUI* storage = nullptr;
};

// Each opening draws the reward ids over the six crates and the best among
// them: the best crate pays 500, every other one its id's prize, the sign
// shows the best id's picture alone, and each button drives its own crate.
TEST_F(StorageTest, EveryOpeningHidesTheBestAmongTheSixAndPaysEachItsPrize) {
    LaunchAndOpen();
    std::set<int> bestIds, bestCrates;
    for (const uint32_t seed : {1u, 2u, 3u, 7u, 42u, 1000u, 65537u, 4000000000u}) {
        SCOPED_TRACE(seed);
        storage->Close();
        Random::InitState(seed);
        storage->Open();
        ASSERT_TRUE(storage->storage3D);
        ASSERT_EQ(storage->chestBtn.size(), 6u);
        std::set<int> ids;
        int best = -1;
        for (size_t i = 0; i < 6; ++i) {
            const ChestBtn& chest = *storage->chestBtn[i];
            ids.insert(chest.myID);
            EXPECT_EQ(chest.rawID, static_cast<int>(i));
            EXPECT_EQ(chest.chestObj.get(), storage->storage3D->storageItems[i].get());
            EXPECT_EQ(chest.rewardValue, chest.isBest ? 500 : ChestBtn::kPrizes[chest.myID]);
            EXPECT_EQ(chest.rewardTxt->text, "$" + std::to_string(chest.rewardValue));
            if (chest.isBest) {
                EXPECT_EQ(best, -1) << "a second best crate";
                best = chest.myID;
                bestCrates.insert(chest.rawID);
            }
        }
        EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5}));
        ASSERT_NE(best, -1);
        bestIds.insert(best);
        const std::vector<Object*>& marks = storage->storageBest->children();
        ASSERT_EQ(marks.size(), 6u);
        for (size_t id = 0; id < 6; ++id) EXPECT_EQ(marks[id]->activeSelf(), static_cast<int>(id) == best);
    }
    EXPECT_GT(bestIds.size(), 2u);  // the draw moves the best prize about
    EXPECT_GT(bestCrates.size(), 2u);
    EXPECT_EQ(ChestBtn::PrizeOf(-1, 0), 0);
    EXPECT_EQ(ChestBtn::PrizeOf(6, 0), 0);
}

// The first crate opens at once and pays; every other one needs an advert,
// which opens it once it has run. The decline button comes 2 s after an
// opening; 2 s after the sixth crate the screen closes by itself, counting the road.
TEST_F(StorageTest, TheFirstCrateIsFreeTheOthersCostAnAdvertAndTheSixthCloses) {
    LaunchAndOpen();
    SaveData& sd = pd::saveData();
    const Road before = RoadNow();
    bool suggested = false, social = false;
    for (const SdkEvent& e : EventLog::Events()) {
        suggested |=
            e.kind == "design" && e.name == "Rewarded:storageReward:Suggested:" + std::to_string(sd.hiddenLevelID);
        social |= e.kind == "social" && e.name == "RewardedSuggested" && e.params.at(0).second == "storageReward";
    }
    EXPECT_TRUE(suggested);
    EXPECT_TRUE(social);
    EXPECT_EQ(storage->chooseTxt->text, Localizer::GetString("takeSupplies"));
    EXPECT_FALSE(Shown(storage->noThanksBtn.get()));

    const int64_t gold = sd.gold;
    ASSERT_TRUE(TapCrate(2));
    const ChestBtn& first = *storage->chestBtn[2];
    EXPECT_FALSE(AdOverlay::IsAdvertUp());
    ASSERT_TRUE(first.opened);
    EXPECT_EQ(sd.gold, gold + first.rewardValue);
    StorageItem& item = *first.chestObj;
    EXPECT_FALSE(Shown(item.crate.get()));
    for (int id = 0; id < 6; ++id) EXPECT_EQ(Shown(item.rewardItems[id].get()), id == first.myID);
    EXPECT_TRUE(Shown(&first.rewardTxt->object()));
    const float turned = item.chestRewardObj->transform().localEulerAngles().y;
    Seconds(0.1f);
    EXPECT_NE(item.chestRewardObj->transform().localEulerAngles().y, turned);  // the prize turns
    EXPECT_EQ(storage->chooseTxt->text, Localizer::GetString("takeMore"));
    for (const Ref<ChestBtn>& c : storage->chestBtn) {
        if (c->opened) continue;
        EXPECT_EQ(Type(*c), "storageChestReward");
        EXPECT_TRUE(Shown(c->rewardIcon.get()));
    }
    Seconds(1.7f);
    EXPECT_FALSE(Shown(storage->noThanksBtn.get()));
    Seconds(0.3f);
    EXPECT_TRUE(Shown(storage->noThanksBtn.get()));

    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const int crate = Closed();
        const int64_t goldBefore = sd.gold;
        ASSERT_TRUE(TapCrate(crate));
        Frames(2);
        EXPECT_TRUE(AdOverlay::IsAdvertUp());
        EXPECT_FALSE(storage->chestBtn[crate]->opened);
        CloseAdvert();
        EXPECT_EQ(Opened(), n);
        EXPECT_TRUE(storage->chestBtn[crate]->opened);
        EXPECT_EQ(sd.gold, goldBefore + storage->chestBtn[crate]->rewardValue);
    }
    EXPECT_FALSE(Shown(storage->noThanksBtn.get()));
    EXPECT_FALSE(Shown(&storage->chooseTxt->object()));
    Seconds(1.8f);
    EXPECT_TRUE(storage->isOpen());
    EXPECT_FALSE(Shown(storage->noThanksBtn.get()));  // the fifth crate's decline never comes
    EXPECT_EQ(RoadNow(), before);
    Seconds(0.3f);
    EXPECT_FALSE(storage->isOpen());
    EXPECT_FALSE(storage->object().activeSelf());
    EXPECT_FALSE(storage->storage3D);
    EXPECT_EQ(RoadNow(), (Road{before.street + 1, before.total + 1, before.city + 1}));
    EXPECT_EQ(Log::Count("--A MILES ARE "), 1);
    EXPECT_EQ(Errors(), 0);
}

// An advert that cannot be shown (none loaded, or it fails to display) pays
// nothing: the crate stays closed behind its advert sign, and a press on it
// once adverts come again opens it.
TEST_F(StorageTest, AnAdvertThatDoesNotPayLeavesTheCrateSelectable) {
    const struct {
        const char* what;
        AdSettings ads;
        bool notice;  // the no-video notice opens
    } cases[] = {
        {"no fill", {0, 0, 1}, true},
        {"display failure", {1, 1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchAndOpen(c.ads);
        ASSERT_TRUE(TapCrate(0));
        const int crate = Closed();
        const int64_t gold = pd::saveData().gold;
        ASSERT_TRUE(TapCrate(crate));
        Frames(3);
        EXPECT_FALSE(AdOverlay::IsAdvertUp());
        EXPECT_EQ(core->noRewards->object().activeSelf(), c.notice);
        if (c.notice) {
            EXPECT_TRUE(TapButton("okNoAds"));
        }
        Frames(2);
        EXPECT_FALSE(storage->chestBtn[crate]->opened);
        EXPECT_EQ(Type(*storage->chestBtn[crate]), "storageChestReward");
        EXPECT_TRUE(Shown(storage->chestBtn[crate]->rewardIcon.get()));
        EXPECT_EQ(pd::saveData().gold, gold);

        AdNetwork::Configure({1, 0, 1});
        Seconds(3.5f);  // the network tries again
        ASSERT_TRUE(TapCrate(crate));
        CloseAdvert();
        EXPECT_TRUE(storage->chestBtn[crate]->opened);
        EXPECT_EQ(pd::saveData().gold, gold + storage->chestBtn[crate]->rewardValue);
    }
}

// However the presses fall, the screen closes once: the road is counted
// once, the city screen opens once, and a late payment or press does nothing.
TEST_F(StorageTest, TheRoadIsCountedOnceHoweverTheScreenCloses) {
    enum class Way { DeclineTwice, DeclineWhileTheCloseIsPending, SixthThenLatePresses, OpenedTwiceByName };
    const struct {
        const char* what;
        Way way;
    } cases[] = {
        {"decline pressed twice", Way::DeclineTwice},
        {"decline while the close is pending", Way::DeclineWhileTheCloseIsPending},
        {"the sixth crate's own close, then a late payment and presses", Way::SixthThenLatePresses},
        {"opened again by name while open, then declined", Way::OpenedTwiceByName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchAndOpen();
        const Road before = RoadNow();
        gv::totalAdsRemove = c.way != Way::DeclineTwice;  // each advert granted at once
        switch (c.way) {
            case Way::DeclineTwice:
                ASSERT_TRUE(TapCrate(1));
                Seconds(2.1f);
                ASSERT_TRUE(TapButton("storageNoThanks"));
                Frames(10);
                core->ButtonClick("storageNoThanks", nullptr);  // a second tap already on its way
                break;
            case Way::DeclineWhileTheCloseIsPending:
                for (const Ref<ChestBtn>& chest : storage->chestBtn)
                    core->ButtonClick("storageChestReward", chest->chestHit->GetComponent<ButtonCore>());
                ASSERT_EQ(Opened(), 6);
                Seconds(1);
                core->ButtonClick("storageNoThanks", nullptr);
                break;
            case Way::SixthThenLatePresses: {
                for (int i = 0; i < 6; ++i) storage->SelectedChest(i);
                Seconds(2.1f);
                const int64_t gold = pd::saveData().gold;
                core->GiveReward("storageReward", true);
                storage->SelectedChest(0);
                storage->NoThanksSelected();
                EXPECT_EQ(pd::saveData().gold, gold);
                break;
            }
            case Way::OpenedTwiceByName:
                ASSERT_TRUE(TapCrate(3));
                storage->Invoke("Open", 0.5f);
                Seconds(2.1f);
                EXPECT_EQ(Rooms(), 1);
                EXPECT_TRUE(storage->chestBtn[3]->opened);  // the same opening goes on
                ASSERT_TRUE(TapButton("storageNoThanks"));
                break;
        }
        Seconds(2.5f);
        gv::totalAdsRemove = false;
        EXPECT_FALSE(storage->isOpen());
        EXPECT_EQ(RoadNow(), (Road{before.street + 1, before.total + 1, before.city + 1}));
        EXPECT_EQ(Log::Count("--A MILES ARE "), 1);
        EXPECT_EQ(ReadSave().cityProgress, before.city + 1);
        EXPECT_EQ(Rooms(), 0);
        EXPECT_EQ(Errors(), 0);
    }
}

// The opening fade lies over the crates without taking their presses, and
// goes when it ends, the money display with it.
TEST_F(StorageTest, TheCoverLetsPressesThrough) {
    Launch();
    storage = core->storageShop.get();
    core->mainUI->money->object().SetActive(false);
    storage->Open();
    Frames(2);
    ASSERT_TRUE(Shown(&storage->cover->object()));
    EXPECT_GT(storage->cover->color.a, 0.5f);
    ASSERT_TRUE(TapCrate(4));
    EXPECT_TRUE(storage->chestBtn[4]->opened);
    Seconds(0.4f);
    EXPECT_FALSE(Shown(&storage->cover->object()));
    EXPECT_TRUE(Shown(&core->mainUI->money->object()));
}

// On a phone's window and on a taller one each crate's button lies over its
// crate as the camera draws it: a press on the crate's middle reaches its own button.
TEST_F(StorageTest, EachButtonSitsOverItsCrate) {
    const struct {
        int width, height;
    } windows[] = {{540, 1170}, {1080, 2340}, {1242, 2688}, {1536, 2048}, {720, 1800}};
    for (const auto& w : windows) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        LaunchAndOpen({1, 0, 1}, w.width, w.height);
        Canvas::Prepare(engine->world());
        for (int i = 0; i < 6; ++i) {
            const StorageItem& crate = *storage->chestBtn[i]->chestObj;
            const Vec3 drawn = core->mainCamera->WorldToScreenPoint(crate.transform().position());
            ASSERT_GT(drawn.z, 0);
            EXPECT_GT(drawn.x, 0);
            EXPECT_LT(drawn.x, static_cast<float>(w.width));
            EXPECT_EQ(EventSystem::Raycast(engine->world(), {drawn.x, drawn.y}), storage->chestBtn[i]->chestHit.get())
                << "crate " << i;
        }
    }
}

}  // namespace
}  // namespace ravel::game::test
