#include <gtest/gtest.h>

#include "content/GalleryFixture.h"
#include "game/services/RemoveAdsDiscount.h"

// Pictures of the store's screens, to look at, not checks:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_tests --gtest_also_run_disabled_tests --gtest_filter='*StoreGallery*'
// writes store-confirm.png (the confirm dialog over the processing cover) and
// store-discount.png (the discounted offer with both prices) there.
namespace ravel::game::test {
namespace {

using StoreGallery = Gallery;

TEST_F(StoreGallery, DISABLED_Pictures) {
    Start();
    Seconds(0.5f);
    core->ButtonClick("removeAds", nullptr);
    Seconds(0.1f);
    Shoot("store-confirm.png");
    ASSERT_TRUE(TapButton("storeCancel"));
    Seconds(0.1f);
    core->discountPopup->Open();
    Seconds(2.2f);
    Shoot("store-discount.png");
}

}  // namespace
}  // namespace ravel::game::test
