/*
 * Implements the link through which core code reaches the controller and other subsystems without
 * including their headers. Calls that need the controller go through gv::core and do nothing, or
 * return null or 0, while there is none. The language and list calls use static data instead and
 * work without a controller.
 */
#include "game/core/ControllerLink.h"

#include <iterator>

#include "engine/ui/Image.h"
#include "game/controller/Core.h"
#include "game/core/SoundEffects.h"
#include "game/core/gv.h"
#include "game/effects/CamShakeSimple.h"
#include "game/level/LevelRunner.h"
#include "game/localization/Localizer.h"
#include "game/loot/GunList.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/SaveQuestionList.h"

namespace ravel::game {

void ControllerLink::ButtonDown(const std::string& type, ButtonCore* button) {
    if (gv::core) gv::core->ButtonDown(type, button);
}

void ControllerLink::ButtonUp(const std::string& type, ButtonCore* button) {
    if (gv::core) gv::core->ButtonUp(type, button);
}

void ControllerLink::ButtonClick(const std::string& type, ButtonCore* button) {
    if (gv::core) gv::core->ButtonClick(type, button);
}

void ControllerLink::VibrationLock() {
    if (gv::core) gv::core->VibrationLock();
}

void ControllerLink::ShakeCamera() {
    if (gv::core && gv::core->camShake) gv::core->camShake->StartShake();
}

SoundEffects* ControllerLink::Sounds() { return gv::core ? gv::core->soundEffects.get() : nullptr; }

Image* ControllerLink::FlashImage() { return gv::core ? gv::core->Flash.get() : nullptr; }

int ControllerLink::ZombieColorCount() {
    LevelRunner* runner = gv::core ? gv::core->levelRunner.get() : nullptr;
    // Zero means either no runner or a runner without colours, so a caller must test it before
    // using it as a range.
    return runner ? static_cast<int>(runner->zombieColors.size()) : 0;
}

void ControllerLink::LoadLanguage(const std::string& code) {
    // The new language's strings have to be parsed before the references are updated, or labels
    // would be refreshed from the previous ones.
    Localizer::ParseXML(code);
    Localizer::UpdateReferences();
}

void ControllerLink::LocalizeText(Text* label, const std::string& key) { Localizer::str(label, key); }

void ControllerLink::InitServices() {
    if (gv::core) gv::core->InitServices();
}

int ControllerLink::GunCount() { return static_cast<int>(GunList::guns.size()); }

// This count and the reward one below come from the size of Home's arrays, so they follow when
// entries are added there.
int ControllerLink::ChoiceCount() { return static_cast<int>(std::size(Home::kChoices)); }

int ControllerLink::RewardChoiceCount() { return static_cast<int>(std::size(Home::kChoicesReward)); }

int ControllerLink::QuestionCount() { return static_cast<int>(SaveQuestionList::Get().questions.size()); }

}  // namespace ravel::game
