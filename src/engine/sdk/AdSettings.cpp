/*
 * Turns a small JSON object into the ad network's settings. Load fetches the file's bytes and
 * hands them to Parse, which walks them once from left to right through a FlatReader, whose single
 * cursor the grammar steps share. The first fault ends the walk, and its text, with a byte offset,
 * comes back through *error into Load's log line. Values gathered before a fault are dropped with
 * it, so a bad file gives the plain defaults and never a mix.
 */
#include "engine/sdk/AdSettings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/text/Utf8.h"

namespace ravel {

namespace {

// A key as the log shows it: well-formed UTF-8 without control characters, and
// no longer than a few dozen characters, whatever the file holds.
std::string Shown(std::string_view key) {
    constexpr size_t kMostShown = 32;
    const std::string repaired = Utf8::Repaired(key);
    std::string out;
    size_t characters = 0;
    for (size_t at = 0; at < repaired.size();) {
        // Tested before the next character is taken: a key of exactly 32 characters is shown
        // whole, one of 33 as its first 32 and "...".
        if (characters == kMostShown) return out + "...";
        const size_t from = at;
        const char32_t c = Utf8::Next(repaired, at);
        if (c < 0x20 || c == 0x7F) out += '?';
        else out.append(repaired, from, at - from);
        ++characters;
    }
    return out;
}

// Reads one flat JSON object of string keys and number values.
class FlatReader {
public:
    explicit FlatReader(std::string_view text) : s_(text) {}

    bool Fail(std::string what) { return FailAt(std::move(what), i_); }
    bool FailAt(std::string what, size_t at) {
        // The first message stays; a later one would not replace it. The result is always false,
        // so a reader method can return it directly.
        if (error_.empty()) error_ = std::move(what) + " at byte " + std::to_string(at);
        return false;
    }
    const std::string& error() const { return error_; }
    size_t pos() const { return i_; }

    // The cast is needed because isspace is undefined for negative values other than EOF, and a
    // plain char may be negative.
    void Space() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    // Skips white space even when the character does not match, so a Fail right after it points at
    // the unexpected character itself.
    bool Eat(char c) {
        Space();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool AtEnd() {
        Space();
        return i_ == s_.size();
    }
    bool Key(std::string& out) {
        if (!Eat('"')) return Fail("expected a quoted key");
        // Escapes are not decoded: the key ends at the very next quote.
        const size_t end = s_.find('"', i_);
        if (end == std::string_view::npos) return Fail("unterminated key");
        out.assign(s_.substr(i_, end - i_));
        i_ = end + 1;
        return true;
    }
    // A JSON number, however long; at says where it began.
    bool Number(double& out, size_t& at) {
        Space();
        at = i_;
        // Scans with an index of its own and moves i_ only on success, so a failure is reported
        // where the number begins.
        size_t end = i_;
        auto digits = [&] {
            const size_t from = end;
            while (end < s_.size() && s_[end] >= '0' && s_[end] <= '9') ++end;
            // At least one digit is required, which refuses "-", "1." and "2e".
            return end > from;
        };
        if (end < s_.size() && s_[end] == '-') ++end;
        bool ok = digits();
        if (ok && end < s_.size() && s_[end] == '.') {
            ++end;
            ok = digits();
        }
        if (ok && end < s_.size() && (s_[end] == 'e' || s_[end] == 'E')) {
            ++end;
            if (end < s_.size() && (s_[end] == '+' || s_[end] == '-')) ++end;
            ok = digits();
        }
        if (!ok) return Fail("expected a number");
        // strtod needs a terminated string, which a view into the text is not, hence the copy.
        out = std::strtod(std::string(s_.substr(at, end - at)).c_str(), nullptr);
        // A well-formed number can still overflow: 1e999 becomes infinity and is refused here.
        if (!std::isfinite(out)) return Fail("expected a number");
        i_ = end;
        return true;
    }

private:
    std::string_view s_;
    size_t i_ = 0;
    std::string error_;
};

}  // namespace

std::optional<AdSettings> AdSettings::Parse(std::string_view json, std::string* error) {
    AdSettings out;
    FlatReader r(json);
    auto fail = [&]() -> std::optional<AdSettings> {
        if (error) *error = r.error();
        return std::nullopt;
    };
    // The comma drops Fail's false and returns fail(), which must run second because it copies the
    // message Fail has just stored.
    if (!r.Eat('{')) return r.Fail("expected '{'"), fail();
    if (!r.Eat('}')) {
        bool given[3] = {};  // fill, fail, seconds
        // A comma always leads to another key, so {"fill":1,} fails with "expected a quoted key".
        do {
            std::string key;
            double v = 0;
            size_t at = 0;
            r.Space();
            // Kept because the cursor is past the value by the time the key is judged. In {"fill":
            // 2} the key is at byte 1 and the range error names byte 9, the number.
            const size_t keyAt = r.pos();
            if (!r.Key(key)) return fail();
            if (!r.Eat(':')) return r.Fail("expected ':'"), fail();
            if (!r.Number(v, at)) return fail();
            const int which = key == "fill" ? 0 : key == "fail" ? 1 : key == "seconds" ? 2 : -1;
            if (which < 0) return r.FailAt("unknown key \"" + Shown(key) + "\" (fill, fail, seconds)", keyAt), fail();
            if (given[which]) return r.FailAt("\"" + key + "\" is given twice", keyAt), fail();
            given[which] = true;
            if (which < 2) {
                if (v < 0 || v > 1) return r.FailAt("\"" + key + "\" must be from 0 to 1", at), fail();
                (which == 0 ? out.fill : out.fail) = v;
            } else {
                if (v < 0 || v > kMaxSeconds) return r.FailAt("\"seconds\" must be from 0 to 600", at), fail();
                out.seconds = v;
            }
        } while (r.Eat(','));
        if (!r.Eat('}')) return r.Fail("expected ',' or '}'"), fail();
    }
    if (!r.AtEnd()) return r.Fail("text after the object"), fail();
    return out;
}

AdSettings AdSettings::Load(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string error;
    switch (DataFolder::ReadFile(path, kMaxFileBytes, bytes, &error)) {
        case DataFolder::ReadResult::Missing:
            return {};
        case DataFolder::ReadResult::Failed:
            Log::Warning("ads settings " + path + ": cannot read it (" + error + "); using the defaults");
            return {};
        case DataFolder::ReadResult::Ok:
            break;
    }
    if (std::optional<AdSettings> s = Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &error))
        return *s;
    Log::Warning("ads settings " + path + ": " + error + "; using the defaults");
    return {};
}

}  // namespace ravel
