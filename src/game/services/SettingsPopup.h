#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The settings popup: the sound and haptics switches, each black at full alpha
// when on and at half alpha when off, its knob over to the right and lit when
// on, as the save record holds them.
class SettingsPopup : public Component {
    RAVEL_COMPONENT(SettingsPopup)
public:
    Ref<Image> note;      // the sound switch
    Ref<Image> haptics;   // the haptics switch
    Ref<Object> restore;  // a restore-purchases button, never offered here
    Ref<Text> debugNum;   // the street number (hiddenLevelID)
    // Each switch's knob: at +knobTravel (local x) and lit when on, at
    // -knobTravel and plain when off.
    Ref<Image> noteKnob;
    Ref<Image> hapticsKnob;
    float knobTravel = 0;
    Color knobOn = Color::White(), knobOff = Color::White();

    static constexpr float kOffAlpha = 0.5f;

    static void Reflect(TypeBuilder& t);

    // Shows the popup with both switches as stored, the restore button hidden.
    void Open();
    void Close();
    // Flips the sound setting, plays or pauses the music at once and saves.
    void ToggleAudio();
    // Flips the haptics setting and saves.
    void ToggleHaptics();
    // Colour the switches from the record.
    void SetMusic();
    void SetHaptics();

private:
    void PlaceKnob(Image* knob, bool on) const;
};

}  // namespace ravel::game
