// The game's sound as a player hears it: the mixer's output recorded over a
// street the built-in player plays, and the sounds of the street's blasts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/Sounds.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/combat/Grenade.h"
#include "game/core/ShellFixture.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieTypes.h"

namespace ravel::game::test {
namespace {

class GameSoundTest : public ShellTest {
protected:
    // A first launch whose sound is recorded, one frame's worth of the mixer's
    // output each frame, as a device would take it.
    void LaunchRecorded(bool soundOn) {
        SaveData record;
        record.audioEnabled = soundOn;
        WriteSave(record);
        RegisterGameSounds();
        Launch(1242, 2688, false);
        auto backend = std::make_unique<RecordingAudioBackend>();
        recorder = backend.get();
        engine->SetAudio(std::move(backend));
        Step();
        if (core->tutorialManager) core->tutorialManager->CloseTutorial();
    }
    void Step() {
        Frames(1);
        recorder->Render(recorder->rate() / 60);
    }

    // Root mean square of the left channel over frames [from, to).
    double Rms(size_t from, size_t to) const {
        const std::vector<float>& r = recorder->recording();
        to = std::min(to, recorder->frames());
        if (to <= from) return 0;
        double sum = 0;
        for (size_t i = from; i < to; ++i) sum += static_cast<double>(r[2 * i]) * r[2 * i];
        return std::sqrt(sum / static_cast<double>(to - from));
    }
    std::vector<size_t> StartsOf(const std::string& clip) const {
        std::vector<size_t> out;
        for (const auto& s : recorder->starts())
            if (s.clip == clip) out.push_back(s.frame);
        return out;
    }

    RecordingAudioBackend* recorder = nullptr;
};

}  // namespace

// The first street, played by the built-in player: the music from launch to
// the street's end, every shot heard over it, a hit for every bullet that
// strikes, the reload, the collect button's click; the mix keeps its headroom
// and the gunfire stays within reach of the music. With sound switched
// off the same street is silent.
TEST_F(GameSoundTest, AStreetIsHeardShotByShotOverTheMusic) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        LaunchRecorded(soundOn);
        AutoPlayer player(*engine, 1, [](const std::string&) {});
        for (int i = 0; i < 60 * 60 && !player.done(); ++i) {
            player.Step();
            Step();
        }
        ASSERT_TRUE(player.done()) << player.OpenScreen();
        const std::vector<float>& out = recorder->recording();
        const float peak = std::fabs(
            *std::max_element(out.begin(), out.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        if (!soundOn) {
            EXPECT_TRUE(recorder->starts().empty());
            EXPECT_EQ(peak, 0);
            continue;
        }
        const size_t rate = static_cast<size_t>(recorder->rate());
        ASSERT_FALSE(recorder->starts().empty());
        EXPECT_EQ(recorder->starts().front().clip, "music");
        EXPECT_EQ(recorder->starts().front().frame, 0u);
        EXPECT_EQ(StartsOf("music").size(), 1u);
        for (size_t second = 0; second + 1 < recorder->frames() / rate; ++second)
            EXPECT_GT(Rms(second * rate, (second + 1) * rate), 0.02) << "no music in second " << second;

        const std::vector<size_t> shots = StartsOf("shot");
        ASSERT_GT(shots.size(), 5u);
        EXPECT_EQ(static_cast<int>(shots.size()), Log::Count("GUN FIRED!"));
        // Each shot stands out of what was sounding the moment before it.
        const size_t blink = rate / 50;
        for (size_t s : shots)
            if (s >= blink) EXPECT_GT(Rms(s, s + blink), 1.2 * Rms(s - blink, s)) << "a shot unheard at " << s;
        EXPECT_EQ(static_cast<int>(StartsOf("hit").size()), Log::Count("HIT ME HIT ME!"));
        EXPECT_GT(StartsOf("hit").size(), 0u);
        EXPECT_EQ(static_cast<int>(StartsOf("reload").size()), Log::Count("RELOAD-- False"));
        EXPECT_GE(StartsOf("button").size(), 1u);  // "collect"

        // The mix leaves headroom: the limiter (which holds a peak at full
        // scale) acts a handful of times at most.
        size_t full = 0;
        for (float v : out) full += std::fabs(v) >= 0.999f;
        EXPECT_LT(full, 10u);
        // The tenth of a second after each shot, against the music alone once
        // the shooting is over: within 11 dB.
        double gunfire = 0;
        for (size_t s : shots) gunfire += Rms(s, s + rate / 10) / static_cast<double>(shots.size());
        const double music = Rms(shots.back() + rate, recorder->frames());
        EXPECT_LT(gunfire, 3.5 * music);
    }
}

// Every blast of the street sounds one explosion: a grenade, an exploding
// zombie, a truck blown up, the vehicle wrecked.
TEST_F(GameSoundTest, EachBlastSoundsOneExplosion) {
    const struct {
        const char* what;
        std::function<void(LevelRunner&)> blast;
    } cases[] = {
        {"a grenade",
         [](LevelRunner& street) {
             street.grenadeExplode->MaxBomb();
             street.grenadeExplode->Throw();
         }},
        {"an exploding zombie",
         [](LevelRunner& street) {
             const ZombieType& type = ZombieTypes::zombies[ZombieTypes::kExploder];
             auto* z = Templates::Instantiate<Zombie>("Zombie_" + type._path, street.zombieHolder.get());
             z->transform().SetLocalPosition({-10, LevelRunner::kZombieY, 0});
             z->InitMe(type);
             street.zombies.emplace_back(z);
             z->ExplodeMe();
         }},
        {"a truck",
         [](LevelRunner& street) {
             street.SendVehicleZombies();
             if (street.zombieCar) street.zombieCar->ExplodeCar();
         }},
        {"the vehicle", [](LevelRunner& street) { street.ExplodeCar(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData record;
        record.hiddenLevelID = 3;
        WriteSave(record);
        Launch();
        Frames(2);
        ASSERT_TRUE(core->levelRunner);
        const auto& audio = static_cast<NullAudioBackend&>(engine->audio());
        const auto explosions = [&] {
            const auto voices = audio.voices();
            return std::count_if(voices.begin(), voices.end(), [](const auto& v) { return v.clip == "explosion"; });
        };
        const auto before = explosions();
        c.blast(*core->levelRunner);
        const double end = Time::time + Grenade::kFuseSeconds + 0.2;
        while (Time::time < end) Frames(1);
        EXPECT_EQ(explosions() - before, 1);
    }
}

}  // namespace ravel::game::test
