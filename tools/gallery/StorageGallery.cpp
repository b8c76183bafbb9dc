#include <gtest/gtest.h>

#include <string>

#include "GalleryFixture.h"
#include "engine/ui/Image.h"
#include "game/combat/TouchDragger.h"
#include "game/core/MainUI.h"
#include "game/loot/StorageUI.h"

// Pictures of the storage stop in English and two long languages, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery storage
// writes storage-before-<code>.png (the six crates waiting, the best prize's
// sign over them) and storage-two-<code>.png (the free crate and one for an
// advert opened, the best among them, their prizes turning and the decline
// button up), storage-best-sparks.png (the best crate's sparks as it
// opens) and storage-hits.png (the crates' press areas tinted, to see that
// each sits over its crate).
namespace ravel::game::test {
namespace {

using StorageGallery = Gallery;

// The storage opened as a road's end leaves the street: its aim and its bar put away.
StorageUI& OpenStorage(Core& core) {
    core.touchDragger->object().SetActive(false);
    core.mainUI->levelBar->object().SetActive(false);
    core.storageShop->Open();
    return *core.storageShop;
}

TEST_F(StorageGallery, Pictures) {
    for (const char* code : {"eng", "de", "ru"}) {
        Start();
        gv::SetLanguage(code);
        StorageUI& storage = OpenStorage(*core);
        Seconds(1);
        Shoot(std::string("storage-before-") + code + ".png");
        // A crate without the best prize first, free, then the best one; the
        // advert granted at once.
        int plain = 0, best = 0;
        for (const Ref<ChestBtn>& chest : storage.chestBtn) {
            if (chest->isBest) best = chest->rawID;
            else if (plain == 0) plain = chest->rawID;
        }
        storage.SelectedChest(plain);
        Seconds(1);
        gv::totalAdsRemove = true;
        storage.SelectedChest(best);
        gv::totalAdsRemove = false;
        Seconds(2.2f);
        Shoot(std::string("storage-two-") + code + ".png");
    }
}

// The best crate's sparks a moment after it opens, the free crate.
TEST_F(StorageGallery, BestSparks) {
    Start();
    StorageUI& storage = OpenStorage(*core);
    Seconds(1);
    for (const Ref<ChestBtn>& chest : storage.chestBtn)
        if (chest->isBest) storage.SelectedChest(chest->rawID);
    Seconds(0.15f);
    Shoot("storage-best-sparks.png");
}

TEST_F(StorageGallery, HitAreas) {
    Start();
    StorageUI& storage = OpenStorage(*core);
    for (const Ref<ChestBtn>& chest : storage.chestBtn)
        if (auto* hit = chest->chestHit->GetComponent<Image>()) hit->color = Color{1, 0.2f, 0.6f, 0.35f};
    Seconds(1);
    Shoot("storage-hits.png");
}

}  // namespace
}  // namespace ravel::game::test
