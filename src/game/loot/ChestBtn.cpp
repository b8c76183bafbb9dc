/*
 * Keeps one crate's state and shows it through its button, advert sign, crate object and prize
 * label. SetDetails deals a prize and closes the crate; from there SetReward may put it behind an
 * advert, and SetOpened reveals the prize. The button's type string doubles as the record of
 * whether an advert is needed.
 */
#include "game/loot/ChestBtn.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/ButtonCore.h"
#include "game/loot/StorageItem.h"

namespace ravel::game {

namespace {
constexpr float kLabelRise = 0.072f;  // local y the prize's label rises to (scene units)
constexpr float kLabelSeconds = 0.5f;
}  // namespace

void ChestBtn::Reflect(TypeBuilder& t) {
    t.Reference("chestHit", &ChestBtn::chestHit)
        .Reference("rewardIcon", &ChestBtn::rewardIcon)
        .Reference("chestObj", &ChestBtn::chestObj)
        .Reference("rewardTxt", &ChestBtn::rewardTxt);
}

// The range check comes first, so an id outside the table pays 0 even if it equals best.
// PrizeOf(3, 5) gives 100, but PrizeOf(5, 5) gives 500 instead of the table's 125.
int ChestBtn::PrizeOf(int id, int best) {
    if (id < 0 || id >= kRewardIds) return 0;
    return id == best ? kBestPrize : kPrizes[id];
}

void ChestBtn::SetType(const char* type) {
    if (!chestHit) return;
    if (auto* button = chestHit->GetComponent<ButtonCore>()) button->buttonID = type;
}

void ChestBtn::SetDetails(int id, int best, int raw) {
    rawID = raw;
    ResetMe();
    myID = id;
    isBest = id == best;
    rewardValue = PrizeOf(id, best);
    if (rewardTxt) rewardTxt->text = "$" + std::to_string(rewardValue);
}

void ChestBtn::ResetMe() {
    SetType("storageChest");
    opened = false;
    if (chestHit) chestHit->SetActive(true);
    if (rewardIcon) rewardIcon->SetActive(false);
    if (chestObj) chestObj->ResetMe();
    if (rewardTxt) {
        // A label still rising from an earlier opening must stop before it is hidden.
        Tweens::Cancel(rewardTxt->object());
        rewardTxt->object().SetActive(false);
    }
}

void ChestBtn::SetReward() {
    // An opened crate keeps its state, so this may be called on opened and closed crates alike.
    if (opened) return;
    SetType("storageChestReward");
    if (rewardIcon) rewardIcon->SetActive(true);
}

void ChestBtn::SetOpened() {
    opened = true;
    if (chestHit) chestHit->SetActive(false);
    // Uses the id and best flag stored by SetDetails, which must therefore have run first.
    if (chestObj) chestObj->GiveItem(isBest, myID);
    if (rewardIcon) rewardIcon->SetActive(false);
    if (!rewardTxt) return;
    Object& label = rewardTxt->object();
    label.SetActive(true);
    // Cancelled before the reset to y 0, so that an older rise cannot move the label on.
    Tweens::Cancel(label);
    Vec3 at = label.transform().localPosition();
    at.y = 0;
    label.transform().SetLocalPosition(at);
    Tweens::MoveLocalY(label, kLabelRise, kLabelSeconds).SetEase(Ease::OutQuad);
}

bool ChestBtn::NeedsAdvert() const {
    const auto* button = chestHit ? chestHit->GetComponent<ButtonCore>() : nullptr;
    return button && button->buttonID == "storageChestReward";
}

}  // namespace ravel::game
