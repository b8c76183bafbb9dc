#include <gtest/gtest.h>

#include <string>

#include "content/GalleryFixture.h"
#include "game/core/Core.h"
#include "game/core/gv.h"
#include "game/level/ClearStreet.h"
#include "game/localization/Localizer.h"

// Pictures of the home hub, to look at, not checks:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_tests --gtest_also_run_disabled_tests --gtest_filter='*HomeGallery*'
// writes home-<language>.png (the choice), home-<language>-line.png (the
// pick's line, the advert survivor for "eng") and home-stop.png.
namespace ravel::game::test {
namespace {

using HomeGallery = Gallery;

TEST_F(HomeGallery, DISABLED_Pictures) {
    for (const char* lang : {"eng", "fr", "de", "pt", "vi", "ru"}) {
        SCOPED_TRACE(lang);
        Start();
        Localizer::ParseXML(lang);
        ASSERT_TRUE(ClearStreet(*engine));
        Seconds(2);
        ASSERT_TRUE(TapButton("collect"));
        Seconds(2.5f);
        Shoot(std::string("home-") + lang + ".png");
        if (std::string(lang) == "eng") core->GiveReward("savePersonReward", true);
        else ASSERT_TRUE(TapButton("homeChoice0"));
        Seconds(0.3f);
        Shoot(std::string("home-") + lang + "-line.png");
    }
    Start();
    ASSERT_TRUE(ClearStreet(*engine));
    Seconds(2);
    gv::isGunShop = 1;
    ASSERT_TRUE(TapButton("collect"));
    Seconds(0.9f);
    Shoot("home-stop.png");
}

}  // namespace
}  // namespace ravel::game::test
