#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace ravel {

// Plays the states of a controller on the parts of its object's model, one state
// at a time, sampled every Update in game time (so it stands still at time
// scale 0). Tracks name parts by their path below this object.
//
// When its object is shown again (OnEnable) it starts over from the default
// state. A copy of the object shares the controller and keeps its own playback.
class Animator : public Component {
    RAVEL_COMPONENT(Animator)
public:
    // Playback rate, times each state's own; 2 plays a clip in half the time.
    float speed = 1;

    static void Reflect(TypeBuilder& t);

    // Swaps the whole set of states and starts its default state from the start
    // (the same set again changes nothing).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Plays the named state from its start. Naming the state already playing
    // changes nothing unless restart is true. An unknown name is logged (once a
    // name) and the current state goes on.
    void Play(std::string_view state, bool restart = false);
    // The name of the state playing, or "" without one.
    const std::string& currentState() const;
    // Time in the current state over its clip's length: 0 at the start, 1 at the
    // end of the first pass, 2.5 in the middle of a loop's third; 0 without a clip.
    float normalizedTime() const;
    bool IsPlaying(std::string_view state) const { return state_ >= 0 && currentState() == state; }

    void OnEnable() override;
    void Update() override;

private:
    void Enter(int state, float time);
    void Pose();
    void LogOnce(const std::string& line);

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;                   // index into the controller's states; -1 none
    float time_ = 0;                   // seconds into the current state (not wrapped)
    std::vector<Ref<Object>> parts_;   // the part of each track of the current clip
    std::vector<std::string> logged_;  // lines already logged
};

}  // namespace ravel
