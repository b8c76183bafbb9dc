#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "game/core/MainUI.h"
#include "game/level/ClearStreet.h"
#include "game/level/LevelRunner.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/Rescue.h"
#include "game/outcomes/SaveQuestion.h"

// Pictures of the grab meter and the moral question in English and the longest
// languages, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery rescue
// writes rescue-grab-<code>.png, rescue-question-<code>.png and rescue-answer-<code>.png there,
// rescue-plea.png (the survivor's plea over the running meter), and rescue-scene.png and rescue-scene-firing.png: the rescue scene as its
// player sees it, from behind the gun, before and while shooting.
namespace ravel::game::test {
namespace {

using RescueGallery = Gallery;

TEST_F(RescueGallery, Pictures) {
    for (const char* code : {"eng", "fr", "de", "pt", "vi", "ru"}) {
        Start();
        gv::SetLanguage(code);
        ASSERT_TRUE(ClearStreet(*engine));
        Seconds(2);
        core->levelComplete->object().SetActive(false);  // this street had no survivor to grab
        core->mainUI->grabMeter->Open();
        Seconds(0.6f);
        Shoot(std::string("rescue-grab-") + code + ".png");
        core->mainUI->grabMeter->Close();
        pd::saveData().questionLoc = 5;
        pd::saveData().moralGood = 0.45f;
        pd::saveData().moralBad = 0.2f;
        core->saveQuestion->Open();
        Seconds(1.9f);
        Shoot(std::string("rescue-question-") + code + ".png");
        core->saveQuestion->SelectAnswer1();
        Seconds(1.2f);
        Shoot(std::string("rescue-answer-") + code + ".png");
    }
}

// The grab as the street brings it: the survivor's plea and the meter.
TEST_F(RescueGallery, Plea) {
    Start("RunningWoman");
    ASSERT_TRUE(ClearStreet(*engine));
    Seconds(2.9f);
    Shoot("rescue-plea.png");
}

TEST_F(RescueGallery, RescueScene) {
    Start();
    Object* top = &core->object();
    while (top->parent()) top = top->parent();
    Rescue* rescue = top->GetComponentInChildren<Rescue>(true);
    ASSERT_TRUE(rescue);
    Seconds(1);
    rescue->Open();
    Seconds(1.5f);
    Shoot("rescue-scene.png");
    rescue->Firing();
    Seconds(0.3f);
    Shoot("rescue-scene-firing.png");
    rescue->StopFiring();
    rescue->Close();
}

}  // namespace
}  // namespace ravel::game::test
