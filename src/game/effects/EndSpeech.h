#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The survivor's plea while the grab meter runs: a bubble with one line for
// each survivor model.
class EndSpeech : public Component {
    RAVEL_COMPONENT(EndSpeech)
public:
    Ref<Object> speechBub;  // Editor. The bubble that scales in and out
    Ref<Text> speechTxt;    // Editor

    static constexpr float kBubbleScale = 0.95f;

    static void Reflect(TypeBuilder& t);

    // The plea's key for a survivor model ("RunningMan" -> "endSpeech0" ...);
    // empty for any other.
    static std::string KeyFor(const std::string& runnerLoadPath);

    // Shows the plea for gv::runnerLoadPath and seats the street's sittingMan.
    void Open();
    void Close();
    void FinishClose();
    // Reschedules itself every 1.5 s and shows nothing.
    void Pulse();
    void KillPulse();
};

}  // namespace ravel::game
