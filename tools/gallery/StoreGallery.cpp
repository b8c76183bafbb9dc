#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "game/services/RemoveAdsDiscount.h"

// Pictures of the store's screens, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery store
// writes store-confirm.png (the confirm dialog over the processing cover) and
// store-discount.png (the discounted offer with both prices) there.
namespace ravel::game::test {
namespace {

using StoreGallery = Gallery;

TEST_F(StoreGallery, Pictures) {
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
