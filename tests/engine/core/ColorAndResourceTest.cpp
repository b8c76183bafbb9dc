/*
 * Runs two pure text checks over tables of inputs: turning HTML colour strings into float
 * channels, and deciding which names may be looked up as resources. Neither test creates an
 * Engine, so the calls must work without one.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/math/Color.h"

using namespace ravel;

TEST(Color, ParsesHtmlHexInEveryLength) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    // Without an alpha part alpha is 1, and 0x53 / 255 gives a red of about 0.325.
    const Case cases[] = {
        {"#53FF00", true, {0x53 / 255.f, 1, 0, 1}},
        {"#b5b5b5", true, {0xb5 / 255.f, 0xb5 / 255.f, 0xb5 / 255.f, 1}},
        {"#F00", true, {1, 0, 0, 1}},
        {"#0F08", true, {0, 1, 0, 0x88 / 255.f}},  // short form doubles each digit
        {"#00000080", true, {0, 0, 0, 0x80 / 255.f}},
        {"53FF00", false, {}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Color::ParseHtml(c.text);
        // Stops the test on a mismatch, since the lines below dereference the optional.
        ASSERT_EQ(parsed.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_FLOAT_EQ(parsed->r, c.expected.r);
        EXPECT_FLOAT_EQ(parsed->g, c.expected.g);
        EXPECT_FLOAT_EQ(parsed->b, c.expected.b);
        EXPECT_FLOAT_EQ(parsed->a, c.expected.a);
    }
}

TEST(Resources, OnlyPlainNamesReachTheAssetFolder) {
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {{"qzo_eng", true}, {"qzo-tw.v2", true},       {"../etc/passwd", false},
                          {"a/b", false},    {".hidden", false},        {"", false},
                          {"C:\\x", false},  {"name with space", false}};
    for (const Case& c : cases) EXPECT_EQ(Resources::IsResourceName(c.name), c.plain) << c.name;
    // A refused name and a plain name with no resource both give an empty result.
    EXPECT_FALSE(Resources::LoadText("../CMakeLists").has_value());
    EXPECT_FALSE(Resources::LoadText("no_such_resource").has_value());
}
