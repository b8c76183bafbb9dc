#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace texttest {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Every case draws with the installed Noto Sans CJK Bold found by fontconfig,
// whatever RAVELWICK_FONT the shell has, and starts from an empty log.
// Metrics of that face used below (units per em 1000): line height 1448,
// ascender 1160, descender -288; ideographs and kana advance 1000.
class TextTest : public ::testing::Test {
protected:
    static constexpr float kLineHeight = 1.448f, kAscender = 1.16f, kDescender = -0.288f;

    static void SetUpTestSuite() {
        ScopedEnv noOverride("RAVELWICK_FONT", nullptr);
        ravel::FontLibrary::ResetShared();
        ravel::FontLibrary::Shared().Face("NotoSansCJK");  // read the settings while the override is off
    }
    void SetUp() override { ravel::Log::Clear(); }

    static ravel::Text MakeText(std::string s, float fontSize = 40) {
        ravel::Text t;
        t.text = std::move(s);
        t.fontSize = fontSize;
        t.horizontalAlignment = ravel::Text::HorizontalAlignment::Left;
        t.verticalAlignment = ravel::Text::VerticalAlignment::Top;
        return t;
    }
    // A rectangle wide enough for anything the cases lay out on one line.
    static constexpr ravel::Rect kWide{{0, 0}, {4000, 400}};
    static ravel::TextLayoutResult Layout(const ravel::Text& t, const ravel::Rect& r = kWide, float ppu = 1) {
        return ravel::LayoutText(t, r, ppu);
    }
};

}  // namespace texttest
