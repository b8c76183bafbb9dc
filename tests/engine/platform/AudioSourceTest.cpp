#include "engine/platform/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Object.h"

using namespace ravel;

namespace {

std::vector<NullAudioBackend::Voice> Voices(Engine& engine) {
    return static_cast<NullAudioBackend&>(engine.audio()).voices();
}

int Sounding(Engine& engine) {
    int n = 0;
    for (const auto& v : Voices(engine)) n += !v.stopped;
    return n;
}

}  // namespace

// One voice (the default): a play cuts the one before it short, and a new
// pitch re-pitches it. More: the plays overlap up to that many, the oldest
// giving way, each at the pitch it began with. Pause, resume and stop reach
// every play.
TEST(AudioSource, PlaysOverlapUpToItsVoices) {
    const struct {
        int voices;
        int sounding;  // after four plays
    } cases[] = {{1, 1}, {3, 3}, {8, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voices);
        Engine engine;
        auto* source = Object::Create("Gun")->AddComponent<AudioSource>();
        source->clip = "shot";
        source->voices = c.voices;
        for (int i = 0; i < 4; ++i) {
            source->SetPitch(1 + 0.1f * i);
            source->Play();
        }
        EXPECT_EQ(Sounding(engine), c.sounding);
        EXPECT_TRUE(Voices(engine)[0].stopped == (c.voices < 4));
        EXPECT_TRUE(source->isPlaying());
        if (c.voices > 1)
            for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Voices(engine)[i].pitch, 1 + 0.1f * i);
        source->SetPitch(2);
        EXPECT_FLOAT_EQ(Voices(engine)[3].pitch, c.voices == 1 ? 2 : 1.3f);

        source->Pause();
        EXPECT_FALSE(source->isPlaying());
        source->UnPause();
        EXPECT_TRUE(source->isPlaying());
        source->Stop();
        EXPECT_EQ(Sounding(engine), 0);
        EXPECT_FALSE(source->isPlaying());
    }
}

// Headless, where nothing ever ends by itself, a long run's record stays
// small: the stopped plays are forgotten, the music still plays.
TEST(AudioSource, ALongSilentRunKeepsItsRecordSmall) {
    Engine engine;
    auto* music = Object::Create("Music")->AddComponent<AudioSource>();
    music->clip = "music";
    music->loop = true;
    music->Play();
    auto* gun = Object::Create("Gun")->AddComponent<AudioSource>();
    gun->clip = "shot";
    gun->voices = 4;
    for (int i = 0; i < 20000; ++i) gun->Play();
    EXPECT_LE(Voices(engine).size(), NullAudioBackend::kKept);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Sounding(engine), 5);
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    music->UnPause();
    EXPECT_TRUE(music->isPlaying());
}
