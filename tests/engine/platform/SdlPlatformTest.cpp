#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioClipLibrary.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/sdl/PointerMapping.h"
#include "engine/platform/sdl/SdlAudioBackend.h"
#include "engine/platform/sdl/SdlPlatform.h"

#if defined(__SANITIZE_ADDRESS__)
#define RAVEL_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RAVEL_LEAK_CHECKED 1
#endif
#endif

#ifdef RAVEL_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>

// libdbus, which SDL starts for the desktop's services, keeps its buffers to the
// end of the process by design. Weak, so a suppression list defined elsewhere wins.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

using namespace ravel;

namespace {

// The software OpenGL driver keeps allocations in its globals and is unloaded
// when SDL closes the display, after which the leak checker counts them as lost.
// What is allocated while the window opens is not checked.
class OpenGlDriverLeaksIgnored {
#ifdef RAVEL_LEAK_CHECKED
    __lsan::ScopedDisabler disabler_;
#endif
};

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// OpenGL as the test sees it: through the platform's function lookup only.
constexpr unsigned kColorBufferBit = 0x4000, kRgba = 0x1908, kUnsignedByte = 0x1401;
using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned);
using ReadPixelsFn = void (*)(int, int, int, int, unsigned, unsigned, void*);

}  // namespace

TEST(PointerMapping, FlipsToBottomLeftAndScalesToDrawablePixels) {
    struct Case {
        const char* name;
        float x, y;
        int ww, wh, dw, dh;
        Vec2 expected;
    };
    const Case cases[] = {
        {"top-left pixel is the top row", 0, 0, 540, 1170, 540, 1170, {0, 1169}},
        {"bottom-right pixel is row 0", 539, 1169, 540, 1170, 540, 1170, {539, 0}},
        {"middle", 270, 585, 540, 1170, 540, 1170, {270, 584}},
        // Twice the pixels: window pixel (10, 0) covers drawable columns 20-21, rows 2339-2338.
        {"high-DPI top row", 10, 0, 540, 1170, 1080, 2340, {20, 2338}},
        {"high-DPI bottom row", 10, 1169, 540, 1170, 1080, 2340, {20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 p = PointerMapping::FromWindow(c.x, c.y, c.ww, c.wh, c.dw, c.dh);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }

    struct Touch {
        float nx, ny;
        Vec2 expected;
    };
    // On a 1000 x 2000 drawable; the edges stay on it.
    const Touch touches[] = {{0.5f, 0.25f, {500, 1500}}, {0, 0, {0, 1999}}, {1, 1, {999, 0}}};
    for (const Touch& t : touches) {
        const Vec2 p = PointerMapping::FromTouch(t.nx, t.ny, 1000, 2000);
        EXPECT_FLOAT_EQ(p.x, t.expected.x) << t.nx << "," << t.ny;
        EXPECT_FLOAT_EQ(p.y, t.expected.y) << t.nx << "," << t.ny;
    }
}

TEST(SdlPlatform, HiddenWindowClearsAndReadsBackAPixel) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    auto platform = CreateSdlPlatform();
    Platform::WindowConfig config;
    config.width = 180;
    config.height = 320;
    config.hidden = true;
    {
        [[maybe_unused]] OpenGlDriverLeaksIgnored ignored;
        ASSERT_TRUE(platform->OpenWindow(config));
    }
    EXPECT_EQ(platform->drawableWidth(), 180);
    EXPECT_EQ(platform->drawableHeight(), 320);

    auto clearColor = reinterpret_cast<ClearColorFn>(platform->GetGlProcAddress("glClearColor"));
    auto clear = reinterpret_cast<ClearFn>(platform->GetGlProcAddress("glClear"));
    auto readPixels = reinterpret_cast<ReadPixelsFn>(platform->GetGlProcAddress("glReadPixels"));
    ASSERT_TRUE(clearColor && clear && readPixels);
    clearColor(0.2f, 0.4f, 0.6f, 1.0f);
    clear(kColorBufferBit);
    uint8_t pixel[4] = {};
    readPixels(90, 160, 1, 1, kRgba, kUnsignedByte, pixel);
    // 0.2, 0.4, 0.6 and 1 of 255: 51, 102, 153, 255.
    EXPECT_NEAR(pixel[0], 51, 1);
    EXPECT_NEAR(pixel[1], 102, 1);
    EXPECT_NEAR(pixel[2], 153, 1);
    EXPECT_EQ(pixel[3], 255);
    platform->SwapBuffers();

    std::vector<Platform::Event> events;
    platform->PollEvents(events);  // a fresh hidden window has nothing the game must act on
    for (const Platform::Event& e : events) EXPECT_NE(e.kind, Platform::Event::Kind::Quit);

    const double t0 = platform->Now();
    EXPECT_GE(platform->Now(), t0);
}

TEST(SdlPlatform, NoVideoMeansFalseAndAnErrorLine) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-video-driver");
    Log::Clear();
    auto platform = CreateSdlPlatform();
    EXPECT_FALSE(platform->OpenWindow({}));
    EXPECT_EQ(platform->drawableWidth(), 0);
    EXPECT_EQ(platform->GetGlProcAddress("glClear"), nullptr);
    EXPECT_TRUE(Log::Contains("cannot open a window"));
    std::vector<Platform::Event> events;
    platform->PollEvents(events);
    EXPECT_TRUE(events.empty());
}

namespace {
// A quiet tone of this many samples at 48000 Hz, as "platform-test-tone".
void RegisterTestTone(size_t samples) {
    AudioClip tone;
    tone.name = "platform-test-tone";
    tone.sampleRate = 48000;
    tone.samples.assign(samples, 0.1f);
    AudioClipLibrary::Shared().Register(tone);
}
}  // namespace

TEST(SdlPlatform, AudioWorksWithADeviceAndGoesSilentWithout) {
    RegisterTestTone(48000);

    struct Case {
        const char* driver;
        bool mixes;  // false: the silent stand-in
    };
    const Case cases[] = {{"dummy", true}, {"no-such-audio-driver", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        Log::Clear();
        auto platform = CreateSdlPlatform();
        std::unique_ptr<AudioBackend> audio = platform->OpenAudio();
        ASSERT_NE(audio, nullptr);
        EXPECT_EQ(dynamic_cast<NullAudioBackend*>(audio.get()) == nullptr, c.mixes);
        EXPECT_EQ(Log::Count("playing silent"), c.mixes ? 0 : 1);

        const int v = audio->Play("platform-test-tone", 0.5f, 1, true);
        ASSERT_GE(v, 0);
        EXPECT_TRUE(audio->IsPlaying(v));
        audio->Pause(v);
        EXPECT_FALSE(audio->IsPlaying(v));
        audio->Resume(v);
        audio->SetPitch(v, 1.5f);
        audio->SetVolume(v, 0.2f);
        EXPECT_TRUE(audio->IsPlaying(v));
        audio->Stop(v);
        EXPECT_FALSE(audio->IsPlaying(v));
        if (c.mixes) {
            EXPECT_EQ(audio->Play("no-such-clip", 1, 1, false), -1);
            EXPECT_EQ(audio->Play("no-such-clip", 1, 1, false), -1);
            EXPECT_EQ(Log::Count("no clip named 'no-such-clip'"), 1);
        }
    }
    AudioClipLibrary::Shared().Remove("platform-test-tone");
}

// The device opening in the background while the game starts: a loop asked for
// meanwhile waits and sounds once the device runs, a one-shot asked for before
// the device is open is dropped, and without a device the game goes on silent.
TEST(SdlPlatform, AudioOpensInTheBackground) {
    RegisterTestTone(480);  // 10 ms
    for (const bool opens : {true, false}) {
        ScopedEnv driver("SDL_AUDIODRIVER", opens ? "dummy" : "no-such-audio-driver");
        SCOPED_TRACE(opens ? "a device" : "no device");
        Log::Clear();
        auto platform = CreateSdlPlatform();
        std::unique_ptr<AudioBackend> audio = platform->OpenAudioInBackground();
        ASSERT_NE(audio, nullptr);
        const int music = audio->Play("platform-test-tone", 0.5f, 1, true);
        ASSERT_GE(music, 0);
        EXPECT_TRUE(audio->IsPlaying(music));

        auto* sdl = dynamic_cast<SdlAudioBackend*>(audio.get());
        ASSERT_NE(sdl, nullptr);
        EXPECT_EQ(sdl->WaitUntilOpen(), opens);
        EXPECT_EQ(Log::Count("playing silent"), opens ? 0 : 1);
        EXPECT_TRUE(audio->IsPlaying(music));
        const int shot = audio->Play("platform-test-tone", 1, 1, false);
        EXPECT_EQ(shot >= 0, opens);
        if (opens) {
            // The device's callback mixes it to its end.
            for (int i = 0; i < 400 && audio->IsPlaying(shot); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_FALSE(audio->IsPlaying(shot));
            EXPECT_TRUE(audio->IsPlaying(music));
        }
        audio->Stop(music);
        EXPECT_FALSE(audio->IsPlaying(music));
    }
    // Closed while still opening: waits for the worker, then closes.
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        auto platform = CreateSdlPlatform();
        platform->OpenAudioInBackground().reset();
    }
    AudioClipLibrary::Shared().Remove("platform-test-tone");
}

TEST(SdlPlatform, HapticsAlwaysLog) {
    Log::Clear();
    auto platform = CreateSdlPlatform();
    auto haptics = platform->OpenHaptics();
    ASSERT_NE(haptics, nullptr);
    haptics->Play(HapticType::HeavyImpact);
    EXPECT_TRUE(Log::Contains("haptic: HeavyImpact"));
}
