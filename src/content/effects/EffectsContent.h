#pragma once
#include "content/MainSceneLayers.h"

namespace ravel::content::effects {

// Camera shake, the black fade, the tutorial hint, the floating messages, the
// survivor's plea and the fly-in overlay, wired on Core.
void Build(MainSceneLayers& scene);

// "UITextSpam" (a damage number, canvas units), "MessageSpawn" (the head-shot
// message, scene units) and "MoralSender" (a moral fly-in, canvas units).
void RegisterTemplates();

}  // namespace ravel::content::effects
