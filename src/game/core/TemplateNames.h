#pragma once
#include <string>
#include <vector>

namespace ravel::game {

// Every template the game builds by name. The content registers each of them;
// a test builds every one.
std::vector<std::string> TemplateNames();

}  // namespace ravel::game
