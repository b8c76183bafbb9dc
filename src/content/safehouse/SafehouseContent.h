#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::safehouse {

// The safe-house screens and the idle-income timers.
void Build(MainSceneLayers& scene);

// The survivor models (one template per survivor kind), the health bar over a
// running survivor ("RunnerHealthBar") and the salary popup ("SalarySpam").
void RegisterTemplates();

}  // namespace ravel::content::safehouse
