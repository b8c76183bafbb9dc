#pragma once
#include <string_view>
#include <vector>

namespace ravel::game {

// Every text key the game looks up, grouped by the screen that shows it. Each language file
// (assets/qzo_<code>.xml) must hold each of these keys once; a screen that starts using a new
// key adds it here and to all twelve files.
class LocalizationKeys {
public:
    // In the same order as the entries of the language files.
    static const std::vector<std::string_view>& All();
};

}  // namespace ravel::game
