#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ScalePulse.h"
#include "game/loot/ChestBtn.h"
#include "game/loot/Storage3D.h"

namespace ravel::game {

// The storage stop at a road's end: six supply crates in a storage room, one
// of them holding the best prize. The first crate is free, every further one
// costs a rewarded advert ("storageReward"); each opened crate pays its gold
// at once. The decline button comes 2 s after each opening; after the sixth
// crate the screen closes by itself 2 s later. Closing counts the road and
// opens the city screen, once however it is reached.
//
// The crate buttons follow their crates on screen: each frame the screen puts
// each button over its crate as the camera draws it, so they match on any
// window.
class StorageUI : public Component {
    RAVEL_COMPONENT(StorageUI)
public:
    static constexpr float kCoverSeconds = 0.3f;
    static constexpr float kDeclineSeconds = 2;  // after each opening, to the decline button
    static constexpr float kCloseSeconds = 2;    // after the sixth crate, to the close
    // Where the room is made, at the world's root, in front of the camera at
    // the street's own place.
    static constexpr Vec3 kRoomPosition{-0.6f, -4.6f, 11};
    // The prompt's beat, in its own scale (scene units).
    static constexpr ScalePulse kPulse{
        .from = 0.007500003f, .to = 0.008200003f, .seconds = 0.1f, .loops = 2, .every = 1.5f};

    Ref<Object> storageBest;              // one child per reward id; the best one's is shown
    std::vector<Ref<ChestBtn>> chestBtn;  // from the children of chestBtnHolder (MakeChestList)
    Ref<Object> chestBtnHolder;
    Ref<Object> noThanksBtn;   // "storageNoThanks"
    Ref<Text> chooseTxt;       // the prompt
    Ref<Text> bestValueTxt;    // not driven
    Ref<Storage3D> storage3D;  // the room, made at opening
    Ref<Image> cover;          // the opening fade
    int chestOpenCount = 0;
    int savedChestID = 0;  // the crate being opened

    static void Reflect(TypeBuilder& t);

    bool isOpen() const { return open_; }

    // Nothing while open.
    void Open();
    void PrepareScene();
    void MakeChestList();
    void ResetChests();
    // The reward ids shuffled over the six crates and the best one drawn among them.
    void SetupChests();
    void Pulse();
    void KillPulse();
    void EndAnim();
    // A crate's button (its index): opened at once while free, else after its
    // advert; nothing for an open crate or a closed screen.
    void SelectedChest(int id);
    // The crate being opened pays (the free one, or its advert's reward).
    void GiveReward();
    void DelayedNoThanks();
    void NoThanksSelected();
    void ContinueClose();
    // Once per opening: the room goes, the road is counted, the city screen opens.
    void Close();

    // Each button over its crate.
    void Update() override;

private:
    ChestBtn* ChestAt(int rawID) const;
    void PlaceChests();

    bool open_ = false;
};

}  // namespace ravel::game
