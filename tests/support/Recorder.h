#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ravel::test {

// A shared journal that test components write their hooks into.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes "<label>.<Hook>" into the journal for every hook the engine calls.
class Recorder : public Component {
    RAVEL_COMPONENT(Recorder)
public:
    std::string label = "r";
    bool recordFrames = true;  // Update and FixedUpdate too
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordFrames) Note("Update");
    }
    void FixedUpdate() override {
        if (recordFrames) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& hook) { Journal().push_back(label + "." + hook); }
};

}  // namespace ravel::test
