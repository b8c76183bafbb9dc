#pragma once
#include <cstdint>

namespace ravel::game::nrbf {

// Record kinds of the binary object stream, as the first byte of each record.
enum Record : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleString = 17,
};

// How a class record declares each member's type.
enum BinaryType : uint8_t {
    kPrimitive = 0,
    kString = 1,
    kSystemClass = 3,
    kStringArray = 6,
    kPrimitiveArray = 7,
};

enum PrimitiveType : uint8_t {
    kBoolean = 1,
    kInt32 = 8,
    kInt64 = 9,
    kSingle = 11,
};

// The two list classes of the base library, by the names the stream gives them.
inline constexpr const char* kStringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline constexpr const char* kIntListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

inline constexpr const char* kRootClass = "SaveData";
inline constexpr const char* kListMembers[3] = {"_items", "_size", "_version"};

// The serializer numbers the root object 1 and its library 2; every later
// object takes the next number in the order the serializer meets it.
inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kLibraryId = 2;

// A run of nulls in a string array: one record for a single null, a one-byte
// count below 256, a four-byte count from 256 on.
inline constexpr int32_t kShortNullRunLimit = 256;

}  // namespace ravel::game::nrbf
