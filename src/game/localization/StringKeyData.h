#pragma once
#include <optional>
#include <string>

namespace ravel::game {

// One entry of a language file. An entry without a "name" has no key, and no
// lookup finds it.
struct StringKeyData {
    std::optional<std::string> key;
    std::string value;
};

}  // namespace ravel::game
