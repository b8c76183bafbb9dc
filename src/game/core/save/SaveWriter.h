#pragma once
#include <cstdint>
#include <vector>

#include "game/core/SaveData.h"

namespace ravel::game {

// Writes the save record exactly as the platform's binary serializer writes
// the same object graph (see the .cpp for the order and the numbering).
struct SaveWriter {
    static std::vector<uint8_t> Write(const SaveData& record);

    // What every file starts with: the header, the library record and the
    // SaveData class record up to its members' values.
    static const std::vector<uint8_t>& Prelude();
    // A list class record after its object id: the class name and members.
    static const std::vector<uint8_t>& ListMetadata(bool strings);
};

}  // namespace ravel::game
