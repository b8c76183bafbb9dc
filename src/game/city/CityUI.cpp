#include "game/city/CityUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/loot/ElitePopup.h"

namespace ravel::game {

void CityUI::Open(bool isComplete, bool isFirstOpen) {
    standin::Say("CityUI", "Open", isComplete, isFirstOpen);
    object().SetActive(true);
    // The elite zombies' notice, once per game, from the ninth street on.
    if (gv::core && gv::core->elite) gv::core->elite->OpenIfDue();
    if (!tapToPlayTxt) return;
    Object& prompt = tapToPlayTxt->object();
    Tweens::Cancel(prompt);
    prompt.transform().SetLocalScale({1, 1, 1});
    Tweens::Scale(prompt, {1.1f, 1.1f, 1.1f}, 0.5f).SetEase(Ease::InOutQuad).SetLoopPingPong();
}

void CityUI::Close() {
    standin::Say("CityUI", "Close");
    if (tapToPlayTxt) Tweens::Cancel(tapToPlayTxt->object());
    object().SetActive(false);
}

void CityUI::PlaySelected() {
    Log::Info("MILES LEFT CHECK " + std::to_string(milesLeft));
    gv::core->PlayNextLevel();
}

}  // namespace ravel::game
