/*
 * Pins down what callers may expect of the XML reader: lookups by name, index and path, UTF-8 text
 * from more than one encoding, an error for malformed text, and very deep documents. Each test
 * parses a literal and questions the node it gets. A lookup that finds nothing gives a false node
 * that can be asked further, so calls can be chained unchecked.
 */
#include "runtime/xml/XmlNode.hpp"
#include "runtime/core/Context.hpp"

#include <gmock/gmock.h>

namespace tv {
namespace {

TEST(XmlNode, FindsElementsByNameIndexAndPath) {
    Platform platform;
    Context context{platform, {}};
    const XmlNode root = XmlNode::parse(R"(<talk>
        <!-- A comment is no child. -->
        <note/>
        <question id="1"><choice>Tea</choice></question>
        <question id="2"><choice>Jam <!-- and --><![CDATA[<&>]]></choice><choice/></question>
    </talk>)");

    EXPECT_EQ(root.children().size(), 3u);
    EXPECT_EQ(root.child(0).name(), "note");
    // The index counts only children of that name, from zero, so the note before them does not
    // matter.
    EXPECT_EQ(root.child("question", 1).attribute("id"), "2");
    EXPECT_EQ(root.select("question/choice").size(), 3u);
    const XmlNode choice = root.selectFirst("question[@id='2']/choice");
    EXPECT_EQ(choice.text(), "Jam <&>");
    EXPECT_EQ(choice.parent().parent(), root);
    EXPECT_FALSE(root.parent());

    // There are two questions, so index 2 already gives a false node, and child(-1) is asked of
    // that one.
    const XmlNode missing = root.child("question", 2).child(-1);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.name() + missing.text() + missing.attribute("id"), "");
    EXPECT_TRUE(missing.select("choice").empty());
    EXPECT_EQ(context.faultCount(), 0);
    // A path that cannot be read counts as a fault, whereas the fruitless lookups above left the
    // count at 0.
    EXPECT_FALSE(root.selectFirst("question["));
    EXPECT_EQ(context.faultCount(), 1);
}

TEST(XmlNode, GivesUtf8FromEitherEncodingAndKeepsCarriageReturns) {
    // One cell in three spellings. In Windows-1252 the bytes E9, 80 and 85 are é, € and …; the
    // carriage return is written as a reference because XML turns a literal one into a line feed.
    for (const std::string text : {
             "<r><c A='é€…&#13;&amp;&#39;'>é€…&#13;&amp;&#39;</c></r>",
             "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>"
             "<r><c A='é€…&#13;&amp;&apos;'>&#233;&#x20AC;…&#13;&amp;'</c></r>",
             "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>"
             "<r><c A='\xE9\x80\x85&#13;&amp;&#39;'>\xE9&#8364;\x85&#13;&amp;'</c></r>",
         }) {
        const XmlNode cell = XmlNode::parse(text).child("c"); // Outlives its root.
        EXPECT_EQ(cell.attribute("A"), "é€…\r&'") << text;
        EXPECT_EQ(cell.text(), "é€…\r&'") << text;
    }
}

TEST(XmlNode, MalformedTextGivesAnError) {
    for (const std::string text : {"", "words", "<a>", "<a b=c/>", "<a>\xE9</a>",
                                   "<?xml version='1.0' encoding='koi8-r'?><a/>"}) {
        const XmlNode root = XmlNode::parse(text);
        EXPECT_FALSE(root) << text;
        EXPECT_NE(root.error(), "") << text;
    }
    EXPECT_THAT(XmlNode::parse("<a>\n<b>\n</a>").error(), testing::StartsWith("line 3"));
}

TEST(XmlNode, DeepNestingDoesNotOverflowTheStack) {
    std::string opening, closing;
    for (int i = 0; i < 200'000; ++i) {
        opening += "<a>";
        closing += "</a>";
    }
    EXPECT_FALSE(XmlNode::parse(opening));
    EXPECT_EQ(XmlNode::parse(opening + "<b>end</b>" + closing).selectFirst("//b").text(), "end");
}

} // namespace
} // namespace tv
