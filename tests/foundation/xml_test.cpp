/*
 * Checks the XML reader and writer: what PlixDocument accepts, how PlixNode hands out values, the
 * exact text it writes and the message for each kind of broken input. Parsing happens in the
 * constructor, which throws XMLParsingException, so the failure tests go through FailureOf and
 * compare texts.
 */
#include <gmock/gmock.h>

#include "foundation/xml/plix_document.h"

namespace brimbo {
namespace {

// Turns the outcome of a parse into a text: the exception's message, or "parsed" if there was
// none. Other exceptions pass through and fail the test.
std::string FailureOf(std::string_view text) {
    try {
        const PlixDocument document(text);
        return "parsed";
    } catch (const XMLParsingException& error) {
        return error.what();
    }
}

TEST(Xml, ReadsDeclarationsCommentsQuotesAndText) {
    // The first of two equal attributes wins, entities stay undecoded, and whatever follows the
    // root is ignored. An element that holds only children and comments has no value, while text
    // keeps its spaces.
    const PlixDocument document(R"(<?xml version="1.0"?><!DOCTYPE x><!-- before -->
        <root a = 'say "hi"' a="second" amp="&amp;"><!-- between --><one/><two> padded </two ><!-- after --></root> junk)");
    const PlixNode& root = *document.RootNode();

    ASSERT_EQ(document.Declarations().size(), 1u);
    EXPECT_EQ(document.Declarations()[0].value, "1.0");
    EXPECT_EQ(root.GetAttributeText("a"), R"(say "hi")");
    EXPECT_EQ(root.GetAttributeText("amp"), "&amp;");
    EXPECT_EQ(root.SubNodes().size(), 2u);
    EXPECT_EQ(root.Value(), std::nullopt);
    EXPECT_EQ(root["two"]->Value(), " padded ");
    EXPECT_EQ(root["three"], nullptr);
}

TEST(Xml, ReadsTypedAttributes) {
    const PlixDocument document(
        R"(<n i=" -12" l="636000000000000000" f="+2.5e1" empty="" t="true" T="True" bad="1x"/>)");
    const PlixNode& node = *document.RootNode();

    EXPECT_EQ(node.GetAttributeInt("i"), -12);
    EXPECT_EQ(node.GetAttributeLong("l"), 636'000'000'000'000'000);
    EXPECT_EQ(node.GetAttributeFloat("f"), 25);
    // An empty attribute and a missing one both read as 0 and do not throw, unlike the malformed
    // number further down.
    EXPECT_EQ(node.GetAttributeInt("empty") + node.GetAttributeInt("missing"), 0);
    EXPECT_TRUE(node.GetAttributeBool("t"));
    EXPECT_FALSE(node.GetAttributeBool("T"));
    EXPECT_THROW(node.GetAttributeFloat("bad"), std::invalid_argument);
    // The number is well formed but too large for an int, which counts as an error too.
    EXPECT_THROW(node.GetAttributeInt("l"), std::invalid_argument);
}

TEST(Xml, WritesTheExactForm) {
    PlixNode root("root");
    root.SetAttributeInt("first", 1);
    root.SetAttributeFloat("third", 1 / 3.0f);
    // Setting an attribute again replaces its value and type but keeps its place, so "first" is
    // still written first.
    root.SetAttributeBool("first", false);
    // An attribute without a value is left out of the output.
    root.SetAttributeText("none", std::nullopt);
    // Text is written as it is, so the "<" in the leaf is not escaped.
    root.AddSubNode("child", std::nullopt).AddSubNode("leaf", "a<b");
    root.AddSubNode("empty", "");

    PlixDocument document;
    EXPECT_EQ(document.GetXMLString(), "");
    document.RootNode(root);
    EXPECT_EQ(document.GetXMLString(),
              "<root first=\"false\" third=\"0.3333333\">\n\t<child>\n\t\t<leaf>a<b</leaf>\n\t</child>\n\t<empty "
              "/>\n</root>");
}

TEST(Xml, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"text", "Unexpected token"},
        {"<a><b/>text</a>", "Unexpected token"},
        {"<a size=3/>", "Unexpected token after size"},
        {"<a>text<b/></a>", "Invalid ending on tag a"},
        {"<a></a x>", "Invalid ending on tag a"},
        {"<a></b>", "Start/end tag name mismatch: a and b"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(FailureOf(text), message) << text;
}

TEST(Xml, TextThatEndsEarlyRaisesExceptAfterAWholeChild) {
    const std::string head = R"(<?xml v="1"?><!x><!-- c --><a k='v'><b>text</b>)";
    const std::string whole = head + "</a>";
    for (size_t length = 0; length < whole.size(); ++length) {
        // Every proper prefix is tried, from the empty text up to the one that lacks only the last
        // ">". The one that parses is head, where the root is still open but its child is
        // complete.
        const std::string cut = whole.substr(0, length);
        EXPECT_EQ(FailureOf(cut) == "parsed", cut == head) << cut;
    }
}

TEST(Xml, EndlessNestingRaises) {
    std::string text;
    // Nesting this deep has to end in an exception and not in an exhausted stack.
    for (int i = 0; i < 200'000; ++i) text += "<a>";
    EXPECT_THAT(FailureOf(text), testing::HasSubstr("nested"));
}

}  // namespace
}  // namespace brimbo
