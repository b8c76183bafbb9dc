#pragma once
#include <cstdint>
#include <span>

#include "game/core/SaveData.h"

namespace ravel::game {

// Reads one save record from the bytes of a save file, accepting exactly what
// the platform's binary serializer writes for SaveData and nothing else.
// Throws SaveReadFailure (the offset and what was expected there).
struct SaveReader {
    static SaveData Read(std::span<const uint8_t> bytes);
};

}  // namespace ravel::game
