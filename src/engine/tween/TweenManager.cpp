#include "engine/tween/TweenManager.h"

#include <cassert>

namespace ravel {

namespace {
TweenManager* gCurrent = nullptr;
}

TweenManager::TweenManager(int) { gCurrent = this; }
TweenManager::~TweenManager() {
    if (gCurrent == this) gCurrent = nullptr;
}
TweenManager& TweenManager::Current() {
    assert(gCurrent);
    return *gCurrent;
}
void TweenManager::Update(float) {}

}  // namespace ravel
