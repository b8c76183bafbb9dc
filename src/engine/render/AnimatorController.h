#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace ravel {

// The set of states one kind of model plays ("Run", "Eat", "Death" ...), each a
// clip. Content builds one per model and shares it (std::shared_ptr<const ...>)
// with every animator of that model; each animator keeps its own playback.
//
//   auto set = std::make_shared<AnimatorController>();
//   set->AddState("Walk", walkClip);                 // the first state is the default
//   set->AddState("Death", deathClip);               // deathClip->loop = false: holds its last pose
//   set->AddState("Hit", hitClip, 1.0f, "Walk");     // a once clip that goes on to "Walk"
class AnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // null: a state that poses nothing
        float speed = 1;                            // playback rate of this state, times the animator's speed
        std::string next;                           // after a once clip ends, this state plays; "" holds the last pose
    };

    // The state played first and after its object is shown again; "" the first added.
    std::string defaultState;

    // Adds a state (a name added twice replaces the state).
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1,
                                 std::string next = "");
    // The state by name, or null.
    const State* Find(std::string_view name) const;
    // The default state, or null when there are no states.
    const State* Default() const;
    const std::vector<State>& states() const { return states_; }

private:
    std::vector<State> states_;
};

}  // namespace ravel
