/*
 * Checks the XML node class through its public calls: parsing a string, writing it back, editing
 * children, searching, and converting attributes. Most cases build a small tree from a literal,
 * read or change it, then compare node links or the exact written string, so a change in
 * indentation or attribute order fails here. Text is held as raw markup and is parsed again when
 * set, which is why escaped forms appear in the expected strings. The cases share no state; the
 * save case writes a file to the temp directory and removes it itself.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/localization/OstraXML.h"

using ravel::XmlError;
using ravel::game::OstraXML;

namespace {

// Builds a detached node without the parser. With a null text SetText is not called at all, so
// Leaf("b") is written as <b/> while Leaf("a", "x") gives <a>x</a>.
OstraXML::Ptr Leaf(const std::string& name, const char* text = nullptr) {
    auto x = std::make_shared<OstraXML>();
    x->SetName(name);
    if (text) x->SetText(text);
    return x;
}

}  // namespace

TEST(OstraXML, ParsesChildrenAttributesAndKeepsTextRaw) {
    const OstraXML root("<r><e name=\"a&amp;b\">Hi &amp; bye</e></r>", "qzo_eng");
    ASSERT_EQ(root.NumChildren(), 1);
    const OstraXML::Ptr e = root.GetChildAt(0);
    EXPECT_EQ(e->Name(), "e");
    EXPECT_EQ(e->GetAttribute("name"), "a&b");  // attribute values are decoded
    EXPECT_EQ(e->Text(), "Hi &amp; bye");       // text is not
    EXPECT_TRUE(e->IsLeaf());
    // The parent link gives no ownership: it is the plain address of a root that lives on the
    // stack.
    EXPECT_EQ(e->Parent(), &root);
    // The path given for the root reaches its children, so an error raised on an inner node can
    // name the file.
    EXPECT_EQ(e->FilePath(), "qzo_eng");
}

TEST(OstraXML, ContentShapesDecideChildrenAndText) {
    struct Case {
        const char* doc;
        int children;
        const char* text;  // nullptr: no stored text
    };
    const Case cases[] = {
        // Children with blanks and comments between them: all kept, text is the whole inner markup.
        {"<r>\n  <a/><!-- c -->\n  <b>x</b>\n</r>", 2, "\n  <a/><!-- c -->\n  <b>x</b>\n"},
        // Text first stops the scan: no children.
        {"<r>lead <a/></r>", 0, "lead <a/>"},
        // Text after a child stops there; the child before it stays.
        {"<r><a/>mid<b/></r>", 1, "<a/>mid<b/>"},
        {"<r/>", 0, nullptr},
        {"<r></r>", 0, nullptr},
        {"<r><![CDATA[1 < 2]]></r>", 0, "<![CDATA[1 < 2]]>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        const OstraXML r(c.doc);
        EXPECT_EQ(r.NumChildren(), c.children);
        if (c.text) {
            EXPECT_EQ(r.Text(), c.text);
        } else {
            // With no stored text, Text() has to agree with the markup written from the tree. The
            // spelling of an empty element is not kept: <r></r> is also written as <r/>.
            EXPECT_EQ(r.Text(), r.ToInnerXMLString());
            EXPECT_EQ(r.ToString(), std::string("<r/>"));
        }
    }
}

TEST(OstraXML, WritesIndentedTextWithoutEscaping) {
    OstraXML r;
    r.SetName("r");
    r.SetAttribute("k", "v");
    r.AddChild(Leaf("a", "x"));
    r.AddChild(Leaf("b"));
    // The argument is the depth, at three spaces a level: the children sit at depth 1 and get
    // three, and ToXMLString(2) below starts with six.
    EXPECT_EQ(r.ToXMLString(0), "<r k=\"v\">\n   <a>x</a>\n   <b/>\n</r>");
    // The inner form starts the children at depth 0 and puts line breaks only between them, with
    // none at the end.
    EXPECT_EQ(r.ToInnerXMLString(), "<a>x</a>\n<b/>");
    // This form writes the node's own tag and attributes and closes it at once, even though r has
    // two children.
    EXPECT_EQ(r.ToOutterXMLString(), "<r k=\"v\"/>");
    EXPECT_EQ(r.GetChild("a")->ToXMLString(2), "      <a>x</a>");

    // Stored text is written as it is: a '<' that came in escaped, or one set by hand.
    const OstraXML parsed("<t>1 &lt; 2</t>");
    EXPECT_EQ(parsed.ToString(), "<t>1 &lt; 2</t>");
    OstraXML hand;
    hand.SetName("t");
    hand.SetAttribute("q", "a<b");
    EXPECT_EQ(hand.ToString(), "<t q=\"a<b\"/>");
}

TEST(OstraXML, MalformedMarkupRaisesTheReaderError) {
    // In order: a bare '<' in text, a child left open when its parent closes, blanks before the
    // root, a comment before the root, and a second root. The root's tag must therefore start at
    // the first character.
    for (const char* doc : {"<a>1 < 2</a>", "<a><b></a>", "  <a/>", "<!-- c --><a/>", "<a/><b/>"}) {
        SCOPED_TRACE(doc);
        EXPECT_THROW(OstraXML{doc}, XmlError);
    }
    OstraXML e;
    // SetText reads its argument as markup, so a bare '<' fails here just as it does in a whole
    // document.
    EXPECT_THROW(e.SetText("x < y"), XmlError);
}

TEST(OstraXML, ChildOperationsKeepParentLinks) {
    OstraXML r("<r><x/><y/><x n=\"2\"/><z/></r>");
    // The index counts only children of that name: 0 is the first x, 1 is the one with n="2"
    // although it is third in the list, and 2 finds nothing.
    EXPECT_EQ(r.GetChild("x", 1)->GetAttribute("n"), "2");
    EXPECT_EQ(r.GetChild("x", 2), nullptr);
    EXPECT_EQ(r.GetChildren("x").size(), 2u);

    EXPECT_EQ(r.GetChildAt(-1), nullptr);
    EXPECT_EQ(r.GetChildAt(r.NumChildren()), nullptr);
    // With four children the valid indexes are 0 to 3; removing at -1 or 4 is ignored instead of
    // raising an error.
    r.RemoveChildAt(-1);
    r.RemoveChildAt(4);
    EXPECT_EQ(r.NumChildren(), 4);

    // Adding a child again moves it; the index counts after taking it out.
    const OstraXML::Ptr z = r.GetChildAt(3);
    // The order goes from x, y, x, z to z, x, y, x.
    r.AddChildAt(0, z);
    EXPECT_EQ(r.GetChildAt(0), z);
    EXPECT_EQ(r.NumChildren(), 4);

    const OstraXML::Ptr y = r.GetChild("y");
    r.RemoveChild(y.get());
    EXPECT_EQ(y->Parent(), nullptr);
    EXPECT_EQ(r.NumChildren(), 3);
    r.RemoveChild(y.get());  // not a child any more: nothing
    EXPECT_EQ(r.NumChildren(), 3);

    // The list is now z, x, x, so this is the first x. The extra reference keeps it alive once the
    // parent lets go of it.
    OstraXML::Ptr kept = r.GetChildAt(1);
    r.RemoveChildren();
    EXPECT_TRUE(r.IsLeaf());
    EXPECT_EQ(kept->Parent(), nullptr);

    // A child that outlives its parent no longer points at it.
    {
        // The inner scope destroys other while kept is still held. If the link were not cleared
        // then, the check after the scope would see a dangling address.
        OstraXML other;
        other.AddChild(kept);
        EXPECT_EQ(kept->Parent(), &other);
    }
    EXPECT_EQ(kept->Parent(), nullptr);
}

TEST(OstraXML, SettingTextReplacesTheChildren) {
    OstraXML r("<r><a/><b/></r>");
    // Held across SetText so that the replaced child can still be asked for its parent.
    const OstraXML::Ptr a = r.GetChildAt(0);
    r.SetText("<c k=\"1\"/><d>t</d>");
    ASSERT_EQ(r.NumChildren(), 2);
    EXPECT_EQ(r.GetChildAt(0)->Name(), "c");
    EXPECT_EQ(r.GetChild("d")->Text(), "t");
    EXPECT_EQ(a->Parent(), nullptr);
    r.SetText("plain");
    EXPECT_TRUE(r.IsLeaf());
    EXPECT_EQ(r.ToString(), "<r>plain</r>");
}

TEST(OstraXML, QueriesWalkTheTree) {
    const OstraXML r("<r><g id=\"1\"><g id=\"2\"/></g><h><g id=\"3\"><k v=\"x\"/></g></h></r>");
    auto isG = [](const OstraXML& x) { return x.NameEquals("g"); };

    // A match's subtree is not searched: g2 sits inside g1.
    const auto deep = r.FindDeepChildren(isG);
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_EQ(deep[0]->GetAttribute("id"), "1");
    EXPECT_EQ(deep[1]->GetAttribute("id"), "3");
    EXPECT_EQ(r.FindDeepChild([](const OstraXML& x) { return x.AttributeEquals("id", "3"); }), deep[1]);
    // Only direct children are looked at: g1 counts, while g3 lies under h.
    EXPECT_EQ(r.FindChildren(isG).size(), 1u);
    EXPECT_EQ(r.FindChild([](const OstraXML& x) { return x.NameEquals("k"); }), nullptr);

    const OstraXML::Ptr k = deep[1]->GetChildAt(0);
    // The search climbs from k through g3 and h to the root, and gives null once no ancestor is
    // left.
    EXPECT_EQ(k->FindParent([](const OstraXML& x) { return x.NameEquals("r"); }), &r);
    EXPECT_EQ(k->FindParent([](const OstraXML& x) { return x.NameEquals("zz"); }), nullptr);

    // Only k carries v. By default just the node itself is asked; passing true includes everything
    // below it.
    EXPECT_FALSE(r.HasAttribute("v"));
    EXPECT_FALSE(r.HasAttribute("v", false));
    EXPECT_TRUE(r.HasAttribute("v", true));
    EXPECT_TRUE(r.AttributeEquals("v", "x", true));
    EXPECT_FALSE(r.AttributeEquals("v", "X", true));  // case counts
    EXPECT_TRUE(r.NameEquals("k", true));
    EXPECT_FALSE(r.NameEquals("k", false));
}

TEST(OstraXML, AttributesKeepOrderAndConvert) {
    OstraXML e;
    e.SetName("e");
    e.SetAttribute("z", 5);
    e.SetAttribute("a", 1.5f);
    e.SetAttribute("m", true);
    e.SetAttribute("z", "7");  // keeps its place
    EXPECT_EQ(e.ToString(), "<e z=\"7\" a=\"1.5\" m=\"True\"/>");
    // The names come back sorted, unlike the written form, which keeps the order in which they
    // were first set.
    EXPECT_EQ(e.GetAttributeNames(), (std::vector<std::string>{"a", "m", "z"}));

    EXPECT_EQ(e.GetAttribute<int>("z"), 7);
    EXPECT_FLOAT_EQ(e.GetAttribute<float>("a"), 1.5f);
    EXPECT_TRUE(e.GetAttribute<bool>("m"));
    EXPECT_EQ(e.GetAttribute<int>("missing", 42), 42);
    // Without a fallback a missing number reads as 0, so only the untyped call below, which gives
    // nullopt, tells missing from zero.
    EXPECT_EQ(e.GetAttribute<int>("missing"), 0);
    EXPECT_EQ(e.GetAttribute("missing"), std::nullopt);

    e.SetFilePath("f.xml");
    try {
        e.GetAttribute<int>("a");
        ADD_FAILURE() << "1.5 read as int";
    } catch (const XmlError& error) {
        const std::string what = error.what();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check. What follows "original exception:" is left open.
        EXPECT_EQ(what.rfind("Expected attribute of type int in [a] in <e z=\"7\" a=\"1.5\" m=\"True\"/> File: "
                             "f.xml\noriginal exception:",
                             0),
                  0u)
            << what;
    }
}

TEST(OstraXML, SaveThenLoadGivesTheSameTree) {
    const std::string path = (std::filesystem::temp_directory_path() / "ravel-ostra-xml-test.xml").string();
    const OstraXML r("<r k=\"v\"><a>x</a><b/></r>");
    OstraXML::Save(path, r);
    const OstraXML::Ptr back = OstraXML::Load(path);
    // Removed before the checks, so a failed one leaves no file behind and the second Load below
    // meets a missing file.
    std::remove(path.c_str());
    EXPECT_EQ(back->FilePath(), path);
    EXPECT_EQ(back->ToString(), "<r k=\"v\">\n   <a>x</a>\n   <b/>\n</r>");
    EXPECT_THROW(OstraXML::Load(path), XmlError);
}
