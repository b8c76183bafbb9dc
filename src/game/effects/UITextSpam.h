#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// One floating damage number ("UITextSpam"), copied by the touch aimer for each
// hit at the crosshair. It pops in, rises 200 canvas units over 1.19 s, shrinks
// away after a second and destroys itself.
class UITextSpam : public Component {
    RAVEL_COMPONENT(UITextSpam)
public:
    Ref<Text> txt;  // Editor

    static constexpr float kRise = 200;  // canvas units
    static constexpr float kRiseSeconds = 1.19f;
    static constexpr Color kCritColor{1.0f, 110 / 255.0f, 151 / 255.0f, 1};  // "FF6E97", a head hit

    static void Reflect(TypeBuilder& t) { t.Reference("txt", &UITextSpam::txt).Required(); }

    // isCrit: a head hit, bigger and pink.
    void FireMe(const std::string& str, bool isCrit);
    void KillMe();
};

}  // namespace ravel::game
