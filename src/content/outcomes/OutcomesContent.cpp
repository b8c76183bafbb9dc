/*
 * Runs the outcome builders on one shared scene; Core's camera rig and main UI must be set
 * beforehand to be wired in.
 */
#include "content/outcomes/OutcomesContent.h"

#include "content/outcomes/HomeContent.h"
#include "content/outcomes/RescueContent.h"
#include "content/outcomes/StreetEndContent.h"

namespace ravel::content::outcomes {

void Build(MainSceneLayers& scene) {
    BuildNextPopup(scene);
    BuildRetry(scene);
    BuildLevelComplete(scene);
    BuildHome(scene);
    BuildDamageFader(scene);
    BuildRescue(scene);
}

}  // namespace ravel::content::outcomes
