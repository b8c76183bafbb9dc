#pragma once
#include "app/CommandLine.h"

namespace ravel::app {

// Runs the game in the mode the options ask for; returns the process exit code.
//   Window:     a real window until it is closed, paced at 60 frames a second
//   Screenshot: a hidden window, N frames of exactly 1/60 s, then the picture as PNG
//   Headless:   no window at all, frames of exactly 1/60 s as fast as they come
//               (--realtime: paced to real time)
// Every run ends with the scene dump when --dump-scene asks for one.
int RunGame(const Options& options);

}  // namespace ravel::app
