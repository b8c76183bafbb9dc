#include "content/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/AudioClipLibrary.h"
#include "engine/platform/AudioSource.h"
#include "game/controller/Core.h"
#include "game/core/SoundEffects.h"

namespace ravel {

namespace {

constexpr int kRate = 48000;
constexpr double kTwoPi = 6.283185307179586;

// The sounds' own noise, apart from the game's random source.
class Noise {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced by 1.
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
    float Next() {  // -1..1
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // The top 24 bits fit a float exactly: 0 gives -1, and 16777215 gives just under 1.
        return static_cast<float>(s_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t s_;
};

// A one-pole low-pass: y follows x with the given corner frequency.
class LowPass {
public:
    explicit LowPass(double hz) { SetCorner(hz); }
    // The share of the remaining distance covered per sample: 400 Hz gives 1 - exp(-0.0524), about
    // 0.051. Changing the corner keeps y_, so the output does not jump.
    void SetCorner(double hz) { a_ = static_cast<float>(1 - std::exp(-kTwoPi * hz / kRate)); }
    float operator()(float x) { return y_ += a_ * (x - y_); }

private:
    float a_ = 1, y_ = 0;
};

// Softens the steps of naive saw and pulse waves (t, dt in cycles).
float PolyBlep(double t, double dt) {
    // The first sample after the wrap. At t = 0 this gives -1, and the saw's own -1 minus that is
    // 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1);
    }
    // The last sample before the wrap: the correction rises towards +1 as t nears 1, pulling the
    // saw down from 1 to the same middle.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}

// Equal temperament from A at note 69: note 33 is 36 semitones lower, three octaves, so 55 Hz.
double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

int Samples(double seconds) { return static_cast<int>(seconds * kRate); }

// Scales to the given peak and fades the last few milliseconds, so a clip
// always ends in silence.
std::vector<float> Finish(std::vector<float> s, float peak, double fadeSeconds = 0.01) {
    float most = 0;
    for (float v : s) most = std::max(most, std::fabs(v));
    // An all-silent buffer is left alone, as scaling it would divide by zero.
    if (most > 0)
        for (float& v : s) v *= peak / most;
    // A clip shorter than the fade is faded over its whole length, which keeps the index below in
    // range.
    const int fade = std::min(static_cast<int>(s.size()), Samples(fadeSeconds));
    // Counts back from the end: the last sample is multiplied by 0 and, with a fade of 480
    // samples, the one 240 before it by one half.
    for (int i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
    return s;
}

AudioClip Clip(const char* name, std::vector<float> samples) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = kRate;
    clip.samples = std::move(samples);
    return clip;
}

// exp(-t / tau) at t = 0, 1, 2 ... samples, one call a sample, without calling exp.
class Decay {
public:
    // The factor per sample; with tau 0.02 s, 960 calls bring the value down to 1/e, about 0.37.
    explicit Decay(double tau) : k_(std::exp(-1.0 / (tau * kRate))) {}
    float operator()() {
        // The value is taken before the step, so the first call returns exactly 1.
        const double v = v_;
        v_ *= k_;
        return static_cast<float>(v);
    }

private:
    double k_, v_ = 1;
};

// A short attack so nothing starts with a click.
float Attack(double t, double seconds) { return t < seconds ? static_cast<float>(t / seconds) : 1.0f; }

// A sine whose pitch falls from `fromHz` towards `toHz` with time constant `fall`:
// the thump of a shot, a hit, a drum.
class Thump {
public:
    Thump(double fromHz, double toHz, double fall) : from_(fromHz), to_(toHz), fall_(fall) {}
    // One call a sample.
    float operator()() {
        // The phase is summed step by step because the pitch keeps changing. For 170 to 48 Hz with
        // fall 0.03 the first step is at 170 Hz, and after 30 ms it is at about 93 Hz.
        phase_ += kTwoPi * (to_ + (from_ - to_) * fall_()) / kRate;
        return static_cast<float>(std::sin(phase_));
    }

private:
    double from_, to_;
    Decay fall_;
    double phase_ = 0;
};

// Three layers from one noise stream and one thump: a bright crack that dies first, a duller roar,
// and a low falling tone that lasts longest.
std::vector<float> Shot() {
    Noise noise(0x5407);
    std::vector<float> s(Samples(0.3));
    LowPass bright(7000), dull(400), body(1500);
    Thump thump(170, 48, 0.03);
    Decay crackEnv(0.02), roarEnv(0.07), lowEnv(0.09);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float n = noise.Next();
        const float b = bright(n);
        // Subtracting the 400 Hz low-pass from the 7000 Hz one leaves the band between them.
        const float crack = (b - dull(b)) * crackEnv();
        const float roar = body(n) * roarEnv();
        const float low = thump() * lowEnv();
        s[i] = Attack(t, 0.001) * (0.9f * crack + 0.8f * roar + 0.9f * low);
    }
    return Finish(std::move(s), 0.9f);
}

std::vector<float> Hit() {
    Noise noise(0x4177);
    std::vector<float> s(Samples(0.15));
    LowPass low(300), mid(2500);
    Thump thud(160, 65, 0.02);
    Decay clickEnv(0.004), slapEnv(0.018), bodyEnv(0.04);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float n = noise.Next();
        // One noise value is split by frequency: what lies above the 2500 Hz corner becomes the
        // click, and what lies between 300 and 2500 Hz the slap.
        const float m = mid(n);
        const float click = (n - m) * clickEnv();
        const float slap = (m - low(m)) * slapEnv();
        const float body = thud() * bodyEnv();
        s[i] = Attack(t, 0.0005) * (0.5f * click + 0.8f * slap + 1.0f * body);
    }
    return Finish(std::move(s), 0.8f);
}

std::vector<float> Explosion() {
    Noise noise(0xB00A);
    std::vector<float> s(Samples(1.4));
    LowPass rumble1(500), rumble2(350), blast(3000);
    Thump sub(70, 30, 0.25);
    Decay darken(0.3), rumbleEnv(0.38), bangEnv(0.04), deepEnv(0.45), debris(0.4);
    // The current debris pop, carried from sample to sample. Noise spans a width of 2, so a
    // threshold 0.004 below the top passes about 0.2% of samples at the start, near 96 pops a
    // second.
    float crackle = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float n = noise.Next();
        // The rumble darkens as it dies away.
        const float corner = darken();
        // SetCorner calls exp, so the corner moves only every 32 samples, from 720 Hz down towards
        // 120; darken itself still advances every sample.
        if (i % 32 == 0) rumble1.SetCorner(120 + 600 * corner);
        const float r = rumble2(rumble1(n)) * rumbleEnv();
        const float bang = blast(n) * bangEnv();
        const float deep = sub() * deepEnv();
        // Debris: sparse pops that thin out.
        if (noise.Next() > 1.0f - 0.004f * debris()) crackle = noise.Next();
        crackle *= 0.93f;
        s[i] = Attack(t, 0.006) * (3.0f * r + 0.7f * bang + 0.8f * deep + 0.3f * crackle);
    }
    // The deep layer still has about 4% of its level at 1.4 s, so the fade is 50 ms instead of the
    // default 10.
    return Finish(std::move(s), 0.95f, 0.05);
}

std::vector<float> Button() {
    std::vector<float> s(Samples(0.09));
    double phase = 0;
    Decay env(0.025);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += kTwoPi * (1046.5 + 300 * t / 0.09) / kRate;  // C6, gliding up a little
        const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase);
        s[i] = Attack(t, 0.004) * static_cast<float>(tone) * env();
    }
    return Finish(std::move(s), 0.45f);
}

std::vector<float> Reload() {
    Noise noise(0x2E10);
    std::vector<float> s(Samples(0.4));
    // The magazine out, then in: a lighter click and a heavier clack.
    struct Click {
        // Start in seconds, then three frequencies in Hz.
        double at, ping1, ping2, knock;
        float loud;
    };
    const Click clicks[] = {{0.0, 2600, 3900, 220, 0.7f}, {0.2, 1900, 3100, 160, 1.0f}};
    for (const Click& c : clicks) {
        // Filter, phases and envelopes start afresh for each click, while the noise runs on, so
        // the two do not share the same grain.
        LowPass lp(3000);
        double p1 = 0, p2 = 0, pk = 0;
        Decay snapEnv(0.003), pingEnv(0.018), knockEnv(0.012);
        const int start = Samples(c.at);
        // Each click lasts 0.15 s at most and stops at the buffer's end; the second runs from 0.2
        // to 0.35 s, clear of the first.
        for (int i = 0; start + i < static_cast<int>(s.size()) && i < Samples(0.15); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const float n = noise.Next();
            p1 += kTwoPi * c.ping1 / kRate;
            p2 += kTwoPi * c.ping2 / kRate;
            pk += kTwoPi * c.knock / kRate;
            const float snap = (n - lp(n)) * snapEnv();
            const float ping = static_cast<float>(std::sin(p1) + 0.6 * std::sin(p2)) * pingEnv();
            const float knock = static_cast<float>(std::sin(pk)) * knockEnv();
            s[start + i] += c.loud * Attack(t, 0.0003) * (0.8f * snap + 0.35f * ping + 0.6f * knock);
        }
    }
    return Finish(std::move(s), 0.7f);
}

// The music: 8 bars at 120 beats a minute in A minor, Am Am F G Am Am Dm E, with
// a pulsing bass in eighths, a pulse-wave arpeggio in sixteenths and a drum beat.
// Every note is added into a ring the length of the loop, so the tails of the
// last bar ring on into the first and the loop has no seam.
class MusicBuilder {
public:
    static constexpr int kBars = 8;
    static constexpr int kBarSamples = 2 * kRate;  // 4 beats of 0.5 s
    // 96000 / 16 = 6000 exactly; a bar that did not divide evenly would pull the notes off the
    // beat.
    static constexpr int kSixteenth = kBarSamples / 16;

    MusicBuilder() : ring_(static_cast<size_t>(kBars) * kBarSamples, 0.0f), noise_(0x3A51) {}

    std::vector<float> Build() {
        struct Chord {
            int bass, arp;  // MIDI notes of the root
            bool minor;
        };
        const Chord chords[kBars] = {{33, 69, true}, {33, 69, true}, {29, 65, false}, {31, 67, false},
                                     {33, 69, true}, {33, 69, true}, {38, 62, true},  {40, 64, false}};
        for (int bar = 0; bar < kBars; ++bar) {
            const Chord& c = chords[bar];
            const int barStart = bar * kBarSamples;
            // Bass: a restless heartbeat with the octave on every fourth eighth.
            for (int e = 0; e < 8; ++e)
                Bass(barStart + e * 2 * kSixteenth, c.bass + (e % 4 == 3 ? 12 : 0), e % 2 == 0 ? 1.0f : 0.7f);
            const int third = c.minor ? 3 : 4;
            // Semitones above the root: root, third, fifth and octave. The pattern below holds
            // indices into this, played twice a bar; step 6 of the first bar picks 12, so note 69
            // + 12 = 81, 880 Hz.
            const int tones[] = {0, third, 7, 12};
            const int pattern[] = {0, 1, 2, 1, 0, 1, 3, 2};
            for (int k = 0; k < 16; ++k)
                Arp(barStart + k * kSixteenth, c.arp + tones[pattern[k % 8]], k % 4 == 0 ? 1.0f : 0.75f);
            for (int beat = 0; beat < 4; ++beat) {
                const int at = barStart + beat * 4 * kSixteenth;
                if (beat % 2 == 0) Kick(at);
                else Snare(at);
                Hat(at, 1.0f);
                Hat(at + 2 * kSixteenth, 0.6f);
            }
            // A push into the next bar on every other bar.
            if (bar % 2 == 1) Kick(barStart + 14 * kSixteenth);
            // This one starts at sample 762000 and lasts 12000, so its last 6000 samples land at
            // the start of the 768000-sample ring.
            if (bar == kBars - 1) Snare(barStart + 15 * kSixteenth, 0.6f);
        }
        // Scaled here and not through Finish, whose fade to silence would be heard as a gap at
        // each repeat.
        float most = 0;
        for (float v : ring_) most = std::max(most, std::fabs(v));
        if (most > 0)
            for (float& v : ring_) v *= 0.7f / most;
        // The ring is moved out, so a builder is good for one Build.
        return std::move(ring_);
    }

private:
    // The remainder wraps a tail past the end to the start; at must not be negative.
    void Add(int at, float v) { ring_[static_cast<size_t>(at) % ring_.size()] += v; }

    void Bass(int at, int note, float loud) {
        const double hz = MidiHz(note), dt = hz / kRate;
        // Multiplied before dividing: 10800 of the 12000 samples in an eighth. With the 10 ms
        // release a note ends at 11280, before the next begins.
        const int length = 2 * kSixteenth * 9 / 10;
        LowPass lp1(200), lp2(200);
        Decay filterEnv(0.05), pluck(0.08);
        double phase = 0;
        for (int i = 0; i < length + Samples(0.01); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const float saw = static_cast<float>(2 * phase - 1) - PolyBlep(phase, dt);
            phase += dt;
            // Keeps the phase in 0..1, as PolyBlep expects; one subtraction is enough because dt
            // is far below 1.
            if (phase >= 1) phase -= 1;
            const float opening = filterEnv();
            // Both filters close together from 1280 Hz towards 180, and in series they cut more
            // steeply than one.
            if (i % 32 == 0) {
                lp1.SetCorner(180 + 1100 * opening);
                lp2.SetCorner(180 + 1100 * opening);
            }
            const float release = i < length ? 1.0f : 1.0f - static_cast<float>(i - length) / Samples(0.01);
            const float env = Attack(t, 0.003) * (0.6f + 0.4f * pluck()) * release;
            Add(at + i, 0.55f * loud * env * lp2(lp1(saw)));
        }
    }

    void Arp(int at, int note, float loud) {
        const double hz = MidiHz(note), dt = hz / kRate;
        const double duty = 0.25;
        LowPass soften(3500);
        Decay decay(0.045);
        double phase = 0;
        // 5280 samples, less than a sixteenth, so arpeggio notes do not overlap.
        for (int i = 0; i < Samples(0.11); ++i) {
            const double t = static_cast<double>(i) / kRate;
            float v = phase < duty ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            // Shifts the phase so that the falling edge at 0.25 sits at 0, where PolyBlep expects
            // a step; it is subtracted because this step goes down.
            const double fall = phase + 1 - duty;
            v -= PolyBlep(fall >= 1 ? fall - 1 : fall, dt);
            phase += dt;
            if (phase >= 1) phase -= 1;
            const float env = Attack(t, 0.002) * decay();
            Add(at + i, 0.13f * loud * env * soften(v));
        }
    }

    void Kick(int at) {
        Thump thump(130, 45, 0.025);
        Decay clickEnv(0.002), body(0.12);
        for (int i = 0; i < Samples(0.35); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const float click = noise_.Next() * clickEnv();
            Add(at + i, Attack(t, 0.0005) * (0.9f * thump() * body() + 0.15f * click));
        }
    }

    void Snare(int at, float loud = 1.0f) {
        LowPass lp(6000), under(700);
        Decay rattleEnv(0.06), toneEnv(0.035);
        double phase = 0;
        for (int i = 0; i < Samples(0.25); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const float n = lp(noise_.Next());
            // Keeps the noise between 700 and 6000 Hz; the 185 Hz sine below gives the drum its
            // pitch.
            const float rattle = (n - under(n)) * rattleEnv();
            phase += kTwoPi * 185 / kRate;
            const float tone = static_cast<float>(std::sin(phase)) * toneEnv();
            Add(at + i, loud * Attack(t, 0.0005) * (0.55f * rattle + 0.3f * tone));
        }
    }

    void Hat(int at, float loud) {
        LowPass lp(7000);
        Decay decay(0.012);
        for (int i = 0; i < Samples(0.05); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const float n = noise_.Next();
            Add(at + i, 0.12f * loud * Attack(t, 0.0005) * (n - lp(n)) * decay());
        }
    }

    std::vector<float> ring_;
    // Shared by kick, snare and hat, so repeated hits differ, and adding or reordering drum calls
    // changes the noise of the later ones.
    Noise noise_;
};

}  // namespace

// The seeds are fixed, so every call yields the same samples. BuildMainScene refers to the clip
// name music, so the two strings must stay equal.
std::vector<AudioClip> SynthesiseGameSounds() {
    std::vector<AudioClip> clips;
    clips.push_back(Clip("shot", Shot()));
    clips.push_back(Clip("hit", Hit()));
    clips.push_back(Clip("explosion", Explosion()));
    clips.push_back(Clip("button", Button()));
    clips.push_back(Clip("reload", Reload()));
    clips.push_back(Clip("music", MusicBuilder().Build()));
    return clips;
}

void RegisterGameSounds() {
    // The returned vector lives until the loop ends, so its clips can be moved from; the music
    // alone holds 768000 floats.
    for (AudioClip& clip : SynthesiseGameSounds()) AudioClipLibrary::Shared().Register(std::move(clip));
}

namespace {

// The mix, set by ear and by the loudness of each clip's middle and highs
// (what a phone's speaker gives back): the music sits under the street; the
// shot, which comes several times a second while the finger is down, stays a
// little above the music and level with a hit on a zombie, so every hit is
// heard through the gunfire; an explosion stands out; the reload's clack and
// the button's click are clear but small.
struct Level {
    const char* clip;
    float volume;
    int voices;  // plays that may sound at once
};
constexpr Level kMusic{"music", 0.45f, 1};
constexpr Level kShot{"shot", 0.32f, 4};
constexpr Level kHit{"hit", 0.6f, 4};
constexpr Level kExplosion{"explosion", 0.8f, 2};
constexpr Level kReload{"reload", 0.8f, 1};
constexpr Level kButton{"button", 0.3f, 2};

AudioSource* Source(Object& parent, const char* name, const Level& level) {
    auto* source = Object::Create(name, &parent)->AddComponent<AudioSource>();
    source->clip = level.clip;
    source->volume = level.volume;
    source->voices = level.voices;
    return source;
}

}  // namespace

void BuildSoundSources(Object& parent, game::Core& core) {
    AudioSource* music = Source(parent, "Music", kMusic);
    music->loop = true;
    core.music = music;  // started at launch when sound is on
    Object* sounds = Object::Create("SoundEffects", &parent);
    auto* effects = sounds->AddComponent<game::SoundEffects>();
    effects->shot = Source(*sounds, "Shot", kShot);
    effects->hit = Source(*sounds, "Hit", kHit);
    effects->explosion = Source(*sounds, "Explosion", kExplosion);
    effects->reload = Source(*sounds, "Reload", kReload);
    effects->button = Source(*sounds, "Button", kButton);
    core.soundEffects = effects;
}

}  // namespace ravel
