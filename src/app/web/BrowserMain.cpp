// The game in a browser tab. The page (index.html, page.js) mounts the browser's
// lasting storage as the data folder before this starts, and passes the
// options its address asks for as arguments; the browser's own frame loop runs
// the game, a frame per animation frame.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/SceneDump.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/FontLibrary.h"

namespace {

// Where the page's packaged files are.
constexpr const char* kAssets = "/assets";
constexpr const char* kFont = "/fonts/ravelwick.otf";
constexpr const char* kData = "/data";

std::unique_ptr<ravel::app::WindowRun> run;
bool dataWritten = false;

// Copies the data folder to the browser's lasting storage (the page does it).
void KeepData() {
    dataWritten = false;
    EM_ASM(Module.ravelKeepData && Module.ravelKeepData(););
}

void Ended(int code) {
    emscripten_cancel_main_loop();
    KeepData();
    EM_ASM({ Module.ravelEnded&& Module.ravelEnded(arguments[0]); }, code);
}

void Frame() {
    if (!run->Step()) return Ended(run->exitCode());
    if (dataWritten) KeepData();
}

}  // namespace

extern "C" {

// The page calls this when the tab is hidden: no frames run then, so the pause
// is handed over at once, and what it saves is kept.
EMSCRIPTEN_KEEPALIVE void ravel_pump() {
    if (!run) return;
    if (!run->DeliverPending()) return Ended(run->exitCode());
    if (dataWritten) KeepData();
}

// The scene's object tree as JSON (what --dump-scene writes), for the page's
// tests to read; empty when it cannot be made.
EMSCRIPTEN_KEEPALIVE const char* ravel_dump_scene() {
    static std::string text;
    text.clear();
    if (!run || !run->engine()) return text.c_str();
    const std::string path = "/tmp/scene.json";
    std::string error;
    if (!ravel::app::WriteSceneDump(run->engine()->world(), ravel::Time::frameCount, path, &error)) {
        std::fprintf(stderr, "ravelwick: scene dump: %s\n", error.c_str());
        return text.c_str();
    }
    std::vector<uint8_t> bytes;
    if (ravel::DataFolder::ReadFile(path, bytes) == ravel::DataFolder::ReadResult::Ok)
        text.assign(bytes.begin(), bytes.end());
    return text.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ravel::app::ParseCommandLine(args, &error);
    if (options && options->mode != ravel::app::Options::Mode::Window)
        error = "the page runs the game in its window only", options.reset();
    if (!options) {
        std::fprintf(stderr, "ravelwick: %s\n", error.c_str());
        EM_ASM({ Module.ravelEnded&& Module.ravelEnded(2); });
        return 2;
    }
    ravel::Resources::SetAssetDir(kAssets);
    ravel::FontLibrary::SetBundledFont(kFont);
    ravel::DataFolder::SetOverride(options->dataDir.empty() ? kData : options->dataDir);
    ravel::DataFolder::SetWriteObserver([] { dataWritten = true; });
    run = std::make_unique<ravel::app::WindowRun>(*options);
    if (!run->opened()) {
        EM_ASM({ Module.ravelEnded&& Module.ravelEnded(1); });
        return 1;
    }
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
