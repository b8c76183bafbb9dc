#include "game/level/LevelDetails.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/pd.h"
#include "game/level/ZombieTypes.h"

namespace ravel::game::test {
namespace {

class LevelDetailsTest : public ::testing::Test {
protected:
    void SetUp() override { FreshLaunch(); }
    void TearDown() override { FreshLaunch(); }

    // The definition of a street after `completed` streets, freshly made.
    static LevelDetail FreshFor(int completed) {
        pd::saveData().hiddenLevelID = completed;
        LevelDetails::savedLevel = 0;
        return *LevelDetails::GetLevelDetails();
    }
};

TEST_F(LevelDetailsTest, TheKindsKeepTheirOrderNamesAndRules) {
    const std::vector<std::string> names{"basic", "among", "stick", "ghoul", "bomb",
                                         "bat",   "blob",  "mini",  "king",  "exploder"};
    const std::vector<int> health{2, 2, 2, 1, 3, 1, 5, 2, 15, 10};
    const auto& kinds = ZombieTypes::zombies;
    ASSERT_EQ(kinds.size(), names.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i]._path);
        EXPECT_EQ(kinds[i]._path, names[i]);
        EXPECT_EQ(kinds[i].health, health[i]);
        // The special rules belong to one kind each: bats fly, the blob splits,
        // the exploder blows up; neither bats nor blobs get an extra event, and
        // only the blob gets no reinforcements.
        EXPECT_EQ(kinds[i].isFlying, kinds[i]._path == "bat");
        EXPECT_EQ(kinds[i].isSplitter, kinds[i]._path == "blob");
        EXPECT_EQ(kinds[i].isBomb, kinds[i]._path == "exploder");
        EXPECT_EQ(kinds[i].canBeExtra, kinds[i]._path != "bat" && kinds[i]._path != "blob");
        EXPECT_EQ(kinds[i].canSendMore, kinds[i]._path != "blob");
    }
    EXPECT_EQ(kinds[ZombieTypes::kGhoul]._path, "ghoul");
    EXPECT_EQ(kinds[ZombieTypes::kMini]._path, "mini");
    EXPECT_EQ(kinds[ZombieTypes::kKing]._path, "king");
    EXPECT_EQ(kinds[ZombieTypes::kExploder]._path, "exploder");
}

// The fixed streets that shape the first games: the new game, the first
// exploding zombie, the streets that leave eliteCount at -1 (one zombie fewer,
// no elite), the last fixed street, and a count below zero from an edited save.
TEST_F(LevelDetailsTest, TheFirstStreetsComeFromTheTable) {
    struct Case {
        int completed;
        const char* kind;
        int sendMore, sendMoreCount, extra, sendCount, sendBomber, eliteCount;
    };
    const Case cases[] = {
        {0, "basic", 2, 3, 0, 1, -1, 0},    {4, "basic", 1, 3, 0, 15, 1, 0},  {7, "among", 1, 15, 0, 5, 1, -1},
        {11, "stick", 0, 0, 2, 12, -1, -1}, {12, "bat", 1, 8, 0, 12, -1, -1}, {14, "ghoul", 0, 0, 1, 15, -1, 0},
        {-3, "basic", 2, 3, 0, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        const LevelDetail d = FreshFor(c.completed);
        EXPECT_EQ(d._zomb._path, c.kind);
        EXPECT_EQ(d.sendMore, c.sendMore);
        EXPECT_EQ(d.sendMoreCount, c.sendMoreCount);
        EXPECT_EQ(d.extra, c.extra);
        EXPECT_EQ(d.sendCount, c.sendCount);
        EXPECT_EQ(d.sendBomber, c.sendBomber);
        EXPECT_EQ(d.eliteCount, c.eliteCount);
    }
    // The kind is the list's own record, rules and all.
    EXPECT_EQ(FreshFor(10)._zomb, ZombieTypes::zombies[ZombieTypes::kBat]);
}

// From street 16 on every field is drawn within its bounds, each bound reached:
// never "mini", "king" or "exploder", never reinforcements, no exploding zombie.
TEST_F(LevelDetailsTest, LaterStreetsAreDrawnWithinTheirBounds) {
    std::set<std::string> kinds;
    std::set<int> extras, counts, groupSizes, elites;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        Random::InitState(seed);
        const LevelDetail d = FreshFor(seed % 2 ? 15 : 250);
        kinds.insert(d._zomb._path);
        extras.insert(d.extra);
        counts.insert(d.sendCount);
        groupSizes.insert(d.sendMoreCount);
        elites.insert(d.eliteCount);
        EXPECT_EQ(d.sendMore, 0);
        EXPECT_EQ(d.sendBomber, -1);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"basic", "among", "stick", "ghoul", "bomb", "bat", "blob"}));
    EXPECT_EQ(extras, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(counts, (std::set<int>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(groupSizes, (std::set<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(elites, (std::set<int>{0, 1}));
}

// A retried street gets the very definition it changed, random draw included,
// until home clears the cache; a fresh launch starts empty.
TEST_F(LevelDetailsTest, TheDefinitionIsSharedUntilHomeClearsIt) {
    pd::saveData().hiddenLevelID = 20;
    std::shared_ptr<LevelDetail> first = LevelDetails::GetLevelDetails();
    EXPECT_EQ(LevelDetails::savedLevel, 1);
    first->sendMore = 4;
    first->_zomb = ZombieTypes::zombies[ZombieTypes::kGhoul];
    pd::saveData().hiddenLevelID = 0;  // not read while the cache holds
    std::shared_ptr<LevelDetail> retried = LevelDetails::GetLevelDetails();
    EXPECT_EQ(retried, first);
    EXPECT_EQ(retried->sendMore, 4);
    EXPECT_EQ(retried->_zomb._path, "ghoul");

    LevelDetails::savedLevel = 0;  // home opened
    std::shared_ptr<LevelDetail> next = LevelDetails::GetLevelDetails();
    EXPECT_NE(next, first);
    EXPECT_EQ(next->sendCount, 1);  // made from the save's count now: a new game
    EXPECT_EQ(first->sendMore, 4);  // a street still holding the old one keeps it

    FreshLaunch();
    EXPECT_EQ(LevelDetails::savedLevel, 0);
    EXPECT_EQ(LevelDetails::cachedDetail, nullptr);
}

}  // namespace
}  // namespace ravel::game::test
