#pragma once
#include <charconv>
#include <cstring>
#include <string>
#include <type_traits>

namespace ravel {

// Floats and doubles as text, the same bytes on every build: the save file, the
// JSON documents, the language-file attributes and the logs all write numbers
// here, so a file written by the desktop game reads and writes back identically
// in the browser.
//
// Writing gives the shortest text that reads back as the same value, as
// std::to_chars(first, last, value) writes it: fixed ("0.1", "1200000",
// "123456789012345683968", whole numbers exactly) or scientific ("1e-07",
// "1.2e+06", exponents of at least two digits), whichever is shorter, fixed on
// a tie; "inf", "-inf", "nan", "-nan"; "-0" for negative zero. A buffer too
// small gives {last, value_too_large}.
//
// Reading follows std::from_chars in its general form: an optional '-' (no
// '+', no spaces), then digits with an optional point and exponent, or "inf",
// "infinity", "nan", "nan(chars)" in any case. It stops at the first character
// that does not belong; nothing readable gives {first, invalid_argument}; a
// value that overflows or rounds to zero gives result_out_of_range with the
// text consumed. On any error the value is left as it was.
struct NumberText {
    static std::to_chars_result ToChars(char* first, char* last, float value);
    static std::to_chars_result ToChars(char* first, char* last, double value);
    static std::string Shortest(float value);
    static std::string Shortest(double value);

    static std::from_chars_result FromChars(const char* first, const char* last, float& value);
    static std::from_chars_result FromChars(const char* first, const char* last, double& value);

    // The same two conversions built on the C library's printf and strtod alone,
    // which the browser build uses because its standard library has no
    // floating-point to_chars/from_chars. Every build compiles them so the
    // desktop tests can hold them to the standard library's bytes.
    static std::to_chars_result PortableToChars(char* first, char* last, float value);
    static std::to_chars_result PortableToChars(char* first, char* last, double value);
    static std::from_chars_result PortableFromChars(const char* first, const char* last, float& value);
    static std::from_chars_result PortableFromChars(const char* first, const char* last, double& value);

    // The bits of a value as another type of the same size (std::bit_cast,
    // which the browser's standard library lacks too).
    template <class To, class From>
    static To BitCast(const From& from) {
        static_assert(sizeof(To) == sizeof(From), "BitCast needs types of one size");
        static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                      "BitCast copies plain bits");
        To to;
        std::memcpy(&to, &from, sizeof to);
        return to;
    }
};

}  // namespace ravel
