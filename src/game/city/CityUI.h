#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/city/CityMenuBtn.h"
#include "game/combat/AutoAimToggle.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// City screen. Stand-in until the city is built: a full-screen "tap to play"
// button that starts the next road as the real screen's does, so every launch
// reaches a street.
class CityUI : public Component {
    RAVEL_COMPONENT(CityUI)
public:
    Ref<Object> removeAdsBtn;  // hidden once adverts are removed
    Ref<Text> tapToPlayTxt;    // the pulsing prompt
    int milesLeft = 0;         // miles to the destination; the city work counts them
    Ref<AutoAimToggle> autoAim;
    // 0 the safe-house button, 1 the vehicles button, 2 the guns button; the
    // city work builds them.
    std::vector<Ref<CityMenuBtn>> cityMenuBtns;

    static void Reflect(TypeBuilder& t) {
        t.Reference("removeAdsBtn", &CityUI::removeAdsBtn)
            .Reference("tapToPlayTxt", &CityUI::tapToPlayTxt)
            .Reference("autoAim", &CityUI::autoAim)
            .References("cityMenuBtns", &CityUI::cityMenuBtns);
    }

    // Shows the screen with its prompt pulsing (logged, as the stand-in it is).
    void Open(bool isComplete, bool isFirstOpen);
    // Hides the screen.
    void Close();
    // The tap: leaves the city for the next road's first street.
    void PlaySelected();
    // Filled in by the work on this screen; log the call meanwhile.
    void DriveDown() { standin::Say("CityUI", "DriveDown"); }
    void TutorialClose() { standin::Say("CityUI", "TutorialClose"); }
    // The destination gift has closed: the miles shown count from milesLeft again.
    void ResetMiles() { standin::Say("CityUI", "ResetMiles"); }
};

}  // namespace ravel::game
