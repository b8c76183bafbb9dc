#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// A request to fill a text that came before any language file was read.
struct TooFastLocalizationData {
    std::string _key;
    Ref<Text> _textRef;
    std::string _number;
};

}  // namespace ravel::game
