/*
 * Encodes, decodes, checks and repairs UTF-8. WellFormedLength judges one sequence at a time, and
 * Next, FirstInvalid and Repaired all step by its answer, so they agree on where an ill-formed
 * part ends. Append works the other way, from a character to bytes, and keeps no state.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace ravel {

namespace {

constexpr char kReplacementBytes[] = "\xEF\xBF\xBD";

// The sequence starting at s[i]: its length when well formed (*cp gets the
// character), else 0 with *length the size of its maximal ill-formed part.
size_t WellFormedLength(std::string_view s, size_t i, char32_t* cp, size_t* length) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[i + k]); };
    const uint8_t lead = b(0);
    *length = 1;
    if (lead < 0x80) {
        *cp = lead;
        return 1;
    }
    size_t need;
    // Only the second byte can have a narrower range. Checking it there ends the ill-formed part
    // early: in E0 80 80 the first 80 is below A0, so the lead counts alone and the two other
    // bytes follow as parts of their own, three replacements in all.
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    char32_t value;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 2, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 3, value = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;  // no overlong forms
        if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 4, value = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;  // no overlong forms
        if (lead == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;  // a continuation byte, C0, C1 or F5..FF: never a start
    }
    for (size_t k = 1; k < need; ++k) {
        // Text that ends within a sequence: length already covers the bytes accepted so far, so a
        // final E2 82 is one part of two bytes.
        if (i + k >= s.size()) return 0;
        const uint8_t c = b(k);
        const bool ok = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
        if (!ok) return 0;
        // Each further byte adds six bits. For E2 82 AC the value goes from 2 to 0x82 to 0x20AC.
        value = (value << 6) | (c & 0x3F);
        *length = k + 1;
    }
    *cp = value;
    return need;
}

}  // namespace

void Utf8::Append(std::string& out, char32_t cp) {
    // Replaced before encoding, so the branches below see only valid characters and four bytes are
    // always enough.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Four, six and six bits: 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t Utf8::Next(std::string_view s, size_t& at) {
    char32_t cp;
    size_t length;
    if (const size_t n = WellFormedLength(s, at, &cp, &length)) {
        at += n;
        return cp;
    }
    // The length is at least 1 even for a bad byte, so a loop over Next always comes to an end.
    at += length;
    return kReplacement;
}

std::u32string Utf8::Decode(std::string_view s) {
    std::u32string out;
    // Each character takes at least one byte, so the byte count is an upper bound and the string
    // never grows beyond it.
    out.reserve(s.size());
    for (size_t at = 0; at < s.size();) out.push_back(Next(s, at));
    return out;
}

size_t Utf8::FirstInvalid(std::string_view s) {
    char32_t cp;
    size_t length;
    for (size_t i = 0; i < s.size();) {
        // A shortcut for ASCII; the general check would give the same answer.
        if (static_cast<uint8_t>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t n = WellFormedLength(s, i, &cp, &length);
        if (n == 0) return i;
        i += n;
    }
    return std::string_view::npos;
}

std::string Utf8::Repaired(std::string_view s) {
    const size_t bad = FirstInvalid(s);
    if (bad == std::string_view::npos) return std::string(s);
    // Everything before the first bad byte is known to be well formed and is copied in one piece.
    // The result can be longer than the input, since a single bad byte becomes three.
    std::string out(s.substr(0, bad));
    char32_t cp;
    size_t length;
    for (size_t i = bad; i < s.size();) {
        if (const size_t n = WellFormedLength(s, i, &cp, &length)) {
            out.append(s, i, n);
            i += n;
        } else {
            out += kReplacementBytes;
            i += length;
        }
    }
    return out;
}

}  // namespace ravel
