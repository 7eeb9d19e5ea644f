/*
 * Wraps plist members in a document, parses it and compares the resulting dictionary, or expects
 * an exception.
 */
#include <gtest/gtest.h>

#include "app/media/Plist2Dictionary.h"
#include "app/media/XmlDocument.h"
#include "engine/core/Strings.h"

namespace pintu {
namespace {

PlistDictionary Load(const std::string& members) {
    Plist2Dictionary plist;
    plist.LoadXmlData("<?xml version=\"1.0\"?><plist><dict>" + members + "</dict></plist>");
    return plist.dicRoot;
}

TEST(PlistTest, KeepsTextsListsAndDictionaries) {
    // A value without a key before it is stored under "key", and numbers stay text. The boolean,
    // the real in the list and the empty dictionary under "dropped" are left out, while the empty
    // array in the list is kept.
    const PlistDictionary expected = {
        {"key", "unnamed"},
        {"n", "5"},
        {"d", PlistDictionary{{"list", PlistList{"a&b", PlistList{}, PlistDictionary{{"kept", "1"}}}}}},
    };
    EXPECT_TRUE(Load("<string>unnamed</string><key>n</key><integer>5</integer><key>flag</key><true/>"
                     "<key>d</key><dict><key>list</key><array><string>a&amp;b</string><real>1.5</real><array/>"
                     "<dict><key>kept</key><integer>1</integer><key>dropped</key><dict/></dict></array></dict>") ==
                expected);
}

TEST(PlistTest, RefusesDuplicatesBrokenTextAndEndlessNesting) {
    // Every array is closed again, so only the depth can be the reason for refusal.
    const std::string levels(100'000, '.');
    for (const std::string& members : {std::string("<key>a</key><string/><string/>"), std::string("<array>"),
                                       ReplaceAll(levels, ".", "<array>") + ReplaceAll(levels, ".", "</array>")}) {
        EXPECT_THROW(Load(members), Zaltor::Xml::XmlParserException);
    }
}

}  // namespace
}  // namespace pintu
