#pragma once
#include <memory>

#include "app/CommandLine.h"

namespace ravel {
class Engine;
}

namespace ravel::app {

// Runs the game in the mode the options ask for; returns the process exit code.
//   Window:     a real window until it is closed, paced at 60 frames a second
//   Screenshot: a hidden window, N frames of exactly 1/60 s, then the picture as PNG
//   Headless:   no window at all, frames of exactly 1/60 s as fast as they come
//               (--realtime: paced to real time)
// Every run ends with the scene dump when --dump-scene asks for one.
int RunGame(const Options& options);

// The window run one frame at a time, for a host that owns the frame loop (the
// browser's): Step() takes the events, moves the built-in player, runs and
// shows one frame, and says false once the run has ended (the window closed,
// the frames asked for are done, the built-in player's verdict), when
// exitCode() is the process's exit code.
class WindowRun {
public:
    explicit WindowRun(const Options& options);
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    bool opened() const;  // false when there was no window to open (exit code 1)
    bool Step();
    // Hands the events waiting to the game without running a frame (a hidden
    // browser tab runs no frames, yet the game must hear that it paused); false
    // once the run has ended.
    bool DeliverPending();
    int exitCode() const { return exitCode_; }
    double Now() const;      // the platform's clock, in seconds
    Engine* engine() const;  // null when no window opened

private:
    struct State;
    bool End(int code);

    Options options_;
    std::unique_ptr<State> state_;
    bool ended_ = false;
    int exitCode_ = 0;
};

}  // namespace ravel::app
