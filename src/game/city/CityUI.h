#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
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

    static void Reflect(TypeBuilder& t) {
        t.Reference("removeAdsBtn", &CityUI::removeAdsBtn).Reference("tapToPlayTxt", &CityUI::tapToPlayTxt);
    }

    // Shows the screen with its prompt pulsing (logged, as the stand-in it is).
    void Open(bool isComplete, bool isFirstOpen);
    // Hides the screen.
    void Close();
    // The tap: leaves the city for the next road's first street.
    void PlaySelected();
};

}  // namespace ravel::game
