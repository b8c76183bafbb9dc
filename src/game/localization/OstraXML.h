#pragma once
#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/text/NumberText.h"
#include "engine/xml/XmlError.h"

namespace ravel::game {

// One XML element of the game's documents (the language files): name, attributes in insertion order,
// child elements, an optional text, a parent link and the file it came from. Children are shared:
// whoever holds the root owns the tree. A parsed element keeps its raw inner markup as its text, so
// references such as "&amp;" stay exactly as written; nothing is escaped on output either.
class OstraXML {
public:
    using Ptr = std::shared_ptr<OstraXML>;
    using Condition = std::function<bool(const OstraXML&)>;

    OstraXML() = default;
    // Parse data as one element (it must begin with the element's start tag). Throws XmlError.
    explicit OstraXML(std::string_view data);
    OstraXML(std::string_view data, std::string filePath);
    ~OstraXML();
    OstraXML(const OstraXML&) = delete;
    OstraXML& operator=(const OstraXML&) = delete;

    // Read and parse a whole file; throws XmlError when it cannot be read or is malformed.
    static Ptr Load(const std::string& path);
    // Write xml.ToXMLString(0) to path, replacing the file; throws XmlError when it cannot be written.
    static void Save(const std::string& path, const OstraXML& xml);

    // Not owning. Cleared by the child operations and when the parent is destroyed.
    OstraXML* Parent() const { return parent; }
    void SetParent(OstraXML* p) { parent = p; }
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    // Only for error messages; children parsed from an element inherit it.
    const std::string& FilePath() const { return filePath; }
    void SetFilePath(std::string path) { filePath = std::move(path); }
    // The stored text if there is one, else the children written out (ToInnerXMLString).
    std::string Text() const;
    // Drops the children and parses value as this element's inner markup. Throws XmlError.
    void SetText(std::string_view value);
    int NumChildren() const { return static_cast<int>(children.size()); }

    // A child added again moves to the end (or to index, counted after taking it out).
    void AddChild(Ptr xml);
    void AddChildAt(int index, Ptr xml);
    void RemoveChild(const OstraXML* xml);
    void RemoveChildAt(int index);  // out of range: nothing
    void RemoveChildren();
    Ptr GetChildAt(int index) const;                                // out of range: null
    Ptr GetChild(std::string_view childName, int index = 0) const;  // index-th child of that name
    std::vector<Ptr> GetChildren(std::string_view childName) const;
    bool IsLeaf() const { return children.empty(); }

    OstraXML* FindParent(const Condition& condition) const;
    Ptr FindChild(const Condition& condition) const;
    std::vector<Ptr> FindChildren(const Condition& condition) const;
    // Depth-first in document order.
    Ptr FindDeepChild(const Condition& condition) const;
    // Depth-first; the subtree of a match is not searched further.
    std::vector<Ptr> FindDeepChildren(const Condition& condition) const;

    bool HasAttribute(std::string_view key) const;
    bool HasAttribute(std::string_view key, bool includeChildren) const;
    bool ChildHasAttribute(std::string_view key) const;  // any descendant
    bool AttributeEquals(std::string_view key, std::string_view value) const;
    bool AttributeEquals(std::string_view key, std::string_view value, bool includeChildren) const;
    bool ChildAttributeEquals(std::string_view key, std::string_view value) const;
    bool NameEquals(std::string_view n) const { return name == n; }
    bool NameEquals(std::string_view n, bool includeChildren) const;
    bool ChildNameEquals(std::string_view n) const;

    // Null when missing.
    std::optional<std::string> GetAttribute(std::string_view key) const;
    // Converted to T (int, int64_t, float, double, bool or std::string); defaultVal when missing.
    // Numbers are read in the invariant form ("-12", "1.5"), blanks around them allowed; booleans are
    // "true"/"false" in any case. A value that does not convert throws XmlError.
    template <class T>
    T GetAttribute(std::string_view key, T defaultVal) const;
    template <class T>
    T GetAttribute(std::string_view key) const {
        return GetAttribute<T>(key, T{});
    }

    void SetAttribute(std::string_view key, std::string_view value);
    void SetAttribute(std::string_view key, const char* value) { SetAttribute(key, std::string_view(value)); }
    void SetAttribute(std::string_view key, const std::string& value) { SetAttribute(key, std::string_view(value)); }
    void SetAttribute(std::string_view key, int value);
    void SetAttribute(std::string_view key, float value);  // shortest form that reads back the same
    void SetAttribute(std::string_view key, bool value);   // "True" / "False"
    std::vector<std::string> GetAttributeNames() const;    // sorted by byte value

    std::string ToXMLString(int indent = 0) const;
    std::string ToString() const { return ToXMLString(0); }
    static std::string GetIndent(int indent);
    std::string ToOutterXMLString() const;  // the head alone: "<name a=\"v\"/>"
    std::string ToInnerXMLString() const;   // children written out, joined with "\n"

    void ParseOutterXML(std::string_view data);
    void ParseInnerXML(std::string_view node);

private:
    [[noreturn]] void ConversionFailed(std::string_view typeName, std::string_view key, std::string_view why) const;
    void AppendHead(std::string& out) const;
    void Detach(std::size_t index);

    OstraXML* parent = nullptr;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Ptr> children;
    std::string name;
    std::string filePath;
    std::optional<std::string> text;
};

template <class T>
T OstraXML::GetAttribute(std::string_view key, T defaultVal) const {
    const std::optional<std::string> found = GetAttribute(key);
    if (!found) return defaultVal;
    if constexpr (std::is_same_v<T, std::string>) {
        return *found;
    } else {
        std::string_view s = *found;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
            s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
            s.remove_suffix(1);
        if constexpr (std::is_same_v<T, bool>) {
            auto is = [&](std::string_view word) {
                if (s.size() != word.size()) return false;
                for (std::size_t i = 0; i < s.size(); ++i)
                    if ((s[i] | 0x20) != word[i]) return false;
                return true;
            };
            if (is("true")) return true;
            if (is("false")) return false;
            ConversionFailed("bool", key, "\"" + *found + "\" is not true or false");
        } else {
            static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                              std::is_same_v<T, double>,
                          "GetAttribute converts to int, int64_t, float, double, bool or std::string");
            T result{};
            if (!s.empty() && s.front() == '+') s.remove_prefix(1);
            std::from_chars_result read;
            if constexpr (std::is_floating_point_v<T>)
                read = NumberText::FromChars(s.data(), s.data() + s.size(), result);
            else read = std::from_chars(s.data(), s.data() + s.size(), result);
            const auto [end, error] = read;
            if (s.empty() || error != std::errc() || end != s.data() + s.size()) {
                const char* typeName = std::is_same_v<T, int>            ? "int"
                                       : std::is_same_v<T, std::int64_t> ? "int64"
                                       : std::is_same_v<T, float>        ? "float"
                                                                         : "double";
                ConversionFailed(typeName, key,
                                 "\"" + *found + "\" " +
                                     (error == std::errc::result_out_of_range ? "is out of range" : "is not a number"));
            }
            return result;
        }
    }
}

}  // namespace ravel::game
