/*
 * Pulls XML apart one node at a time, straight from the caller's text. Read resets the previous
 * node, looks at the byte at pos and hands over to ReadText or ReadMarkup, which in turn passes
 * tags to ReadStartTag and ReadEndTag; the handler sets the node type and moves pos past the node.
 * The stack of open names ties the calls together: start tags push, end tags must match its top,
 * and the input may end only when it is empty. Names are views into the input, while text and
 * attribute values are decoded copies. Errors leave through Fail, which throws.
 */
#include "engine/xml/XmlReader.h"

#include <cstdint>
#include <unordered_set>

#include "engine/text/Utf8.h"

namespace ravel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bytes from 0x80 up are accepted, so a multi-byte UTF-8 name passes through without being
// decoded.
bool IsNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || u >= 0x80;
}

bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Needs at <= text.size(), or the unsigned subtraction wraps; ReadMarkup calls it only with a byte
// present at pos.
bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.size() - at >= prefix.size() && text.compare(at, prefix.size(), prefix) == 0;
}

}  // namespace

// begin remembers where the content starts, so that an XML declaration after the byte order mark
// still counts as being at the very start.
XmlReader::XmlReader(std::string_view input) : input(input) {
    if (input.substr(0, 3) == "\xEF\xBB\xBF") pos = begin = 3;
}

void XmlReader::Fail(std::size_t offset, const std::string& message) const {
    if (offset > input.size()) offset = input.size();
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (input[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw XmlError(message, line, column);
}

void XmlReader::SkipBlanks(std::size_t& at) const {
    while (at < input.size() && IsBlank(input[at])) ++at;
}

// Gives an empty view and leaves at unmoved when no name starts there, so callers can report that
// same offset. The view points into the input, which lets open keep names without copying them.
std::string_view XmlReader::ReadName(std::size_t& at) const {
    const std::size_t begin = at;
    if (at >= input.size() || !IsNameStart(input[at])) return {};
    while (at < input.size() && IsNameChar(input[at])) ++at;
    return input.substr(begin, at - begin);
}

bool XmlReader::Read() {
    if (type == XmlNodeType::EndOfInput) return false;
    name = {};
    value.clear();
    attributes.clear();
    emptyElement = false;
    // Taken before a start tag pushes its name, so the element itself is not counted; ReadEndTag
    // sets it again after its pop, which gives both tags of an element the same depth.
    depth = open.size();
    nodeStart = pos;
    if (pos >= input.size()) {
        if (!open.empty()) Fail(pos, "unexpected end of input: <" + std::string(open.back()) + "> is not closed");
        if (!rootSeen) Fail(pos, "no root element");
        type = XmlNodeType::EndOfInput;
        nodeEnd = pos;
        return false;
    }
    if (input[pos] == '<') {
        ReadMarkup();
    } else {
        ReadText();
    }
    nodeEnd = pos;
    return true;
}

void XmlReader::ReadText() {
    std::size_t end = pos;
    bool blank = true;
    while (end < input.size() && input[end] != '<') {
        // Judged on the raw bytes: "&#32;" decodes to a blank but is reported as Text, and outside
        // the root it is refused.
        if (!IsBlank(input[end])) blank = false;
        ++end;
    }
    const std::string_view raw = input.substr(pos, end - pos);
    if (open.empty() && !blank) Fail(pos, "text outside the root element");
    // Searched before decoding, so the escaped form "]]&gt;" is accepted.
    const std::size_t close = raw.find("]]>");
    if (close != std::string_view::npos) Fail(pos + close, "']]>' is not allowed in text");
    Decode(raw, pos, false, value);
    type = blank ? XmlNodeType::Whitespace : XmlNodeType::Text;
    pos = end;
}

void XmlReader::ReadMarkup() {
    const std::size_t start = pos;
    if (StartsWith(input, pos, "<!--")) {
        const std::size_t end = input.find("--", pos + 4);
        if (end == std::string_view::npos) Fail(start, "comment is not closed");
        // The first "--" must be the one that closes the comment, so "<!--a--->" fails: its first
        // "--" is followed by '-'.
        if (end + 2 >= input.size() || input[end + 2] != '>') Fail(end, "'--' is not allowed inside a comment");
        value.assign(input.substr(pos + 4, end - pos - 4));
        type = XmlNodeType::Comment;
        pos = end + 3;
    } else if (StartsWith(input, pos, "<![CDATA[")) {
        if (open.empty()) Fail(start, "CDATA section outside the root element");
        const std::size_t end = input.find("]]>", pos + 9);
        if (end == std::string_view::npos) Fail(start, "CDATA section is not closed");
        value.assign(input.substr(pos + 9, end - pos - 9));
        type = XmlNodeType::CData;
        pos = end + 3;
    } else if (StartsWith(input, pos, "<!")) {
        Fail(start, "document type declarations and other '<!' markup are not supported");
    } else if (StartsWith(input, pos, "<?")) {
        std::size_t at = pos + 2;
        name = ReadName(at);
        if (name.empty()) Fail(at, "processing instruction without a target name");
        // Setting bit 0x20 folds ASCII letters to lower case, so "XML" counts as the declaration
        // too.
        const bool declaration =
            name.size() == 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l';
        if (declaration && start != begin) Fail(start, "the XML declaration must be at the very start");
        const std::size_t end = input.find("?>", at);
        if (end == std::string_view::npos) Fail(start, "processing instruction is not closed");
        // With end == at the instruction has no data, as in "<?go?>", and needs no blank.
        if (end > at && !IsBlank(input[at])) Fail(at, "expected a blank after the instruction's target");
        SkipBlanks(at);
        if (at > end) at = end;
        value.assign(input.substr(at, end - at));
        type = XmlNodeType::ProcessingInstruction;
        pos = end + 2;
    } else if (StartsWith(input, pos, "</")) {
        ReadEndTag();
    } else {
        if (pos + 1 >= input.size() || !IsNameStart(input[pos + 1])) Fail(start, "unescaped '<' in text (write &lt;)");
        ReadStartTag();
    }
}

void XmlReader::ReadStartTag() {
    const std::size_t start = pos;
    if (rootSeen && open.empty()) Fail(start, "more than one root element");
    std::size_t at = pos + 1;
    name = ReadName(at);
    // A few names are compared one by one; a tag of many keeps them in a set, so a hostile tag of
    // thousands costs no more per name than a short one.
    constexpr std::size_t kListedNames = 8;
    std::unordered_set<std::string> names;
    while (true) {
        // Remembered to tell whether a blank came before the next attribute: a="1"b="2" is
        // refused, while '>' and '/>' are handled earlier and may follow directly.
        const std::size_t beforeBlanks = at;
        SkipBlanks(at);
        if (at >= input.size()) Fail(start, "start tag <" + std::string(name) + " is not closed");
        if (input[at] == '>') {
            ++at;
            break;
        }
        if (input[at] == '/') {
            if (at + 1 >= input.size() || input[at + 1] != '>') Fail(at, "expected '>' after '/'");
            at += 2;
            emptyElement = true;
            break;
        }
        if (at == beforeBlanks) Fail(at, "expected a blank before the attribute");
        const std::size_t nameAt = at;
        const std::string_view key = ReadName(at);
        if (key.empty()) Fail(at, "expected an attribute name, '>' or '/>'");
        bool repeated = false;
        if (attributes.size() < kListedNames) {
            for (const XmlAttribute& a : attributes) repeated = repeated || a.name == key;
        } else {
            // Runs once per tag, at the ninth attribute: the eight names already listed go into
            // the set, and from then on insert both tests and records each name.
            if (names.empty())
                for (const XmlAttribute& a : attributes) names.insert(a.name);
            repeated = !names.insert(std::string(key)).second;
        }
        if (repeated) Fail(nameAt, "attribute '" + std::string(key) + "' appears twice");
        SkipBlanks(at);
        if (at >= input.size() || input[at] != '=') Fail(at, "expected '=' after attribute '" + std::string(key) + "'");
        ++at;
        SkipBlanks(at);
        if (at >= input.size() || (input[at] != '"' && input[at] != '\''))
            Fail(at, "value of attribute '" + std::string(key) + "' must be quoted");
        const char quote = input[at++];
        const std::size_t valueAt = at;
        // Only the same quote character ends the value, so the other kind may appear inside it.
        const std::size_t end = input.find(quote, at);
        if (end == std::string_view::npos)
            Fail(valueAt - 1, "value of attribute '" + std::string(key) + "' is not closed");
        const std::string_view raw = input.substr(valueAt, end - valueAt);
        // Checked on the raw text, so "&lt;" remains allowed.
        const std::size_t lt = raw.find('<');
        if (lt != std::string_view::npos) Fail(valueAt + lt, "'<' is not allowed in an attribute value");
        XmlAttribute attribute{std::string(key), {}};
        Decode(raw, valueAt, true, attribute.value);
        attributes.push_back(std::move(attribute));
        at = end + 1;
    }
    rootSeen = true;
    // A self-closing tag has no end tag to pop it, so it is not pushed, and the depth limit does
    // not apply to it.
    if (!emptyElement) {
        if (open.size() >= kMaxDepth) Fail(start, "elements nested too deeply");
        open.push_back(name);
    }
    type = XmlNodeType::Element;
    pos = at;
}

void XmlReader::ReadEndTag() {
    const std::size_t start = pos;
    std::size_t at = pos + 2;
    name = ReadName(at);
    if (name.empty()) Fail(at, "expected a name after '</'");
    SkipBlanks(at);
    if (at >= input.size() || input[at] != '>') Fail(at, "expected '>' to close </" + std::string(name));
    if (open.empty()) Fail(start, "end tag </" + std::string(name) + "> without a start tag");
    if (open.back() != name)
        Fail(start, "end tag </" + std::string(name) + "> does not match <" + std::string(open.back()) + ">");
    open.pop_back();
    depth = open.size();
    type = XmlNodeType::EndElement;
    pos = at + 1;
}

// Appends raw to out with its references resolved; rawOffset is where raw begins in the input, so
// errors point at the offending '&'. With attribute set, literal tabs and line breaks become
// blanks, but "&#10;" still yields a real line break.
void XmlReader::Decode(std::string_view raw, std::size_t rawOffset, bool attribute, std::string& out) const {
    // A reference is longer than the UTF-8 bytes it stands for, so this one reservation is enough.
    out.reserve(out.size() + raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '&') {
            out += attribute && IsBlank(c) ? ' ' : c;
            continue;
        }
        const std::size_t semi = raw.find(';', i);
        if (semi == std::string_view::npos) Fail(rawOffset + i, "'&' without ';' (write &amp;)");
        const std::string_view ref = raw.substr(i + 1, semi - i - 1);
        if (ref == "amp") {
            out += '&';
        } else if (ref == "lt") {
            out += '<';
        } else if (ref == "gt") {
            out += '>';
        } else if (ref == "quot") {
            out += '"';
        } else if (ref == "apos") {
            out += '\'';
        } else if (!ref.empty() && ref[0] == '#') {
            const bool hex = ref.size() > 1 && ref[1] == 'x';
            const std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty()) Fail(rawOffset + i, "character reference without digits");
            std::uint32_t cp = 0;
            for (char d : digits) {
                int v;
                if (d >= '0' && d <= '9') v = d - '0';
                else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
                else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
                else Fail(rawOffset + i, "bad digit in character reference &" + std::string(ref) + ";");
                cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
                // Checked after each digit so cp cannot overflow: at most 0x10FFFF goes into the
                // next step, and 0x10FFFF * 16 + 15 fits in 32 bits.
                if (cp > 0x10FFFF) Fail(rawOffset + i, "character reference out of range");
            }
            // Leaves out zero, most control characters, the surrogates 0xD800 to 0xDFFF, and
            // 0xFFFE and 0xFFFF.
            const bool legal = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                               (cp >= 0xE000 && cp <= 0xFFFD) || cp >= 0x10000;
            if (!legal) Fail(rawOffset + i, "character reference to a character XML does not allow");
            Utf8::Append(out, cp);
        } else {
            Fail(rawOffset + i, "unknown entity &" + std::string(ref) + ";");
        }
        // Continues after the ';' without looking at the result again, so "&amp;lt;" becomes the
        // text "&lt;" and not '<'.
        i = semi;
    }
}

// Must be called on an Element. Returns input offsets, which stay valid as the reader moves on.
// For "<a><b/>x</a>" the inner span is 3 to 8 and the outer 0 to 12.
XmlReader::Span XmlReader::SkipElement() {
    Span span{nodeEnd, nodeEnd, nodeStart, nodeEnd};
    if (!emptyElement) {
        // The element's own name is already on the stack, so its end tag is the one that brings
        // the size back to one less; nested end tags leave it higher. Input that ends too soon
        // makes Read throw, so the loop cannot run on.
        const std::size_t outside = open.size() - 1;
        do {
            Read();
        } while (!(type == XmlNodeType::EndElement && open.size() == outside));
        span.innerEnd = nodeStart;
        span.outerEnd = nodeEnd;
    }
    Read();
    return span;
}

std::string_view XmlReader::ReadInnerXml() {
    // The check also protects SkipElement, where open.size() - 1 would wrap on an empty stack.
    if (type != XmlNodeType::Element) return {};
    const Span span = SkipElement();
    return input.substr(span.innerBegin, span.innerEnd - span.innerBegin);
}

std::string_view XmlReader::ReadOuterXml() {
    if (type != XmlNodeType::Element) return {};
    const Span span = SkipElement();
    return input.substr(span.outerBegin, span.outerEnd - span.outerBegin);
}

}  // namespace ravel
