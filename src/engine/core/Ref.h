#pragma once
#include <cstddef>

#include "engine/core/Entity.h"

namespace ravel {

// A safe reference to a scene object or component: one small value (slot index
// plus serial). Once its target is destroyed it reads as empty, from the moment
// Destroy is called, as a destroyed object compares equal to null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : handle_(p ? static_cast<const Entity*>(p)->handle() : Handle{}) {}

    T* get() const { return static_cast<T*>(Handles::Resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(T* p) const { return get() == p; }
    bool operator==(const T* p) const { return get() == p; }

    // The raw handle, for the copier's reference remapping.
    Handle handle() const { return handle_; }
    void SetHandle(Handle h) { handle_ = h; }

private:
    Handle handle_;
};

}  // namespace ravel
