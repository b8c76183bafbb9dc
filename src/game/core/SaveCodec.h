#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/core/SaveData.h"

namespace ravel::game {

// The save file's format: one SaveData object graph in the published .NET
// Remoting Binary Format, record for record as the platform's binary serializer
// writes this class (header, the library record naming "Ravelwick, Version=
// 0.0.0.0, Culture=neutral, PublicKeyToken=null", the class record with member
// types, strings as string records with repeated values as references, each
// list as its own system-class record, shared items arrays as references, null
// runs, the end record).
//
// The reader is strict: it accepts this record's shape only, instantiates
// nothing the file names, bounds every length by the bytes that remain, and
// rejects duplicate or dangling object ids and references to the wrong kind of
// record.
namespace SaveCodec {

// No save comes near this (a played one is a few kilobytes): a larger file is
// no save, and is never read into memory.
inline constexpr size_t kMaxFileBytes = 16 << 20;

// The game's code library as the file names it.
inline constexpr const char* kLibraryName = "Ravelwick, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct ReadError {
    size_t offset = 0;     // byte offset in the file where reading stopped
    std::string expected;  // what was expected there, e.g. "a string record for activeLanguage"
};

std::vector<uint8_t> Write(const SaveData& record);
// True and the record on success; false and *error otherwise (out untouched).
bool Read(std::span<const uint8_t> bytes, SaveData& out, ReadError* error);

// The record as one JSON object: the 82 fields under their names in file order;
// integers as numbers, floats in shortest round-trip form, booleans, strings,
// null for null, lists as arrays of their valid entries.
std::string ToJson(const SaveData& record);

}  // namespace SaveCodec

}  // namespace ravel::game
