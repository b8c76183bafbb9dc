/*
 * Plays the screen effects in simulated time: a test triggers one, steps the clock with Seconds or
 * Frames, and reads texts, colours, scales and positions at chosen moments. The steps add up, so
 * changing one shifts every later check in that test. Most tests run in the launched main scene
 * and reach the effects through core; the tutorial tests launch with the hint left open, and the
 * template tests do without the main scene. Effects that destroy themselves are looked up again or
 * watched through a Ref, since a plain pointer to them goes stale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ShellFixture.h"
#include "game/effects/BlackFader.h"
#include "game/effects/CamShakeSimple.h"
#include "game/effects/DelayDestroyer.h"
#include "game/effects/EndSpeech.h"
#include "game/effects/MessageManager.h"
#include "game/effects/SpawnOverlay.h"
#include "game/effects/TutorialManager.h"
#include "game/effects/UITextSpam.h"
#include "game/level/LevelRunner.h"
#include "support/ContentWorld.h"

namespace ravel::game::test {
namespace {

// The effects of the main scene, after a first launch (the first street's
// aiming hint closed unless a test keeps it).
class ScreenEffectsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Launch();
    }
    // The message copies shown so far (the hidden template is not one).
    std::vector<MessageSpawn*> Messages() const {
        std::vector<MessageSpawn*> shown;
        // The search takes in inactive objects too, so the template has to be filtered out by
        // identity. Copies already being destroyed are skipped, so the count is of living
        // messages.
        for (MessageSpawn* m : core->messageManager->container->GetComponentsInChildren<MessageSpawn>(true))
            if (m != core->messageManager->textRef.get() && !m->object().destroying()) shown.push_back(m);
        return shown;
    }
};

TEST_F(ScreenEffectsTest, OneHeadShotMessageInThreeCalls) {
    MessageManager& messages = *core->messageManager;
    // Entry i is (i + 1) / 3 rounded down: calls 3, 6 and 9 each add a message. No time passes
    // between the calls, so none expires while they are counted.
    const std::vector<size_t> shownAfter = {0, 0, 1, 1, 1, 2, 2, 2, 3};
    for (size_t call = 0; call < shownAfter.size(); ++call) {
        // Text and flag alternate, so the count is shown to depend on neither: call 6 passes "BOSS
        // DOWN" and false and still adds one.
        messages.SendMsg(call % 2 ? "BOSS DOWN" : "HEAD SHOT!", call % 2 == 0, true);
        EXPECT_EQ(Messages().size(), shownAfter[call]) << "after call " << call + 1;
    }
    // Whatever the caller said, every message is the localized head shot, and
    // it pops in on top of the street, rises and is gone after 1.6 s.
    MessageSpawn* first = Messages().front();
    EXPECT_EQ(first->_txt->text, "HEAD SHOT!");
    EXPECT_TRUE(first->object().activeInHierarchy());
    EXPECT_LE(std::abs(first->transform().localPosition().x), 0.09f);
    Seconds(1.0f);
    EXPECT_GT(first->transform().localPosition().y, 0.3f);
    EXPECT_GT(first->transform().localScale().x, 0.007f);
    // 1.0 + 0.7 = 1.7 s is just past the lifetime. The messages were spawned at the same moment,
    // so they are all gone, and first must not be used from here on.
    Seconds(0.7f);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(messages.textRef);  // the template stays
}

TEST_F(ScreenEffectsTest, TheFadeGoesBlackAndBackInFourTenths) {
    BlackFader& fader = *core->blackFader;
    ASSERT_FALSE(fader.object().activeSelf());
    fader.FadeBlack();
    EXPECT_TRUE(fader.object().activeSelf());
    // The image covers the screen without catching touches, so play goes on beneath the fade.
    EXPECT_FALSE(fader.black->raycastTarget);
    struct Step {
        float seconds, alpha;
    };
    // The checks fall at 0.1, 0.2 and 0.3 s: halfway up, fully black, halfway down. Alpha moves by
    // about 5 per second, so the tolerance of 0.1 allows some 0.02 s of frame timing.
    for (const Step& s : {Step{0.1f, 0.5f}, Step{0.1f, 1.0f}, Step{0.1f, 0.5f}}) {
        Seconds(s.seconds);
        EXPECT_NEAR(fader.black->color.a, s.alpha, 0.1f);
        EXPECT_EQ(fader.black->color.r, 0);
    }
    // 0.3 + 0.12 = 0.42 s, a little past the end of the fade, when the object must have switched
    // itself off again.
    Seconds(0.12f);
    EXPECT_FALSE(fader.object().activeSelf());
    EXPECT_NEAR(fader.black->color.a, 0, 1e-4f);
}

TEST_F(ScreenEffectsTest, TheCameraShakesForATenthAndReturnsToItsPlace) {
    CamShakeSimple& shake = *core->camShake;
    Transform& camera = core->mainCamera->transform();
    const Vec3 local = camera.localPosition(), world = camera.position();
    shake.StartShake();
    shake.StartShake();  // a second call while shaking keeps the same place to return to
    float furthest = 0;
    // The peak is gathered over several frames, as a single random offset could be close to zero.
    // Depth must not change: the shake moves the camera in x and y.
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        const Vec3 d = camera.position() - world;
        furthest = std::max(furthest, std::max(std::abs(d.x), std::abs(d.y)));
        EXPECT_NEAR(d.z, 0, 1e-5f);
    }
    EXPECT_GT(furthest, 0);
    EXPECT_LT(furthest, 0.2f);
    Seconds(0.1f);
    // Compared exactly, because the camera is put back rather than eased near its place; a small
    // remainder would add up over many shakes.
    EXPECT_EQ(camera.localPosition(), local);
    EXPECT_EQ(shake.originalCameraPosition, world);
    // A repeating call left running would go on moving the camera after the shake.
    EXPECT_FALSE(shake.IsInvoking(&CamShakeSimple::CameraShake));
}

TEST_F(ScreenEffectsTest, MoralIconsBurstOutThenLandOnTheMeterOneEvery50ms) {
    SpawnOverlay& overlay = *core->spawn;
    const Vec3 from{0, -547, 0}, to{269, 1245, 0};
    overlay.SpawnSenders(*overlay.moralSender, 3, from, to, 0);
    // The copies share the overlay with their template, which is left out here. The indices below
    // rely on the search returning them in spawn order, with starts at 0, 0.05 and 0.1 s.
    std::vector<SpawnSender*> senders;
    for (SpawnSender* s : overlay.object().GetComponentsInChildren<SpawnSender>(true))
        if (s != overlay.moralSender.get()) senders.push_back(s);
    ASSERT_EQ(senders.size(), 3u);
    Frames(2);  // the first has left; the last waits for its 0.1 s
    EXPECT_TRUE(senders[0]->object().activeSelf());
    EXPECT_FALSE(senders[2]->object().activeSelf());
    EXPECT_EQ(senders[2]->transform().localPosition(), from);
    Seconds(0.3f);  // the first's burst is over
    const Vec3 burst = senders[0]->transform().localPosition();
    // The burst ends at a random point at most 150 to either side of the start; the extra 0.01 is
    // for float rounding.
    EXPECT_LE(std::abs(burst.x - from.x), 150.01f);
    EXPECT_LE(std::abs(burst.y - from.y), 150.01f);
    Seconds(0.4f);  // and it has dived onto the meter
    const Vec3 landed = senders[0]->transform().localPosition();
    // The landing spread is wide in x and narrow in y: 150 and 50 around the target.
    EXPECT_LE(std::abs(landed.x - to.x), 150.01f);
    EXPECT_LE(std::abs(landed.y - to.y), 50.01f);
    // On landing the icon gives way to its number, so one is hidden exactly when the other shows.
    EXPECT_FALSE(senders[0]->mainImage->object().activeSelf());
    EXPECT_TRUE(senders[0]->numberSpawn->object().activeSelf());
    EXPECT_EQ(senders[0]->numberSpawn->color, SpawnSender::kGoodColor);
    Seconds(1.0f);
    // By now the copies have destroyed themselves, so the overlay is searched afresh instead of
    // reading senders, whose pointers are stale.
    for (SpawnSender* s : overlay.object().GetComponentsInChildren<SpawnSender>(true))
        EXPECT_EQ(s, overlay.moralSender.get());
}

// A first launch that keeps the first street's hint.
class TutorialHintTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Must come before Launch, which otherwise closes the hint on the way and leaves nothing
        // to test.
        closeTutorialHint = false;
        Launch();
    }
};

TEST_F(TutorialHintTest, TheFirstStreetsHintSlowsTheGameUntilTheFirstShot) {
    TutorialManager& tutorial = *core->tutorialManager;
    EXPECT_EQ(Time::timeScale, TutorialManager::kSlowTimeScale);
    EXPECT_EQ(tutorial.activeTutorial, "start");
    ASSERT_TRUE(tutorial.TutorialStart->activeInHierarchy());
    EXPECT_FALSE(tutorial.TutorialBomb->activeSelf());
    EXPECT_EQ(tutorial.TutorialStart->GetComponentInChildren<Text>()->text, "DRAG TO AIM, HOLD TO FIRE");
    for (int frame = 0; frame < 30; ++frame) {  // it keeps pulsing between 0.9 and 1
        Frames(1);
        const float s = tutorial.TutorialStart->transform().localScale().x;
        EXPECT_GE(s, 0.9f - 1e-4f);
        EXPECT_LE(s, 1.0f + 1e-4f);
    }
    // Closing undoes the whole hint: normal speed returns, the object is switched off and the
    // repeating pulse is cancelled.
    tutorial.CloseTutorial();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(tutorial.object().activeSelf());
    EXPECT_FALSE(tutorial.IsInvoking(&TutorialManager::Pulse));
    // Later shots close nothing: a slow motion of someone else's stays.
    Time::timeScale = 0.1f;
    tutorial.CloseTutorial();
    EXPECT_EQ(Time::timeScale, 0.1f);
}

// The finger on the field fires, and the gun's first shot closes the hint:
// the street runs at full speed.
TEST_F(TutorialHintTest, TheFirstShotClosesTheHint) {
    ASSERT_EQ(Time::timeScale, TutorialManager::kSlowTimeScale);
    HeadlessDriver driver(*engine);
    driver.PointerDown({621, 1500});
    Frames(1);
    EXPECT_TRUE(core->levelRunner->isFiring);
    // Waits for the shot by its log line, for at most 12 frames, so a gun that never fires fails
    // the count below instead of hanging the test.
    for (int frame = 0; frame < 12 && !Log::Contains("GUN FIRED!"); ++frame) {
        EXPECT_EQ(Time::timeScale, TutorialManager::kSlowTimeScale);  // slow until the shot
        Frames(1);
    }
    EXPECT_EQ(Log::Count("GUN FIRED!"), 1);
    EXPECT_EQ(Time::timeScale, 1);
    driver.PointerUp({621, 1500});
    Frames(1);
    EXPECT_FALSE(core->levelRunner->isFiring);
}

TEST_F(ScreenEffectsTest, ThePleaIsTheSurvivorsOwnLine) {
    struct Case {
        const char* model;
        const char* key;
    };
    // A model without a line of its own gives an empty key, which Open later shows as empty text.
    for (const Case& c : {Case{"RunningMan", "endSpeech0"}, Case{"RunningKitten", "endSpeech4"},
                          Case{"RunningGirl", "endSpeech7"}, Case{"Zombie_basic", ""}})
        EXPECT_EQ(EndSpeech::KeyFor(c.model), c.key) << c.model;
    EndSpeech& speech = *core->endSpeech;
    // Open picks the line from this global, so it has to be set first.
    gv::runnerLoadPath = "RunningMan";
    speech.Open();
    Seconds(0.35f);
    EXPECT_EQ(speech.speechTxt->text, Localizer::GetString("endSpeech0"));
    EXPECT_NEAR(speech.speechBub->transform().localScale().x, EndSpeech::kBubbleScale, 1e-4f);
    gv::runnerLoadPath = "Stranger";
    // Opened again without closing: the text must be replaced, not kept from the runner before.
    speech.Open();
    EXPECT_EQ(speech.speechTxt->text, "");
    speech.Close();
    // Closing is animated too, so the object goes inactive only after a moment.
    Seconds(0.35f);
    EXPECT_FALSE(speech.object().activeSelf());
}

// Templates on their own, in a world with no main scene.
class EffectTemplatesTest : public ::ravel::test::ContentWorldTest {
protected:
    void Seconds(float s) { HeadlessDriver(*engine).AdvanceSeconds(s); }
};

TEST_F(EffectTemplatesTest, ADamageNumberPopsRises200AndShrinksAway) {
    struct Case {
        bool isCrit;
        float settledScale;
        Color color;
    };
    for (const Case& c : {Case{false, 1.2f, Color::White()}, Case{true, 1.5f, UITextSpam::kCritColor}}) {
        SCOPED_TRACE(c.isCrit ? "head hit" : "body hit");
        Object* canvas = Object::Create("Canvas");
        auto* spam = Templates::Instantiate<UITextSpam>("UITextSpam", canvas);
        ASSERT_NE(spam, nullptr);
        spam->transform().SetLocalPosition({40, 100, 0});
        spam->FireMe("20", c.isCrit);
        EXPECT_EQ(spam->txt->text, "20");
        EXPECT_EQ(spam->txt->color, c.color);
        const float tilt = spam->transform().localEulerAngles().z;
        // Euler angles are read from 0 to 360, so a tilt of -5 comes back as 355. The two ranges
        // together mean at most 13 degrees either way.
        EXPECT_TRUE(tilt <= 13.001f || tilt >= 346.999f) << tilt;
        Seconds(0.5f);
        EXPECT_NEAR(spam->transform().localScale().x, c.settledScale, 1e-3f);
        // 0.5 + 0.7 = 1.2 s: the rise is complete and the shrinking has begun, but the number
        // still exists. The next 0.05 s must end it.
        Seconds(0.7f);
        EXPECT_NEAR(spam->transform().localPosition().y, 100 + UITextSpam::kRise, 0.5f);
        EXPECT_EQ(spam->transform().localPosition().x, 40);
        EXPECT_LT(spam->transform().localScale().x, c.settledScale);  // shrinking
        // Taken while the number is alive; a Ref turns false once its target is destroyed, where
        // spam itself would dangle.
        Ref<UITextSpam> gone = spam;
        Seconds(0.05f);
        EXPECT_FALSE(gone);
        Destroy(canvas);
    }
}

TEST_F(EffectTemplatesTest, ADelayedDestructionWaitsItsSeconds) {
    Object* burst = Object::Create("Burst");
    burst->AddComponent<DelayDestroyer>()->DestroyMe(2);
    Ref<Object> alive = burst;
    // 1.9 s is just short of the 2 s asked for, and the next step makes 2.1 s, so both an early
    // and a missed destruction are caught.
    Seconds(1.9f);
    EXPECT_TRUE(alive);
    Seconds(0.2f);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace ravel::game::test
