#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/text/NumberText.h"

namespace ravel {
namespace {

// The browser build writes and reads numbers with the portable conversions; the
// desktop build with the standard library's. Saves and JSON pass between the
// two, so everything here holds the portable bytes to the standard ones.

template <class T>
using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

template <class T>
std::string StdText(T v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

template <class T>
std::string PortableText(T v) {
    char buf[64];
    const auto r = NumberText::PortableToChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

// How a text reads: the error, how much was read, and the bits of the value
// (which starts as 7 so that a value left alone shows).
struct Reading {
    std::errc ec;
    std::ptrdiff_t used;
    std::uint64_t bits;
    bool operator==(const Reading&) const = default;
};

template <class T>
Reading StdRead(const std::string& s) {
    T v = T(7);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return {r.ec, r.ptr - s.data(), NumberText::BitCast<Bits<T>>(v)};
}

template <class T>
Reading PortableRead(const std::string& s) {
    T v = T(7);
    const auto r = NumberText::PortableFromChars(s.data(), s.data() + s.size(), v);
    return {r.ec, r.ptr - s.data(), NumberText::BitCast<Bits<T>>(v)};
}

template <class T>
void ExpectSameBothWays(T v) {
    const std::string text = StdText(v);
    ASSERT_EQ(PortableText(v), text) << "bits " << std::hex << NumberText::BitCast<Bits<T>>(v);
    ASSERT_EQ(PortableRead<T>(text), StdRead<T>(text)) << text;
}

TEST(NumberText, WritesTheShortestFormBothWays) {
    struct Case {
        double value;
        const char* asDouble;
        const char* asFloat;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {1200000, "1200000", "1200000"},  // a tie between forms goes to fixed
        {100000, "1e+05", "1e+05"},
        {0.1, "0.1", "0.1"},
        {1e-7, "1e-07", "1e-07"},
        {0.001, "0.001", "0.001"},
        {1e21, "1e+21", "1e+21"},
        {123456789012345680000.0, "123456789012345683968", "1.2345679e+20"},  // whole numbers exactly
        {123456789, "123456789", "123456792"},
        {1.5, "1.5", "1.5"},
        {-2.25, "-2.25", "-2.25"},
        {0, "0", "0"},
        {-0.0, "-0", "-0"},
        {1e100, "1e+100", "inf"},
        {5e-324, "5e-324", "0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308", "inf"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308", "0"},
        {std::numeric_limits<float>::max(), "3.4028234663852886e+38", "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298464324817e-45", "1e-45"},
        {5.960464477539063e-08, "5.960464477539063e-08", "5.9604645e-08"},  // 2^-24: a lopsided interval
        {inf, "inf", "inf"},
        {-inf, "-inf", "-inf"},
        {nan, "nan", "nan"},
        {-nan, "-nan", "-nan"},
    };
    for (const Case& c : cases) {
        const float f = static_cast<float>(c.value);
        EXPECT_EQ(NumberText::Shortest(c.value), c.asDouble);
        EXPECT_EQ(PortableText(c.value), c.asDouble);
        EXPECT_EQ(NumberText::Shortest(f), c.asFloat) << c.asDouble;
        EXPECT_EQ(PortableText(f), c.asFloat) << c.asDouble;
    }
}

TEST(NumberText, BufferTooSmallIsValueTooLarge) {
    char buf[8];
    for (auto write : {+[](char*f, char*l, double v) { return NumberText::ToChars(f, l, v); },
                       +[](char*f, char*l, double v) { return NumberText::PortableToChars(f, l, v); }}) {
        auto r = write(buf, buf + 3, 0.125);
        EXPECT_EQ(r.ec, std::errc::value_too_large);
        EXPECT_EQ(r.ptr, buf + 3);
        r = write(buf, buf + 5, 0.125);
        EXPECT_EQ(r.ec, std::errc());
        EXPECT_EQ(std::string(buf, r.ptr), "0.125");
    }
}

// A seeded sweep: random bit patterns of both types, every power of two (where
// the shortest digits are hardest to find), values spread over the decades and
// their whole numbers, and short decimals. Each is written by both and the
// text read back by both.
TEST(NumberText, PortableMatchesTheStandardLibraryOverASweep) {
    std::mt19937_64 rng(20270102);
    for (int i = 0; i < 100000; ++i) {
        ExpectSameBothWays(NumberText::BitCast<double>(rng()));
        ExpectSameBothWays(NumberText::BitCast<float>(static_cast<std::uint32_t>(rng())));
    }
    for (int e = -1074; e < 1024; ++e) ExpectSameBothWays(std::ldexp(1.0, e));
    for (int e = -149; e < 128; ++e) ExpectSameBothWays(std::ldexp(1.0f, e));
    std::uniform_real_distribution<double> decade(-26, 26);
    for (int i = 0; i < 30000; ++i) {
        const double v = std::pow(10.0, decade(rng));
        ExpectSameBothWays(v);
        ExpectSameBothWays(static_cast<float>(v));
        ExpectSameBothWays(std::round(v));
        ExpectSameBothWays(static_cast<float>(std::round(v)));
    }
    for (int i = 0; i < 20000; ++i) {
        ExpectSameBothWays(i / 1000.0);
        ExpectSameBothWays(i / 100.0f);
        ExpectSameBothWays(-static_cast<double>(i) * 1024);
    }
}

// Texts as a file may hold them, well formed or not: both read them alike,
// error, length read and value (left at 7 on an error).
TEST(NumberText, ReadsAsTheStandardLibraryReads) {
    struct Case {
        const char* text;
        std::errc ec;
        int used;
    };
    const std::errc ok{}, invalid = std::errc::invalid_argument, range = std::errc::result_out_of_range;
    const Case cases[] = {
        {"1.5", ok, 3},
        {"-0", ok, 2},
        {".5", ok, 2},
        {"5.", ok, 2},
        {"00012", ok, 5},
        {"1.5E3", ok, 5},
        {"1e", ok, 1},
        {"1e+", ok, 1},
        {"1e+5x", ok, 4},
        {"0x10", ok, 1},
        {"12 ", ok, 2},
        {"0e99999999999999999999", ok, 22},
        {"inf", ok, 3},
        {"-INFINITY", ok, 9},
        {"infinit", ok, 3},
        {"nan", ok, 3},
        {"-nan", ok, 4},
        {"NaN(abc_1)", ok, 10},
        {"nan(ab", ok, 3},
        {"3e-324", ok, 6},
        {"1e-320", ok, 6},
        {"", invalid, 0},
        {"+1", invalid, 0},
        {" 1", invalid, 0},
        {".", invalid, 0},
        {"-", invalid, 0},
        {"-.e5", invalid, 0},
        {"in", invalid, 0},
        {"1e400", range, 5},
        {"-1e400", range, 6},
        {"2e-324", range, 6},
        {"1e99999999999999999999", range, 22},
        {"0.0001e-321", range, 11},
    };
    for (const Case& c : cases) {
        const Reading d = StdRead<double>(c.text);
        EXPECT_EQ(d.ec, c.ec) << c.text;
        EXPECT_EQ(d.used, c.used) << c.text;
        EXPECT_EQ(PortableRead<double>(c.text), d) << c.text;
        EXPECT_EQ(PortableRead<float>(c.text), StdRead<float>(c.text)) << c.text;
    }
    // Where float and double differ: the ends of the float range.
    for (const char* text : {"1e39", "3.4028236e38", "3.4028235e38", "7e-46", "1e-45", "1e-40", "1.17549435e-38"})
        EXPECT_EQ(PortableRead<float>(text), StdRead<float>(text)) << text;
    EXPECT_EQ(StdRead<float>("1e39").ec, range);
}

// Text no writer of ours makes: long and short mantissas, points anywhere,
// exponents near both ends, so rounding of what lies between two values is
// held to the standard library too.
TEST(NumberText, ReadsRandomDecimalsAsTheStandardLibrary) {
    std::mt19937_64 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 40000; ++i) {
        std::string text = pick(0, 3) == 0 ? "-" : "";
        const int digits = pick(1, 30), point = pick(0, digits);
        for (int k = 0; k < digits; ++k) {
            if (k == point && k > 0) text += '.';
            text += static_cast<char>('0' + (k == 0 ? pick(1, 9) : pick(0, 9)));
        }
        const int exponent = i % 2 ? pick(-360, 330) : pick(-60, 50);  // double's range, float's range
        if (pick(0, 4) > 0) text += (pick(0, 1) ? "e" : "E") + std::to_string(exponent);
        ASSERT_EQ(PortableRead<double>(text), StdRead<double>(text)) << text;
        ASSERT_EQ(PortableRead<float>(text), StdRead<float>(text)) << text;
    }
}

}  // namespace
}  // namespace ravel
