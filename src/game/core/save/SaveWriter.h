#pragma once
#include <cstdint>
#include <vector>

#include "game/core/SaveData.h"

namespace ravel::game {

// Writes the save record exactly as the platform's binary serializer writes
// the same object graph (see the .cpp for the order and the numbering).
struct SaveWriter {
    static std::vector<uint8_t> Write(const SaveData& record);
};

}  // namespace ravel::game
