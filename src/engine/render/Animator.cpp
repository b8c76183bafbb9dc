/*
 * Plays a controller's states by keeping a state index, a running time and the object found for
 * each track. Enter is the one way into a state: it resets the time, looks up the parts and poses
 * at once. Update advances the time, moves on to the next state when a once clip ends, and
 * otherwise calls Pose.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ravel {

void Animator::Reflect(TypeBuilder& t) { t.References("parts", &Animator::parts_); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == controller_) return;
    controller_ = std::move(controller);
    // With a null controller the index stays -1, which keeps Update from touching any state.
    state_ = -1;
    parts_.clear();
    if (const auto* first = controller_ ? controller_->Default() : nullptr)
        Enter(static_cast<int>(first - controller_->states().data()), 0);
}

void Animator::Play(std::string_view name, bool restart) {
    const auto* s = controller_ ? controller_->Find(name) : nullptr;
    if (!s) {
        LogOnce("Animator on " + object().path() + ": no state named " + std::string(name));
        return;
    }
    const int index = static_cast<int>(s - controller_->states().data());
    if (index == state_ && !restart) return;
    Enter(index, 0);
}

const std::string& Animator::currentState() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : none;
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0;
    const auto& clip = controller_->states()[static_cast<size_t>(state_)].clip;
    const float d = clip ? clip->duration() : 0;
    return d > 0 ? time_ / d : 0;
}

void Animator::OnEnable() {
    if (const auto* first = controller_ ? controller_->Default() : nullptr)
        Enter(static_cast<int>(first - controller_->states().data()), 0);
}

void Animator::Update() {
    if (state_ < 0) return;
    const AnimatorController::State& s = controller_->states()[static_cast<size_t>(state_)];
    time_ += Time::deltaTime * speed * s.speed;
    if (s.clip && !s.clip->loop && !s.next.empty() && time_ >= s.clip->duration()) {
        // The time past the end carries over: a 0.8 s clip at 0.9 s starts the next state at 0.1
        // s, so a chain keeps its rhythm at any frame rate.
        const float over = time_ - s.clip->duration();
        if (const auto* next = controller_->Find(s.next)) {
            Enter(static_cast<int>(next - controller_->states().data()), over);
            return;
        }
        // This is reached again on every Update while the clip holds its last pose, hence LogOnce.
        LogOnce("Animator on " + object().path() + ": no state named " + s.next + " after " + s.name);
    }
    Pose();
}

void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    parts_.clear();
    const auto& clip = controller_->states()[static_cast<size_t>(state)].clip;
    if (clip) {
        for (const AnimationClip::Track& track : clip->tracks) {
            Object* part = track.path.empty() ? &object() : object().Find(track.path);
            if (!part) LogOnce("Animator on " + object().path() + ": no part " + track.path);
            // A missing part is stored as null, so that parts_[i] still belongs to tracks[i].
            parts_.push_back(part);
        }
    }
    Pose();
}

void Animator::Pose() {
    const auto& clip = controller_->states()[static_cast<size_t>(state_)].clip;
    if (!clip) return;
    const float d = clip->duration();
    float t = 0;
    if (d > 0) {
        if (clip->loop) {
            t = std::fmod(time_, d);
            // fmod keeps the sign, so with a negative speed -0.2 in a 0.8 s loop becomes 0.6.
            if (t < 0) t += d;
        } else {
            t = std::clamp(time_, 0.0f, d);
        }
    }
    const size_t n = std::min(parts_.size(), clip->tracks.size());
    for (size_t i = 0; i < n; ++i)
        if (Object* part = parts_[i]) AnimationClip::Apply(clip->tracks[i], t, part->transform());
}

void Animator::LogOnce(const std::string& line) {
    if (std::find(logged_.begin(), logged_.end(), line) != logged_.end()) return;
    logged_.push_back(line);
    Log::Warning(line);
}

}  // namespace ravel
