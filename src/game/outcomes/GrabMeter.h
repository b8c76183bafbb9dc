#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/StandInLog.h"

namespace ravel::game {

// The HUD's grab meter of the rescue. Stand-in until the timed grab is built:
// it shows the prompt, arms its button after 0.25 s and grabs successfully,
// on a tap of its button or by itself after kAutoGrab seconds; the street then
// goes on as after a real successful grab.
class GrabMeter : public Component {
    RAVEL_COMPONENT(GrabMeter)
public:
    static constexpr float kAutoGrab = 1.25f;  // seconds after Open

    Ref<Text> reloadingTxt;  // the prompt
    Ref<Object> grabBtn;     // the tap area ("grabMeter"), shown once armed

    static void Reflect(TypeBuilder& t);

    void Open();       // 1 s after the street's BeginRescue
    void AllowGrab();  // the street's rescueState becomes 2
    // The tap (pointer down on "grabMeter"); nothing before the meter is armed.
    void GrabResult();
    void FinishGrabSuccess();  // the street's JumpMan
    void Close();
};

}  // namespace ravel::game
