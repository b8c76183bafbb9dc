#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "game/core/MainUI.h"
#include "game/core/gv.h"
#include "game/level/ClearStreet.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/DamageFader.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/NextPopup.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"

// Pictures of the ends of a street and the screens after them, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery outcomes
// writes end-complete.png, end-to-home-1.png to -5.png, end-home.png, end-grab.png, end-jump.png,
// end-complete-survivor.png, end-second-chance.png, end-wreck.png and
// end-retry.png and street-danger.png there.
namespace ravel::game::test {
namespace {

using OutcomesGallery = Gallery;

TEST_F(OutcomesGallery, Pictures) {
    Start();
    ASSERT_TRUE(ClearStreet(*engine));
    Seconds(2);
    Shoot("end-complete.png");
    ASSERT_TRUE(TapButton("collect"));
    Seconds(0.3f);
    for (int i = 1; i <= 5; ++i) {  // the camera's way home
        Seconds(0.1f);
        Shoot("end-to-home-" + std::to_string(i) + ".png");
    }
    Seconds(1.5f);
    Shoot("end-home.png");
    ASSERT_TRUE(TapButton("homeChoice0"));
    Seconds(2.5f);
    // The second street, with the survivor picked at home.
    ASSERT_TRUE(ClearStreet(*engine));
    Seconds(2.9f);
    Shoot("end-grab.png");
    for (int i = 0; i < 120 && !core->mainUI->grabMeter->InWindow(); ++i) Frames(1);
    ASSERT_TRUE(TapButton("grabMeter"));
    Seconds(1.25f);
    Shoot("end-jump.png");
    Seconds(1.5f);
    Shoot("end-complete-survivor.png");
    ASSERT_TRUE(TapButton("collect"));
    Seconds(1.8f);  // the survivor's question
    ASSERT_TRUE(TapButton("saveQuestion0"));
    Seconds(3.5f);
    Seconds(1.7f);  // the road's end: its stop, and on
    // The third: a grab off the mark.
    ASSERT_TRUE(ClearStreet(*engine));
    Seconds(2.9f);
    core->mainUI->grabMeter->Close();
    core->levelRunner->FailCatch();
    Seconds(2);
    Shoot("end-second-chance.png");

    Start();
    Seconds(1);
    core->levelRunner->deathCounter = core->levelRunner->deathCounterMax / 3;
    core->damageFader->SetFade();
    Shoot("street-danger.png");
    core->levelRunner->ExplodeCar();
    Seconds(0.45f);
    Shoot("end-wreck.png");
    Seconds(1.5f);
    Shoot("end-retry.png");
}

// The end screens in English and the longest languages: <code>-complete.png,
// <code>-retry.png, <code>-second-chance.png, <code>-danger.png and <code>-next.png.
TEST_F(OutcomesGallery, EndScreensInLanguages) {
    for (const char* code : {"eng", "fr", "de", "pt", "vi", "ru"}) {
        const std::string at = code;
        Start();
        Localizer::ParseXML(code);
        Localizer::UpdateReferences();
        ASSERT_TRUE(ClearStreet(*engine));
        Seconds(3.4f);
        Shoot(at + "-complete.png");
        core->levelComplete->object().SetActive(false);
        core->levelComplete->CancelInvoke();
        core->retry->Open();
        Seconds(1.2f);
        Shoot(at + "-retry.png");
        core->retry->Close();
        core->retryReward->Open();
        Seconds(2.4f);
        Shoot(at + "-second-chance.png");
        core->retryReward->Close();
        core->levelRunner->deathCounter = core->levelRunner->deathCounterMax / 3;
        core->damageFader->SetFade();
        Shoot(at + "-danger.png");
        core->damageFader->Close();
        core->nextPopup->Open();
        Seconds(0.28f);
        Shoot(at + "-next.png");
    }
}

// The second chance with each kind of survivor's portrait: second-chance-man.png,
// second-chance-girl.png, second-chance-dog.png and second-chance-cat.png.
TEST_F(OutcomesGallery, SecondChancePortraits) {
    const struct {
        const char* kind;
        const char* file;
    } survivors[] = {{"RunningMan", "second-chance-man.png"},
                     {"RunningGirl", "second-chance-girl.png"},
                     {"RunningDog", "second-chance-dog.png"},
                     {"RunningKitten", "second-chance-cat.png"}};
    for (const auto& s : survivors) {
        SCOPED_TRACE(s.kind);
        Start();
        ASSERT_TRUE(ClearStreet(*engine));
        Seconds(2);
        ASSERT_TRUE(TapButton("collect"));
        Seconds(2);
        ASSERT_TRUE(TapButton("homeChoice0"));
        gv::runnerLoadPath = s.kind;  // the next street's survivor
        Seconds(2.5f);
        ASSERT_TRUE(ClearStreet(*engine));
        Seconds(2.9f);
        core->mainUI->grabMeter->Close();
        core->levelRunner->FailCatch();
        Seconds(3.8f);  // the offer, with its "no thanks" shown
        Shoot(s.file);
    }
}

}  // namespace
}  // namespace ravel::game::test
