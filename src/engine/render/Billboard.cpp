/*
 * Gives its object the main camera's rotation on each Update.
 */
#include "engine/render/Billboard.h"

#include "engine/render/Camera.h"

namespace ravel {

void Billboard::Update() {
    if (Camera* camera = Camera::main()) transform().SetRotation(camera->transform().rotation());
}

}  // namespace ravel
