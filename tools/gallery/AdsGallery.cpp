#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "engine/sdk/AdNetwork.h"
#include "game/combat/TouchDragger.h"
#include "game/core/gv.h"
#include "game/services/Ads.h"
#include "game/services/BannerDisplay.h"
#include "game/services/NoRewardAvailablePopup.h"

// Pictures of the adverts, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery ads
// writes ad-banner.png, ad-interstitial.png, ad-interstitial-close.png,
// ad-rewarded.png, ad-rewarded-earned.png, ad-no-reward.png and ad-ribbon.png there.
namespace ravel::game::test {
namespace {

using AdsGallery = Gallery;

TEST_F(AdsGallery, Pictures) {
    Start();
    AdNetwork::Configure({1, 0, 3});
    Seconds(1.5f);
    Shoot("ad-banner.png");
    Ads& ads = *core->adsRef;
    ads.rewardedAdWatched = true;
    gv::clock = [] { return gv::Clock::now() + std::chrono::hours(1); };  // past the pause
    ads.ShowInterstitial("");
    gv::clock = nullptr;
    Seconds(0.5f);
    Shoot("ad-interstitial.png");
    Seconds(3);
    Shoot("ad-interstitial-close.png");
    ASSERT_TRUE(TapButton("adClose"));
    Seconds(1);
    ads.ShowReward("skip");
    Seconds(0.5f);
    Shoot("ad-rewarded.png");
    Seconds(3);
    Shoot("ad-rewarded-earned.png");
    ASSERT_TRUE(TapButton("adClose"));
    Seconds(0.5f);
    core->touchDragger->object().SetActive(false);  // the notice never covers aiming
    core->noRewards->Open();
    Seconds(0.4f);
    Shoot("ad-no-reward.png");
    ASSERT_TRUE(TapButton("okNoAds"));
    BannerDisplay* ribbon = main->GetComponentInChildren<BannerDisplay>(true);
    ASSERT_NE(ribbon, nullptr);
    ribbon->ShowBanner("STREET", 2, "COMPLETE!");
    Seconds(1);
    Shoot("ad-ribbon.png");
}

}  // namespace
}  // namespace ravel::game::test
