/*
 * Tints the left and right screen edges more strongly as the runner's death counter falls, and
 * shows a blinking warning text when it is low. SetFade reads the counter, turns it into an alpha
 * through EdgeAlpha and passes that to SetEdges; once the level-complete screen is active it
 * closes the effect instead.
 */
#include "game/outcomes/DamageFader.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/controller/Core.h"
#include "game/core/Util.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"
#include "game/outcomes/LevelComplete.h"

namespace ravel::game {

// Clear at m, full at half of m and below. With m at 10, d of 10 gives 0, 6 gives 0.8 and 5 gives
// 1. m must be above zero, which SetFade checks first.
float DamageFader::EdgeAlpha(int d, int m) {
    const float half = static_cast<float>(m) / 2;
    return std::max(0.0f, 1 - std::max(0.0f, (static_cast<float>(d) - half) / half));
}

void DamageFader::Open() {
    if (dangerTxt) dangerTxt->object().SetActive(false);
    object().SetActive(true);
    SetEdges(0);
}

void DamageFader::SetFade() {
    Core* core = gv::core;
    if (core->levelComplete->object().activeSelf()) {
        Close();
        return;
    }
    LevelRunner* runner = core ? core->levelRunner.get() : nullptr;
    if (!runner || runner->deathCounterMax <= 0) return;
    object().SetActive(true);
    const float alpha = EdgeAlpha(runner->deathCounter, runner->deathCounterMax);
    SetEdges(alpha);
    if (alpha > 0.6f) ShowDangerTxt();
    else if (dangerTxt) dangerTxt->object().SetActive(false);
}

void DamageFader::ShowDangerTxt() {
    // A text already showing is left alone, so repeated SetFade calls don't restart its blink.
    if (!dangerTxt || dangerTxt->object().activeSelf()) return;
    dangerTxt->object().SetActive(true);
    dangerTxt->color = Util::GetColor("FF0000", 1);
    Tweens::Alpha(*dangerTxt, 0.2f, 0.3f).SetLoopPingPong();
}

void DamageFader::Close() {
    SetEdges(0);
    if (dangerTxt) {
        dangerTxt->object().SetActive(false);
        Tweens::Cancel(dangerTxt->object());
    }
    object().SetActive(false);
}

void DamageFader::SetEdges(float alpha) {
    for (Image* edge : {damageLeft.get(), damageRight.get()}) {
        if (!edge) continue;
        edge->color = Color{edgeTint.r, edgeTint.g, edgeTint.b, alpha};
        Object& o = edge->object();
        // Each child band takes the falloff entry of its own index; children beyond the list keep
        // their colour.
        for (int i = 0; i < o.childCount() && i < static_cast<int>(falloff.size()); ++i)
            if (auto* band = o.GetChild(i)->GetComponent<Image>())
                band->color = Color{edgeTint.r, edgeTint.g, edgeTint.b, alpha * falloff[static_cast<size_t>(i)]};
    }
}

}  // namespace ravel::game
