#pragma once
#include "engine/core/Component.h"

namespace ravel {
class Image;
}

namespace ravel::game {

// The city screen's auto-aim switch: a track that fills and a knob that slides
// right and turns green when auto-aim is on (SaveData::autoAim 1), left and
// grey when off. The change is written with the record's next save.
class AutoAimToggle : public Component {
    RAVEL_COMPONENT(AutoAimToggle)
public:
    static constexpr float kKnobX = 0.0245f;  // the knob's local x when on (off: minus), scene units

    Ref<Image> toggleDot;   // the knob
    Ref<Image> toggleFill;  // the track, filled 0..1

    static void Reflect(TypeBuilder& t);

    // The "toggleAim" button: flips the setting and redraws over 0.2 s.
    void ToggleAim();
    // Redraws the switch for the setting over spd seconds (0: at the next tween update).
    void SetToggle(float spd);
};

}  // namespace ravel::game
