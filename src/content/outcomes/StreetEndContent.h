#pragma once
#include "content/MainSceneLayers.h"

namespace ravel {
class Object;
class Text;
}  // namespace ravel

// The screens that end a street and start the next, laid out in scene units
// (kit/SceneUnits.h), each hidden and wired on Core.
namespace ravel::content::outcomes {

void BuildLevelComplete(MainSceneLayers& scene);  // LevelCompleteContent.cpp
void BuildRetry(MainSceneLayers& scene);          // RetryContent.cpp: the retry and the second chance
void BuildNextPopup(MainSceneLayers& scene);      // StreetFadesContent.cpp: the next popup and the vignette
void BuildDamageFader(MainSceneLayers& scene);

// A text of these screens at y (scene units), `width` wide and `em` times the
// game's body text high, shown at full scale; localized by key unless empty.
Text* SceneText(const char* name, Object* parent, const char* key, float y, float width, float em);

}  // namespace ravel::content::outcomes
