#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

#include "app/SceneDump.h"
#include "app/StartupTimes.h"
#include "content/MainScene.h"
#include "content/Sounds.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AudioClipLibrary.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/PngWriter.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/StoreSdk.h"
#include "engine/ui/FontLibrary.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/city/CityUI.h"
#include "game/city/VehicleMenu.h"
#include "game/combat/TouchDragger.h"
#include "game/controller/Core.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/DataManager.h"
#include "game/core/MainUI.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/effects/TutorialManager.h"
#include "game/level/LevelRunner.h"
#include "game/localization/LanguageSelect.h"
#include "game/loot/GenericGift.h"
#include "game/loot/OfferPopup.h"
#include "game/loot/StorageUI.h"
#include "game/loot/Treasure.h"
#include "game/outcomes/Rescue.h"
#include "game/safehouse/SafeHouseLiveUI.h"

namespace ravel::app {

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

// The OpenGL renderer on the window's context; nothing drawn (and a logged
// reason) when the context lacks what it needs.
std::unique_ptr<RenderBackend> MakeRenderer(Platform& platform) {
    auto gl = std::make_unique<GlRenderer>([&platform](const char* name) { return platform.GetGlProcAddress(name); },
                                           platform.isGles(), platform.drawableWidth(), platform.drawableHeight());
    if (gl->ok()) return gl;
    Log::Error("renderer: " + gl->error() + "; drawing nothing");
    return std::make_unique<NullRenderBackend>();
}

void SetScreen(int width, int height, RenderBackend& renderer) {
    Screen::width = width;
    Screen::height = height;
    if (auto* gl = dynamic_cast<GlRenderer*>(&renderer)) gl->SetViewport(width, height);
}

// Hands one platform event to the engine. Returns false on Quit.
bool Deliver(Engine& engine, const Platform::Event& e) {
    using K = Platform::Event::Kind;
    using A = World::AppEvent;
    switch (e.kind) {
        case K::PointerDown:
            engine.events().Queue({PointerInput::Kind::Down, e.position});
            break;
        case K::PointerMove:
            engine.events().Queue({PointerInput::Kind::Move, e.position});
            break;
        case K::PointerUp:
            engine.events().Queue({PointerInput::Kind::Up, e.position});
            break;
        case K::FocusGained:
            engine.world().Broadcast(A::FocusGained);
            break;
        case K::FocusLost:
            engine.world().Broadcast(A::FocusLost);
            break;
        case K::Minimized:
            Log::Info("ravelwick: paused (the window is minimized or hidden)");
            engine.world().Broadcast(A::Paused);
            break;
        case K::Restored:
            Log::Info("ravelwick: resumed");
            engine.world().Broadcast(A::Resumed);
            break;
        case K::Resized:
            SetScreen(e.width, e.height, engine.renderer());
            break;
        case K::KeyDown:
            break;
        case K::Quit:
            engine.world().Broadcast(A::Quit);
            return false;
    }
    return true;
}

// The game's scene: the controller with every screen and service (its start-up
// loads the save, starts the services and builds the street on the first
// frame). The data folder holds the save and the services' event log, and
// may hold the ad network's settings, which the command line overrides.
// Without a player (no window, or the built-in one) adverts close by themselves.
void BuildGame(const Options& o) {
    game::FreshLaunch();
    std::string error;
    if (!DataFolder::Ensure(&error)) Log::Error("data folder: " + error + "; progress will not be saved");
    EventLog::SetPath(DataFolder::FilePath("events.jsonl"));
    AdSettings ads = AdSettings::Load(DataFolder::FilePath("ads.json"));
    if (o.adsFill) ads.fill = *o.adsFill;
    if (o.adsFail) ads.fail = *o.adsFail;
    if (o.adsSeconds) ads.seconds = *o.adsSeconds;
    AdNetwork::Configure(ads);
    AdNetwork::SetClosesByItself(o.mode != Options::Mode::Window || o.autoplay);
    BuildMainScene();
    StartupTimes::Mark("scene built");
}

// What the command line asks for once the game has started (its start-up runs in
// the first frame): the store's failure setting, a language, as the language
// screen would switch to it, and a screen to open.
void ApplyStartOptions(const Options& o) {
    using namespace game;
    StoreSdk::SetFailPurchases(o.storeFail);
    if (!o.language.empty()) gv::SetLanguage(o.language);
    if (o.openScreen == "language" && gv::core) gv::core->languageSelect->Open();
    if (o.openScreen == "rescue" && gv::core) {
        Object* scene = &gv::core->object();
        while (scene->parent()) scene = scene->parent();
        if (Rescue* rescue = scene->GetComponentInChildren<Rescue>(true)) rescue->Open();
    }
    if (o.openScreen == "storage" && gv::core) {
        // As a road's end leaves the street: its hint gone, its aim and its bar put away.
        if (gv::core->tutorialManager) gv::core->tutorialManager->CloseTutorial();
        gv::core->touchDragger->object().SetActive(false);
        gv::core->mainUI->levelBar->object().SetActive(false);
        gv::core->storageShop->Open();
    }
    // The first street's aiming hint slows the game to a fifth: the previews close it.
    const bool preview = o.openScreen.rfind("treasure", 0) == 0 || o.openScreen == "gift";
    if (preview && gv::core && gv::core->tutorialManager) gv::core->tutorialManager->CloseTutorial();
    if (o.openScreen.rfind("treasure", 0) == 0 && gv::core && gv::core->levelRunner) {
        LevelRunner& street = *gv::core->levelRunner;
        if (Treasure* chest = Treasure::LeaveOnStreet(street)) {
            street.PopTreasure();
            if (o.openScreen == "treasure-open") chest->Invoke(&Treasure::Open, 2);
        }
    }
    if (o.openScreen == "gift" && gv::core) gv::core->genericGift->Open(500, "destinationReached", 1);
    if (o.openScreen == "guns" && gv::core) {
        // As the city screen's guns button opens it; a first launch has no city screen up yet.
        if (!gv::core->cityUI->object().activeSelf()) gv::core->OpenCity(false, false);
        gv::core->ButtonClick("cityBtn0", nullptr);
    }
    if (o.openScreen == "vehicles" && gv::core) {
        // As the city screen's vehicles button opens it, locked or not.
        if (!gv::core->cityUI->object().activeSelf()) gv::core->OpenCity(false, false);
        VehicleMenu::Show(*gv::core);
    }
    if (o.openScreen == "safehouse" && gv::core) {
        // As the city screen's safe-house button opens it, locked or not.
        if (!gv::core->cityUI->object().activeSelf()) gv::core->OpenCity(false, false);
        gv::core->safeHouseLive->Open();
    }
    if ((o.openScreen == "offer" || o.openScreen == "offerPost") && gv::core) {
        // Over a street being played: the city screen of a later launch starts one first.
        const bool pre = o.openScreen == "offer";
        pd::saveData().offeredCount = pre ? OfferPopup::kStartsBetween : 0;  // due now, or not at that start
        if (gv::core->cityUI->object().activeSelf()) gv::core->cityUI->PlaySelected();
        gv::core->offer->Open(pre);
    }
}

// Real seconds per frame the game asked for (60 a second unless it said otherwise).
double FramePeriod() { return Application::targetFrameRate > 0 ? 1.0 / Application::targetFrameRate : kFrameTime; }

EngineConfig ConfigFor(const Options& o, int width, int height) {
    EngineConfig c;
    c.seed = o.seed;
    c.screenWidth = width;
    c.screenHeight = height;
    return c;
}

// What every run does when it ends: the scene dump when asked for. Returns the
// run's exit code, or 1 when the dump cannot be written (the save is the game's
// own business and is left as the run left it).
int FinishRun(Engine& engine, const Options& o, int exitCode) {
    if (o.dumpScenePath.empty()) return exitCode;
    std::string error;
    if (!WriteSceneDump(engine.world(), Time::frameCount, o.dumpScenePath, &error)) {
        std::fprintf(stderr, "ravelwick: cannot write the scene dump %s: %s\n", o.dumpScenePath.c_str(), error.c_str());
        return exitCode != 0 ? exitCode : 1;
    }
    return exitCode;
}

// The built-in player's run: its lines on stdout, the game's log in the data
// folder's autoplay.log (the street's chatter would bury the report), kept to
// its last few megabytes (with the part before in autoplay.log.1).
constexpr long long kAutoplayLogLimit = 4 << 20;

std::unique_ptr<game::AutoPlayer> StartAutoplay(Engine& engine, const Options& o) {
    if (!o.autoplay) return nullptr;
    const std::string logPath = DataFolder::FilePath("autoplay.log");
    if (Log::SetFile(logPath, kAutoplayLogLimit)) {
        Log::SetEcho(nullptr);
        std::printf("autoplay: %d street%s, the game's log in %s\n", o.streets, o.streets == 1 ? "" : "s",
                    logPath.c_str());
    }
    std::fflush(stdout);
    return std::make_unique<game::AutoPlayer>(engine, o.streets, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
}

// After a frame: the exit code once the built-in player is done (0, or 4 when
// the game could not save on the way) or stuck (3), else -1 to go on.
int AutoplayVerdict(const game::AutoPlayer& player) {
    if (player.done()) {
        std::printf("%s\n", player.Summary().c_str());
        if (game::DataManager::failedSaves == 0) return 0;
        std::printf("autoplay: the game could not save (%d save%s failed, said on stderr)\n",
                    game::DataManager::failedSaves, game::DataManager::failedSaves == 1 ? "" : "s");
        return 4;
    }
    if (!player.stuck()) return -1;
    std::printf("%s\n%s\n", player.StuckLine().c_str(), player.Summary().c_str());
    return 3;
}

int RunHeadless(const Options& o) {
    Engine engine(ConfigFor(o, 1242, 2688));
    BuildGame(o);
    HeadlessDriver driver(engine);
    Log::Info(o.realtime ? "ravelwick: headless, paced to real time" : "ravelwick: headless, unpaced");
    driver.AdvanceFrames(1);
    StartupTimes::FirstFrame();
    ApplyStartOptions(o);
    std::unique_ptr<game::AutoPlayer> player = StartAutoplay(engine, o);
    auto next = std::chrono::steady_clock::now();
    while (o.frames < 0 || driver.framesRun() < o.frames) {
        if (player) player->Step();
        driver.AdvanceFrames(1);
        if (player) {
            if (const int code = AutoplayVerdict(*player); code >= 0) return FinishRun(engine, o, code);
        }
        if (!o.realtime) continue;
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(FramePeriod()));
        std::this_thread::sleep_until(next);
    }
    Log::Info("ravelwick: ran " + std::to_string(driver.framesRun()) + " frames");
    return FinishRun(engine, o, 0);
}

// Opens the window and wires the engine to it; null when there is no window.
struct Windowed {
    Windowed() = default;
    Windowed(Windowed&&) = default;
    Windowed& operator=(Windowed&&) = default;
    // The audio backend goes first: it waits for its device to finish opening,
    // which must not overlap the rest of the platform shutting down.
    ~Windowed() {
        if (engine) engine->SetAudio(std::make_unique<NullAudioBackend>());
    }

    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
};

Windowed OpenWindowed(const Options& o, bool hidden) {
    Windowed w;
    w.platform = CreateSdlPlatform();
    Platform::WindowConfig config;
    config.width = o.windowWidth;
    config.height = o.windowHeight;
    config.hidden = hidden;
    if (!w.platform->OpenWindow(config)) return {};
    StartupTimes::Mark("window");
    w.engine = std::make_unique<Engine>(ConfigFor(o, w.platform->drawableWidth(), w.platform->drawableHeight()));
    w.engine->SetRenderer(MakeRenderer(*w.platform));
    SetScreen(w.platform->drawableWidth(), w.platform->drawableHeight(), w.engine->renderer());
    StartupTimes::Mark("renderer");
    if (!hidden) {
        // Haptics first: the audio device then opens in the background while the
        // game starts, and nothing else of the platform starts meanwhile.
        w.engine->SetHaptics(w.platform->OpenHaptics());
        StartupTimes::Mark("haptics");
        w.engine->SetAudio(w.platform->OpenAudioInBackground());
        StartupTimes::Mark("audio");
    }
    return w;
}

int RunWindow(const Options& o) {
    WindowRun run(o);
    if (!run.opened()) return 1;
    // The frame rate the game asked for, without relying on vertical sync.
    double next = run.Now();
    while (run.Step()) {
        next = std::max(next + FramePeriod(), run.Now() - FramePeriod());
        const double wait = next - run.Now();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    return run.exitCode();
}

int RunScreenshot(const Options& o) {
    FontLibrary::PrepareInBackground();
    Windowed w = OpenWindowed(o, true);
    if (!w.engine) {
        std::fprintf(stderr, "ravelwick: cannot open a window to draw the screenshot (is there a display?)\n");
        return 1;
    }
    BuildGame(o);
    std::vector<Platform::Event> events;
    std::unique_ptr<game::AutoPlayer> player;
    for (int i = 0; i < o.frames; ++i) {
        events.clear();
        w.platform->PollEvents(events);
        for (const auto& e : events)
            if (e.kind != Platform::Event::Kind::Quit) Deliver(*w.engine, e);
        if (player) player->Step();
        w.engine->Frame(kFrameTime);
        if (i == 0) {
            ApplyStartOptions(o);
            player = StartAutoplay(*w.engine, o);
        }
        if (i + 1 < o.frames) w.platform->SwapBuffers();
        StartupTimes::FirstFrame();
    }
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!w.engine->renderer().ReadPixels(width, height, rgba)) {
        std::fprintf(stderr, "ravelwick: the renderer gave no pixels to write\n");
        return FinishRun(*w.engine, o, 1);
    }
    std::string error;
    if (!WritePng(o.screenshotPath, width, height, rgba, &error)) {
        std::fprintf(stderr, "ravelwick: cannot write %s: %s\n", o.screenshotPath.c_str(), error.c_str());
        return FinishRun(*w.engine, o, 1);
    }
    std::printf("ravelwick: wrote %s (%dx%d, %d frames)\n", o.screenshotPath.c_str(), width, height, o.frames);
    return FinishRun(*w.engine, o, 0);
}

}  // namespace

struct WindowRun::State {
    Windowed w;
    std::vector<Platform::Event> events;
    double last = 0;
    int frames = 0;
    bool started = false;
    std::unique_ptr<game::AutoPlayer> player;
};

WindowRun::WindowRun(const Options& o) : options_(o), state_(std::make_unique<State>()) {
    // The sounds take tens of milliseconds to synthesise and the font some ten:
    // workers make them while the window opens. The sounds are in the library
    // before the scene that plays them is built. (Headless runs and screenshots
    // play nothing and make no sounds.)
    std::future<std::vector<AudioClip>> sounds = StartInBackground(SynthesiseGameSounds);
    FontLibrary::PrepareInBackground();
    state_->w = OpenWindowed(o, false);
    if (!state_->w.engine) {
        std::fprintf(stderr,
                     "ravelwick: cannot open the game window (is there a display?); "
                     "--headless runs without one\n");
        exitCode_ = 1;
        return;
    }
    for (AudioClip& clip : sounds.get()) AudioClipLibrary::Shared().Register(std::move(clip));
    StartupTimes::Mark("sounds");
    BuildGame(o);
    state_->last = state_->w.platform->Now();
}

WindowRun::~WindowRun() = default;

bool WindowRun::opened() const { return state_->w.engine != nullptr; }

double WindowRun::Now() const { return state_->w.platform ? state_->w.platform->Now() : 0.0; }

Engine* WindowRun::engine() const { return state_->w.engine.get(); }

bool WindowRun::DeliverPending() {
    if (ended_ || !opened()) return false;
    State& s = *state_;
    s.events.clear();
    s.w.platform->PollEvents(s.events);
    bool running = true;
    for (const auto& e : s.events) running = Deliver(*s.w.engine, e) && running;
    return running || End(0);
}

bool WindowRun::Step() {
    if (!DeliverPending()) return false;
    State& s = *state_;
    Engine& engine = *s.w.engine;
    if (s.player) s.player->Step();
    const double now = s.w.platform->Now();
    engine.Frame(static_cast<float>(now - s.last));
    if (!s.started) {
        ApplyStartOptions(options_);
        s.player = StartAutoplay(engine, options_);
        s.started = true;
    }
    if (s.player) {
        if (const int code = AutoplayVerdict(*s.player); code >= 0) return End(code);
    }
    s.last = now;
    s.w.platform->SwapBuffers();
    StartupTimes::FirstFrame();
    if (options_.frames > 0 && ++s.frames >= options_.frames) return End(0);
    return true;
}

bool WindowRun::End(int code) {
    ended_ = true;
    exitCode_ = FinishRun(*state_->w.engine, options_, code);
    return false;
}

int RunGame(const Options& o) {
    switch (o.mode) {
        case Options::Mode::Headless:
            return RunHeadless(o);
        case Options::Mode::Screenshot:
            return RunScreenshot(o);
        case Options::Mode::Window:
            return RunWindow(o);
        case Options::Mode::Help:
        case Options::Mode::Save:
            return 0;  // main() answers these without the game
    }
    return 0;
}

}  // namespace ravel::app
