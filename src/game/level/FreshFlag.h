#pragma once

namespace ravel::game {

// A flag a copy starts without: a component copied from a live one (a split
// zombie's half) does its first-time work again.
struct FreshFlag {
    bool set = false;
    FreshFlag() = default;
    FreshFlag(const FreshFlag&) {}
    FreshFlag& operator=(const FreshFlag&) { return *this; }
};

}  // namespace ravel::game
