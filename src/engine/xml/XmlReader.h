#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/XmlError.h"

namespace ravel {

enum class XmlNodeType {
    None,     // before the first Read
    Element,  // a start tag, or a self-closing tag (IsEmptyElement)
    EndElement,
    Text,
    CData,
    Comment,
    ProcessingInstruction,  // also the XML declaration at the very start
    Whitespace,             // text made only of blanks, tabs and line breaks
    EndOfInput,
};

struct XmlAttribute {
    std::string name;
    std::string value;  // decoded: references resolved, literal tabs and line breaks turned into blanks
};

// A forward-only, non-validating reader over a text held by the caller (it must outlive the reader).
// Each Read moves to the next node and checks it as it goes: tags must match, there must be exactly one
// root element, attribute values must be quoted, only the five predefined entities and character
// references are known, and a '<' that does not begin markup is refused. Any fault throws XmlError
// carrying the line and column where it was found. No document type declarations.
class XmlReader {
public:
    // A UTF-8 byte order mark at the start is skipped.
    explicit XmlReader(std::string_view input);

    // Moves to the next node; false (node type EndOfInput) once the whole input has been read and found
    // complete. Calling it again at the end keeps returning false.
    bool Read();
    bool AtEnd() const { return type == XmlNodeType::EndOfInput; }

    XmlNodeType NodeType() const { return type; }
    // Tag name of an element or end tag, target of a processing instruction; empty otherwise.
    std::string_view Name() const { return name; }
    // Text and whitespace decoded; CDATA, comment and instruction data as written.
    const std::string& Value() const { return value; }
    const std::vector<XmlAttribute>& Attributes() const { return attributes; }
    bool IsEmptyElement() const { return emptyElement; }
    // Open elements around the current node (an element's own start tag is not counted).
    std::size_t Depth() const { return depth; }
    // The current node's exact source text.
    std::string_view Raw() const { return input.substr(nodeStart, nodeEnd - nodeStart); }

    // On an element: its raw markup between start and end tag (empty for a self-closing one), exactly
    // as in the input; the reader then stands on the node after the element. Elsewhere: empty, no move.
    std::string_view ReadInnerXml();
    // The same with the element's own tags included.
    std::string_view ReadOuterXml();

    // Nesting deeper than this is refused, so hostile input cannot make the callers recurse without bound.
    static constexpr std::size_t kMaxDepth = 256;

private:
    struct Span {
        std::size_t innerBegin, innerEnd, outerBegin, outerEnd;
    };
    Span SkipElement();
    [[noreturn]] void Fail(std::size_t offset, const std::string& message) const;
    void ReadMarkup();
    void ReadText();
    void ReadStartTag();
    void ReadEndTag();
    std::string_view ReadName(std::size_t& at) const;
    void Decode(std::string_view raw, std::size_t rawOffset, bool attribute, std::string& out) const;
    void SkipBlanks(std::size_t& at) const;

    std::string_view input;
    std::size_t pos = 0;
    std::size_t begin = 0;  // after the byte order mark, if any
    XmlNodeType type = XmlNodeType::None;
    std::string_view name;
    std::string value;
    std::vector<XmlAttribute> attributes;
    bool emptyElement = false;
    std::size_t depth = 0;
    std::size_t nodeStart = 0;
    std::size_t nodeEnd = 0;
    std::vector<std::string_view> open;  // names of the open elements, innermost last
    bool rootSeen = false;
};

}  // namespace ravel
