#pragma once
#include "engine/core/Component.h"

namespace ravel {
class Image;
class Text;
}  // namespace ravel

namespace ravel::game {

// The HUD's reload panel, on the panel's own object. Opened by the last round
// of a magazine: the gun drops, the crosshair and aim line hide, and the meter
// refills one round at a time while the panel's bar fills by itself;
// whichever finishes first ends the reload. Taps on the panel change nothing.
class Reloader : public Component {
    RAVEL_COMPONENT(Reloader)
public:
    static constexpr float kFirstRoundDelay = 0.2f;  // seconds from the last shot to the first round back

    Ref<Image> fill;          // the panel's bar
    float currentFill = 0;    // 0..1
    float reloadSpd = 0.01f;  // bar filled per physics step while the panel is shown
    Ref<Text> reloadingTxt;

    static void Reflect(TypeBuilder& t);

    void Open();
    // Hides the panel and ends the reload where it stands; the magazine keeps its count.
    void Close();
    // The magazine full, the panel closed, the aim line and crosshair back.
    void FinishReload();
    // Leaving the street mid-reload: the refill stops and the aim stays hidden; the panel stays as it is.
    void CancelReload();
    void UpdateReload();
    // The panel's button: the reload never depends on taps.
    void TapFill() {}

    void FixedUpdate() override;
};

}  // namespace ravel::game
