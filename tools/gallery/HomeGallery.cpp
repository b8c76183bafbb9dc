#include <gtest/gtest.h>

#include <string>

#include "GalleryFixture.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/level/ClearStreet.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/Home.h"

// Pictures of the home hub, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery home
// writes home-<language>.png (the choice), home-<language>-line.png (the
// pick's line, the advert survivor for "eng"), home-stop.png and
// home-visit-<n>.png (the faces of the next five pairs: a baby's mother, a
// kid, a dog, a kid with a dog, a kitten).
namespace ravel::game::test {
namespace {

using HomeGallery = Gallery;

TEST_F(HomeGallery, Pictures) {
    for (const char* lang : {"eng", "fr", "de", "pt", "vi", "ru"}) {
        SCOPED_TRACE(lang);
        Start();
        Localizer::ParseXML(lang);
        ASSERT_TRUE(ClearToHome());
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

TEST_F(HomeGallery, FacesOverTheVisits) {
    Start();
    ASSERT_TRUE(ClearToHome());
    for (int visit = 2; visit <= 6; ++visit) {
        core->home->Close();
        core->EnterHome();
        Seconds(8);  // the last visit left the street in slow motion
        Shoot("home-visit-" + std::to_string(visit) + ".png");
    }
}

}  // namespace
}  // namespace ravel::game::test
