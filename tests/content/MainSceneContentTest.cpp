#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/MainScene.h"
#include "content/TemplateRegistry.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/ButtonCore.h"
#include "game/core/TemplateNames.h"
#include "game/core/gv.h"
#include "game/localization/LanguageSelect.h"
#include "game/localization/Languages.h"

namespace ravel::game {
namespace {

class MainSceneContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshLaunch();
        engine = std::make_unique<Engine>(EngineConfig{});
        Log::Clear();
    }
    void TearDown() override {
        engine.reset();
        FreshLaunch();
    }
    std::unique_ptr<Engine> engine;
};

// Every name the game builds is registered and gives a copy; so does every
// registered name, with no error logged on the way.
TEST_F(MainSceneContentTest, EveryTemplateTheGameBuildsIsRegisteredAndBuilds) {
    content::RegisterTemplates();
    for (const std::string& name : TemplateNames()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Templates::Has(name));
    }
    for (const std::string& name : Templates::Names()) {
        SCOPED_TRACE(name);
        Object* copy = Templates::Instantiate(name);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name, name);
    }
    for (const Log::Line& line : Log::Lines()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
}

// The language screen has a button per language of the table, named and typed
// by the table, showing the language's own name, and the screen finds each.
TEST_F(MainSceneContentTest, TheLanguageScreenHasAButtonPerLanguage) {
    BuildMainScene();
    LanguageSelect* screen = gv::core->languageSelect.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->object().activeSelf());
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.code);
        Image* face = screen->ButtonFor(language.code);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->object().name, language.buttonType);
        auto* button = face->object().GetComponent<ButtonCore>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->buttonID, language.buttonType);
        auto* label = face->object().GetComponentInChildren<Text>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, language.ownName);
    }
}

}  // namespace
}  // namespace ravel::game
