#pragma once
#include <string_view>

namespace ravel::game {

// Whether a press of a button with this type string does anything on pointer
// down, pointer up or click: every button the content builds must carry one.
bool IsKnownButtonType(std::string_view type);

}  // namespace ravel::game
