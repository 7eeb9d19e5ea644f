/*
 * Parses small XML strings and a file, then checks the tree that results and the messages of
 * refused input. The first test follows one document from disk to its elements; the second runs a
 * table of broken texts through Parse.
 */
#include <gmock/gmock.h>

#include "app/media/XmlParser.h"
#include "support/TempFolder.h"

namespace pintu::Zaltor::Xml {
namespace {

XmlDocument Parse(const std::string& text) {
    return XmlParser(XmlParser::InputType::Text, text).Parse();
}

TEST(XmlParserTest, BuildsTheTree) {
    const TempFolder folder;
    const auto file = folder.Write("a.xml",
                                   "<?xml version=\"1.0\"?>\n<a x=\"1\" y=\"&amp;\" ><!-- > <z> -->first"
                                   "<b>，“你好 </b><c_1/>last</a> outside");
    const XmlDocument document = XmlParser(XmlParser::InputType::File, file).Parse();
    const XmlElement& a = *document.rootNode;
    EXPECT_EQ(a["x"].content, "1");
    // Entities stay as written: the value is not decoded to a bare ampersand.
    EXPECT_EQ(a["y"].content, "&amp;");
    // Of the two runs of text in a, "first" and "last", the later one is kept.
    EXPECT_EQ(a.content, "last");
    EXPECT_EQ(a.children.size(), 2u);
    EXPECT_EQ(a.children["b"].content, "你好 ");
    EXPECT_EQ(a.children["c_1"].parent, &a);
    EXPECT_THROW(a["z"], XmlParserException);
    // A missing name throws in both lookups and does not yield an empty element.
    EXPECT_THROW(a.children["z"], XmlParserException);
}

TEST(XmlParserTest, FailsWithItsOwnException) {
    // Each pair is an input and a part of the message expected for it.
    const std::pair<std::string, std::string> cases[] = {
        {"<a></b>", "Tag not matching"},
        {"</a>", "Tag not matching"},
        {"<a x='1'/>", "Invalid XML attribute syntax."},
        {"<a", "end of input"},
        {"<a x=\"1", "end of input"},
        {"<a>text", "end of input"},
        {"<a><b/>", "end of input"},
        {"<!-- ->", "end of input"},
        {ReplaceAll(std::string(100'000, '.'), ".", "<a>"), "too deeply"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Parse(test.first); },
                    testing::ThrowsMessage<XmlParserException>(testing::HasSubstr(test.second)));
    }
}

}  // namespace
}  // namespace pintu::Zaltor::Xml
