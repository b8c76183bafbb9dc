#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "content/TemplateRegistry.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/controller/FreshLaunch.h"

namespace ravel::test {

// A headless world of its own with every template registered, as a fresh
// launch has it, for tests of the game's templates without the main scene.
class ContentWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::FreshLaunch();
        engine = std::make_unique<Engine>(EngineConfig{});
        content::RegisterTemplates();
        Log::Clear();
    }
    void TearDown() override {
        engine.reset();
        game::FreshLaunch();
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace ravel::test
