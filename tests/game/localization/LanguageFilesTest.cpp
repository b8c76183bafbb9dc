#include "engine/core/Resources.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/OstraXML.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

const char* const kCodes[] = {"eng", "fr", "es", "de", "it", "ja", "cn", "tw", "ru", "vi", "ko", "pt"};

// A deliberately strict reading of a language file: an optional XML declaration, one root element,
// and only child elements below it, each with a "name" attribute and plain text (entities allowed,
// no raw '<' and no bare '&'). Returns the (name, raw text) pairs in file order, or nothing with
// `error` set.
class StrictLanguageFile {
public:
    static std::optional<Entries> Read(const std::string& text, std::string& error) {
        StrictLanguageFile r{text};
        Entries entries;
        if (!r.ReadAll(entries)) {
            error = r.error + " at offset " + std::to_string(r.pos);
            return std::nullopt;
        }
        return entries;
    }

private:
    const std::string& s;
    size_t pos = 0;
    std::string error;

    explicit StrictLanguageFile(const std::string& text) : s(text) {}

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    void SkipSpace() {
        while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos]))) ++pos;
    }
    bool Eat(std::string_view lit) {
        if (s.compare(pos, lit.size(), lit) != 0) return false;
        pos += lit.size();
        return true;
    }
    std::string Name() {
        size_t start = pos;
        while (pos < s.size() && (std::isalnum(static_cast<unsigned char>(s[pos])) || s[pos] == '_' || s[pos] == '-' ||
                                  s[pos] == ':' || s[pos] == '.'))
            ++pos;
        return s.substr(start, pos - start);
    }
    // Text up to the next '<' (or quote, for attribute values), checking every '&' starts an entity.
    bool CharData(char stop, std::string& out) {
        size_t start = pos;
        while (pos < s.size() && s[pos] != '<' && s[pos] != stop) {
            if (s[pos] == '&') {
                size_t semi = s.find(';', pos);
                std::string ent = semi == std::string::npos ? "" : s.substr(pos + 1, semi - pos - 1);
                bool ok = ent == "amp" || ent == "lt" || ent == "gt" || ent == "quot" || ent == "apos" ||
                          (ent.size() > 1 && ent[0] == '#');
                if (!ok) return Fail("bare '&'");
                pos = semi;
            }
            ++pos;
        }
        out = s.substr(start, pos - start);
        return true;
    }
    // After "<name": attributes up to '>'. Fills `nameAttr` when a "name" attribute is present.
    bool Attributes(std::optional<std::string>& nameAttr) {
        for (;;) {
            SkipSpace();
            if (Eat(">")) return true;
            std::string key = Name();
            if (key.empty()) return Fail("bad attribute");
            SkipSpace();
            if (!Eat("=")) return Fail("attribute without '='");
            SkipSpace();
            if (!Eat("\"")) return Fail("attribute value not quoted");
            std::string value;
            if (!CharData('"', value)) return false;
            if (!Eat("\"")) return Fail("'<' inside an attribute");
            if (key == "name") {
                if (nameAttr) return Fail("two name attributes");
                nameAttr = value;
            }
        }
    }
    bool ReadAll(Entries& entries) {
        if (s.rfind("<?xml", 0) == 0) {
            size_t end = s.find("?>");
            if (end == std::string::npos) return Fail("unterminated declaration");
            pos = end + 2;
            SkipSpace();
        }
        if (!Eat("<")) return Fail("root start tag expected");
        std::string root = Name();
        if (root.empty()) return Fail("root name expected");
        std::optional<std::string> unused;
        if (!Attributes(unused)) return false;
        for (;;) {
            SkipSpace();
            if (Eat("</")) {
                if (Name() != root || !Eat(">")) return Fail("root end tag does not match");
                break;
            }
            if (!Eat("<")) return Fail("text directly under the root");
            std::string tag = Name();
            if (tag.empty()) return Fail("child element expected");
            std::optional<std::string> key;
            if (!Attributes(key)) return false;
            if (!key) return Fail("child without a name attribute");
            std::string value;
            if (!CharData('\0', value)) return false;
            if (!Eat("</")) return Fail("raw '<' or nested element in a value");
            if (Name() != tag || !Eat(">")) return Fail("end tag does not match <" + tag + ">");
            entries.emplace_back(*key, value);
        }
        SkipSpace();
        if (pos != s.size()) return Fail("content after the root element");
        if (entries.empty()) return Fail("no entries");
        return true;
    }
};

// The checker has to refuse the faults a hand-edited file picks up, or the file test proves nothing.
TEST(LanguageFilesTest, StrictReaderRefusesBrokenFiles) {
    std::string error;
    auto good = StrictLanguageFile::Read(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<s>\n <e name=\"a\">A &amp; B</e><e name=\"b\"></e>\n</s>\n",
        error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(*good, (Entries{{"a", "A &amp; B"}, {"b", ""}}));

    const char* broken[] = {
        "<!-- note --><s><e name=\"a\">A</e></s>",  // comment before the root
        "<s><e name=\"a\">A</f></s>",               // end tag does not match
        "<s><e name=\"a\">A</e></t>",               // root end tag does not match
        "<s><e name=\"a\">A < B</e></s>",           // raw '<'
        "<s><e name=\"a\">A & B</e></s>",           // bare '&'
        "<s><e key=\"a\">A</e></s>",                // no name attribute
        "<s><e name=\"a\">A</e>",                   // root never closed
        "<s></s>",                                  // no entries
    };
    for (const char* text : broken) EXPECT_FALSE(StrictLanguageFile::Read(text, error)) << text;
}

TEST(LanguageFilesTest, KeyListHasNoDuplicates) {
    const auto& keys = ravel::game::LocalizationKeys::All();
    std::set<std::string_view> unique(keys.begin(), keys.end());
    EXPECT_EQ(unique.size(), keys.size());
    EXPECT_FALSE(keys.empty());
}

// Every language file parses and holds exactly the keys of the key list, once each and in the same
// order; a value carries "{number}" wherever the English one does.
TEST(LanguageFilesTest, EveryFileHoldsEveryKeyOnce) {
    const auto& keys = ravel::game::LocalizationKeys::All();
    std::vector<std::string> expected(keys.begin(), keys.end());

    std::string error;
    auto english = ravel::Resources::LoadText("qzo_eng");
    ASSERT_TRUE(english) << "qzo_eng.xml missing from " << ravel::Resources::AssetDir();
    auto englishEntries = StrictLanguageFile::Read(*english, error);
    ASSERT_TRUE(englishEntries) << "qzo_eng.xml: " << error;
    std::map<std::string, std::string> englishValues(englishEntries->begin(), englishEntries->end());

    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        auto text = ravel::Resources::LoadText(std::string("qzo_") + code);
        ASSERT_TRUE(text) << "missing from " << ravel::Resources::AssetDir();
        auto entries = StrictLanguageFile::Read(*text, error);
        ASSERT_TRUE(entries) << error;

        std::vector<std::string> fileKeys;
        std::map<std::string, int> counts;
        for (const auto& [key, value] : *entries) {
            fileKeys.push_back(key);
            ++counts[key];
        }
        for (const std::string& key : expected) EXPECT_EQ(counts[key], 1) << "key " << key;
        for (const auto& [key, n] : counts)
            EXPECT_NE(std::find(expected.begin(), expected.end(), key), expected.end()) << "unknown key " << key;
        EXPECT_EQ(fileKeys, expected) << "keys out of order";
        if (fileKeys != expected) continue;

        // The game's own reader must see the same entries.
        ravel::game::OstraXML root(*text);
        ASSERT_EQ(root.NumChildren(), static_cast<int>(entries->size()));
        for (int i = 0; i < root.NumChildren(); ++i) {
            auto child = root.GetChildAt(i);
            EXPECT_EQ(child->GetAttribute("name"), std::optional<std::string>((*entries)[i].first));
            EXPECT_EQ(child->Text(), (*entries)[i].second);
        }

        for (size_t i = 0; i < entries->size(); ++i) {
            const std::string& value = (*entries)[i].second;
            EXPECT_FALSE(value.empty()) << fileKeys[i];
            if (englishValues[fileKeys[i]].find("{number}") != std::string::npos) {
                EXPECT_NE(value.find("{number}"), std::string::npos) << fileKeys[i];
            }
        }
    }
}

}  // namespace
