/*
 * Mixes a fixed table of voices into stereo frames and hands out ids that go stale harmlessly.
 * Play fills a slot; Pause, Stop and the setters only change flags and numbers in it, which the
 * next Mix turns into sound. Mix adds up the voices with MixVoice, then runs the sum through a
 * limiter whose gain and hold carry over from call to call. Calls that take an id look it up with
 * Find and do nothing when it no longer fits.
 */
#include "engine/platform/AudioMixer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ravel {

namespace {
float ClampPitch(float p) {
    // Written as a negation because a comparison with NaN is false.
    if (!(p > 0)) return 1;  // zero, negative or NaN: play as recorded
    return std::clamp(p, AudioMixer::kMinPitch, AudioMixer::kMaxPitch);
}
// NaN fails the comparison and becomes 0, so it cannot spread through the mix.
float ClampVolume(float v) { return v > 0 ? v : 0; }
}  // namespace

// At least one slot, since ids are divided by the table's size; the table keeps that size for
// good.
AudioMixer::AudioMixer(int maxVoices) : voices_(static_cast<size_t>(std::max(1, maxVoices))) {}

int AudioMixer::IdOf(int slot) const {
    // With 48 slots, slot 5 in generation 2 has id 2 * 48 + 5 = 101; Find gets back 101 % 48 = 5
    // and 101 / 48 = 2.
    return static_cast<int>(voices_[slot].generation) * static_cast<int>(voices_.size()) + slot;
}

AudioMixer::Voice* AudioMixer::Find(int voice) {
    return const_cast<Voice*>(static_cast<const AudioMixer*>(this)->Find(voice));
}

const AudioMixer::Voice* AudioMixer::Find(int voice) const {
    if (voice < 0) return nullptr;
    const int n = static_cast<int>(voices_.size());
    const Voice& v = voices_[voice % n];
    // A stopped voice is inactive at once, so its id no longer reaches it even while it fades.
    if (!v.active || static_cast<int>(v.generation) != voice / n) return nullptr;
    return &v;
}

int AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
    // MixVoice reads a first sample unasked and needs a step above 0, so such clips must not get
    // in.
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return -1;
    int slot = -1;
    for (size_t i = 0; i < voices_.size() && slot < 0; ++i)
        if (!voices_[i].active && !voices_[i].releasing) slot = static_cast<int>(i);
    for (size_t i = 0; i < voices_.size() && slot < 0; ++i)
        if (!voices_[i].active) slot = static_cast<int>(i);  // one fading out
    if (slot < 0) {
        for (size_t i = 0; i < voices_.size(); ++i) {
            const Voice& v = voices_[i];
            // Of one-shots started 4th and 7th beside a loop started 2nd, the 4th gives way.
            if (!v.loop && (slot < 0 || v.order < voices_[slot].order)) slot = static_cast<int>(i);
        }
        if (slot < 0) return -1;
    }
    Voice& v = voices_[slot];
    // Keeps the largest id within int: with 48 slots the last generation is 44739241, and its
    // highest id 2147483615.
    const int maxGeneration = INT_MAX / static_cast<int>(voices_.size()) - 1;
    const uint32_t generation = static_cast<int>(v.generation) >= maxGeneration ? 0 : v.generation + 1;
    // Clears position and fade as well; the generation had to be worked out first, as this zeroes
    // it.
    v = Voice{};
    v.clip = std::move(clip);
    v.volume = ClampVolume(volume);
    v.pitch = ClampPitch(pitch);
    v.loop = loop;
    v.active = true;
    v.generation = generation;
    v.order = ++started_;
    return IdOf(slot);
}

void AudioMixer::Pause(int voice) {
    if (Voice* v = Find(voice)) v->paused = true;
}

void AudioMixer::Resume(int voice) {
    if (Voice* v = Find(voice)) v->paused = false;
}

void AudioMixer::Stop(int voice) {
    if (Voice* v = Find(voice)) {
        v->active = false;
        // A paused voice is silent already; a sounding one fades out in Mix,
        // which keeps its clip until the slot is used again.
        v->releasing = !v->paused;
        // Has MixVoice set the fade's length, as the output rate is known only there.
        v->releaseLeft = -1;
        if (!v->releasing) v->clip.reset();
    }
}

void AudioMixer::StopAll() {
    for (Voice& v : voices_) {
        // No fade here. The generation stays, so old ids will not match the slot's next voice.
        v.active = v.releasing = false;
        v.clip.reset();
    }
}

void AudioMixer::SetPitch(int voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = ClampPitch(pitch);
}

void AudioMixer::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = ClampVolume(volume);
}

bool AudioMixer::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}

int AudioMixer::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioMixer::Mix(float* stereoOut, int frames, int outputRate) {
    if (frames <= 0) return;
    // Cleared before the rate is checked, so a bad rate gives silence; MixVoice only adds.
    std::fill(stereoOut, stereoOut + 2 * static_cast<size_t>(frames), 0.0f);
    if (outputRate <= 0) return;
    for (Voice& v : voices_)
        if ((v.active && !v.paused) || v.releasing) MixVoice(v, stereoOut, frames, outputRate);
    // The limiter: its gain drops at once to what keeps the frame's louder side
    // at full scale, holds there for kLimiterHoldSeconds (so the next peaks of
    // the same sound are not flattened) and then recovers towards 1.
    const float recover = static_cast<float>(std::exp(-1.0 / (kLimiterReleaseSeconds * outputRate)));
    // At 48000 frames a second, 2400 frames.
    const int hold = static_cast<int>(kLimiterHoldSeconds * outputRate);
    float gain = limiterGain_;
    for (int i = 0; i < frames; ++i) {
        float& left = stereoOut[2 * i];
        float& right = stereoOut[2 * i + 1];
        if (limiterHold_ > 0) --limiterHold_;
        else gain = 1 - (1 - gain) * recover;
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // A peak of 2 at gain 1 sets the gain to 0.5 for both sides, keeping their balance; a
        // following 1.5 then passes as 0.75.
        if (peak * gain > 1) {
            gain = 1 / peak;
            limiterHold_ = hold;
        }
        left = std::clamp(left * gain, -1.0f, 1.0f);
        right = std::clamp(right * gain, -1.0f, 1.0f);
    }
    // The next call starts from this gain, so a NaN kept here would spoil all later output.
    limiterGain_ = std::isfinite(gain) ? gain : 1;
}

void AudioMixer::MixVoice(Voice& v, float* stereoOut, int frames, int outputRate) {
    // A finished voice only drops its flag here; its clip is let go on the game
    // thread, so the audio thread never frees memory.
    const std::vector<float>& s = v.clip->samples;
    const size_t n = s.size();
    const double length = static_cast<double>(n);
    // Clip samples per output frame: 44100 into 48000 at pitch 1 gives 0.91875.
    const double step = static_cast<double>(v.pitch) * v.clip->sampleRate / outputRate;
    double pos = v.position;
    if (v.releasing && v.releaseLeft < 0)
        v.releaseLeft = v.releaseFrames = static_cast<int>(kReleaseSeconds * outputRate);
    for (int i = 0; i < frames; ++i) {
        float gain = v.volume;
        if (v.releasing) {
            if (v.releaseLeft <= 0) {
                v.releasing = false;
                return;
            }
            // At 48000 the fade runs from 240/241 down to 1/241, in even steps.
            gain *= static_cast<float>(v.releaseLeft--) / static_cast<float>(v.releaseFrames + 1);
        }
        const size_t at = static_cast<size_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(at));
        const float a = s[at];
        // Past the last sample a loop blends into its first one, and a one-shot into silence.
        const float b = at + 1 < n ? s[at + 1] : (v.loop ? s[0] : 0.0f);
        const float value = (a + (b - a) * frac) * gain;
        stereoOut[2 * i] += value;
        stereoOut[2 * i + 1] += value;
        pos += step;
        if (pos >= length) {
            if (!v.loop) {
                v.active = v.releasing = false;
                return;
            }
            // fmod, as one step can pass a short clip's whole length more than once; the position
            // must end below length for s[at].
            pos = std::fmod(pos, length);
        }
    }
    v.position = pos;
}

}  // namespace ravel
