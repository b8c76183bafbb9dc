// The reminder, the review request and the rating, survey, settings and
// reminder popups, on a launched game, through their buttons.

#include <chrono>
#include <string>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioSource.h"
#include "engine/sdk/Notifications.h"
#include "engine/sdk/ReviewService.h"
#include "game/core/ShellFixture.h"
#include "game/localization/Localizer.h"
#include "game/outcomes/Home.h"
#include "game/services/NotifyQuestion.h"
#include "game/services/RatePopupChecker.h"
#include "game/services/RemoveAdsDiscount.h"
#include "game/services/SettingsPopup.h"
#include "game/services/SurveyPopup.h"

namespace ravel::game::test {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::system_clock;

// 2026-12-24T13:45:00Z
const system_clock::time_point kEve{std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + hours(13) + minutes(45)};

class PromptsTest : public ShellTest {
protected:
    // A launch whose clock reads `at` (and runs on from there).
    void LaunchAt(system_clock::time_point at) {
        Launch(1242, 2688, false);
        gv::clock = [at] { return at; };
        Frames(1);
    }
    // A later launch, past the start-up haptic lock: the city screen shows, with the settings gear.
    void LaunchToCity() {
        Launch();
        Launch();
        Frames(10);
    }
    // Taps a shown button and lets the frame after it run.
    void Tap(const std::string& type) {
        ASSERT_TRUE(TapButton(type)) << type;
        Frames(1);
    }
    int MusicVoices() const {
        int n = 0;
        for (const auto& v : static_cast<NullAudioBackend&>(engine->audio()).voices()) n += v.clip == "music";
        return n;
    }
};

// Each launch cancels the last reminder and schedules its own, so two launches
// an hour apart leave one, due 18 hours after the second; so does a yes to the question.
TEST_F(PromptsTest, OneReminderDueEighteenHoursAfterTheLatestLaunch) {
    LaunchAt(kEve);
    LaunchAt(kEve + hours(1));
    auto pending = Notifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].fireTime, kEve + hours(19));
    EXPECT_EQ(pending[0].channel, "ravelwickChannel");
    EXPECT_EQ(pending[0].title, "Cash Box full!");
    EXPECT_EQ(pending[0].text, "Come on and get your cash, it's ready! :D");
    EXPECT_EQ(pending[0].largeIcon, "icon_0");
    ASSERT_EQ(Notifications::Channels().size(), 1u);
    const NotificationChannel channel = Notifications::Channels()[0];
    EXPECT_EQ(channel.name, "Ravelwick");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 4);

    gv::clock = [] { return kEve + hours(3); };
    Frames(10);
    core->notifier->Open();
    Tap("notifyYes");
    EXPECT_FALSE(core->notifier->object().activeSelf());
    EXPECT_EQ(EventLog::Count("design", "notifyYes"), 1);
    pending = Notifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].fireTime, kEve + hours(21));

    core->notifier->Open();
    Frames(10);
    Tap("notifyNo");
    EXPECT_FALSE(core->notifier->object().activeSelf());
    EXPECT_EQ(EventLog::Count("design", "notifyNo"), 1);
    EXPECT_EQ(Notifications::Pending().size(), 1u);
}

// The reminder is written in the language the launch decided on, even on the
// first launch, when that language comes from the device.
TEST_F(PromptsTest, TheReminderSpeaksTheDevicesLanguage) {
    Launch(1242, 2688, false);
    Localizer::systemLanguage = "German";
    Frames(1);
    auto pending = Notifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "Kasse voll!");
    EXPECT_EQ(pending[0].text, "Hol dir dein Geld, es liegt bereit! :D");
}

// A damaged reminders file costs one log line; the launch goes on and leaves a good file.
TEST_F(PromptsTest, ADamagedRemindersFileIsReplacedAtLaunch) {
    ASSERT_TRUE(DataFolder::Ensure());
    std::ofstream(Notifications::FilePath()) << "{\"pending\": [{\"id\": ";
    LaunchAt(kEve);
    EXPECT_EQ(Log::Count("notifications: " + Notifications::FilePath() + " is damaged"), 1);
    EXPECT_TRUE(core->isLoaded);
    ASSERT_EQ(Notifications::Pending().size(), 1u);
    EXPECT_EQ(Notifications::Pending()[0].fireTime, kEve + hours(18));
}

// The switches show the stored settings after a relaunch: black, dimmed to half
// when off, the knob to the left. Sound off pauses the music at once and on resumes the same voice.
TEST_F(PromptsTest, SettingsSwitchesAfterARelaunch) {
    LaunchToCity();
    core->music->Play();
    Tap("settings");
    SettingsPopup& settings = *core->settingsPopup;
    ASSERT_TRUE(settings.object().activeSelf());
    EXPECT_FALSE(settings.restore->activeSelf());
    EXPECT_EQ(settings.note->color, Color(0, 0, 0, 1));
    // Each switch shows its state: the knob over to the right and lit when on.
    const auto knobOn = [](const SettingsPopup& popup, const Image& knob) {
        const bool right = knob.transform().localPosition().x > 0;
        EXPECT_EQ(knob.color == popup.knobOn, right);
        return right;
    };
    EXPECT_TRUE(knobOn(settings, *settings.noteKnob));
    EXPECT_TRUE(knobOn(settings, *settings.hapticsKnob));
    Frames(10);
    Tap("sfx");
    EXPECT_FALSE(core->music->isPlaying());
    EXPECT_FALSE(ReadSave().audioEnabled);
    EXPECT_EQ(settings.note->color.a, 0.5f);
    EXPECT_FALSE(knobOn(settings, *settings.noteKnob));
    EXPECT_TRUE(knobOn(settings, *settings.hapticsKnob));
    Frames(10);
    Tap("haptics");
    EXPECT_FALSE(ReadSave().haptics);
    Frames(10);
    Tap("closeSettings");
    EXPECT_FALSE(settings.object().activeSelf());

    Launch();
    pd::saveData().hiddenLevelID = 41;  // the street number the popup shows
    Frames(10);
    core->music->Play();
    Tap("settings");
    SettingsPopup& again = *core->settingsPopup;
    EXPECT_EQ(again.note->color, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(again.haptics->color, Color(0, 0, 0, 0.5f));
    EXPECT_FALSE(knobOn(again, *again.noteKnob));
    EXPECT_FALSE(knobOn(again, *again.hapticsKnob));
    EXPECT_EQ(again.debugNum->text, "41");
    EXPECT_FALSE(again.restore->activeSelf());
    // Haptics off: the switch's own press plays none.
    Frames(10);
    Log::Clear();
    Tap("sfx");
    EXPECT_EQ(Log::Count("haptic: "), 0);
    EXPECT_TRUE(core->music->isPlaying());
    EXPECT_EQ(again.note->color.a, 1);
    Frames(10);
    Tap("sfx");
    Frames(10);
    Tap("sfx");
    EXPECT_TRUE(core->music->isPlaying());
    EXPECT_EQ(MusicVoices(), 1);  // resumed, not started again
    EXPECT_TRUE(ReadSave().audioEnabled);
}

// The home visit after street 3 shows the rating prompt, once. Both buttons
// hide it, report their answer and let the home hub go on; yes also asks for
// the review, whose answer comes a frame later.
TEST_F(PromptsTest, TheRatingPromptsButtons) {
    const struct {
        const char* button;
        const char* event;
        const char* failure;  // the review service's error; empty: it answers with success
        const char* logged;   // after the answer; null: no request
        int launches;
    } cases[] = {
        {"rateYes", "RateYes", "", "-----SHOULD START REVIEW", 1},
        {"rateYes", "RateYes", "NoNetwork", "-----ERROR REVIEW: NoNetwork", 0},
        {"rateNo", "RateNo", "", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.failure);
        LaunchToCity();
        ReviewService::SetFailure(c.failure);
        pd::saveData().hiddenLevelID = 3;  // the home visit after street 3 asks
        core->EnterHome();
        ASSERT_TRUE(core->ratePopup->object().activeSelf());
        Log::Clear();
        ASSERT_TRUE(TapButton(c.button));  // its last frame runs the press
        EXPECT_FALSE(core->ratePopup->object().activeSelf());
        EXPECT_EQ(EventLog::Count("design", c.event), 1);
        EXPECT_EQ(Log::Count("IS BOSS: 0"), 1);  // the home hub goes on
        EXPECT_EQ(EventLog::Count("review", "requestReviewFlow"), c.logged ? 1 : 0);
        EXPECT_FALSE(Log::Contains("REVIEW"));  // never inside the press
        Frames(1);
        if (c.logged) EXPECT_EQ(Log::Count(c.logged), 1);
        EXPECT_EQ(EventLog::Count("review", "launchReviewFlow"), c.launches);
        // Only once.
        core->home->Close();
        core->EnterHome();
        EXPECT_FALSE(core->ratePopup->object().activeSelf());
        EXPECT_EQ(pd::saveData().didAskRate, 1);
    }
}

// Every answer hides the survey, reports its number and lets the home hub go
// on; the first also offers the discount while adverts are not removed.
TEST_F(PromptsTest, TheSurveysAnswers) {
    const struct {
        int answer;
        bool removedAds;
        bool discount;
    } cases[] = {{0, false, true}, {0, true, false}, {4, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        LaunchToCity();
        pd::saveData().removedAds = c.removedAds;
        core->survey->Open();
        ASSERT_EQ(core->survey->btns.size(), 5u);
        Log::Clear();
        Tap("survey" + std::to_string(c.answer));
        EXPECT_FALSE(core->survey->object().activeSelf());
        EXPECT_EQ(EventLog::Count("design", "SurveyChoice" + std::to_string(c.answer)), 1);
        EXPECT_EQ(Log::Count("IS BOSS: 0"), 1);  // the home hub goes on
        EXPECT_EQ(core->discountPopup->object().activeSelf(), c.discount);
    }
    // A chosen answer closes the survey a second later.
    core->survey->Open();
    core->survey->SelectBtn(2);
    Seconds(0.9f);
    EXPECT_TRUE(core->survey->object().activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(core->survey->object().activeSelf());
}

}  // namespace
}  // namespace ravel::game::test
