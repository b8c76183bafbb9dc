#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The HUD's grab meter at a won street's end: a marker sweeps left and right
// and a tap while it is in the middle pulls the survivor aboard.
class GrabMeter : public Component {
    RAVEL_COMPONENT(GrabMeter)
public:
    static constexpr float kSweep = 0.205f;   // the marker's local X swings between -kSweep and kSweep
    static constexpr float kWindow = 0.073f;  // a grab succeeds strictly inside -kWindow..kWindow

    Ref<Text> reloadingTxt;  // the prompt
    Ref<Object> arrows;      // the sweeping marker
    Ref<Object> grabBtn;     // the tap area ("grabMeter"): the whole street, shown once armed
    Ref<Image> grabFlash;    // the white flash of a good grab

    static void Reflect(TypeBuilder& t);

    // Whether the marker is inside the window now: a tap now would grab.
    bool InWindow() const;

    void Open();       // 1 s after the street's BeginRescue
    void AllowGrab();  // the street's rescueState becomes 2; the button shows
    // The tap (pointer down on "grabMeter"); nothing before the meter is armed.
    void GrabResult();
    void FinishGrabSuccess();  // the survivor jumps in
    void Close();
    void Pulse() {}
    void KillPulse() {}
};

}  // namespace ravel::game
