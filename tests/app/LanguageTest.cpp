/*
 * Checks the way from CSV text to a string on the screen. LTCSVLoader splits text into rows,
 * LanguageInternal takes the first row as the header and picks a column by language, and Language
 * lays the edition's table over the common one. The last test needs a started app, as it reads
 * edited content and the channel.
 */
#include "app/Common.h"
#include "app/LTCSVLoader.h"
#include "app/Language.h"
#include "engine/core/Log.h"
#include "support/EditedContent.h"
#include "support/GameTest.h"

namespace pintu {

namespace {

using testing::HasSubstr;
using Table = std::vector<LTCSVLoader::Row>;
using enum SystemLanguage;

TEST(LTCSVLoader, ReadsRecords) {
    // A comma at the end of a row adds no field, a lone \r ends a row, and an empty line gives an
    // empty row. A quote inside a field stays if no comma or line end follows it. Lines that begin
    // with # are dropped even within quotes, where line breaks become \r\n.
    const std::pair<const char*, Table> cases[] = {
        {"a,,c,\rd\r\n\ne", {{"a", "", "c"}, {"d"}, {}, {"e"}}},
        {R"("a,b","",5" disk,"x"y)", {{"a,b", "", "5\" disk", "x\"y"}}},
        {R"("say ""hi"", ok","""")", {{"say \"hi\", ok", "\""}}},
        {"#note\nk,\"one\n#gone\n\ntwo\",z", {{"k", "one\r\n\r\ntwo", "z"}}},
    };
    LTCSVLoader csv;
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(csv.ReadMultiLine(text));
        EXPECT_EQ(csv.table, expected) << text;
    }
    // The quote is never closed, so that row is dropped whole, and the complete row before it is
    // kept.
    EXPECT_FALSE(csv.ReadMultiLine("a,b\nc,\"open\nd,e"));
    EXPECT_EQ(csv.table, (Table{{"a", "b"}}));
}

TEST(LanguageInternal, ALocaleOrANumberChoosesTheColumnAndEnglishStandsInForAMissingOne) {
    LanguageInternal table;
    // The header can be looked up like a row, under its own first field, so the string found is
    // the name of the chosen column.
    table.InitWithData("KEY,CN,EN,FR");
    const std::pair<SystemLanguage, const char*> cases[] = {
        {LanguageOfLocale("zh_TW.UTF-8"), "CN"},
        {LanguageOfLocale("fr"), "FR"},
        {LanguageOfLocale("de_DE"), "EN"},
        {LanguageOfLocale("C.UTF-8"), "EN"},
        {LanguageOfLocale("hu_HU"), "CN"},
        {SystemLanguage{43}, "CN"},
        {Portuguese, "EN"},
    };
    for (const auto& [language, column] : cases) {
        table.SetLanguage(language);
        EXPECT_EQ(table.GetString("KEY"), column) << ToString(language);
    }
}

TEST(LanguageInternal, FaultyRowsAreNamedAndTheRestIsKept) {
    const LogCapture log;
    LanguageInternal table;
    // "short" has two fields where the header has three. Of the rows with the same key the first
    // one counts.
    table.InitWithData("KEY,CN,EN\nshort,一\n\ntwice,二,first\ntwice,二,second\n");
    table.SetLanguage(English);
    EXPECT_EQ(table.GetString("twice"), "first");
    EXPECT_EQ(table.GetString("short"), "[NoDefine]short");
    EXPECT_THAT(log.text(Log::Level::Error), testing::AllOf(HasSubstr("'short'"), HasSubstr("'twice'")));
}

using LanguageTest = GameTest;

TEST_F(LanguageTest, TheEditionOverridesTheCommonTableAndNamesTheAppByChannel) {
    const EditedContent content(options);
    // The text begins with a UTF-8 byte order mark, which must not become part of the first header
    // field.
    content.Write("Resources/ConfigData/language/language.csv",
                  "\xEF\xBB\xBFKEY,CN,EN\nSTR_PLACE,甲,xxx of xxx\nSTR_GUANKA,乙, \nAPP_NAME,名,HD "
                  "Zoo\nAPP_NAME_vivo,名,ZooHD\n");
    StartBare();
    const Language& language = Language::main();
    EXPECT_EQ(language.GetReplaceString("STR_PLACE", "xxx", "3"), "3 of 3");
    EXPECT_EQ(language.GetString("STR_PRIVACY_YES"), "Agree");
    // A blank translation reads "0", just as an absent key does.
    EXPECT_EQ(language.GetString("STR_GUANKA"), "0");
    EXPECT_EQ(language.GetString("absent"), "0");
    EXPECT_EQ(language.GetString(" "), "");
    EXPECT_EQ(Common::GetAppNameDisplay(), "HD Zoo");
    Settings::main().channel = "vivo";
    // "ZooHD" loses the HD at its end, while "HD Zoo" above keeps the one at its start.
    EXPECT_EQ(Common::GetAppNameDisplay(), "Zoo");
}

}  // namespace

}  // namespace pintu
