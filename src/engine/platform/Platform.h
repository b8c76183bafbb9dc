#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace ravel {

class AudioBackend;
class HapticsBackend;

// What the desktop (or later the browser) gives the game: a window with an
// OpenGL context, its events, a clock, an audio device and haptics. One small
// interface, so the rest of the engine never sees the library behind it.
class Platform {
public:
    struct WindowConfig {
        std::string title = "Ravelwick";
        int width = 540;  // window size in screen coordinates
        int height = 1170;
        bool resizable = true;
        bool hidden = false;  // for screenshots: render without showing
        bool vsync = false;
    };

    // Pointer positions are drawable pixels from the bottom-left corner (the
    // left mouse button is the finger).
    struct Event {
        enum class Kind {
            PointerDown,
            PointerMove,
            PointerUp,
            Quit,  // the window was closed
            FocusGained,
            FocusLost,
            Minimized,
            Restored,  // the application's pause and resume
            Resized,   // width, height: the new drawable size
            KeyDown,   // key: an ASCII character or a KeyCode
        };
        Kind kind;
        Vec2 position;
        int width = 0, height = 0;
        int key = 0;
    };
    enum KeyCode { kKeyEscape = 27, kKeyF1 = 0x1000, kKeyF12 = 0x100B };

    virtual ~Platform() = default;

    // Opens the window with an OpenGL 3.3 core context (or OpenGL ES 3.0 where
    // that is what there is) and makes it current. False, with a message in the
    // log, when no window can be had (no display).
    virtual bool OpenWindow(const WindowConfig& config) = 0;
    // Appends every event since the last call.
    virtual void PollEvents(std::vector<Event>& out) = 0;
    virtual void SwapBuffers() = 0;
    // The drawable's size in pixels (differs from the window size on high-DPI screens).
    virtual int drawableWidth() const = 0;
    virtual int drawableHeight() const = 0;
    // Looks up an OpenGL function for the current context.
    virtual void* GetGlProcAddress(const char* name) const = 0;
    // True when the context is OpenGL ES (shaders then say "#version 300 es").
    virtual bool isGles() const = 0;
    // Seconds on a monotonic clock.
    virtual double Now() const = 0;

    // The audio device; when there is none, a backend that plays nothing, so the
    // game goes on silent.
    virtual std::unique_ptr<AudioBackend> OpenAudio() = 0;
    // The same, handed out at once while the device opens in the background:
    // one-shot sounds are dropped and loops wait until it is open. Destroying
    // the backend waits for the opening to end, so destroy it before the rest
    // of the platform's services.
    virtual std::unique_ptr<AudioBackend> OpenAudioInBackground() = 0;
    // A connected gamepad's rumble, or the log when there is none.
    virtual std::unique_ptr<HapticsBackend> OpenHaptics() = 0;
};

}  // namespace ravel
