/*
 * Puts a window, an OpenGL context, input events, a clock, audio and haptics behind the Platform
 * interface by means of SDL. OpenWindow starts the SDL subsystems, sizes the window and makes the
 * context, trying desktop OpenGL first and OpenGL ES second. PollEvents then turns SDL's queue
 * into the game's events, merging mouse and touch into a single pointer and several kinds of
 * hiding into one pause. The pointer and minimized states last between polls, and a new window
 * resets them. The destructor gives back only the subsystems that were started.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/sdl/GamepadHaptics.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserHaptics.h"
#endif
#include "engine/platform/sdl/PointerMapping.h"
#include "engine/platform/sdl/SdlAudioBackend.h"

namespace ravel {

namespace {
// Returns a copy, so the text stays as it was when later SDL calls set another error.
std::string SdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown error";
}

// ASCII for the keys that have it, Escape (and a phone's back key) as 27, F1..F12
// as KeyCodes; 0 for the rest.
int KeyOf(SDL_Keycode sym) {
    if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) return Platform::kKeyEscape;
    // SDL numbers F1 to F12 in a row, so the distance from F1 carries over: F12 is 0x1000 + 11 =
    // 0x100B, which is kKeyF12.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return Platform::kKeyF1 + static_cast<int>(sym - SDLK_F1);
    // These three lie below 32, outside the printable range tested next, but their SDL codes are
    // already the ASCII ones (13, 8 and 9).
    if (sym == SDLK_RETURN || sym == SDLK_BACKSPACE || sym == SDLK_TAB) return static_cast<int>(sym);
    // SDL names a letter key by its unshifted character, so the A key gives 97 ('a') whether or
    // not Shift is held.
    if (sym >= 32 && sym < 127) return static_cast<int>(sym);
    return 0;
}
}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform() { return std::make_unique<SdlPlatform>(); }

SdlPlatform::SdlPlatform()
    : clockStart_(SDL_GetPerformanceCounter()),
      clockPeriod_(1.0 / static_cast<double>(SDL_GetPerformanceFrequency())) {}

SdlPlatform::~SdlPlatform() {
    // The window and context go first, while the video subsystem they belong to is still running.
    CloseWindow();
    if (initialized_ != 0) SDL_QuitSubSystem(initialized_);
    // The last user of SDL cleans up all of it; an audio backend or gamepad still
    // open keeps its own subsystem alive.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

bool SdlPlatform::OpenWindow(const WindowConfig& config) {
    // A second call replaces the window; the subsystems stay up and are not started again.
    CloseWindow();
    if ((initialized_ & SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error("platform: no video (" + SdlError() + "), cannot open a window");
            return false;
        }
        initialized_ |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
        // Controllers are optional: without them the window still opens, and the flag stays unset
        // so that the destructor does not quit what never started.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) initialized_ |= SDL_INIT_GAMECONTROLLER;
        else Log::Info("platform: no game controllers (" + SdlError() + ")");
    }

    // At least 1 by 1, which also keeps the divisions below from dividing by zero.
    int width = std::max(1, config.width), height = std::max(1, config.height);
    SDL_Rect usable;
    if (!config.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // A tall portrait window may not fit a landscape monitor: shrink it, keeping
        // its shape, with room left for the title bar.
        const double fit = std::min(0.95 * usable.w / width, 0.9 * usable.h / height);
        // The tighter side decides, and a window is never enlarged. For 540x1170 on a usable area
        // of 1920x1055, the width allows 1824 / 540 = 3.38 and the height 949.5 / 1170 = 0.8115,
        // so the window becomes 438x949. A hidden window skips all this and keeps the size asked
        // for, whatever the display.
        if (fit < 1) {
            width = std::max(1, static_cast<int>(width * fit));
            height = std::max(1, static_cast<int>(height * fit));
            Log::Info("platform: window shrunk to " + std::to_string(width) + "x" + std::to_string(height) +
                      " to fit the display");
        }
    }

    if (!CreateWindowAndContext(config, width, height, false)) {
        // Kept now because the second attempt can overwrite SDL's error, and the log should give
        // both reasons.
        const std::string coreError = SdlError();
        if (!CreateWindowAndContext(config, width, height, true)) {
            Log::Error("platform: no OpenGL 3.3 core context (" + coreError + ") nor OpenGL ES 3.0 (" + SdlError() +
                       "), cannot open a window");
            return false;
        }
    }
    // Where the driver cannot turn vsync off, its own pacing is left as it is.
    if (SDL_GL_SetSwapInterval(config.vsync ? 1 : 0) != 0 && config.vsync)
        Log::Warning("platform: cannot turn vsync on (" + SdlError() + ")");
    Log::Info("platform: window " + std::to_string(width) + "x" + std::to_string(height) + ", drawable " +
              std::to_string(drawableWidth()) + "x" + std::to_string(drawableHeight()) + ", " +
              (gles_ ? "OpenGL ES 3.0" : "OpenGL 3.3 core"));
    return true;
}

// Makes one attempt with one kind of context. On false, window_ and context_ are both null and
// SDL's error says why, so the caller can try again with the other kind.
bool SdlPlatform::CreateWindowAndContext(const WindowConfig& config, int width, int height, bool gles) {
    // The attributes go before the window: some systems choose the window's
    // pixel format from them.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // The reset above also clears what an earlier attempt asked for, so the forward-compatible
    // flag of the core attempt does not carry over into the ES one.
    if (gles) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    }

    // With high-DPI allowed the drawable can have more pixels than the window has units, which is
    // why mouse positions are scaled and sizes are read from the drawable.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // A window made for one kind of context may not take the other: start over.
        const std::string error = SdlError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        // Destroying the window may change SDL's error, so the context's own reason is put back
        // for the caller. It goes through "%s" so that a percent sign in it is not read as a
        // format.
        SDL_SetError("%s", error.c_str());
        return false;
    }
    gles_ = gles;
    minimized_ = false;
    // A press held on an earlier window must not carry over: while pointer_ is not None, new
    // presses are ignored.
    pointer_ = Pointer::None;
    return true;
}

// Deletes the context before the window it was made for. Both pointers end up null, so calling
// this again, or before any window exists, does nothing.
void SdlPlatform::CloseWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

// Asks for both sizes on each call, since a resize can change them. With a 540x1170 window and a
// 1080x2340 drawable, the mouse at (10, 0) becomes (20, 2338).
Vec2 SdlPlatform::FromWindow(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return PointerMapping::FromWindow(x, y, ww, wh, drawableWidth(), drawableHeight());
}

// Ends a press the game still believes is held, at the last point it was told of. It is used when
// focus is lost or the window is hidden, as the real release may then never arrive; if it does
// arrive, it is ignored because pointer_ is already None.
void SdlPlatform::ReleasePointer(std::vector<Event>& out) {
    if (pointer_ == Pointer::None) return;
    pointer_ = Pointer::None;
    out.push_back({Event::Kind::PointerUp, lastPointer_});
}

// Empties SDL's queue and appends to out without clearing it. One pointer is followed at a time:
// whichever of mouse or finger goes down first owns it until its own release, and presses from the
// other, or from more fingers, are ignored meanwhile. So a PointerDown is followed by its moves
// and one PointerUp before the next PointerDown.
void SdlPlatform::PollEvents(std::vector<Event>& out) {
    if ((initialized_ & SDL_INIT_EVENTS) == 0) return;
    // Closing the only window makes SDL send both a window close and a quit; the game gets one
    // Quit per call.
    bool quitSent = false;
    auto quit = [&] {
        if (!quitSent) out.push_back({Event::Kind::Quit, {}});
        quitSent = true;
    };
    auto pointer = [&](Event::Kind kind, Vec2 at) {
        // Remembered so that ReleasePointer can lift the pointer where it last was.
        lastPointer_ = at;
        out.push_back({kind, at});
    };
    auto resized = [&] {
        Event e{Event::Kind::Resized, {}};
        // Read from the drawable, because the SDL event carries the size in window coordinates.
        e.width = drawableWidth();
        e.height = drawableHeight();
        out.push_back(e);
    };
    auto minimize = [&] {
        // One hiding can be reported in more than one way, so only the first report counts and
        // Minimized and Restored strictly alternate.
        if (minimized_) return;
        minimized_ = true;
        // The press ends before the pause, so the game is not paused with a finger still down.
        ReleasePointer(out);
        out.push_back({Event::Kind::Minimized, {}});
    };
    auto restore = [&] {
        // A window that is shown or maximized without having been minimized gives no Restored.
        if (!minimized_) return;
        minimized_ = false;
        out.push_back({Event::Kind::Restored, {}});
    };

    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                quit();
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        quit();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        out.push_back({Event::Kind::FocusGained, {}});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        ReleasePointer(out);
                        out.push_back({Event::Kind::FocusLost, {}});
                        break;
                    // A browser tab hidden behind another is as good as minimized.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        minimize();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        restore();
                        break;
                    // SDL sends this for every change of size, by the user or the program.
                    // SDL_WINDOWEVENT_RESIZED comes in addition to it for some changes, and is
                    // left to the default so that one change is not told twice.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        resized();
                        break;
                    default:
                        break;
                }
                break;
            // A phone or browser tab going to the background is the same pause.
            case SDL_APP_WILLENTERBACKGROUND:
                minimize();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                restore();
                break;

            // Mouse events made up from touches are dropped: the fingers come on their own.
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button != SDL_BUTTON_LEFT || ev.button.which == SDL_TOUCH_MOUSEID) break;
                if (pointer_ != Pointer::None) break;
                pointer_ = Pointer::Mouse;
                pointer(Event::Kind::PointerDown, FromWindow(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held; a hovering mouse gives the
                // game no events.
                if (pointer_ != Pointer::Mouse || ev.motion.which == SDL_TOUCH_MOUSEID) break;
                pointer(Event::Kind::PointerMove, FromWindow(ev.motion.x, ev.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button != SDL_BUTTON_LEFT || pointer_ != Pointer::Mouse ||
                    ev.button.which == SDL_TOUCH_MOUSEID)
                    break;
                pointer_ = Pointer::None;
                pointer(Event::Kind::PointerUp, FromWindow(ev.button.x, ev.button.y));
                break;

            // Touches made up from the mouse are dropped: the mouse comes on its own.
            case SDL_FINGERDOWN:
                if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID || pointer_ != Pointer::None) break;
                pointer_ = Pointer::Finger;
                finger_ = ev.tfinger.fingerId;
                pointer(Event::Kind::PointerDown,
                        PointerMapping::FromTouch(ev.tfinger.x, ev.tfinger.y, drawableWidth(), drawableHeight()));
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Another finger's moves and release are ignored, as are those of a finger whose
                // press was already ended by ReleasePointer.
                if (pointer_ != Pointer::Finger || ev.tfinger.fingerId != finger_) break;
                const bool up = ev.type == SDL_FINGERUP;
                if (up) pointer_ = Pointer::None;
                pointer(up ? Event::Kind::PointerUp : Event::Kind::PointerMove,
                        PointerMapping::FromTouch(ev.tfinger.x, ev.tfinger.y, drawableWidth(), drawableHeight()));
                break;
            }

            case SDL_KEYDOWN:
                // Holding a key down gives one KeyDown; the system's repeats are dropped.
                if (ev.key.repeat == 0) {
                    if (int key = KeyOf(ev.key.keysym.sym); key != 0) {
                        Event e{Event::Kind::KeyDown, {}};
                        e.key = key;
                        out.push_back(e);
                    }
                }
                break;
            default:
                break;
        }
    }
}

void SdlPlatform::SwapBuffers() {
    if (window_) SDL_GL_SwapWindow(window_);
}

// 0 when there is no window, as is the height below.
int SdlPlatform::drawableWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlPlatform::drawableHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

// SDL looks functions up for a context, so before OpenWindow has made one the answer is null.
void* SdlPlatform::GetGlProcAddress(const char* name) const { return context_ ? SDL_GL_GetProcAddress(name) : nullptr; }

double SdlPlatform::Now() const {
    // The ticks are subtracted as whole numbers before the conversion, so a large counter value
    // costs no precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart_) * clockPeriod_;
}

std::unique_ptr<AudioBackend> SdlPlatform::OpenAudio() { return SdlAudioBackend::Open(); }

std::unique_ptr<AudioBackend> SdlPlatform::OpenAudioInBackground() { return SdlAudioBackend::OpenInBackground(); }

std::unique_ptr<HapticsBackend> SdlPlatform::OpenHaptics() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserHaptics>();
#else
    return GamepadHaptics::Open();
#endif
}

}  // namespace ravel
