/*
 * Shows and flips two settings kept in the save record. Each toggle changes the record, saves it
 * and then repaints its switch from the record, so the picture follows the stored value. Open
 * repaints both switches, whatever they showed before.
 */
#include "game/services/SettingsPopup.h"

#include <string>

#include "engine/platform/AudioSource.h"
#include "game/core/Core.h"
#include "game/core/SaveData.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

namespace {
void ColourSwitch(Image* image, bool on) {
    if (image) image->color = Util::GetColor("000000", on ? 1 : SettingsPopup::kOffAlpha);
}
}  // namespace

void SettingsPopup::Reflect(TypeBuilder& t) {
    t.Reference("note", &SettingsPopup::note)
        .Reference("haptics", &SettingsPopup::haptics)
        .Reference("restore", &SettingsPopup::restore)
        .Reference("debugNum", &SettingsPopup::debugNum);
}

void SettingsPopup::Open() {
    if (debugNum) debugNum->text = std::to_string(pd::saveData().hiddenLevelID);
    object().SetActive(true);
    SetHaptics();
    SetMusic();
    if (restore) restore->SetActive(false);
}

void SettingsPopup::Close() { object().SetActive(false); }

void SettingsPopup::ToggleAudio() {
    SaveData& sd = pd::saveData();
    sd.audioEnabled = !sd.audioEnabled;
    // Without a core or a music source this is null, and the setting is still flipped and saved.
    if (AudioSource* music = gv::core ? gv::core->music.get() : nullptr) {
        if (!sd.audioEnabled) {
            music->Pause();
        } else if (!music->isPlaying()) {
            music->UnPause();  // from where it was paused
            // UnPause only resumes a paused source. One that was never started, for example
            // because sound was off, is still silent here and has to be played from the beginning.
            if (!music->isPlaying()) music->Play();
        }
    }
    pd::save();
    SetMusic();
}

void SettingsPopup::ToggleHaptics() {
    SaveData& sd = pd::saveData();
    sd.haptics = !sd.haptics;
    pd::save();
    SetHaptics();
}

void SettingsPopup::SetMusic() { ColourSwitch(note, pd::saveData().audioEnabled); }

void SettingsPopup::SetHaptics() { ColourSwitch(haptics, pd::saveData().haptics); }

}  // namespace ravel::game
