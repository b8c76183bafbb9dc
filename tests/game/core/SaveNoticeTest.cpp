#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/SaveNotice.h"
#include "game/core/ShellFixture.h"

namespace ravel::game::test {
namespace {

using Step = DataManager::SaveStep;
using Fault = DataManager::Fault;

class SaveNoticeTest : public ShellTest {
protected:
    SaveNotice* Notice() { return main->GetComponentInChildren<SaveNotice>(true); }
};

// The player learns that the progress was not saved: once when saving begins
// to fail, not again while it goes on failing, and again after a save worked.
TEST_F(SaveNoticeTest, ShowsOnceForEachSpellOfFailingSaves) {
    Launch();
    SaveNotice* notice = Notice();
    ASSERT_NE(notice, nullptr);
    Frames(2);
    EXPECT_FALSE(notice->showing());

    bool full = true;
    DataManager::faultHook = [&full](Step step) { return full && step == Step::WriteTemp ? Fault::Fail : Fault::None; };
    ::testing::internal::CaptureStderr();
    pd::save();
    Frames(1);
    EXPECT_TRUE(notice->showing());
    EXPECT_EQ(notice->label->text, "Your progress could not be saved");
    Seconds(notice->seconds + 0.5f);
    EXPECT_FALSE(notice->showing());
    pd::save();
    Frames(2);
    EXPECT_FALSE(notice->showing());  // the same spell
    full = false;
    pd::save();
    full = true;
    pd::save();
    Frames(1);
    EXPECT_TRUE(notice->showing());
    ::testing::internal::GetCapturedStderr();
}

// A save the game may not write over (here a symbolic link to nothing in its
// place) is not saved over from the first save of start-up on, and the notice
// says so at once.
TEST_F(SaveNoticeTest, ShowsAtLaunchWhenTheSaveCannotBeWrittenOver) {
    ASSERT_TRUE(DataFolder::Ensure());
    std::filesystem::create_symlink("elsewhere.gd", DataManager::SaveFilePath());
    Launch();
    Frames(1);
    EXPECT_TRUE(Log::Contains("save: not saved: " + DataManager::SaveFilePath() + " could not be read"));
    EXPECT_TRUE(Notice()->showing());
    EXPECT_GT(DataManager::failedSaves, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(DataManager::SaveFilePath()));
    EXPECT_FALSE(std::filesystem::exists(DataManager::SaveFilePath()));
}

}  // namespace
}  // namespace ravel::game::test
