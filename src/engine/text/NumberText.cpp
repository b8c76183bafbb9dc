#include "engine/text/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <version>

// The standard library's own conversions where it has them for floating types
// (the desktop build); the C library's printf and strtod where it does not.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L && !defined(__EMSCRIPTEN__)
#define RAVEL_FLOAT_CHARCONV 1
#else
#define RAVEL_FLOAT_CHARCONV 0
#endif

namespace ravel {

namespace {

template <class T>
struct Traits;
template <>
struct Traits<float> {
    static constexpr int kMaxDigits = 9;
    static float Parse(const char* s) { return std::strtof(s, nullptr); }
};
template <>
struct Traits<double> {
    static constexpr int kMaxDigits = 17;
    static double Parse(const char* s) { return std::strtod(s, nullptr); }
};

// A positive finite value in scientific form: the significant digits (no
// trailing zeros) and the power of ten of the first one.
struct Decimal {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// Reads the value back from count digits and the first digit's exponent. The
// text has no decimal point, so the locale's choice of point cannot matter.
template <class T>
bool ReadsBackAs(const char* digits, int count, int exponent, T value) {
    char text[48];
    std::memcpy(text, digits, static_cast<std::size_t>(count));
    std::snprintf(text + count, sizeof text - static_cast<std::size_t>(count), "e%d", exponent - (count - 1));
    return Traits<T>::Parse(text) == value;
}

// The value rounded to count significant digits, as printf rounds the exact
// binary value (to nearest, ties to even).
template <class T>
Decimal Nearest(T value, int count) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    Decimal d;
    const char* p = text;
    for (; *p != 'e' && *p != 'E' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9') d.digits[d.count++] = *p;
    if (*p != '\0') d.exponent = std::atoi(p + 1);
    return d;
}

// The count-digit decimal one unit of the last place above (step 1) or below
// (step -1) d, moving to the next power of ten when the digits run over.
Decimal Neighbour(Decimal d, int step) {
    int i = d.count - 1;
    if (step > 0) {
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            ++d.exponent;
        }
    } else {
        while (i >= 0 && d.digits[i] == '0') d.digits[i--] = '9';
        if (i >= 0) --d.digits[i];  // always: the first digit is never 0
        if (d.digits[0] == '0') {
            // 1000 down to 0999: below a power of ten the places are finer.
            for (int k = 0; k < d.count; ++k) d.digits[k] = '9';
            --d.exponent;
        }
    }
    return d;
}

// The fewest significant digits that read back as value, and of those the
// closest to it. The nearest n-digit decimal reads back for every n from some
// count on; when the reading interval is lopsided (a value with a zero
// mantissa, whose lower neighbour is nearer), a decimal one digit shorter may
// still read back on the far side, so that length's neighbours are tried too.
template <class T>
Decimal ShortestDecimal(T value) {
    int low = 1, high = Traits<T>::kMaxDigits;
    while (low < high) {
        const int mid = (low + high) / 2;
        const Decimal d = Nearest(value, mid);
        if (ReadsBackAs(d.digits, d.count, d.exponent, value)) high = mid;
        else low = mid + 1;
    }
    Decimal best = Nearest(value, low);
    if (low > 1) {
        const Decimal shorter = Nearest(value, low - 1);
        for (int step : {1, -1}) {
            const Decimal n = Neighbour(shorter, step);
            if (ReadsBackAs(n.digits, n.count, n.exponent, value)) {
                best = n;
                break;
            }
        }
    }
    while (best.count > 1 && best.digits[best.count - 1] == '0') --best.count;
    return best;
}

std::to_chars_result Put(char* first, char* last, const char* text, std::size_t size) {
    if (static_cast<std::size_t>(last - first) < size) return {last, std::errc::value_too_large};
    std::memcpy(first, text, size);
    return {first + size, std::errc()};
}

template <class T>
std::to_chars_result PortableWrite(char* first, char* last, T value) {
    char text[64];
    std::size_t size = 0;
    if (std::signbit(value)) text[size++] = '-';
    if (std::isnan(value) || std::isinf(value)) {
        std::memcpy(text + size, std::isnan(value) ? "nan" : "inf", 3);
        return Put(first, last, text, size + 3);
    }
    value = std::fabs(value);
    if (value == 0) {
        text[size++] = '0';
        return Put(first, last, text, size);
    }

    const Decimal d = ShortestDecimal(value);
    const int n = d.count, e = d.exponent;
    const int absE = e < 0 ? -e : e;
    const int scientificSize = n + (n > 1 ? 1 : 0) + 2 + (absE >= 100 ? 3 : 2);
    const int fixedSize = e < 0 ? n + 1 - e : e < n - 1 ? n + 1 : e + 1;

    char* out = text + size;
    if (fixedSize <= scientificSize) {
        if (e < 0) {
            *out++ = '0';
            *out++ = '.';
            for (int k = 0; k < -e - 1; ++k) *out++ = '0';
            std::memcpy(out, d.digits, static_cast<std::size_t>(n));
            out += n;
        } else if (e < n - 1) {
            std::memcpy(out, d.digits, static_cast<std::size_t>(e + 1));
            out += e + 1;
            *out++ = '.';
            std::memcpy(out, d.digits + e + 1, static_cast<std::size_t>(n - e - 1));
            out += n - e - 1;
        } else {
            // A whole number prints exactly, every digit of the binary value,
            // not the shortest digits padded with zeros.
            out += std::snprintf(out, sizeof text - size, "%.0f", static_cast<double>(value));
        }
    } else {
        *out++ = d.digits[0];
        if (n > 1) {
            *out++ = '.';
            std::memcpy(out, d.digits + 1, static_cast<std::size_t>(n - 1));
            out += n - 1;
        }
        out += std::snprintf(out, 8, "e%c%02d", e < 0 ? '-' : '+', absE);
    }
    return Put(first, last, text, static_cast<std::size_t>(out - text));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether [p, last) starts with word, in any case (word is lower case).
bool StartsWith(const char* p, const char* last, const char* word) {
    for (; *word != '\0'; ++p, ++word)
        if (p == last || (*p | 0x20) != *word) return false;
    return true;
}

template <class T>
std::from_chars_result PortableRead(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;

    if (StartsWith(p, last, "inf")) {
        p += StartsWith(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc()};
    }
    if (StartsWith(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = std::copysign(std::numeric_limits<T>::quiet_NaN(), negative ? T(-1) : T(1));
        return {p, std::errc()};
    }

    // The significant digits without the point or leading zeros, and the power
    // of ten of the last one.
    std::string digits;
    long long exponent = 0;
    bool any = false;
    for (; p != last && IsDigit(*p); ++p) {
        any = true;
        if (!digits.empty() || *p != '0') digits += *p;
    }
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && IsDigit(*p); ++p) {
            any = true;
            if (!digits.empty() || *p != '0') digits += *p;
            --exponent;
        }
    }
    if (!any) return {first, std::errc::invalid_argument};

    // An exponent counts only with at least one digit ("1e+" reads as 1).
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool minus = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+')) ++q;
        if (q != last && IsDigit(*q)) {
            long long written = 0;
            for (; q != last && IsDigit(*q); ++q)
                if (written < 1000000000) written = written * 10 + (*q - '0');
            exponent += minus ? -written : written;
            p = q;
        }
    }

    if (digits.empty()) {
        value = negative ? -T(0) : T(0);
        return {p, std::errc()};
    }
    // Far beyond either end of the range the exact exponent no longer matters.
    const long long size = static_cast<long long>(digits.size());
    if (exponent > 100000) exponent = 100000;
    if (exponent < -100000 - size) exponent = -100000 - size;
    digits += 'e';
    digits += std::to_string(exponent);

    const T magnitude = Traits<T>::Parse(digits.c_str());
    if (std::isinf(magnitude) || magnitude == 0) return {p, std::errc::result_out_of_range};
    value = negative ? -magnitude : magnitude;
    return {p, std::errc()};
}

template <class T>
std::string ShortestText(T value) {
    char text[64];
    const auto r = NumberText::ToChars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

}  // namespace

std::to_chars_result NumberText::PortableToChars(char* first, char* last, float value) {
    return PortableWrite(first, last, value);
}
std::to_chars_result NumberText::PortableToChars(char* first, char* last, double value) {
    return PortableWrite(first, last, value);
}
std::from_chars_result NumberText::PortableFromChars(const char* first, const char* last, float& value) {
    return PortableRead(first, last, value);
}
std::from_chars_result NumberText::PortableFromChars(const char* first, const char* last, double& value) {
    return PortableRead(first, last, value);
}

#if RAVEL_FLOAT_CHARCONV
std::to_chars_result NumberText::ToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}
std::to_chars_result NumberText::ToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
std::from_chars_result NumberText::FromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result NumberText::FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
std::to_chars_result NumberText::ToChars(char* first, char* last, float value) {
    return PortableWrite(first, last, value);
}
std::to_chars_result NumberText::ToChars(char* first, char* last, double value) {
    return PortableWrite(first, last, value);
}
std::from_chars_result NumberText::FromChars(const char* first, const char* last, float& value) {
    return PortableRead(first, last, value);
}
std::from_chars_result NumberText::FromChars(const char* first, const char* last, double& value) {
    return PortableRead(first, last, value);
}
#endif

std::string NumberText::Shortest(float value) { return ShortestText(value); }
std::string NumberText::Shortest(double value) { return ShortestText(value); }

}  // namespace ravel
