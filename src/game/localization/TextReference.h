#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// A text the localizer has filled and refills on a change of language.
struct TextReference {
    Ref<Text> reference;
    std::string key;
    std::string num;  // put in place of "{number}"; empty for none
    // The text's designed spacing, as it was when it was first filled.
    float charSpacing = 0;
    float lineSpacing = 0;
};

}  // namespace ravel::game
