/*
 * Shows and changes the sound and haptics switches, which live in the save record and not in this
 * popup. A toggle flips the flag, saves the record and then redraws its switch from it. SetMusic
 * and SetHaptics only read the record and draw, so Open can use them without changing a setting.
 */
#include "game/services/SettingsPopup.h"

#include <string>

#include "engine/platform/AudioSource.h"
#include "game/controller/Core.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

namespace {
// The icon is black either way; only its opacity tells on from off.
void ColourSwitch(Image* image, bool on) {
    if (image) image->color = Util::GetColor("000000", on ? 1 : SettingsPopup::kOffAlpha);
}
}  // namespace

void SettingsPopup::PlaceKnob(Image* knob, bool on) const {
    if (!knob) return;
    // Only x is replaced, so the knob keeps the height and depth given by the scene. The two ends
    // lie at equal distances either side of x 0.
    Vec3 p = knob->transform().localPosition();
    p.x = on ? knobTravel : -knobTravel;
    knob->transform().SetLocalPosition(p);
    knob->color = on ? knobOn : knobOff;
    // Its mark (a tick) only when on.
    for (Object* child : knob->object().children()) child->SetActive(on);
}

void SettingsPopup::Reflect(TypeBuilder& t) {
    t.Reference("note", &SettingsPopup::note)
        .Reference("haptics", &SettingsPopup::haptics)
        .Reference("restore", &SettingsPopup::restore)
        .Reference("debugNum", &SettingsPopup::debugNum)
        .Reference("noteKnob", &SettingsPopup::noteKnob)
        .Reference("hapticsKnob", &SettingsPopup::hapticsKnob);
}

void SettingsPopup::Open() {
    if (debugNum) debugNum->text = std::to_string(pd::saveData().hiddenLevelID);
    object().SetActive(true);
    // Drawn afresh at each opening, so the switches match the record even if it changed while the
    // popup was closed.
    SetHaptics();
    SetMusic();
    if (restore) restore->SetActive(false);
}

void SettingsPopup::Close() { object().SetActive(false); }

void SettingsPopup::ToggleAudio() {
    SaveData& sd = pd::saveData();
    sd.audioEnabled = !sd.audioEnabled;
    AudioSource& music = *gv::core->music;
    if (!sd.audioEnabled) {
        music.Pause();
    } else if (!music.isPlaying()) {
        music.UnPause();  // from where it was paused
        // Still silent after UnPause means there was no paused track to resume, so it is started
        // instead.
        if (!music.isPlaying()) music.Play();
    }
    pd::save();
    SetMusic();
}

void SettingsPopup::ToggleHaptics() {
    SaveData& sd = pd::saveData();
    sd.haptics = !sd.haptics;
    // Saved at every press, so the choice does not depend on the popup being closed properly.
    pd::save();
    SetHaptics();
}

void SettingsPopup::SetMusic() {
    const bool on = pd::saveData().audioEnabled;
    ColourSwitch(note, on);
    PlaceKnob(noteKnob.get(), on);
}

void SettingsPopup::SetHaptics() {
    const bool on = pd::saveData().haptics;
    ColourSwitch(haptics, on);
    PlaceKnob(hapticsKnob.get(), on);
}

}  // namespace ravel::game
