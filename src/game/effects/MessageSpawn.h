#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// One floating message ("MessageSpawn"), copied by the MessageManager: it pops
// in tilted, drifts up to y 0.424 (scene units), shrinks away and is destroyed
// after 1.6 s.
class MessageSpawn : public Component {
    RAVEL_COMPONENT(MessageSpawn)
public:
    Ref<Text> _txt;              // Editor
    std::vector<Color> _colors;  // Editor. One is drawn for each message; none keeps the text's colour

    static constexpr float kFullScale = 0.01000001f;  // one message in ten; the others at 0.75 of it
    static constexpr float kTopY = 0.424f;

    static void Reflect(TypeBuilder& t) {
        t.Reference("_txt", &MessageSpawn::_txt).Required().Method("FinishKill", &MessageSpawn::FinishKill);
    }

    // The localized text of key.
    void SetStr(const std::string& key);
    void Fire();
    void FinishKill();
};

}  // namespace ravel::game
