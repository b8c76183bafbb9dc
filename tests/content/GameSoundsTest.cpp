/*
 * Measures the synthesised sounds: their length, loudness, ending, loop seam and repeatability.
 * The clips are mostly registered in the shared AudioClipLibrary and looked up by name; the last
 * test calls the synthesis directly. As the library is shared by the whole process, each test
 * fills or clears it first and does not depend on the order of the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <string>

#include "content/Sounds.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioClipLibrary.h"

using namespace ravel;

TEST(GameSounds, EveryClipIsThereAudibleInRangeAndEndsQuiet) {
    RegisterGameSounds();
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {{"shot", 0.1, 0.5},    {"hit", 0.05, 0.3},   {"explosion", 0.8, 2.0},
                          {"button", 0.03, 0.2}, {"reload", 0.2, 0.6}, {"music", 8, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClipLibrary::Shared().Find(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->sampleRate, 0);
        EXPECT_GE(clip->duration(), c.minSeconds);
        EXPECT_LE(clip->duration(), c.maxSeconds);
        float peak = 0;
        // Tracked apart from the peak because std::max(peak, NaN) keeps peak, so the range check
        // alone would miss a NaN.
        bool finite = true;
        for (float s : clip->samples) {
            finite = finite && std::isfinite(s);
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_TRUE(finite);
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.2f);
        // The music is exempt because it loops: its end has to meet its start, not fall to zero.
        if (std::string(c.name) != "music") {
            EXPECT_EQ(clip->samples.back(), 0.0f) << "ends with a click";
        }
    }
}

TEST(GameSounds, TheMusicLoopHasNoSeam) {
    RegisterGameSounds();
    auto music = AudioClipLibrary::Shared().Find("music");
    ASSERT_NE(music, nullptr);
    const auto& s = music->samples;
    ASSERT_GT(s.size(), 2u);
    // The jump from the last sample back to the first is no bigger than steps inside the music.
    float biggestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), biggestStep);
    // A fixed limit as well, since music with large steps of its own would let a large jump pass
    // the check above.
    EXPECT_LE(std::fabs(s.front() - s.back()), 0.05f);
}

TEST(GameSounds, SameSamplesEveryTimeAndTheGamesRandomIsUntouched) {
    RegisterGameSounds();
    auto first = AudioClipLibrary::Shared().Find("explosion");
    Random::InitState(7);
    const uint32_t expected = Random::NextUInt();
    // The same seed again: had the synthesis drawn from Random, the next number would differ from
    // expected.
    Random::InitState(7);
    RegisterGameSounds();
    EXPECT_EQ(Random::NextUInt(), expected);
    auto second = AudioClipLibrary::Shared().Find("explosion");
    ASSERT_TRUE(first && second);
    // Two separate clips, so the equal samples below were really computed twice.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->samples, second->samples);
}

// The window's start-up synthesises the sounds on a worker while the game
// thread goes on: two at once give the same samples as one alone.
TEST(GameSounds, SynthesisedOnWorkersAlikeAndWithoutTheLibrary) {
    AudioClipLibrary::Shared().Clear();
    const std::vector<AudioClip> alone = SynthesiseGameSounds();
    // The synthesis only returns its clips and registers nothing.
    EXPECT_TRUE(AudioClipLibrary::Shared().Names().empty());
    // launch::async forces a thread for each; otherwise both could be put off until get() and run
    // one after the other.
    auto a = std::async(std::launch::async, SynthesiseGameSounds);
    auto b = std::async(std::launch::async, SynthesiseGameSounds);
    for (const std::vector<AudioClip>& clips : {a.get(), b.get()}) {
        ASSERT_EQ(clips.size(), alone.size());
        for (size_t i = 0; i < clips.size(); ++i) {
            EXPECT_EQ(clips[i].name, alone[i].name);
            EXPECT_EQ(clips[i].samples, alone[i].samples) << clips[i].name;
        }
    }
}
