#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ravel {

// UTF-8, the one encoding of the game's text: labels, language files, the save
// file's strings and the service logs.
//
// Well formed means no overlong forms, no encoded surrogates (U+D800..U+DFFF)
// and nothing above U+10FFFF. Everything here repairs malformed input by one
// rule: each maximal ill-formed part (the longest start of a sequence that
// could still have become a well-formed character, or else one byte) becomes
// one U+FFFD, and reading goes on right after it. That is how text that went
// through UTF-16 comes out, so a string repaired here reads back as a UTF-16
// program would have written the same text.
struct Utf8 {
    static constexpr char32_t kReplacement = 0xFFFD;

    // Appends cp in UTF-8; a surrogate or a value above U+10FFFF appends U+FFFD.
    static void Append(std::string& out, char32_t cp);

    // The character starting at s[at] (at < s.size()), with at moved past it;
    // an ill-formed part reads as kReplacement and at moves past that part.
    static char32_t Next(std::string_view s, size_t& at);
    // Every character of s, repaired.
    static std::u32string Decode(std::string_view s);

    // The offset of the first byte that breaks well-formed UTF-8, or npos.
    static size_t FirstInvalid(std::string_view s);
    // s with each ill-formed part replaced by U+FFFD; s itself when well formed.
    static std::string Repaired(std::string_view s);
};

}  // namespace ravel
