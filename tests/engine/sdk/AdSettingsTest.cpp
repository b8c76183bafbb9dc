#include "engine/sdk/AdSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "support/Scratch.h"

namespace ravel {
namespace {

TEST(AdSettings, ParseSetsGivenKeysOverTheDefaults) {
    struct Case {
        const char* json;
        AdSettings want;
    };
    const Case cases[] = {
        {"{}", {1, 0, 5}},
        {" { \"fill\" : 0.5 } \n", {0.5, 0, 5}},
        {R"({"fill": 0, "fail": 1, "seconds": 600})", {0, 1, 600}},
        {R"({"seconds": 2.5e0})", {1, 0, 2.5}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto s = AdSettings::Parse(c.json, &error);
        ASSERT_TRUE(s) << c.json << ": " << error;
        EXPECT_EQ(s->fill, c.want.fill) << c.json;
        EXPECT_EQ(s->fail, c.want.fail) << c.json;
        EXPECT_EQ(s->seconds, c.want.seconds) << c.json;
    }
}

TEST(AdSettings, ParseRefusesWhatItCannotRead) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    const Case cases[] = {
        {"", "expected '{'"},
        {"[1]", "expected '{'"},
        {R"({"fill": 1.01})", "\"fill\" must be from 0 to 1"},
        {R"({"fail": -1})", "\"fail\" must be from 0 to 1"},
        {R"({"seconds": 601})", "\"seconds\" must be from 0 to 600"},
        {R"({"speed": 1})", "unknown key \"speed\""},
        {R"({"fill": "high"})", "expected a number"},
        {R"({"fill": 1,})", "expected a quoted key"},
        {R"({"fill" 1})", "expected ':'"},
        {R"({"fill": 1} x)", "text after the object"},
        {R"({"fill": 1 "fail": 0})", "expected ',' or '}'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AdSettings::Parse(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << ": " << error;
    }
}

TEST(AdSettings, AMalformedFileIsOneLogLineAndTheDefaults) {
    const auto path = ::ravel::test::ScratchPath("ravel-ads", ".json");
    std::ofstream(path) << R"({"fill": 0.2, "fail": 7})";
    Log::Clear();
    const AdSettings s = AdSettings::Load(path.string());
    EXPECT_EQ(s.fill, 1);
    EXPECT_EQ(s.fail, 0);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("\"fail\" must be from 0 to 1"), std::string::npos);
    std::filesystem::remove(path);
    Log::Clear();
    EXPECT_EQ(AdSettings::Load(path.string()).seconds, 5);  // no file: the defaults, quietly
    EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
}  // namespace ravel
