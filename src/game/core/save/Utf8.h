#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ravel::game {

// UTF-8 as the save file and its JSON view need it. The file's strings are
// UTF-8 written from UTF-16 text, so they are always well formed: no overlong
// forms, no encoded surrogates, nothing above U+10FFFF.
struct Utf8 {
    // The offset of the first byte that breaks well-formed UTF-8, or npos.
    static size_t FirstInvalid(std::string_view s);
    // s with every ill-formed sequence (each maximal ill-formed part) replaced
    // by U+FFFD, as text that went through UTF-16 would come out.
    static std::string Repaired(std::string_view s);
    // Appends s as a JSON string literal: quotes, backslashes and control
    // characters escaped, everything else kept as it is.
    static void AppendJsonString(std::string& out, std::string_view s);
};

}  // namespace ravel::game
