#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace ravel::game {

// The short black fade over everything: in over 0.2 s, out over 0.2 s, then
// the fader hides itself.
class BlackFader : public Component {
    RAVEL_COMPONENT(BlackFader)
public:
    Ref<Image> black;  // Editor. The full-screen image; lets the pointer through

    static void Reflect(TypeBuilder& t);

    void FadeBlack();
    void CloseBlack();  // scheduled 0.4 s after FadeBlack
};

}  // namespace ravel::game
