#include "game/localization/FastLocalize.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

namespace {

// Pairs laid out upper, lower, upper, lower ... from an even code point.
bool InEvenPairs(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last && (c & 1); }
// Pairs laid out from an odd code point: the lower case is the even one.
bool InOddPairs(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last && !(c & 1); }

char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    // Latin-1: à..þ except ÷; ÿ goes to Latin Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    if (InEvenPairs(c, 0x100, 0x137) || InEvenPairs(c, 0x14A, 0x177)) return c - 1;
    if (InOddPairs(c, 0x139, 0x148) || InOddPairs(c, 0x179, 0x17E)) return c - 1;
    // The two Vietnamese letters of Latin Extended-B: ơ, ư.
    if (c == 0x1A1 || c == 0x1B0) return c - 1;
    // Latin Extended Additional (Vietnamese tone marks): ạ..ỹ
    if (InEvenPairs(c, 0x1E00, 0x1E95) || InEvenPairs(c, 0x1EA0, 0x1EFF)) return c - 1;
    // Greek
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (InEvenPairs(c, 0x460, 0x481) || InEvenPairs(c, 0x48A, 0x4BF) || InEvenPairs(c, 0x4D0, 0x52F)) return c - 1;
    if (InOddPairs(c, 0x4C1, 0x4CE)) return c - 1;
    if (c == 0x4CF) return 0x4C0;
    return c;
}

}  // namespace

std::string FastLocalize::ToUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : Utf8::Decode(utf8)) Utf8::Append(out, Upper(c));
    return out;
}

void FastLocalize::Start() {
    Log::Info("TXT NAME:: " + object().name);
    Text* text = object().GetComponent<Text>();
    if (!text) return;
    Localizer::str(text, key, "", true);
    if (forceCaps) text->text = ToUpper(text->text);
}

}  // namespace ravel::game
