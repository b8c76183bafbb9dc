#pragma once
#include "engine/core/Component.h"

namespace ravel::game {

// Survey popup. Stand-in: the shell only holds a reference to it.
class SurveyPopup : public Component {
    RAVEL_COMPONENT(SurveyPopup)
};

}  // namespace ravel::game
