#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "game/core/SaveData.h"
#include "game/core/save/Nrbf.h"

namespace ravel::game {

// One member of the save record as the file stores it: its name there and the
// field it fills. The table of all of them, in file order, is the one place
// that spells out the record's shape for the reader, the writer and the JSON.
struct SaveField {
    using Member = std::variant<int64_t SaveData::*, int32_t SaveData::*, float SaveData::*, bool SaveData::*,
                                SaveString SaveData::*, IntList SaveData::*, StringList SaveData::*>;

    // How the class record declares the member's type: the binary type and
    // its extra information (a primitive type, or a class name).
    struct Shape {
        nrbf::BinaryType binaryType;
        nrbf::PrimitiveType primitive;  // for kPrimitive
        std::string_view className;     // for kSystemClass
    };

    std::string_view name;
    Member member;

    Shape shape() const;

    static const std::array<SaveField, SaveData::kFieldCount>& All();
};

}  // namespace ravel::game
