#pragma once
#include "engine/core/Component.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// Retry screen, after the survivor was caught or the vehicle destroyed.
// Stand-in until the screen is built: it shows its "retry" button, whose
// dispatch row builds the same street again and closes it; the advert that
// skips the street is left out.
class Retry : public Component {
    RAVEL_COMPONENT(Retry)
public:
    Ref<Object> btn;  // "retry"

    static void Reflect(TypeBuilder& t);

    void Open();
    void Close();
    // The advert was watched: the street counts as passed. Stand-in: logs the call.
    void Skipped() { standin::Say("Retry", "Skipped"); }
};

}  // namespace ravel::game
