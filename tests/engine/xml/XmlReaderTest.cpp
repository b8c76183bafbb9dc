/*
 * Runs XmlReader over short documents held in strings and checks what it reports. The reader is a
 * cursor: Read() steps to the next node and returns false at the end of the document, and the
 * accessors describe the node it stands on. The first test flattens a whole walk into strings to
 * compare it at once, while the others step by hand or drain the reader until it throws. Bad
 * markup surfaces as an XmlError carrying a line and column, both counted from 1. Each test builds
 * its own readers, so none depends on another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/xml/XmlReader.h"

using ravel::XmlError;
using ravel::XmlNodeType;
using ravel::XmlReader;

namespace {

// "kind:name=value" per node, to compare a whole walk at once.
std::vector<std::string> Walk(std::string_view text) {
    std::vector<std::string> nodes;
    XmlReader reader(text);
    while (reader.Read()) {
        std::string n;
        switch (reader.NodeType()) {
            case XmlNodeType::Element:
                // An element written as <e/> gives this one node and no matching "end:", so code
                // that tracks depth must not count it as opened.
                n = reader.IsEmptyElement() ? "empty:" : "start:";
                break;
            case XmlNodeType::EndElement:
                n = "end:";
                break;
            case XmlNodeType::Text:
                n = "text:";
                break;
            case XmlNodeType::CData:
                n = "cdata:";
                break;
            case XmlNodeType::Comment:
                n = "comment:";
                break;
            case XmlNodeType::ProcessingInstruction:
                n = "pi:";
                break;
            case XmlNodeType::Whitespace:
                n = "ws:";
                break;
            default:
                n = "?:";
                break;
        }
        // Nodes without a name, such as text, leave the part before '=' empty, as in "text:=t &
        // u"; elements leave the part after it empty.
        n += std::string(reader.Name()) + "=" + reader.Value();
        for (const auto& a : reader.Attributes()) n += " " + a.name + "[" + a.value + "]";
        nodes.push_back(n);
    }
    return nodes;
}

}  // namespace

TEST(XmlReader, ReportsEveryKindOfNodeAndDecodesReferences) {
    // Blank text gets its own kind both inside the root (the space before </r>) and outside it
    // (the two newlines). The "&amp;" in the CDATA section must come back undecoded, unlike the
    // one in the text before it.
    const std::string doc =
        "<?xml version=\"1.0\"?>\n<!-- c -->"
        "<r a=\"x &amp; &lt;&gt;&quot;&apos;\" b='&#65;&#x42;&#xe9;' c=\"1\t2\">"
        "t &amp; u<![CDATA[<raw> &amp;]]><?go now?><e/> </r>\n";
    const std::vector<std::string> expected = {
        "pi:xml=version=\"1.0\"",
        "ws:=\n",
        "comment:= c ",
        // &#xe9; is U+00E9, two bytes in UTF-8; the tab in c's value reads as a blank.
        "start:r= a[x & <>\"'] b[AB\xC3\xA9] c[1 2]",
        "text:=t & u",
        "cdata:=<raw> &amp;",
        "pi:go=now",
        "empty:e=",
        "ws:= ",
        "end:r=",
        "ws:=\n",
    };
    EXPECT_EQ(Walk(doc), expected);
    // A byte order mark before the declaration is not content.
    EXPECT_EQ(Walk("\xEF\xBB\xBF" + doc), expected);
}

TEST(XmlReader, InnerAndOuterMarkupAreExactSourceText) {
    const std::string doc = "<r><a k=\"&amp;\">x &amp; <b/><c>y</c></a><d/>tail</r>";
    XmlReader reader(doc);
    reader.Read();  // r
    reader.Read();  // a
    ASSERT_EQ(reader.Name(), "a");
    // ReadOuterXml moves the reader as well as returning text: it skips the whole of <a>, nested
    // <b/> and <c> included, and the entities stay as written.
    EXPECT_EQ(reader.ReadOuterXml(), "<a k=\"&amp;\">x &amp; <b/><c>y</c></a>");
    // The reader now stands on the next sibling.
    ASSERT_EQ(reader.NodeType(), XmlNodeType::Element);
    EXPECT_EQ(reader.Name(), "d");
    // An empty element has no inner markup, but the call still steps past <d/> onto the text
    // "tail".
    EXPECT_EQ(reader.ReadInnerXml(), "");
    EXPECT_EQ(reader.NodeType(), XmlNodeType::Text);
    EXPECT_EQ(reader.ReadInnerXml(), "");  // not on an element: no move
    EXPECT_EQ(reader.Value(), "tail");

    XmlReader whole(doc);
    whole.Read();
    EXPECT_EQ(whole.ReadInnerXml(), "<a k=\"&amp;\">x &amp; <b/><c>y</c></a><d/>tail");
    // Taking the root's inner markup also consumes </r>, and nothing follows it here.
    EXPECT_TRUE(whole.AtEnd());
}

TEST(XmlReader, NeverReadsPastTheGivenView) {
    const std::string buffer = "<a>b</a>";
    // The view stops before the final '>': the rest of the buffer must not be seen.
    XmlReader reader(std::string_view(buffer).substr(0, buffer.size() - 1));
    // The two calls report <a> and the text "b"; the third meets "</a" with its '>' outside the
    // view and must throw.
    reader.Read();
    reader.Read();
    EXPECT_THROW(reader.Read(), XmlError);
}

TEST(XmlReader, MalformedMarkupNamesLineAndColumn) {
    struct Case {
        const char* doc;
        // Where the error must point: usually the first character of the offending piece. In the
        // first case '<' is the sixth character, so column 6. The unclosed "<a>" points one past
        // its end, at 4, while the unclosed CDATA section points back to its start.
        std::size_t line, column;
        const char* fragment;
    };
    const Case cases[] = {
        {"<a>x < y</a>", 1, 6, "unescaped '<'"},
        {"<a>\n  <b></c></a>", 2, 6, "does not match <b>"},
        {"<a>", 1, 4, "<a> is not closed"},
        {"<a k=v/>", 1, 6, "must be quoted"},
        {"<a k=\"1\" k=\"2\"/>", 1, 10, "appears twice"},
        {"<a k=\"1\"j=\"2\"/>", 1, 9, "blank before the attribute"},
        {"<a>&nbsp;</a>", 1, 4, "unknown entity"},
        {"<a>fish & chips</a>", 1, 9, "without ';'"},
        {"<a k=\"&#0;\"/>", 1, 7, "does not allow"},
        {"<a>&#xZZ;</a>", 1, 4, "bad digit"},
        {"<a/><b/>", 1, 5, "more than one root"},
        {"<a/>junk", 1, 5, "outside the root"},
        {"", 1, 1, "no root element"},
        {"\n\n<!-- x -- y -->", 3, 8, "'--'"},
        {"<a><![CDATA[x</a>", 1, 4, "CDATA section is not closed"},
        {"<a></a>\n<?xml version=\"1.0\"?>", 2, 1, "declaration"},
        {"<!DOCTYPE a><a/>", 1, 1, "not supported"},
        {"</a>", 1, 1, "without a start tag"},
        {"<a k=\"<\"/>", 1, 7, "'<' is not allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        try {
            XmlReader reader(c.doc);
            // The error may come after several good nodes, as with "<a/><b/>", so the document is
            // read until it throws.
            while (reader.Read()) {}
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const XmlError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.Column(), c.column);
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("(line "), std::string::npos);
        }
    }
}

// A tag of many attributes keeps them all in order, and a repeat is found wherever the first one was.
TEST(XmlReader, ARepeatedAttributeIsFoundAmongMany) {
    // Left without its closing "/>", so that each check below can add its own ending.
    std::string tag = "<e";
    for (int i = 0; i < 40; ++i) tag += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    {
        const std::string doc = tag + "/>";
        XmlReader reader(doc);
        ASSERT_TRUE(reader.Read());
        // Asserted rather than expected, because the next lines index element 39.
        ASSERT_EQ(reader.Attributes().size(), 40u);
        EXPECT_EQ(reader.Attributes()[39].name, "a39");
        EXPECT_EQ(reader.Attributes()[39].value, "39");
    }
    for (const char* repeated : {"a0", "a7", "a8", "a39"}) {
        SCOPED_TRACE(repeated);
        const std::string doc = tag + " " + repeated + "=\"x\"/>";
        try {
            XmlReader reader(doc);
            reader.Read();
            ADD_FAILURE() << "accepted";
        } catch (const XmlError& e) {
            // The added text starts with a blank at column size + 1, so the repeated name starts
            // at size + 2. Here the tag has 2 + 10 * 7 + 30 * 9 = 342 characters, which gives
            // column 344: the repeat, not the first use.
            EXPECT_EQ(e.Column(), tag.size() + 2);
            EXPECT_NE(std::string(e.what()).find(std::string("'") + repeated + "' appears twice"), std::string::npos);
        }
    }
}

TEST(XmlReader, RefusesNestingBeyondTheLimit) {
    std::string deep;
    // The <= makes kMaxDepth + 1 start tags, one level more than the limit.
    for (std::size_t i = 0; i <= XmlReader::kMaxDepth; ++i) deep += "<a>";
    XmlReader reader(deep);
    EXPECT_THROW(
        {
            while (reader.Read()) {}
        },
        XmlError);
}
