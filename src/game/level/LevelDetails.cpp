#include "game/level/LevelDetails.h"

#include <array>

#include "engine/core/Random.h"
#include "game/core/pd.h"
#include "game/level/ZombieTypes.h"

namespace ravel::game {

namespace {

// One row of the first streets' table. Where a street keeps a new record's
// value the row repeats it (sendMoreCount 3, sendBomber -1, eliteCount -1).
struct FixedStreet {
    int kind;  // place in ZombieTypes::zombies
    int32_t sendMore, sendMoreCount, extra, sendCount, sendBomber, eliteCount;
};

using Z = ZombieTypes;

// clang-format off
constexpr std::array<FixedStreet, 15> kFixedStreets{{
    // kind     more per extra count bomber elites
    {Z::kBasic, 2,  3,   0,    1,    -1,    0},  // 0: a new game
    {Z::kBasic, 0,  0,   0,    15,   -1,    0},
    {Z::kAmong, 1,  8,   0,    4,    -1,    0},
    {Z::kAmong, 0,  3,   3,    5,    -1,    0},
    {Z::kBasic, 1,  3,   0,    15,   1,     0},
    {Z::kGhoul, 0,  3,   4,    7,    -1,    0},
    {Z::kBlob,  0,  3,   0,    10,   -1,    0},
    {Z::kAmong, 1,  15,  0,    5,    1,     -1},
    {Z::kBlob,  0,  0,   0,    1,    -1,    0},
    {Z::kBasic, 0,  0,   0,    10,   -1,    2},
    {Z::kBat,   1,  8,   0,    12,   -1,    1},
    {Z::kStick, 0,  0,   2,    12,   -1,    -1},
    {Z::kBat,   1,  8,   0,    12,   -1,    -1},
    {Z::kAmong, 0,  0,   0,    12,   -1,    2},
    {Z::kGhoul, 0,  0,   1,    15,   -1,    0},  // 14: the last fixed street
}};
// clang-format on

}  // namespace

std::shared_ptr<LevelDetail> LevelDetails::GetLevelDetails() {
    if (savedLevel == 1 && cachedDetail) return cachedDetail;
    cachedDetail = std::make_shared<LevelDetail>(Make(pd::saveData().hiddenLevelID));
    savedLevel = 1;
    return cachedDetail;
}

LevelDetail LevelDetails::Make(int32_t streetsCompleted) {
    LevelDetail d;
    // A count below zero (an edited save) plays as a new game rather than a
    // street without a kind.
    if (streetsCompleted < static_cast<int32_t>(kFixedStreets.size())) {
        const FixedStreet& row = kFixedStreets[static_cast<size_t>(streetsCompleted < 0 ? 0 : streetsCompleted)];
        d._zomb = ZombieTypes::zombies[static_cast<size_t>(row.kind)];
        d.sendMore = row.sendMore;
        d.sendMoreCount = row.sendMoreCount;
        d.extra = row.extra;
        d.sendCount = row.sendCount;
        d.sendBomber = row.sendBomber;
        d.eliteCount = row.eliteCount;
        return d;
    }
    // Every street after the table: drawn in this order, so a seeded street
    // replays the same. sendBomber keeps -1.
    // Any kind but the last three ("mini", "king", "exploder").
    const int kinds = static_cast<int>(ZombieTypes::zombies.size()) - 3;
    d._zomb = ZombieTypes::zombies[static_cast<size_t>(Random::Range(0, kinds))];
    d.sendMore = Random::Range(0, 1);  // always 0
    d.extra = Random::Range(0, 3);     // none, a wave or the truck
    d.sendCount = Random::Range(8, 15);
    d.sendMoreCount = Random::Range(5, 10);
    d.eliteCount = Random::Range(0, 2);
    return d;
}

void LevelDetails::Reset() {
    cachedDetail.reset();
    savedLevel = 0;
}

}  // namespace ravel::game
