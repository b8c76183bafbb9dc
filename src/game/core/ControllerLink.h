#pragma once
#include <string>

namespace ravel {
class Image;
class Text;
}  // namespace ravel

namespace ravel::game {

class ButtonCore;
class SoundEffects;

// What the foundation (gv, Util, the buttons, the save and its notice) asks of the game controller, Core,
// which knows every screen, the street and the localizer. Declared here and
// defined beside the controller (game/controller/ControllerLink.cpp), so that
// nothing down here includes what sits above it. While there is no controller
// (gv::core null) each call does nothing and each lookup gives nothing.
struct ControllerLink {
    // A button's press, release and click, to Core's dispatch.
    static void ButtonDown(const std::string& type, ButtonCore* button);
    static void ButtonUp(const std::string& type, ButtonCore* button);
    static void ButtonClick(const std::string& type, ButtonCore* button);
    // Holds haptics back for a moment after one has played (Core::VibrationLock).
    static void VibrationLock();
    // The camera's shake, when the scene has one.
    static void ShakeCamera();

    static SoundEffects* Sounds();  // the scene's sound effects; null none
    static Image* FlashImage();     // the full-screen white image of gv::Flash; null none
    // How many zombie skins the current street has; 0 without a street.
    static int ZombieColorCount();

    // Loads the language's texts and refreshes every text on screen (this works
    // with no controller too: the localizer is not the controller's).
    static void LoadLanguage(const std::string& code);
    // Shows the text of the key in the current language on the label, and keeps
    // it so when the language changes (Localizer::str).
    static void LocalizeText(Text* label, const std::string& key);

    // Starts the services once the save is loaded (Core::InitServices).
    static void InitServices();
    // How long the lists a save indexes into are, from the catalogues
    // themselves (with or without a controller): the guns, home's free and
    // rewarded choices, and the moral questions.
    static int GunCount();
    static int ChoiceCount();
    static int RewardChoiceCount();
    static int QuestionCount();
};

}  // namespace ravel::game
