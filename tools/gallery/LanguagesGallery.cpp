#include <gtest/gtest.h>

#include <string>

#include "GalleryFixture.h"
#include "game/core/MainUI.h"
#include "game/effects/MessageManager.h"
#include "game/level/ClearStreet.h"
#include "game/localization/LanguageSelect.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/SaveQuestion.h"
#include "game/services/BannerDisplay.h"
#include "game/services/RatePopupChecker.h"
#include "game/services/SettingsPopup.h"
#include "game/services/SurveyPopup.h"

// The texts that differ most between languages, in the languages whose texts
// run longest, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery languages
// writes, for each language code, <code>-plea.png (the kid with the puppy
// calling during the grab), <code>-thanks.png (the first question), <code>-dog.png
// (a rescued dog on the street-complete screen), <code>-joke.png (the seat-belt
// joke at home; the other lines said there in <code>-joke0.png ...), <code>-<stop>.png (the
// ribbons of the road's end: gunShop, safeHouse, scavenge, bossBattle),
// <code>-headshot.png (the head-shot message), <code>-language.png (the
// language screen), <code>-settings.png, <code>-rate.png and <code>-survey.png.
namespace ravel::game::test {
namespace {

class LanguagesGallery : public Gallery {
protected:
    // A first launch in this language whose street has a survivor of this kind.
    void StartWith(const std::string& code, const std::string& survivor) {
        Start(survivor);
        gv::SetLanguage(code);
    }
    // Clears the street and grabs its survivor in time; the plea shows meanwhile.
    void ClearAndGrab(const std::string& pleaShot) {
        ASSERT_TRUE(ClearStreet(*engine));
        Seconds(2.9f);
        for (int i = 0; i < 120 && !core->mainUI->grabMeter->InWindow(); ++i) Frames(1);
        if (!pleaShot.empty()) Shoot(pleaShot);
        ASSERT_TRUE(TapButton("grabMeter"));
        Seconds(2.6f);
    }
};

TEST_F(LanguagesGallery, Pictures) {
    for (const char* c : {"fr", "de", "ru", "vi", "pt", "es", "it", "ja", "ko"}) {
        const std::string code = c;
        SCOPED_TRACE(code);
        StartWith(code, "RunningKidDog");
        ClearAndGrab(code + "-plea.png");
        core->levelComplete->object().SetActive(false);
        core->levelComplete->CancelInvoke();
        pd::saveData().questionLoc = 0;
        core->saveQuestion->Open();
        Seconds(1.9f);
        Shoot(code + "-thanks.png");

        StartWith(code, "RunningDog");
        ClearAndGrab("");
        Seconds(1.1f);
        Shoot(code + "-dog.png");

        // The longest of the lines said at home, after the first pick.
        Start();
        gv::SetLanguage(code);
        ASSERT_TRUE(ClearToHome());
        core->home->jokeCount = 1;
        ASSERT_TRUE(TapButton("homeChoice0"));
        Seconds(0.3f);
        Shoot(code + "-joke.png");
        for (const char* joke : {"joke0", "joke2", "homeGrrr"}) {
            Localizer::str(core->home->speechTxtLeft.get(), joke, "", false);
            Localizer::str(core->home->speechTxtRight.get(), joke, "", false);
            Frames(1);
            Shoot(code + "-" + joke + ".png");
        }

        Start();
        gv::SetLanguage(code);
        for (const char* stop : {"gunShop", "safeHouse", "scavenge", "bossBattle"}) {
            core->home->gunBanner->ShowBanner(stop, std::string(stop) == "bossBattle" ? 1 : 0, "");
            Seconds(0.9f);
            Shoot(code + "-" + stop + ".png");
            Seconds(3);
        }
        for (int i = 0; i < 3; ++i) core->messageManager->SendMsg("HEAD SHOT!", false, false);
        Seconds(0.45f);
        Shoot(code + "-headshot.png");
        core->languageSelect->Open();
        Seconds(0.5f);
        Shoot(code + "-language.png");
        core->languageSelect->Close();
        core->settingsPopup->Open();
        Seconds(0.3f);
        Shoot(code + "-settings.png");
        core->settingsPopup->object().SetActive(false);
        core->ratePopup->object().SetActive(true);
        Seconds(0.2f);
        Shoot(code + "-rate.png");
        core->ratePopup->object().SetActive(false);
        core->survey->Open();
        Seconds(0.2f);
        Shoot(code + "-survey.png");
    }
}

}  // namespace
}  // namespace ravel::game::test
