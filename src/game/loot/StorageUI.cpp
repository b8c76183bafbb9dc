/*
 * Runs the storage screen from its fade-in to the return to the city. Open puts the camera in
 * place, makes a new room, pairs each button with a crate and deals out the prizes; Update then
 * keeps the buttons over their crates. A press goes through SelectedChest to GiveReward, at once
 * or after an advert, with savedChestID holding the crate in between. Each opening starts a timer,
 * for the decline button while crates remain or for closing after the last one. The open_ flag
 * keeps late presses, payments and timers from acting on a closed screen.
 */
#include "game/loot/StorageUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/MainUI.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/LevelRunner.h"
#include "game/level/Runner_SceneManager.h"
#include "game/localization/Localizer.h"
#include "game/services/Ads.h"

namespace ravel::game {

void StorageUI::Reflect(TypeBuilder& t) {
    t.Reference("storageBest", &StorageUI::storageBest)
        .References("chestBtn", &StorageUI::chestBtn)
        .Reference("chestBtnHolder", &StorageUI::chestBtnHolder)
        .Reference("noThanksBtn", &StorageUI::noThanksBtn)
        .Reference("chooseTxt", &StorageUI::chooseTxt)
        .Reference("bestValueTxt", &StorageUI::bestValueTxt)
        .Reference("storage3D", &StorageUI::storage3D)
        .Reference("cover", &StorageUI::cover);
    t.Method("Open", &StorageUI::Open)
        .Method("EndAnim", &StorageUI::EndAnim)
        .Method("Pulse", &StorageUI::Pulse)
        .Method("DelayedNoThanks", &StorageUI::DelayedNoThanks)
        .Method("ContinueClose", &StorageUI::ContinueClose)
        .Method("Close", &StorageUI::Close);
}

void StorageUI::Open() {
    if (open_) return;
    open_ = true;
    Log::Info("STORAGE OPEN");
    Core* core = gv::core;
    PrepareScene();
    if (cover) {
        Object& fade = cover->object();
        Tweens::Cancel(fade);
        fade.SetActive(true);
        cover->color = Util::GetColor("242626", 1);
        // The cover starts opaque and fades to clear; EndAnim then removes it and brings up the
        // money display.
        Tweens::Alpha(*cover, 0, kCoverSeconds).SetOnComplete(*this, &StorageUI::EndAnim);
    }
    // A room left from an earlier opening is destroyed before the new one takes its place.
    if (storage3D) Destroy(&storage3D->object());
    Object* room = core->Instant("StorageShop", nullptr, kRoomPosition, Vec3::One(), Vec3{});
    storage3D = room ? room->GetComponent<Storage3D>() : nullptr;
    if (room) room->SetActive(true);
    object().SetActive(true);
    if (noThanksBtn) noThanksBtn->SetActive(false);
    if (chooseTxt) {
        chooseTxt->object().SetActive(true);
        Localizer::str(chooseTxt.get(), "takeSupplies");
    }
    if (chestBtn.empty()) MakeChestList();
    chestOpenCount = 0;
    ResetChests();
    SetupChests();
    Pulse();
    // Places the buttons at once instead of waiting for Update. It needs the crate links that
    // ResetChests has just made.
    PlaceChests();
    Ads::LogRewarded("storageReward", "Suggested");
}

void StorageUI::PrepareScene() {
    Core* core = gv::core;
    core->sceneManager->object().SetActive(false);
    Object& rig = *core->cameraMover;
    // A camera move still running would pull the rig away from the place set next.
    Tweens::Cancel(rig);
    // The street's own camera place: the room is made in front of it.
    rig.transform().SetLocalPosition(Core::kStreetCameraPosition);
    rig.transform().SetLocalEulerAngles(Core::kStreetCameraRotation);
    if (core->levelRunner) core->levelRunner->object().SetActive(false);
}

void StorageUI::MakeChestList() {
    chestBtn.clear();
    if (!chestBtnHolder) return;
    for (Object* child : chestBtnHolder->children())
        if (ChestBtn* chest = child->GetComponent<ChestBtn>()) chestBtn.emplace_back(chest);
}

void StorageUI::ResetChests() {
    for (size_t i = 0; i < chestBtn.size(); ++i) {
        ChestBtn* chest = chestBtn[i].get();
        if (!chest) continue;
        // Button i belongs to crate i, so the two lists must keep the same order. The links are
        // renewed at each opening because the room is made anew, and are null when there is no
        // room.
        chest->chestObj = storage3D ? storage3D->Crate(static_cast<int>(i)) : nullptr;
        chest->ResetMe();
    }
}

void StorageUI::SetupChests() {
    // Each reward id gets a random key; sorted by key, they are the crates' ids in turn.
    std::vector<std::pair<float, int>> keyed;
    for (int id = 0; id < ChestBtn::kRewardIds; ++id) keyed.emplace_back(Random::Range(0.0f, 1.0f), id);
    // If ids 0, 1 and 2 drew the keys 0.7, 0.2 and 0.5, the order would be 1, 2, 0. Each id comes
    // up once before any repeats; the modulo below would give a fourth crate id 1 again.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int best = keyed[Random::Range(0, ChestBtn::kRewardIds)].second;
    for (size_t i = 0; i < chestBtn.size(); ++i)
        if (ChestBtn* chest = chestBtn[i].get())
            chest->SetDetails(keyed[i % keyed.size()].second, best, static_cast<int>(i));
    if (!storageBest) return;
    const std::vector<Object*>& marks = storageBest->children();
    // The children of storageBest stand in reward id order, and only the one for the best prize is
    // shown.
    for (size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(static_cast<int>(i) == best);
}

void StorageUI::Pulse() { kPulse.Beat(*this, &StorageUI::Pulse, chooseTxt ? &chooseTxt->object() : nullptr); }

void StorageUI::KillPulse() { kPulse.Kill(*this, &StorageUI::Pulse, chooseTxt ? &chooseTxt->object() : nullptr); }

void StorageUI::EndAnim() {
    if (cover) cover->object().SetActive(false);
    gv::core->mainUI->money->object().SetActive(true);
}

ChestBtn* StorageUI::ChestAt(int rawID) const {
    if (rawID < 0 || rawID >= static_cast<int>(chestBtn.size())) return nullptr;
    return chestBtn[rawID].get();
}

void StorageUI::SelectedChest(int id) {
    ChestBtn* chest = open_ ? ChestAt(id) : nullptr;
    if (!chest || chest->opened) return;
    // Stored before either path, since GiveReward takes no id and may run much later, when the
    // advert has paid.
    savedChestID = id;
    if (chest->NeedsAdvert()) gv::core->adsRef->ShowReward("storageReward");
    else GiveReward();
}

void StorageUI::GiveReward() {
    // A payment for a crate already open, or after the screen closed, pays nothing.
    ChestBtn* chest = open_ ? ChestAt(savedChestID) : nullptr;
    if (!chest || chest->opened) return;
    chestOpenCount += 1;
    // Marking the crate as opened is what makes a second payment for it stop at the check above.
    chest->SetOpened();
    gv::AddGold(chest->rewardValue);
    pd::save();
    gv::core->UpdateCoins();
    if (chooseTxt) Localizer::str(chooseTxt.get(), "takeMore");
    for (const Ref<ChestBtn>& other : chestBtn)
        if (other) other->SetReward();
    // With six crates, the first five openings set the decline timer and return; the sixth goes on
    // to the closing steps.
    if (chestOpenCount < static_cast<int>(chestBtn.size())) {
        Invoke(&StorageUI::DelayedNoThanks, kDeclineSeconds);
        return;
    }
    // The timer from the opening before may still be waiting, and would bring the decline button
    // back after it is hidden below.
    CancelInvoke(&StorageUI::DelayedNoThanks);
    Invoke(&StorageUI::ContinueClose, kCloseSeconds);
    if (noThanksBtn) noThanksBtn->SetActive(false);
    if (chooseTxt) chooseTxt->object().SetActive(false);
}

void StorageUI::DelayedNoThanks() {
    // Checks open_ again because time has passed since the timer was set.
    if (open_ && noThanksBtn) noThanksBtn->SetActive(true);
}

void StorageUI::NoThanksSelected() { Close(); }

void StorageUI::ContinueClose() { Close(); }

void StorageUI::Close() {
    // The decline button and the closing timer can both lead here; only the first call gets
    // through, so the street is counted once for each opening.
    if (!open_) return;
    open_ = false;
    CancelInvoke(&StorageUI::DelayedNoThanks);
    CancelInvoke(&StorageUI::ContinueClose);
    if (cover) {
        Tweens::Cancel(cover->object());
        cover->object().SetActive(false);
    }
    if (storage3D) Destroy(&storage3D->object());
    // Cleared after the room is destroyed, so PlaceChests and the next Open do not use a room that
    // is gone.
    storage3D = nullptr;
    object().SetActive(false);
    KillPulse();
    SaveData& sd = pd::saveData();
    // The street counts even when no crate was opened. The counters go up before OpenCity, so the
    // city opens on the new values, and the save comes last.
    gv::CountUp(sd.currentStreet);
    gv::CountUp(sd.totalStreetCount);
    gv::CountUp(sd.cityProgress);
    gv::core->OpenCity(true, false);
    pd::save();
}

void StorageUI::Update() {
    if (open_) PlaceChests();
}

void StorageUI::PlaceChests() {
    const Camera* camera = gv::core->mainCamera.get();
    if (!camera || !storage3D) return;
    for (const Ref<ChestBtn>& chest : chestBtn) {
        const StorageItem* crate = chest ? chest->chestObj.get() : nullptr;
        if (!crate) continue;
        const Vec3 drawn = camera->WorldToScreenPoint(crate->transform().position());
        // A depth of zero or less means the crate is not in front of the camera and has no usable
        // screen point, so its button stays where it was.
        if (drawn.z <= 0) continue;
        // A screen canvas's elements have their screen pixels as world positions.
        chest->transform().SetPosition({drawn.x, drawn.y, 0});
    }
}

}  // namespace ravel::game
