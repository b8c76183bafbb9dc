#include "engine/ui/EventSystem.h"

#include <cassert>

namespace ravel {

namespace {
EventSystem* gCurrent = nullptr;
}

EventSystem::EventSystem() { gCurrent = this; }
EventSystem::~EventSystem() {
    if (gCurrent == this) gCurrent = nullptr;
}
EventSystem& EventSystem::Current() {
    assert(gCurrent);
    return *gCurrent;
}
void EventSystem::ProcessPointerEvents(World&) { queued_.clear(); }

}  // namespace ravel
