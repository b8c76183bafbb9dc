/*
 * Builds a minimal scene of two root objects, a camera tagged MainCamera and a HUD with a canvas.
 */
#include "content/DemoScene.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace ravel {

void BuildDemoScene() {
    Object* cam = Object::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    Object* hud = Object::Create("HUD");
    hud->AddComponent<Canvas>();
}

}  // namespace ravel
