#pragma once
#include <cstddef>
#include <string>

namespace ravel::game {

// Why reading a save file stopped: where, and what the reader expected there.
// Thrown inside the reader only; SaveCodec::Read turns it into a ReadError.
struct SaveReadFailure {
    size_t offset;
    std::string expected;
};

[[noreturn]] inline void FailSaveRead(size_t offset, std::string expected) {
    throw SaveReadFailure{offset, std::move(expected)};
}

}  // namespace ravel::game
