#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// A speech bubble with a choice of icons beside its text.
class Speech : public Component {
    RAVEL_COMPONENT(Speech)
public:
    Ref<Object> container;                 // Editor. What scales in and out
    Ref<Text> bubTxt;                      // Editor
    std::vector<Ref<Object>> speechIcons;  // Editor

    static void Reflect(TypeBuilder& t) {
        t.Reference("container", &Speech::container)
            .Reference("bubTxt", &Speech::bubTxt)
            .References("speechIcons", &Speech::speechIcons);
    }

    // Shows str as it is (not a key) and only the icon at index icon (none for
    // an index outside the list).
    void ShowBubble(const std::string& str, int icon);
    // Shrinks away over spd game seconds.
    void CloseBubble(float spd);
};

}  // namespace ravel::game
