#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace ravel::game {

// Localizes the Text on its own object when it first starts.
class FastLocalize : public Component {
    RAVEL_COMPONENT(FastLocalize)
public:
    std::string key;
    bool forceCaps = false;  // show the text in capitals

    static void Reflect(TypeBuilder&) {}
    void Start() override;

    // Capitals of UTF-8 text: ASCII, Latin-1, Latin Extended-A, the Vietnamese
    // letters, Greek and Cyrillic; every other character (CJK ...) as it is.
    static std::string ToUpper(std::string_view utf8);
};

}  // namespace ravel::game
