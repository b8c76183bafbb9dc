/*
 * Checks five helpers of Util by their results: the repair of "HH:60" strings, hex colours, a
 * vector of one repeated value, taking over another object's place, and date parsing. The string
 * helpers run through tables whose input is printed on failure, so a new case is one more entry.
 * The placement test alone sets up an Engine, because it works on live objects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "game/core/Util.h"

namespace ravel::game::test {
namespace {

// The carry crosses the tens digit (09:60 gives 10:00), but hours 19 and 23 come back as they
// were, as does anything not shaped as two digits, a colon and 60.
TEST(UtilTest, FixDateStringTurnsSixtyMinutesIntoTheNextHour) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"18:60", "19:00"}, Case{"00:60", "01:00"}, Case{"09:60", "10:00"}, Case{"19:60", "19:60"},
          Case{"23:60", "23:60"}, Case{"05:30", "05:30"}, Case{"05:59", "05:59"}, Case{"5:60", "5:60"},
          Case{"05:600", "05:600"}, Case{"", ""}, Case{"ab:60", "ab:60"}}) {
        EXPECT_EQ(Util::FixDateString(c.in), c.out) << c.in;
    }
}

// Text that is not plain hex digits, a leading # included, gives black and still takes the
// caller's alpha.
TEST(UtilTest, GetColorParsesHexWithItsOwnAlpha) {
    struct Case {
        const char* hex;
        double alpha;
        Color expected;
    };
    // 0x53 = 83; 83 / 255 = 0.32549.
    for (const Case& c : {Case{"FFFFFF", 0.25, {1, 1, 1, 0.25f}}, Case{"53FF00", 1, {83 / 255.0f, 1, 0, 1}},
                          Case{"53ff0080", 0.5, {83 / 255.0f, 1, 0, 0.5f}}, Case{"zz", 1, {0, 0, 0, 1}},
                          Case{"", 0.5, {0, 0, 0, 0.5f}}, Case{"#FFFFFF", 1, {0, 0, 0, 1}}}) {
        const Color got = Util::GetColor(c.hex, c.alpha);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << c.hex;
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f) << c.hex;
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f) << c.hex;
        // Alpha is compared more tightly than the channels: the 80 ending "53ff0080" would be 128
        // / 255 = 0.50196, which must not pass for the 0.5 handed in.
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.hex;
    }
    EXPECT_EQ(Util::vect(2.5f), (Vec3{2.5f, 2.5f, 2.5f}));
}

// The parent comes first: set last (keeping the world placement) it would
// undo the local values just copied.
TEST(UtilTest, MirrorRefTakesParentThenLocalPlacement) {
    Engine engine;
    Object* a = Object::Create("A");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalScale({2, 2, 2});
    Object* b = Object::Create("B");
    b->transform().SetLocalPosition({0, 5, 0});
    b->transform().SetLocalEulerAngles({0, 30, 0});
    b->transform().SetLocalScale({3, 3, 3});
    Object* obj = Object::Create("Model", a);
    obj->transform().SetLocalPosition({1, 1, 1});
    Object* ref = Object::Create("Placeholder", b);
    ref->transform().SetLocalPosition({1, 2, 3});
    ref->transform().SetLocalEulerAngles({0, 90, 0});
    ref->transform().SetLocalScale({0.5f, 0.5f, 0.5f});

    // World y shows the difference: under B it is 5 + 3 * 2 = 11. With the parent set last, y = 2
    // under A is world 4, which B would turn into local (4 - 5) / 3 = -1/3.
    Util::MirrorRef(*obj, *ref);
    EXPECT_EQ(obj->parent(), b);
    EXPECT_EQ(obj->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(obj->transform().localEulerAngles(), (Vec3{0, 90, 0}));
    EXPECT_EQ(obj->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    const Vec3 dw = obj->transform().position() - ref->transform().position();
    EXPECT_LT(dw.Length(), 1e-5f);
}

TEST(UtilTest, ConvertStringToDateTimeReadsTheGamesTwoFormats) {
    using std::chrono::seconds;
    auto at = [](const char* s) { return Util::ConvertStringToDateTime(s); };
    const auto iso = at("2024-02-03 13:05:09");
    ASSERT_TRUE(iso);
    EXPECT_EQ(at("2/3/2024 1:05:09 PM"), iso);
    EXPECT_EQ(at("2024-02-03T13:05:09"), iso);
    // 13:05:09 to 13:06:10 is 61 s; 12 AM is midnight and 12 PM noon.
    EXPECT_EQ(*at("2024-02-03 13:06:10") - *iso, seconds(61));
    EXPECT_EQ(at("1/1/2024 12:00:00 AM"), at("2024-01-01 00:00:00"));
    EXPECT_EQ(at("1/1/2024 12:30:00 PM"), at("2024-01-01 12:30:00"));
    // The month comes first: 1/2/2024 is 2 January, one day later. Read day first it would be 1
    // February, 31 days later.
    EXPECT_EQ(*at("1/2/2024 12:00:00 AM") - *at("1/1/2024 12:00:00 AM"), seconds(86400));
    // Days and hours out of range are refused, not rolled over (31 April is not 1 May), and the
    // whole string must match: a missing PM or a trailing space is enough to fail.
    for (const char* bad :
         {"", "hello", "13/1/2024 1:00:00 PM", "2024-04-31 10:00:00", "2024-02-03 24:00:00", "2/3/2024 13:05:09 PM",
          "2/3/2024 1:05:09", "2024-02-03 13:05:09 ", "2/30/2024 1:00:00 AM"}) {
        EXPECT_EQ(at(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace ravel::game::test
