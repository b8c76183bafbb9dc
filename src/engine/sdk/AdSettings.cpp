/*
 * Turns a small JSON object into the ad settings. Parse drives a cursor over the text, taking key,
 * colon and number until the closing brace, and gives up at the first fault. Load feeds it a file
 * and falls back to the defaults.
 */
#include "engine/sdk/AdSettings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace ravel {

namespace {

// Reads one flat JSON object of string keys and number values.
class FlatReader {
public:
    // Holds a view and no copy, so the text must outlive the reader.
    explicit FlatReader(std::string_view text) : s_(text) {}

    // Keeps the first message only and adds how far reading had got: for {"fill": 2} the range
    // error says byte 10, just past the number. Returns false so that a caller can return it
    // directly.
    bool Fail(std::string what) {
        if (error_.empty()) error_ = std::move(what) + " at byte " + std::to_string(i_);
        return false;
    }
    const std::string& error() const { return error_; }

    // The cast matters: isspace is undefined for a negative char, which a byte above 127 can be.
    void Space() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    // Consumes c only on a match, though the space before it is skipped either way.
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
    // Takes everything up to the next quote as it stands; backslash escapes are not interpreted.
    bool Key(std::string& out) {
        if (!Eat('"')) return Fail("expected a quoted key");
        const size_t end = s_.find('"', i_);
        if (end == std::string_view::npos) return Fail("unterminated key");
        out.assign(s_.substr(i_, end - i_));
        i_ = end + 1;
        return true;
    }
    bool Number(double& out) {
        Space();
        // strtod needs a terminated string, which a view does not promise, so up to 64 bytes are
        // copied. The finite check refuses "inf", "nan" and overflows such as 1e999, so the range
        // checks in Parse never meet a NaN.
        const std::string rest(s_.substr(i_, 64));
        char* end = nullptr;
        out = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str() || !std::isfinite(out)) return Fail("expected a number");
        i_ += static_cast<size_t>(end - rest.c_str());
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
    // The comma operator records the message first and then returns the empty result that carries
    // it out.
    if (!r.Eat('{')) return r.Fail("expected '{'"), fail();
    if (!r.Eat('}')) {
        // A comma must be followed by another key, so a trailing comma is an error. A key given
        // twice keeps its last value.
        do {
            std::string key;
            double v = 0;
            if (!r.Key(key)) return fail();
            if (!r.Eat(':')) return r.Fail("expected ':'"), fail();
            if (!r.Number(v)) return fail();
            if (key == "fill" || key == "fail") {
                if (v < 0 || v > 1) return r.Fail("\"" + key + "\" must be from 0 to 1"), fail();
                (key == "fill" ? out.fill : out.fail) = v;
            } else if (key == "seconds") {
                if (v < 0 || v > kMaxSeconds) return r.Fail("\"seconds\" must be from 0 to 600"), fail();
                out.seconds = v;
            } else {
                return r.Fail("unknown key \"" + key + "\" (fill, fail, seconds)"), fail();
            }
        } while (r.Eat(','));
        if (!r.Eat('}')) return r.Fail("expected ',' or '}'"), fail();
    }
    if (!r.AtEnd()) return r.Fail("text after the object"), fail();
    return out;
}

AdSettings AdSettings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // One fault discards the whole file, including keys read before it. An empty file counts as a
    // fault, unlike a missing one.
    if (std::optional<AdSettings> s = Parse(text.str(), &error)) return *s;
    Log::Warning("ads settings " + path + ": " + error + "; using the defaults");
    return {};
}

}  // namespace ravel
