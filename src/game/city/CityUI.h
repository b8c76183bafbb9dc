#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// City screen. Stand-in: only what the shell calls.
class CityUI : public Component {
    RAVEL_COMPONENT(CityUI)
public:
    Ref<Object> removeAdsBtn;  // hidden once adverts are removed

    static void Reflect(TypeBuilder& t) { t.Reference("removeAdsBtn", &CityUI::removeAdsBtn); }

    // Filled in by the work on this screen; logs the call meanwhile.
    void Open(bool isComplete, bool isFirstOpen) { standin::Say("CityUI", "Open", isComplete, isFirstOpen); }
    // Filled in by the work on this screen; logs the call meanwhile.
    void Close() { standin::Say("CityUI", "Close"); }
};

}  // namespace ravel::game
