#include "engine/text/JsonReader.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "engine/text/Utf8.h"

namespace ravel {

// The pointer leads into this value's own map, so it must not be used after this value is
// destroyed or that member removed. The map's transparent comparison lets the view be looked up
// without building a string.
const JsonValue* JsonValue::Find(std::string_view name) const {
    if (type != Type::Object) return nullptr;
    auto it = members.find(name);
    return it == members.end() ? nullptr : &it->second;
}

// A member that is null or of another type counts as absent here, and so does every name when this
// value is no object. No conversion is tried: the number 5 does not read as "5".
std::string JsonValue::StringOr(std::string_view name, std::string fallback) const {
    const JsonValue* v = Find(name);
    return v && v->type == Type::String ? v->text : fallback;
}

double JsonValue::NumberOr(std::string_view name, double fallback) const {
    const JsonValue* v = Find(name);
    return v && v->type == Type::Number ? v->number : fallback;
}

int JsonValue::IntOr(std::string_view name, int fallback) const {
    const JsonValue* v = Find(name);
    if (!v || v->type != Type::Number) return fallback;
    // Compared as doubles, which hold both ends exactly, before any conversion.
    if (!(v->number > static_cast<double>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (!(v->number < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(v->number);
}

bool JsonValue::BoolOr(std::string_view name, bool fallback) const {
    const JsonValue* v = Find(name);
    return v && v->type == Type::Bool ? v->boolean : fallback;
}

namespace {

// Deep enough for any file of ours; deeper text is refused rather than risking the stack.
constexpr int kMaxDepth = 64;

// Holds only a view, so the text must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::optional<JsonValue> Document(std::string* error) {
        JsonValue v;
        SkipSpace();
        if (Value(v, 0)) {
            SkipSpace();
            // Anything but white space after the first value makes the whole text fail, so "1 2"
            // gives none instead of 1.
            if (pos_ == s_.size()) return v;
            Fail("text after the value");
        }
        // The offset is where reading stopped, which can be just past the offending character,
        // since String and Hex4 step over a character before judging it.
        if (error) *error = error_ + " at byte " + std::to_string(pos_);
        return std::nullopt;
    }

private:
    bool Fail(const char* what) {
        // The first message wins. A caller further up can then call Fail with a more general one
        // without hiding the cause.
        if (error_.empty()) error_ = what;
        return false;
    }
    void SkipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }
    bool Eat(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Checks only the word's own letters. In "trueish" the word matches, and the caller then fails
    // on "ish".
    bool Word(std::string_view w) {
        if (s_.substr(pos_, w.size()) != w) return Fail("unknown word");
        pos_ += w.size();
        return true;
    }

    bool Value(JsonValue& v, int depth) {
        // The outermost value has depth 0, so depth 64 is the last one read: 65 arrays may be
        // nested if the innermost is empty, and a value inside that one is refused.
        if (depth > kMaxDepth) return Fail("nested too deep");
        if (pos_ >= s_.size()) return Fail("unexpected end");
        switch (s_[pos_]) {
            case '{':
                return Object(v, depth);
            case '[':
                return Array(v, depth);
            case '"':
                v.type = JsonValue::Type::String;
                return String(v.text);
            case 't':
                v.type = JsonValue::Type::Bool;
                v.boolean = true;
                return Word("true");
            case 'f':
                v.type = JsonValue::Type::Bool;
                // The boolean stays at its default, false; likewise "null" below leaves the type
                // at its default, Null.
                return Word("false");
            case 'n':
                return Word("null");
            default:
                // Any other character lands here, so a stray letter or bracket is reported by
                // Number as "expected a value".
                return Number(v);
        }
    }

    bool Object(JsonValue& v, int depth) {
        v.type = JsonValue::Type::Object;
        ++pos_;
        SkipSpace();
        if (Eat('}')) return true;
        for (;;) {
            std::string key;
            SkipSpace();
            // After a comma a name must follow, so the trailing comma in {"a":1,} fails here.
            if (pos_ >= s_.size() || s_[pos_] != '"') return Fail("expected a member name");
            if (!String(key)) return false;
            SkipSpace();
            if (!Eat(':')) return Fail("expected ':'");
            SkipSpace();
            JsonValue member;
            if (!Value(member, depth + 1)) return false;
            v.members.insert_or_assign(std::move(key), std::move(member));
            SkipSpace();
            if (Eat('}')) return true;
            if (!Eat(',')) return Fail("expected ',' or '}'");
        }
    }

    bool Array(JsonValue& v, int depth) {
        v.type = JsonValue::Type::Array;
        ++pos_;
        SkipSpace();
        if (Eat(']')) return true;
        for (;;) {
            SkipSpace();
            JsonValue item;
            // A trailing comma as in [1,] fails here: Value finds ']' and passes it to Number,
            // which sees no digit.
            if (!Value(item, depth + 1)) return false;
            v.items.push_back(std::move(item));
            SkipSpace();
            if (Eat(']')) return true;
            if (!Eat(',')) return Fail("expected ',' or ']'");
        }
    }

    // Walks over the number's characters first to find its end, then converts exactly that
    // stretch. For "-1.5e3," the position stops at the comma and strtod gets "-1.5e3".
    bool Number(JsonValue& v) {
        const size_t start = pos_;
        Eat('-');
        // Moves over a run of digits and tells whether there was at least one, which the whole
        // part, the fraction and the exponent each require.
        auto digits = [&] {
            const size_t from = pos_;
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
            return pos_ > from;
        };
        if (!digits()) return Fail("expected a value");
        if (Eat('.') && !digits()) return Fail("expected digits after '.'");
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (!Eat('+')) Eat('-');
            if (!digits()) return Fail("expected an exponent");
        }
        v.type = JsonValue::Type::Number;
        // The copy gives strtod the terminating zero that a view into the text doesn't have.
        v.number = std::strtod(std::string(s_.substr(start, pos_ - start)).c_str(), nullptr);
        return true;
    }

    // Reads exactly four hex digits, the highest first, each one shifting the earlier ones up by
    // four bits: "00e9" ends as 0xE9.
    bool Hex4(uint32_t& out) {
        if (pos_ + 4 > s_.size()) return Fail("short \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[pos_++];
            out <<= 4;
            if (c >= '0' && c <= '9') out |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') out |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') out |= static_cast<uint32_t>(c - 'A' + 10);
            else return Fail("bad \\u escape");
        }
        return true;
    }

    // Appends to out, so callers pass an empty string. Raw bytes and decoded escapes gather there
    // until the closing quote.
    bool String(std::string& out) {
        ++pos_;  // the opening quote
        for (;;) {
            if (pos_ >= s_.size()) return Fail("unterminated string");
            const char c = s_[pos_++];
            if (c == '"') {
                // Repair waits for the closing quote because bytes are added one at a time, and a
                // character of several bytes can be judged only when all of them are there.
                out = Utf8::Repaired(out);
                return true;
            }
            // The cast matters where char is signed: bytes from 0x80 up would be negative there
            // and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) return Fail("unterminated string");
            switch (s_[pos_++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t cp;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        uint32_t low;
                        // If Hex4 has failed here, its own message was stored first and stays.
                        if (!Eat('\\') || !Eat('u') || !Hex4(low) || low < 0xDC00 || low >= 0xE000)
                            return Fail("unpaired surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        return Fail("unpaired surrogate");
                    }
                    Utf8::Append(out, static_cast<char32_t>(cp));
                    break;
                }
                default:
                    return Fail("bad escape");
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

std::optional<JsonValue> JsonReader::Parse(std::string_view text, std::string* error) {
    return Parser(text).Document(error);
}

}  // namespace ravel
