/*
 * Checks that one odd entry in a downloaded list does not disturb its neighbours, for four kinds
 * of list. A Kind writes entries as JSON text; Read puts the odd one between two ordinary ones,
 * serves the list over loopback and collects the titles that the game keeps. The test runs each
 * Case against each Kind and compares those titles with the ones it works out itself, so a lost
 * neighbour, a wrong cut and a wrongly kept entry all show up as a different list.
 */
#include "app/Common.h"
#include "app/media/HttpRequest.h"
#include "platform/ListValues.h"
#include "platform/apps/MoreAppParser.h"
#include "platform/netimage/NetImageParse360.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

/// The values of one entry, as JSON text.
struct Values {
    // The quotes are part of the value, so a case can also put in something that is no string,
    // such as 12.
    std::string title = R"("odd")";
    std::string address = R"("http://pictures/odd.jpg")";
    std::string id = R"("q7z")";
    /// A member that no reader looks at.
    std::string other = "0";
};

/// One kind of list: how an entry is written, and how the game reads such a list over loopback into its titles.
struct Kind {
    const char* what;
    std::function<std::string(const Values&)> entry;
    const char* key;
    /// Whether the entries have an address.
    bool hasAddress;
};

class ListValuesTest : public GameTest {
protected:
    ListValuesTest() {
        options.settings.Set("services", services.url());
        // The app entries give their APPID under `taptap`, so the channel is set to match.
        options.settings.Set("channel", "taptap");
    }

    /// The titles that the game keeps of a list of the ordinary entries "before" and "after" around the odd one.
    std::vector<std::string> Read(const Kind& kind, const Values& odd) {
        const auto entry = [&](const char* title) {
            Values values;
            values.title = fmt::format(R"("{}")", title);
            return kind.entry(values);
        };
        const std::string list =
            fmt::format(R"({{"{}":[{},{},{}]}})", kind.key, entry("before"), kind.entry(odd), entry("after"));
        std::vector<std::string> titles;
        const Tracked receiver;
        // The lambda is generic because pictures and apps are different types that share a
        // `title`. It fills a local of Read, which is why each branch waits for its answer before
        // Read returns.
        const auto keep = [&](const auto& items) {
            for (const auto& item : items) titles.push_back(item.title);
        };
        // As a string_view the name is compared by its text; comparing the bare pointers would
        // compare addresses.
        const std::string_view what = kind.what;
        if (what == "categories" || what == "pictures") {
            services.Answer(what == "categories" ? "/pintu/common/netimage/*" : "/index.php", list);
            const NetImageParseBase::OnParsed onParsed(
                receiver, [&](bool, const NetImageParseBase::List& items) { keep(items); });
            NetImageParse360 source;
            what == "categories" ? source.StartParseSortList(receiver, onParsed)
                                 : source.StartParseImageList(receiver, ImageItemInfo(), onParsed);
            game->Wait(0.5);
        } else if (what == "app list") {
            services.Answer("/talvex/app_center/applist_moreapp_*", list);
            MoreAppParser parser;
            parser.callback = {receiver, [&](const MoreAppParser::Apps& apps) { keep(apps); }};
            parser.startParserAppList(services.url() + "/talvex/app_center/applist_moreapp_kids.json");
            game->Wait(0.5);
        } else {
            services.Answer("/adbanner/ad_list.json", list);
            // Here the request only fetches the bytes and the parser is called directly. If no
            // answer came, an empty body would be parsed and no titles kept.
            Bytes body;
            HttpRequest(receiver, [&](const HttpRequest&, bool, Bytes& data) {
                body = std::move(data);
            }).Get(services.url() + "/adbanner/ad_list.json");
            game->Wait(0.5);
            keep(MoreAppParser::parserJson(body, MoreAppParser::ListKind::Banner));
        }
        return titles;
    }

    LoopbackServices services;
};

TEST_F(ListValuesTest, EveryListTakesAStringOnlyAsLongAsItsUseAndDropsOnlyAnEntryThatCannotBeUsed) {
    // The address is written as picture, icon and URL, and the id under both PACKAGE and APPID, so
    // the odd value is there whichever of them a reader takes. Doubled braces come out of fmt as
    // single ones.
    const auto app = [](const Values& v) {
        return fmt::format(
            R"({{"title":{0},"detail":"d","pic":{1},"icon":{1},"PACKAGE":{{"android":{2}}},"APPID":{{"taptap":{2}}},)"
            R"("URL":{{"android":{1}}},"other":{3}}})",
            v.title, v.address, v.id, v.other);
    };
    const Kind kinds[] = {
        {"categories",
         [](const Values& v) { return fmt::format(R"({{"cat":{},"cid":{},"other":{}}})", v.title, v.id, v.other); },
         "items", false},
        {"pictures",
         [](const Values& v) {
             return fmt::format(R"({{"utag":{},"id":{},"url":{},"other":{}}})", v.title, v.id, v.address, v.other);
         },
         "data", true},
        {"app list", app, "app", true},
        {"promotion list", app, "app", true},
    };

    // The first character takes three bytes in UTF-8, so a limit counted in bytes would cut at a
    // different place.
    const std::string longTitle = "长" + std::string(3'000'000, 'x');
    // Cut where it would split an escaped pair, one character in.
    const std::string escapedTitle = std::string(R"("a)") + [] {
        std::string escaped;
        for (int i = 0; i < 20'000; ++i) escaped += R"(\ud83d\ude00)";
        return escaped;
    }() + R"(")";
    // The limit counts characters, the ellipsis included: 1 + (kLongestTitle - 2) + 1 is
    // kLongestTitle.
    const std::string cut = "长" + std::string(ListValues::kLongestTitle - 2, 'x') + "…";
    std::string cutEmoji = "a";
    // Each emoji counts as one character although it is a pair in UTF-16. With the `a` and the
    // ellipsis, kLongestTitle - 2 of them fill the limit exactly.
    for (size_t i = 0; i + 2 < ListValues::kLongestTitle; ++i) cutEmoji += "😀";
    cutEmoji += "…";
    /// What the odd entry comes out as: its title, or none when it is dropped. A picture's title is optional, so a
    /// picture whose title is unusable but valid JSON is kept untitled.
    struct Case {
        const char* what;
        Values odd;
        std::optional<std::string> title;
        bool isUntitledPicture = false;
    };
    const Case cases[] = {
        {"an ordinary entry", {}, "odd"},
        {"a title of 3 MB", {.title = '"' + longTitle + '"'}, cut},
        {"a title of escaped pairs", {.title = escapedTitle}, cutEmoji},
        {"a title that is no string", {.title = "12"}, std::nullopt, true},
        {"a title that is not UTF-8", {.title = "\"\xff\xfe\""}, std::nullopt},
        {"an address longer than an address can be",
         {.address = '"' + std::string("http://pictures/") + std::string(ListValues::kLongestAddress, 'a') + '"'},
         std::nullopt},
        {"an address of 1 MB", {.address = '"' + std::string(1 << 20, 'a') + '"'}, std::nullopt},
        {"an id longer than an id can be",
         {.id = '"' + std::string(ListValues::kLongestId + 1, '1') + '"'},
         std::nullopt},
        {"a number out of range that nobody reads", {.other = "1e999"}, std::nullopt},
        {"a deep member past the values an entry may hold",
         {.other = "[" +
                   [] {
                       std::string zeros = "0";
                       // With the leading 0 this makes one value more than kMostAnswerValues.
                       for (size_t i = 0; i < Json::kMostAnswerValues; ++i) zeros += ",0";
                       return zeros;
                   }() +
                   "]"},
         std::nullopt},
    };
    for (const Kind& kind : kinds) {
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", kind.what, test.what));
            StartBare();
            // At most one insertion below applies to a row, because the rows with an odd address
            // or an untitled picture have no title of their own. It goes in at index 1, between
            // the two neighbours.
            std::vector<std::string> expected = {"before", "after"};
            // A category has no address to spoil.
            if (!kind.hasAddress && test.odd.address != Values().address) expected.insert(expected.begin() + 1, "odd");
            if (test.isUntitledPicture && std::string_view(kind.what) == "pictures") {
                expected.insert(expected.begin() + 1, "");
            }
            if (test.title) expected.insert(expected.begin() + 1, *test.title);
            EXPECT_EQ(Read(kind, test.odd), expected);
            // Each pair of kind and case gets a newly started game, so that a list read in one
            // round is not still in memory in the next.
            Stop();
        }
    }
}

}  // namespace
}  // namespace pintu
