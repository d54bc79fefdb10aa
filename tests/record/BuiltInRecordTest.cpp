/*
 * Lays replacement texts over a record parsed from XML, reads the result back as a map from key to
 * text, and checks which replacements are refused.
 */
#include "tools/record/BuiltInRecord.hpp"

#include "contract/ChapterText.hpp"

#include <gtest/gtest.h>

namespace tv {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

Texts built(std::string_view name, const std::string& wording) {
    const XmlNode records = XmlNode::parse(R"(<Records>
        <Record><Row A="Letters" B="b" C="1 &lt; 2&#13;&amp; &quot;süß&quot;" D="d"/></Record>
        <Record><Row><Cell>Cells</Cell><Cell>one</Cell><Cell>two</Cell></Row></Record>
    </Records>)");
    const std::string xml = builtInRecord(findRecord(records, name),
                                          XmlNode::parse("<record>" + wording + "</record>"));
    return ChapterText(XmlNode::parse(xml)).all();
}

TEST(BuiltInRecordTest, LaysTheWordingOverTheLocalizedRecord) {
    // The range Z-AB runs on past Z as columns do, giving Z, AA and AB, and the drop leaves no D
    // at all.
    EXPECT_EQ(
        built("letters", R"(<text key="B">Spielen</text><text key="Z-AB">?</text><drop key="D"/>)"),
        (Texts{{"A", "Letters"},
               {"B", "Spielen"},
               {"C", "1 < 2\r& \"süß\""},
               {"Z", "?"},
               {"AA", "?"},
               {"AB", "?"}}));
    // The key lists cells 1 and 4 of a row that ends at 2, so cell 3 comes out empty to fill the
    // gap.
    EXPECT_EQ(built("cells", R"(<text key="1 4">x</text>)"),
              (Texts{{"0", "Cells"}, {"1", "x"}, {"2", "two"}, {"3", ""}, {"4", "x"}}));
}

TEST(BuiltInRecordTest, RefusesWordingThatMakesNoSense) {
    // A number for a lettered row, a missing key, a backward range and an unknown element must
    // each throw.
    for (const char* wording :
         {"<text key='3'/>", "<text/>", "<text key='D-B'/>", "<txet key='B'/>"}) {
        EXPECT_THROW(built("letters", wording), std::runtime_error) << wording;
    }
}

} // namespace
} // namespace tv
