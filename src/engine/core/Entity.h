#pragma once
#include <cstdint>
#include <vector>

namespace ravel {

// Every scene object and component has a handle: a slot index plus a serial
// number. Serials are never reused, so a handle outlives what it names without
// ever naming something else. Ref<T> is built on it.
struct Handle {
    uint32_t index = 0;
    uint32_t serial = 0;  // 0: no handle
    constexpr bool operator==(const Handle&) const = default;
};

class Entity;

// The process-wide slot table behind every Handle. Single-threaded, like the game.
class Handles {
public:
    static Handle Acquire(Entity* e);
    // The handle reads as empty from now on (the entity may still be in memory).
    static void Release(Handle h);
    static Entity* Resolve(Handle h) {
        if (h.serial == 0 || h.index >= slots().size()) return nullptr;
        const Slot& s = slots()[h.index];
        return s.serial == h.serial ? s.entity : nullptr;
    }

private:
    struct Slot {
        uint32_t serial = 0;
        Entity* entity = nullptr;
    };
    static std::vector<Slot>& slots();
    static std::vector<uint32_t>& freeList();
};

// Common base of Object and Component: owns a handle for as long as it is alive.
class Entity {
public:
    Entity() : handle_(Handles::Acquire(this)) {}
    Entity(const Entity&) : handle_(Handles::Acquire(this)) {}
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Handles::Release(handle_); }

    Handle handle() const { return handle_; }
    // False once destruction has been asked for, even before the memory goes.
    bool alive() const { return handle_.serial != 0; }

protected:
    // Called when destruction is asked for: every Ref<T> to this reads as empty.
    void ReleaseHandle() {
        Handles::Release(handle_);
        handle_ = Handle{};
    }

private:
    Handle handle_;
};

}  // namespace ravel
