/*
 * Turns markup into a tree of elements, answers searches on it and writes it out again. Parsing
 * alternates between two methods: ParseOutterXML takes one element's head and hands the raw inside
 * to ParseInnerXML, which makes a child for each element it reaches and runs ParseOutterXML on
 * that. Parsed content can be held twice, as raw text and as children; Text prefers the first,
 * ToXMLString the second. The child list changes only in AddChildAt, Detach and RemoveChildren,
 * which also maintain the children's parent links.
 */
#include "game/localization/OstraXML.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/xml/XmlReader.h"

namespace ravel::game {

OstraXML::OstraXML(std::string_view data) { ParseOutterXML(data); }

// The path is stored before the body parses, because children copy filePath while they are being
// made.
OstraXML::OstraXML(std::string_view data, std::string path) : filePath(std::move(path)) { ParseOutterXML(data); }

OstraXML::~OstraXML() {
    // A child shared with someone else must not point at a destroyed parent.
    for (const Ptr& child : children)
        if (child->parent == this) child->parent = nullptr;
}

OstraXML::Ptr OstraXML::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw XmlError("cannot open " + path);
    std::ostringstream content;
    content << in.rdbuf();
    auto xml = std::make_shared<OstraXML>();
    // Set before parsing, so that every child made below inherits the path for its error messages.
    xml->filePath = path;
    xml->ParseOutterXML(content.str());
    return xml;
}

void OstraXML::Save(const std::string& path, const OstraXML& xml) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw XmlError("cannot write " + path);
    out << xml.ToXMLString(0);
    // Closing flushes what is still buffered, so a write that fails only at this point is caught
    // by the check below.
    out.close();
    if (!out) throw XmlError("cannot write " + path);
}

// An element parsed with content answers with its raw markup even when it has children; writing
// the children out serves elements without a stored text, such as those built with AddChild.
std::string OstraXML::Text() const { return text ? *text : ToInnerXMLString(); }

void OstraXML::SetText(std::string_view value) {
    RemoveChildren();
    ParseInnerXML(value);
}

// The index must be in range; both callers see to that. The parent link is cleared only if it
// still points here, since a child added to another element since then belongs to that one.
void OstraXML::Detach(std::size_t index) {
    if (children[index]->parent == this) children[index]->parent = nullptr;
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
}

// One past the end is deliberate: AddChildAt clamps it to the end, also after taking out an
// earlier occurrence.
void OstraXML::AddChild(Ptr xml) { AddChildAt(NumChildren() + 1, std::move(xml)); }

void OstraXML::AddChildAt(int index, Ptr xml) {
    if (!xml) return;
    // Taking out an earlier occurrence first keeps a child from being listed twice. With children
    // a, b, c, moving a to index 2 leaves b, c and then gives b, c, a. The by-value xml keeps the
    // child alive through the erase.
    const auto it = std::find(children.begin(), children.end(), xml);
    if (it != children.end()) children.erase(it);
    index = std::clamp(index, 0, NumChildren());
    xml->parent = this;
    children.insert(children.begin() + index, std::move(xml));
}

void OstraXML::RemoveChild(const OstraXML* xml) {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == xml) {
            Detach(i);
            // Detach has shifted the list, and a child is listed at most once, so the search ends
            // here.
            return;
        }
}

void OstraXML::RemoveChildAt(int index) {
    if (index >= 0 && index < NumChildren()) Detach(static_cast<std::size_t>(index));
}

void OstraXML::RemoveChildren() {
    for (const Ptr& child : children)
        if (child->parent == this) child->parent = nullptr;
    children.clear();
}

OstraXML::Ptr OstraXML::GetChildAt(int index) const {
    if (index < 0 || index >= NumChildren()) return nullptr;
    return children[static_cast<std::size_t>(index)];
}

OstraXML::Ptr OstraXML::GetChild(std::string_view childName, int index) const {
    // The index counts down only on a name match, because && skips the second test otherwise. With
    // children a, b, a and index 1, the first a lowers it to 0, b leaves it alone and the second a
    // is returned. A negative index finds nothing.
    for (const Ptr& child : children)
        if (child->name == childName && index-- == 0) return child;
    return nullptr;
}

std::vector<OstraXML::Ptr> OstraXML::GetChildren(std::string_view childName) const {
    return FindChildren([&](const OstraXML& x) { return x.name == childName; });
}

OstraXML* OstraXML::FindParent(const Condition& condition) const {
    // Starts at the parent, so the element itself is never a candidate.
    for (OstraXML* p = parent; p; p = p->parent)
        if (condition(*p)) return p;
    return nullptr;
}

OstraXML::Ptr OstraXML::FindChild(const Condition& condition) const {
    for (const Ptr& child : children)
        if (condition(*child)) return child;
    return nullptr;
}

std::vector<OstraXML::Ptr> OstraXML::FindChildren(const Condition& condition) const {
    std::vector<Ptr> found;
    for (const Ptr& child : children)
        if (condition(*child)) found.push_back(child);
    return found;
}

OstraXML::Ptr OstraXML::FindDeepChild(const Condition& condition) const {
    for (const Ptr& child : children) {
        // A child is tested before its own subtree, and that subtree before the next sibling,
        // which gives document order.
        if (condition(*child)) return child;
        if (Ptr below = child->FindDeepChild(condition)) return below;
    }
    return nullptr;
}

std::vector<OstraXML::Ptr> OstraXML::FindDeepChildren(const Condition& condition) const {
    std::vector<Ptr> found;
    for (const Ptr& child : children) {
        if (condition(*child)) {
            found.push_back(child);
        } else {
            std::vector<Ptr> below = child->FindDeepChildren(condition);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

bool OstraXML::HasAttribute(std::string_view key) const {
    return std::any_of(attributes.begin(), attributes.end(), [&](const auto& a) { return a.first == key; });
}

bool OstraXML::HasAttribute(std::string_view key, bool includeChildren) const {
    return HasAttribute(key) || (includeChildren && ChildHasAttribute(key));
}

// Calls the two-argument HasAttribute on each child, which calls back here for that child's
// children; the pair thus walks the whole subtree and stops at the first hit. The AttributeEquals
// and NameEquals pairs work the same way.
bool OstraXML::ChildHasAttribute(std::string_view key) const {
    return std::any_of(children.begin(), children.end(), [&](const Ptr& c) { return c->HasAttribute(key, true); });
}

bool OstraXML::AttributeEquals(std::string_view key, std::string_view value) const {
    const std::optional<std::string> found = GetAttribute(key);
    return found && *found == value;
}

bool OstraXML::AttributeEquals(std::string_view key, std::string_view value, bool includeChildren) const {
    return AttributeEquals(key, value) || (includeChildren && ChildAttributeEquals(key, value));
}

bool OstraXML::ChildAttributeEquals(std::string_view key, std::string_view value) const {
    return std::any_of(children.begin(), children.end(),
                       [&](const Ptr& c) { return c->AttributeEquals(key, value, true); });
}

bool OstraXML::NameEquals(std::string_view n, bool includeChildren) const {
    return NameEquals(n) || (includeChildren && ChildNameEquals(n));
}

bool OstraXML::ChildNameEquals(std::string_view n) const {
    return std::any_of(children.begin(), children.end(), [&](const Ptr& c) { return c->NameEquals(n, true); });
}

std::optional<std::string> OstraXML::GetAttribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return v;
    return std::nullopt;
}

void OstraXML::ConversionFailed(std::string_view typeName, std::string_view key, std::string_view why) const {
    // Only the element's head is quoted, which keeps the message short for an element with a large
    // subtree.
    throw XmlError("Expected attribute of type " + std::string(typeName) + " in [" + std::string(key) + "] in " +
                   ToOutterXMLString() + " File: " + filePath + "\noriginal exception:" + std::string(why));
}

void OstraXML::SetAttribute(std::string_view key, std::string_view value) {
    // Overwriting in place keeps the attribute's position in the output and keeps names unique; a
    // new name goes to the end.
    for (auto& [k, v] : attributes)
        if (k == key) {
            v = value;
            return;
        }
    attributes.emplace_back(key, value);
}

void OstraXML::SetAttribute(std::string_view key, int value) { SetAttribute(key, std::to_string(value)); }

void OstraXML::SetAttribute(std::string_view key, float value) {
    SetAttribute(key, std::string_view(NumberText::Shortest(value)));
}

void OstraXML::SetAttribute(std::string_view key, bool value) {
    // GetAttribute<bool> ignores case, so the capitalised words read back correctly.
    SetAttribute(key, std::string_view(value ? "True" : "False"));
}

std::vector<std::string> OstraXML::GetAttributeNames() const {
    std::vector<std::string> names;
    for (const auto& a : attributes) names.push_back(a.first);
    // Sorts the copy; the attributes themselves keep their insertion order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string OstraXML::GetIndent(int indent) {
    // Three spaces a level, so level 2 gives six; a negative level counts as 0.
    return std::string(static_cast<std::size_t>(std::max(indent, 0)) * 3, ' ');
}

// Leaves the tag open: the caller adds "/>" or ">" depending on what follows.
void OstraXML::AppendHead(std::string& out) const {
    out += '<';
    out += name;
    for (const auto& [k, v] : attributes) {
        out += ' ';
        out += k;
        out += "=\"";
        out += v;
        out += '"';
    }
}

std::string OstraXML::ToXMLString(int indent) const {
    std::string out = GetIndent(indent);
    AppendHead(out);
    // Text is written only when there are no children, and on the same line as its tags, since
    // added blanks would become part of the text when read back.
    if (children.empty()) {
        if (!text || text->empty()) {
            out += "/>";
        } else {
            out += '>';
            out += *text;
            out += "</" + name + ">";
        }
        return out;
    }
    out += ">\n";
    // A child's output has no newline at its end, so it is added here. A root with one empty child
    // a gives "<root>", then "   <a/>", then "</root>", each on its own line.
    for (const Ptr& child : children) {
        out += child->ToXMLString(indent + 1);
        out += '\n';
    }
    out += GetIndent(indent) + "</" + name + ">";
    return out;
}

std::string OstraXML::ToOutterXMLString() const {
    std::string out;
    AppendHead(out);
    out += "/>";
    return out;
}

std::string OstraXML::ToInnerXMLString() const {
    std::string out;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i > 0) out += '\n';
        out += children[i]->ToXMLString(0);
    }
    return out;
}

void OstraXML::ParseOutterXML(std::string_view data) {
    XmlReader reader(data);
    reader.Read();
    if (reader.NodeType() != XmlNodeType::Element)
        throw XmlError("expected the element's start tag at the very beginning", 1, 1);
    // The reader refuses a repeated name, so an element without attributes takes them as they come.
    if (attributes.empty())
        for (const XmlAttribute& a : reader.Attributes()) attributes.emplace_back(a.name, a.value);
    else
        for (const XmlAttribute& a : reader.Attributes()) SetAttribute(a.name, a.value);
    // The name, like the attributes above, is taken while the reader still stands on the start
    // tag; ReadInnerXml moves it on.
    name = reader.Name();
    const std::string_view inner = reader.ReadInnerXml();
    // The rest of the input must still be a complete document (only comments and blanks may follow).
    while (reader.Read()) {}
    ParseInnerXML(inner);
}

void OstraXML::ParseInnerXML(std::string_view node) {
    // Inner markup may be bare text or several elements side by side, which is no document by
    // itself; the wrapper gives it a single root.
    const std::string wrapped = "<root>" + std::string(node) + "</root>";
    XmlReader reader(wrapped);
    reader.Read();  // the wrapper
    reader.Read();  // its first content
    while (!reader.AtEnd()) {
        while (reader.NodeType() == XmlNodeType::Whitespace || reader.NodeType() == XmlNodeType::Comment ||
               reader.NodeType() == XmlNodeType::ProcessingInstruction)
            reader.Read();
        if (reader.NodeType() == XmlNodeType::Element) {
            // This also moves the reader past the element, so the branch needs no Read of its own.
            const std::string_view outer = reader.ReadOuterXml();
            try {
                auto child = std::make_shared<OstraXML>();
                child->filePath = filePath;
                child->ParseOutterXML(outer);
                AddChild(std::move(child));
            } catch (const XmlError&) {
                // A child that fails to parse is not added, but its markup survives in this
                // element's text, and the scan goes on behind it.
                if (!node.empty()) text = std::string(node);
            }
        } else {
            // Reached at plain text and also at the wrapper's end tag. So "<a/><b/>" gives two
            // children and then the whole string as text, while "<a/>hi<b/>" stops at "hi" with a
            // as the only child and the whole string as text.
            if (!node.empty()) text = std::string(node);
            reader.Read();
            break;
        }
    }
    // Whatever follows the point where the scan stopped must still be well-formed.
    while (reader.Read()) {}
}

}  // namespace ravel::game
