#pragma once

namespace ravel::content {

// Registers every template the game builds by name, each subsystem's through
// its own registry function. Safe to call again: a registered name is kept.
void RegisterTemplates();

}  // namespace ravel::content
