/*
 * Turns the street's death counter into the fill of the survivor's health bar.
 */
#include "game/outcomes/RunnerHealth.h"

#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"

namespace ravel::game {

void RunnerHealth::SetHealth() {
    LevelRunner* runner = gv::core ? gv::core->levelRunner.get() : nullptr;
    if (!runner || !healthBar || runner->deathCounterMax <= 0) return;
    // Divided as floats: 375 of 500 gives 0.75, where whole numbers would give 0.
    const float fill = static_cast<float>(runner->deathCounter) / static_cast<float>(runner->deathCounterMax);
    healthBar->fillAmount = fill;
    if (fill < 1 && container) container->SetActive(true);
}

}  // namespace ravel::game
