#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "game/services/NotifyQuestion.h"
#include "game/services/RatePopupChecker.h"
#include "game/services/SettingsPopup.h"
#include "game/services/SurveyPopup.h"

// Pictures of the small popups, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery prompts
// writes prompt-city.png (the settings gear), prompt-settings.png (sound on, haptics off), prompt-rate.png,
// prompt-survey.png and prompt-notify.png there.
namespace ravel::game::test {
namespace {

using PromptsGallery = Gallery;

TEST_F(PromptsGallery, Pictures) {
    Start();
    core->OpenCity(false, false);  // the gear is on the city screen
    Seconds(1);
    Shoot("prompt-city.png");
    ASSERT_TRUE(TapButton("settings"));
    Seconds(0.2f);
    ASSERT_TRUE(TapButton("haptics"));
    Seconds(0.2f);
    Shoot("prompt-settings.png");
    ASSERT_TRUE(TapButton("closeSettings"));
    core->ratePopup->object().SetActive(true);
    Seconds(0.2f);
    Shoot("prompt-rate.png");
    core->ratePopup->object().SetActive(false);
    core->survey->Open();
    Seconds(0.2f);
    Shoot("prompt-survey.png");
    core->survey->object().SetActive(false);
    core->notifier->Open();
    Seconds(0.2f);
    Shoot("prompt-notify.png");
}

}  // namespace
}  // namespace ravel::game::test
