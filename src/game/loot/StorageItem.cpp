/*
 * Switches a crate between closed and opened, and turns the prize while it shows. ResetMe and
 * GiveItem both call MakeRewardItems first, because they need the list of models and the holder's
 * own scale.
 */
#include "game/loot/StorageItem.h"

#include "engine/tween/Tweens.h"

namespace ravel::game {

void StorageItem::Reflect(TypeBuilder& t) {
    t.Reference("particleNormal", &StorageItem::particleNormal)
        .Reference("particleBest", &StorageItem::particleBest)
        .Reference("chestRewardObj", &StorageItem::chestRewardObj)
        .Reference("crate", &StorageItem::crate)
        .References("rewardItems", &StorageItem::rewardItems);
}

void StorageItem::MakeRewardItems() {
    if (!rewardItems.empty() || !chestRewardObj) return;
    // The scale is taken with the list, before GiveItem first shrinks the holder to zero; read
    // during a pop it would be too small for good.
    prizeScale_ = chestRewardObj->transform().localScale();
    for (Object* child : chestRewardObj->children()) rewardItems.emplace_back(child);
}

void StorageItem::ResetMe() {
    MakeRewardItems();
    if (crate) crate->SetActive(true);
    if (chestRewardObj) {
        Tweens::Cancel(*chestRewardObj);
        chestRewardObj->transform().SetLocalScale(prizeScale_);
        chestRewardObj->SetActive(false);
    }
    for (const Ref<Object>& item : rewardItems)
        if (item) item->SetActive(false);
}

void StorageItem::GiveItem(bool isBest, int id) {
    MakeRewardItems();
    // A model's index is its reward id, so an id without a model shows none.
    for (size_t i = 0; i < rewardItems.size(); ++i)
        if (rewardItems[i]) rewardItems[i]->SetActive(static_cast<int>(i) == id);
    if (crate) crate->SetActive(false);
    if (chestRewardObj) {
        chestRewardObj->SetActive(true);
        Tweens::Cancel(*chestRewardObj);
        chestRewardObj->transform().SetLocalScale(Vec3{});
        Tweens::Scale(*chestRewardObj, prizeScale_, kPopSeconds).SetEase(Ease::OutBack);
    }
    if (ParticleSystem* sparks = isBest ? particleBest.get() : particleNormal.get()) sparks->Play();
}

void StorageItem::FixedUpdate() {
    if (!chestRewardObj || !chestRewardObj->activeSelf()) return;
    Transform& t = chestRewardObj->transform();
    Vec3 euler = t.localEulerAngles();
    euler.y += kTurnPerStep;
    // Keeps the angle below 360: 358 plus 2 gives 360, which becomes 0.
    if (euler.y >= 360) euler.y -= 360;
    t.SetLocalEulerAngles(euler);
}

}  // namespace ravel::game
