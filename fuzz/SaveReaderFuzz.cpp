// The save reader on arbitrary bytes: it must refuse or accept without
// crashing, hanging or allocating without bound; what it accepts must write
// back into a file it reads again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/core/SaveCodec.h"

using ravel::game::SaveData;
namespace SaveCodec = ravel::game::SaveCodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SaveData record;
    SaveCodec::ReadError error;
    if (!SaveCodec::Read(std::span<const uint8_t>(data, size), record, &error)) {
        if (error.offset > size || error.expected.empty()) __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> written = SaveCodec::Write(record);
    SaveData again;
    if (!SaveCodec::Read(written, again, &error)) __builtin_trap();
    if (SaveCodec::Write(again) != written) __builtin_trap();
    if (SaveCodec::ToJson(again) != SaveCodec::ToJson(record)) __builtin_trap();
    return 0;
}
