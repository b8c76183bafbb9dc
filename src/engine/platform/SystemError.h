#pragma once
#include <string>

namespace ravel {

// The words for a system error number (errno) in the game's messages, the same
// in every build: the C libraries word some of them differently (the desktop's
// "Input/output error" is another library's "I/O error"), and a player's
// message and the tests should not depend on which one the game was built with.
std::string SystemErrorText(int error);

}  // namespace ravel
