#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The root of the salary popup ("SalarySpam") that rises over a working resident.
class SalarySpam : public Component {
    RAVEL_COMPONENT(SalarySpam)
public:
    Ref<Text> txt;  // "$" and the salary

    static void Reflect(TypeBuilder& t) { t.Reference("txt", &SalarySpam::txt).Required(); }
};

}  // namespace ravel::game
