#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"

namespace ravel {

class Component;
class Object;
class World;

// Copies a subtree of objects with their components (Instantiate).
class ObjectCopier {
public:
    static Object* Copy(World& world, const Object& original, Object* parent);

private:
    explicit ObjectCopier(World& world) : world_(world) {}
    Object* Build(const Object& from);

    World& world_;
    std::unordered_map<uint32_t, Handle> copies_;  // serial of an original -> handle of its copy
    std::vector<Component*> newComponents_;
};

}  // namespace ravel
