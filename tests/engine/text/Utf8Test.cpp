/*
 * Checks Utf8 against two tables. The first feeds well-formed and ill-formed strings to Decode,
 * FirstInvalid and Repaired, and builds the expected repair by passing the expected characters
 * through Append. The second checks Append alone, since the first leans on it for its expected
 * strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace ravel {
namespace {

// FirstInvalid answers npos, not the length, when nothing is wrong, so an empty string gives the
// same answer as any other well-formed one.
constexpr size_t kValid = std::string::npos;
constexpr char32_t R = Utf8::kReplacement;

// One table for decoding, repairing and finding the first bad byte: the repair
// of a string is its decoded characters encoded again.
TEST(Utf8, DecodesAndRepairsEachIllFormedPartOnce) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
        // Where the first ill-formed part begins, not where the fault shows: E2 82 before x gives
        // 0, though only the x at offset 2 reveals the cut.
        size_t firstInvalid;
    };
    const Case cases[] = {
        {"empty", "", U"", kValid},
        {"ascii with a NUL", std::string("a\0b", 3), {'a', 0, 'b'}, kValid},
        {"two bytes", "\xC3\xA9", {0xE9}, kValid},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}, kValid},
        {"CJK", "\xE6\x97\xA5\xE6\x9C\xAC", {0x65E5, 0x672C}, kValid},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}, kValid},
        {"each length's first and last",
         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         {0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF},
         kValid},
        {"either side of the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}, kValid},
        {"a real U+FFFD", "\xEF\xBF\xBD", {R}, kValid},
        {"cut short at the end", "a\xC3", {'a', R}, 1},
        {"cut short before a letter", "\xE2\x82x", {R, 'x'}, 0},  // one part, one U+FFFD
        {"cut short four-byte form", "\xF0\x9F\x8C", {R}, 0},
        {"cut short before another character", "\xE2\xC3\xA9", {R, 0xE9}, 0},
        {"stray continuation",
         "a\x80"
         "b",
         {'a', R, 'b'},
         1},
        // Overlong forms: the lead can start no character, then each continuation is alone.
        {"overlong two bytes", "\xC0\xAF", {R, R}, 0},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}, 0},
        {"overlong four bytes", "\xF0\x80\x80\xAF", {R, R, R, R}, 0},
        {"encoded surrogate", "x\xED\xA0\x80", {'x', R, R, R}, 1},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, 0},
        {"bytes that start nothing", "\xF5\xFE\xFF", {R, R, R}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded);
        EXPECT_EQ(Utf8::FirstInvalid(c.bytes), c.firstInvalid);
        std::string encoded;
        for (char32_t cp : c.decoded) Utf8::Append(encoded, cp);
        EXPECT_EQ(Utf8::Repaired(c.bytes), encoded);
        // Only well-formed input must come back byte for byte. An ill-formed string changes and
        // may grow: C0 AF becomes two U+FFFD, six bytes.
        if (c.firstInvalid == kValid) {
            EXPECT_EQ(encoded, c.bytes);
        }
    }
}

TEST(Utf8, AppendsOnlyCharacters) {
    const struct {
        char32_t cp;
        std::string bytes;
    } cases[] = {
        {'A', "A"},
        {0xE9, "\xC3\xA9"},
        {0x20AC, "\xE2\x82\xAC"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD800, "\xEF\xBF\xBD"},    // a surrogate is no character
        {0x110000, "\xEF\xBF\xBD"},  // nor is anything past the last
    };
    for (const auto& c : cases) {
        // The prefix shows that Append adds to the string; from an empty start, overwriting would
        // pass as well.
        std::string out = "<";
        Utf8::Append(out, c.cp);
        EXPECT_EQ(out, "<" + c.bytes) << std::hex << static_cast<uint32_t>(c.cp);
    }
}

}  // namespace
}  // namespace ravel
