/*
 * Construction redirects the data folder, resets the game, then builds engine and scene;
 * destruction undoes this in reverse. The override is set through static calls rather than per
 * instance, so keep one instance alive at a time.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/MainScene.h"
#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HeadlessDriver.h"
#include "game/controller/Core.h"
#include "game/controller/FreshLaunch.h"

namespace ravel::bench {

// A first launch of the whole game, headless, on a data folder of its own
// (named after what measures it), its first street running.
struct LaunchedGame {
    explicit LaunchedGame(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / ("ravel-" + name + "-" + std::to_string(::getpid()))) {
        // Clears leftovers under the same name and process id, so no earlier save is read.
        std::filesystem::remove_all(folder);
        DataFolder::SetOverride(folder.string());
        game::FreshLaunch();
        engine_ = std::make_unique<Engine>(EngineConfig{});
        engine = engine_.get();
        core = BuildMainScene()->GetComponentInChildren<game::Core>();
        HeadlessDriver(*engine).AdvanceFrames(3);
    }
    ~LaunchedGame() {
        // Explicit because members are destroyed only after this body, when the folder would
        // already be gone.
        engine_.reset();
        game::FreshLaunch();
        DataFolder::ClearOverride();
        std::filesystem::remove_all(folder);
    }
    LaunchedGame(const LaunchedGame&) = delete;
    LaunchedGame& operator=(const LaunchedGame&) = delete;

    std::filesystem::path folder;
    // Borrowed from engine_; dangles once that is reset.
    Engine* engine = nullptr;
    game::Core* core = nullptr;

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace ravel::bench
