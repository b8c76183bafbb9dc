/*
 * Checks how advert settings are read from JSON, first from text and then from files. Parse gives
 * either settings, with defaults for the keys left out, or nothing and an error text that names
 * the fault. Load gives settings in each case here and reports a fault through Log instead, so
 * those tests clear the log before they count its lines.
 */
#include "engine/sdk/AdSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "support/Scratch.h"

namespace ravel {
namespace {

TEST(AdSettings, ParseSetsGivenKeysOverTheDefaults) {
    struct Case {
        std::string json;
        AdSettings want;
    };
    // Each want is the whole result in the order fill, fail, seconds, so {} shows the defaults 1,
    // 0 and 5. The third case sits on the limits 0, 1 and 600, which are allowed.
    const Case cases[] = {
        {"{}", {1, 0, 5}},
        {" { \"fill\" : 0.5 } \n", {0.5, 0, 5}},
        {R"({"fill": 0, "fail": 1, "seconds": 600})", {0, 1, 600}},
        {R"({"seconds": 2.5e0})", {1, 0, 2.5}},
        // However long a number is written, it is read whole.
        {"{\"fill\": 0." + std::string(100, '0') + "5, \"seconds\": 1}", {5e-101, 0, 1}},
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
        std::string json;
        const char* fragment;
    };
    // Byte positions count from 0. In {"fill": 2... the brace is byte 0, the key 1 to 6, the colon
    // 7 and the space 8, so the value starts at 9. A repeated key is reported at its own opening
    // quote, byte 14.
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
        // Faults are placed at the key or the value they are about.
        {"{\"fill\": 2." + std::string(100, '0') + "}", "\"fill\" must be from 0 to 1 at byte 9"},
        {R"({"fill": 0.5, "fill": 0.2})", "\"fill\" is given twice at byte 14"},
        {R"({"fail": 1e999})", "expected a number at byte 9"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AdSettings::Parse(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << ": " << error;
    }
}

TEST(AdSettings, AMalformedFileIsOneLogLineAndTheDefaults) {
    const auto path = ::ravel::test::ScratchPath("ravel-ads", ".json");
    // The valid fill of 0.2 comes before the bad fail of 7. Getting 1 for fill below shows that
    // nothing is kept from a file refused part of the way through.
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

// What the log says of a file it cannot use is one short line of readable
// text: it names a folder as a folder, refuses a huge file unread, and shows
// no more of a hostile key than its start, repaired.
TEST(AdSettings, ABadFileIsSaidInOneShortReadableLine) {
    const auto path = ::ravel::test::ScratchPath("ravel-ads-bad", ".json");
    const struct {
        std::string text;  // empty: a folder
        const char* fragment;
    } cases[] = {
        {"", "cannot read it (it is a folder, not a file)"},
        {"{}" + std::string(AdSettings::kMaxFileBytes, ' '), "cannot read it (it is "},
        {"{\"\xFF\xFE\n" + std::string(60000, 'k') + "\": 1}", "unknown key \"\xEF\xBF\xBD\xEF\xBF\xBD?kkk"},
    };
    // The second text is {} and kMaxFileBytes spaces: good JSON two bytes over the limit, so only
    // its size can get it refused. In the third, the two bytes that are not UTF-8 each become
    // U+FFFD and the newline a question mark.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment);
        std::filesystem::remove_all(path);
        if (c.text.empty()) std::filesystem::create_directories(path);
        else std::ofstream(path, std::ios::binary) << c.text;
        Log::Clear();
        const AdSettings s = AdSettings::Load(path.string());
        EXPECT_EQ(s.fill, 1);
        ASSERT_EQ(Log::Lines().size(), 1u);
        const std::string& line = Log::Lines()[0].text;
        EXPECT_NE(line.find(c.fragment), std::string::npos) << line;
        // The last key, with its 60000 letters, would break this limit if it were quoted whole.
        // The path's length is added so that a long scratch path does not count against the
        // message.
        EXPECT_LT(line.size(), path.string().size() + 200);
        EXPECT_EQ(Utf8::FirstInvalid(line), std::string::npos);
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    std::filesystem::remove_all(path);
    Log::Clear();
}

}  // namespace
}  // namespace ravel
