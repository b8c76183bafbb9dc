#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/platform/AudioMixer.h"

using namespace ravel;

namespace {

// The default rate equals the default output rate of the fixture's Mix, so at pitch 1 one sample
// gives one frame.
std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int rate = 100) {
    auto c = std::make_shared<AudioClip>();
    c->name = "test";
    c->sampleRate = rate;
    c->samples = std::move(samples);
    return c;
}

// The four samples 0.1 0.2 0.3 0.4 at 100 Hz, mixed at 100 Hz unless a case says otherwise.
class AudioMixerTest : public ::testing::Test {
protected:
    std::shared_ptr<const AudioClip> ramp = Clip({0.1f, 0.2f, 0.3f, 0.4f});

    // The left channel of `frames` mixed frames; checks the right one matches.
    std::vector<float> Mix(AudioMixer& m, int frames, int rate = 100) {
        // Pre-filled with -9, outside the clamped range of -1 to 1, so a frame that the mixer
        // leaves unwritten shows up as a wrong value.
        std::vector<float> out(2 * static_cast<size_t>(frames), -9.0f);
        m.Mix(out.data(), frames, rate);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            EXPECT_FLOAT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i;
            left.push_back(out[2 * i]);
        }
        return left;
    }
};

void ExpectSamples(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6f) << "frame " << i;
}

}  // namespace

TEST_F(AudioMixerTest, ResamplesByPitchAndRateAndLoops) {
    struct Case {
        const char* name;
        float pitch;
        // Each output frame moves the place in the clip by pitch * clipRate / outputRate samples:
        // 1 * 50 / 100 = 0.5 and 1 * 200 / 100 = 2, the same steps as at those pitches.
        int clipRate, outputRate;
        bool loop;
        std::vector<float> expected;
        bool playingAfter;
    };
    const Case cases[] = {
        {"as recorded, then silence", 1, 100, 100, false, {0.1f, 0.2f, 0.3f, 0.4f, 0, 0}, false},
        // Positions 0 and 2; the next, 4, is past the end.
        {"pitch 2 skips every other sample", 2, 100, 100, false, {0.1f, 0.3f, 0, 0}, false},
        // Positions 0, 0.5, 1 ... 3.5; halfway past the last sample leads to silence: 0.4 / 2.
        {"pitch 0.5 interpolates",
         0.5f,
         100,
         100,
         false,
         {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.2f, 0},
         false},
        {"a 50 Hz clip at 100 Hz plays at half speed",
         1,
         50,
         100,
         false,
         {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.2f, 0},
         false},
        {"a 200 Hz clip at 100 Hz plays at double speed", 1, 200, 100, false, {0.1f, 0.3f, 0}, false},
        {"looping wraps round", 1, 100, 100, true, {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f}, true},
        // 3.5 sits between the last sample and the first: (0.4 + 0.1) / 2.
        {"a loop interpolates across its seam",
         0.5f,
         100,
         100,
         true,
         {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.25f, 0.1f},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer m;
        const int v = m.Play(Clip({0.1f, 0.2f, 0.3f, 0.4f}, c.clipRate), 1, c.pitch, c.loop);
        ASSERT_GE(v, 0);
        // The length of the expected list also decides when playingAfter is read: at pitch 0.5
        // without a loop, the ninth frame is at position 4, past the end, and the voice is over.
        ExpectSamples(Mix(m, static_cast<int>(c.expected.size()), c.outputRate), c.expected);
        EXPECT_EQ(m.IsPlaying(v), c.playingAfter);
    }
}

TEST_F(AudioMixerTest, VolumesSumAndTheOutputIsLimited) {
    AudioMixer m;
    m.Play(ramp, 0.5f, 1, false);
    m.Play(ramp, 2, 1, false);
    // 2.5 times the ramp: 0.25 0.5 0.75, then 1.0 exactly at the limit.
    ExpectSamples(Mix(m, 4), {0.25f, 0.5f, 0.75f, 1.0f});

    AudioMixer loud;
    loud.Play(Clip({0.8f, -0.8f}), 1, 1, false);
    loud.Play(Clip({0.8f, -0.8f}), 1, 1, false);
    ExpectSamples(Mix(loud, 2), {1.0f, -1.0f});  // 1.6 and -1.6 brought to full scale
}

// Past full scale the whole mix is turned down, not its peaks flattened: a
// sine twice too loud keeps its shape at half its size, and once it has gone
// a quiet sound comes back to its own level within a fraction of a second.
TEST_F(AudioMixerTest, ALoudMomentTurnsTheMixDownAndItComesBack) {
    constexpr int kRate = 48000;
    std::vector<float> sine(kRate / 10);
    for (size_t i = 0; i < sine.size(); ++i) sine[i] = 2 * std::sin(6.2831853f * 440 * i / kRate);
    AudioMixer m;
    m.Play(Clip(sine, kRate), 1, 1, false);
    const std::vector<float> out = Mix(m, kRate / 10, kRate);
    // Past the rise to the very first peak (a quarter of a cycle), the sine at half its size.
    size_t misshapen = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_LE(std::fabs(out[i]), 1.0f);
        misshapen += i > 27 && std::fabs(out[i] - sine[i] / 2) > 0.01f;
    }
    EXPECT_EQ(misshapen, 0u);

    m.Play(Clip(std::vector<float>(kRate, 0.5f), kRate), 1, 1, false);
    const std::vector<float> after = Mix(m, kRate, kRate);
    EXPECT_LT(after.front(), 0.3f);
    EXPECT_NEAR(after.back(), 0.5f, 1e-3f);
}
TEST_F(AudioMixerTest, PauseHoldsThePlaceAndStopEndsTheVoice) {
    AudioMixer m;
    const int v = m.Play(ramp, 1, 1, true);
    ExpectSamples(Mix(m, 2), {0.1f, 0.2f});
    m.Pause(v);
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_EQ(m.activeVoices(), 1);
    ExpectSamples(Mix(m, 2), {0, 0});
    m.Resume(v);
    EXPECT_TRUE(m.IsPlaying(v));
    ExpectSamples(Mix(m, 2), {0.3f, 0.4f});
    // A new pitch takes effect from the current place: positions 0 then 2.
    m.SetPitch(v, 2);
    m.SetVolume(v, 0.5f);
    ExpectSamples(Mix(m, 2), {0.05f, 0.15f});
    m.Stop(v);
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_EQ(m.activeVoices(), 0);
    ExpectSamples(Mix(m, 2), {0, 0});
}

// A voice stopped while it sounds fades out over a few milliseconds instead
// of breaking off with a click; one stopped while paused is simply gone.
TEST_F(AudioMixerTest, AStoppedVoiceFadesOutInsteadOfClicking) {
    constexpr int kRate = 48000;
    const auto level = Clip(std::vector<float>(kRate, 0.5f), kRate);
    AudioMixer m;
    const int v = m.Play(level, 1, 1, true);
    Mix(m, 10, kRate);
    m.Stop(v);
    EXPECT_FALSE(m.IsPlaying(v));
    const std::vector<float> out = Mix(m, kRate / 100, kRate);
    const int fade = static_cast<int>(AudioMixer::kReleaseSeconds * kRate);
    EXPECT_GT(out[0], 0.45f);
    for (int i = 1; i < fade; ++i) EXPECT_LT(out[i], out[i - 1]) << "frame " << i;
    for (size_t i = static_cast<size_t>(fade); i < out.size(); ++i) EXPECT_EQ(out[i], 0) << "frame " << i;

    const int paused = m.Play(level, 1, 1, true);
    m.Pause(paused);
    m.Stop(paused);
    ExpectSamples(Mix(m, 3, kRate), {0, 0, 0});
}

TEST_F(AudioMixerTest, AnOldVoiceIdNeverReachesTheVoiceThatTookItsSlot) {
    // With a single slot, the second Play has to reuse the one the first voice left.
    AudioMixer m(1);
    const int first = m.Play(ramp, 1, 1, false);
    Mix(m, 4);  // plays to its end
    EXPECT_FALSE(m.IsPlaying(first));
    const int second = m.Play(ramp, 1, 1, false);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    // Calls with the stale id must do nothing; had either reached the slot, second would no longer
    // be playing.
    m.Stop(first);
    m.Pause(first);
    EXPECT_FALSE(m.IsPlaying(first));
    EXPECT_TRUE(m.IsPlaying(second));
}

TEST_F(AudioMixerTest, WhenFullTheOldestOneShotMakesRoomButLoopsStay) {
    AudioMixer m(2);
    const int music = m.Play(ramp, 1, 1, true);
    const int a = m.Play(ramp, 1, 1, false);
    const int b = m.Play(ramp, 1, 1, false);  // takes a's place, the only one-shot
    ASSERT_GE(b, 0);
    EXPECT_TRUE(m.IsPlaying(music));
    EXPECT_FALSE(m.IsPlaying(a));
    EXPECT_TRUE(m.IsPlaying(b));

    AudioMixer loops(2);
    loops.Play(ramp, 1, 1, true);
    loops.Play(ramp, 1, 1, true);
    // Both slots hold loops, which do not make room, so Play refuses.
    EXPECT_EQ(loops.Play(ramp, 1, 1, false), -1);
}

TEST_F(AudioMixerTest, NothingToPlayGivesNoVoice) {
    AudioMixer m;
    EXPECT_EQ(m.Play(nullptr, 1, 1, false), -1);
    EXPECT_EQ(m.Play(Clip({}), 1, 1, false), -1);
    EXPECT_FALSE(m.IsPlaying(-1));
    m.Stop(-1);
    m.Pause(12345);
    ExpectSamples(Mix(m, 2), {0, 0});
}
