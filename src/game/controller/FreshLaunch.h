#pragma once

namespace ravel::game {

// Every static state of the game back to what a new process has: gv's values,
// an empty save record, the localizer with nothing read, no street definition
// cached, the haptics lock open, no test hooks on the save file. The app calls
// it before it builds the game, tests before each launch they make. (The engine's own statics are reset by
// making a new Engine.)
void FreshLaunch();

}  // namespace ravel::game
