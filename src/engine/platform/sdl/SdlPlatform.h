#pragma once
#include <cstdint>
#include <memory>

#include "engine/platform/Platform.h"

struct SDL_Window;

namespace ravel {

// The desktop platform on SDL2 with an OpenGL 3.3 core context (or OpenGL ES 3.0
// where no core context can be had). Written to build for the browser too: no
// calls below SDL.
//
// Events: the left mouse button or one finger is the pointer (a second finger
// is ignored while the first is down). Moves are sent only while the pointer
// is down, as a touch screen would; losing focus or minimizing while down sends
// the up. Key repeats are dropped. A close request is one Quit per poll.
class SdlPlatform final : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool OpenWindow(const WindowConfig& config) override;
    void PollEvents(std::vector<Event>& out) override;
    void SwapBuffers() override;
    int drawableWidth() const override;
    int drawableHeight() const override;
    void* GetGlProcAddress(const char* name) const override;
    bool isGles() const override { return gles_; }
    double Now() const override;

    std::unique_ptr<AudioBackend> OpenAudio() override;
    std::unique_ptr<AudioBackend> OpenAudioInBackground() override;
    std::unique_ptr<HapticsBackend> OpenHaptics() override;

private:
    enum class Pointer { None, Mouse, Finger };

    bool CreateWindowAndContext(const WindowConfig& config, int width, int height, bool gles);
    void CloseWindow();
    void ReleasePointer(std::vector<Event>& out);
    Vec2 FromWindow(float x, float y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // the OpenGL context
    bool gles_ = false;
    uint32_t initialized_ = 0;  // the SDL subsystems this platform started
    uint64_t clockStart_ = 0;
    double clockPeriod_ = 0;  // seconds per counter tick

    Pointer pointer_ = Pointer::None;
    int64_t finger_ = 0;  // the finger that is the pointer
    Vec2 lastPointer_;
    bool minimized_ = false;
};

std::unique_ptr<Platform> CreateSdlPlatform();

}  // namespace ravel
