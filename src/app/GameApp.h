#pragma once
#include "app/CommandLine.h"

namespace ravel::app {

// Runs the game in the mode the options ask for; returns the process exit code.
//   Window:     a real window until it is closed, paced at 60 frames a second
//   Screenshot: a hidden window, N frames of exactly 1/60 s, then the picture as PNG
//   Headless:   no window at all, the same loop paced to real time
int RunGame(const Options& options);

}  // namespace ravel::app
