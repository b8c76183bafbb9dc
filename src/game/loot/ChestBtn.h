#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

class StorageItem;

// One crate's button on the storage screen, on the parent of the button it
// drives (chestHit). It holds the crate's prize: the reward id drawn for it
// and the gold that pays, "$" and the amount shown once the crate is open.
// Its type string is "storageChest" while a crate may be taken for free and
// "storageChestReward" (with the advert sign) once one has been taken.
class ChestBtn : public Component {
    RAVEL_COMPONENT(ChestBtn)
public:
    static constexpr int kRewardIds = 6;
    static constexpr int kPrizes[kRewardIds] = {25, 50, 75, 100, 150, 125};  // gold by reward id
    static constexpr int kBestPrize = 500;                                   // the drawn best id pays this

    Ref<Object> chestHit;    // the button, whose type string is set here
    Ref<Object> rewardIcon;  // the advert sign
    int myID = 0;            // reward id
    int rawID = 0;           // index of the crate
    Ref<StorageItem> chestObj;
    Ref<Text> rewardTxt;  // "$" + rewardValue
    int rewardValue = 0;  // gold
    bool opened = false;
    bool isBest = false;

    static void Reflect(TypeBuilder& t);

    // The gold a crate of reward id pays: its prize, or kBestPrize for the best
    // id; 0 for an id outside the table.
    static int PrizeOf(int id, int best);

    // The crate at index rawID gets reward id `id`; best is the drawn best id.
    void SetDetails(int id, int best, int rawID);
    // Closed and free to take, its crate shut and its prize hidden.
    void ResetMe();
    // A crate still closed now costs an advert.
    void SetReward();
    // Open: its button gone, its prize shown and its label rising.
    void SetOpened();
    // Whether a press on it needs an advert first.
    bool NeedsAdvert() const;

private:
    void SetType(const char* type);
};

}  // namespace ravel::game
