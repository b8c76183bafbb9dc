/*
 * Keeps named states in the order they were added and finds them by a linear search. The pointers
 * returned lead into that list, so a later AddState can invalidate them.
 */
#include "engine/render/AnimatorController.h"

namespace ravel {

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed, std::string next) {
    State s{std::move(name), std::move(clip), speed, std::move(next)};
    for (State& existing : states_)
        if (existing.name == s.name) {
            // Replaced in place, so the indexes of all states stay the same.
            existing = std::move(s);
            return *this;
        }
    states_.push_back(std::move(s));
    return *this;
}

const AnimatorController::State* AnimatorController::Find(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::State* AnimatorController::Default() const {
    // A defaultState that names no state falls back to the first.
    if (const State* s = defaultState.empty() ? nullptr : Find(defaultState)) return s;
    return states_.empty() ? nullptr : &states_.front();
}

}  // namespace ravel
