#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace ravel::test {

// Writes "<label>.<Hook>(<other object's name>)" for every contact callback into
// its journal, and keeps the last Collision it was given.
class ContactRecorder : public Component {
    RAVEL_COMPONENT(ContactRecorder)
public:
    std::string label = "r";
    std::vector<std::string>* journal = nullptr;
    Collision lastCollision;
    int collisions = 0;

    void OnTriggerEnter(Collider& other) override { Note("Enter", other.object().name); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other.object().name); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other.object().name); }
    void OnCollisionEnter(const Collision& c) override {
        lastCollision = c;
        ++collisions;
        Note("Collision", c.object->name);
    }
    void Note(const char* hook, const std::string& other) {
        if (journal) journal->push_back(label + "." + hook + "(" + other + ")");
    }
};

}  // namespace ravel::test
