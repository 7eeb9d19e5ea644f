#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace pintu {
namespace {

/// The elements that ParseList handed on, each as compact JSON and "none" for one given as none.
struct Listed {
    std::optional<size_t> count;
    std::vector<std::string> entries;
};

Listed List(std::string_view text, size_t wanted = 100) {
    Listed listed;
    listed.count = Json::ParseList(text, "the list", "items", [&](const Json& entry) {
        listed.entries.push_back(entry ? entry.Dump() : "none");
        return listed.entries.size() < wanted;
    });
    return listed;
}

/// `n` tiny values in an array, as the largest answers are made.
std::string ManyValues(size_t n) {
    std::string values = "[";
    for (size_t i = 0; i < n; ++i) values += i == 0 ? "0" : ",0";
    return values + "]";
}

TEST(JsonTest, AListIsReadElementByElementAndOnlyAsFarAsItIsWanted) {
    const std::string bulky = ManyValues(Json::kMostAnswerValues + 1);
    std::string escapedLong;
    for (size_t i = 0; i < Json::kLongestListText + 5; ++i) escapedLong += R"(\u0079)";
    struct Case {
        const char* what;
        std::string text;
        size_t wanted;
        std::optional<size_t> count;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"objects and scalars alike",
         R"({"items":[{"a":1},"b",[2,3],null]})",
         100,
         4,
         {R"({"a":1})", R"("b")", "[2,3]", "null"}},
        {"the rest only counted", R"({"items":[{"a":1},{"a":2},{"a":3}]})", 2, 3, {R"({"a":1})", R"({"a":2})"}},
        {"other members unread", R"({"big":)" + bulky + R"(,"items":[1],"more":{"items":[9]}})", 100, 1, {"1"}},
        {"an element too large", R"({"items":[{"x":)" + bulky + R"(},{"a":1}]})", 100, 2, {"none", R"({"a":1})"}},
        {"an element that cannot be built costs only itself",
         "{\"items\":[{\"a\":1e999},\"\xff\",{\"a\":2}]}",
         100,
         3,
         {"none", "none", R"({"a":2})"}},
        {"strings cut, escapes counted once",
         R"({"items":[")" + std::string(Json::kLongestListText + 5, 'x') + R"(",")" + escapedLong + R"("]})",
         100,
         2,
         {'"' + std::string(Json::kLongestListText, 'x') + '"', '"' + std::string(Json::kLongestListText, 'y') + '"'}},
        {"a key written with an escape", R"({"it\u0065ms":[1]})", 100, 1, {"1"}},
        {"an empty list", R"({"items":[]})", 100, 0, {}},
        {"no such key", R"({"other":[1]})", 100, std::nullopt, {}},
        {"not an array", R"({"items":{"a":1}})", 100, std::nullopt, {}},
        {"an array at the root", R"([{"items":[1]}])", 100, std::nullopt, {}},
        {"not JSON", R"({"items":[1,2)", 100, std::nullopt, {"1", "2"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Listed listed = List(test.text, test.wanted);
        EXPECT_EQ(listed.count, test.count);
        EXPECT_EQ(listed.entries, test.entries);
    }
    const LogCapture log;
    List(R"({"other":[1]})");
    EXPECT_THAT(log.text(), testing::HasSubstr(R"(the list has no array "items")"));
}

TEST(JsonTest, AnAnswerOfTooManyValuesOrBytesIsRefused) {
    const auto answer = [](std::string rest) { return R"({"version":"2.0","rest":)" + rest + "}"; };
    std::string objects = "[{}";
    for (size_t i = 1; i < Json::kMostAnswerValues; ++i) objects += ",{}";
    objects += "]";

    EXPECT_EQ(Json::ParseAnswer(answer(ManyValues(Json::kMostAnswerValues - 10)), "the answer")["version"].String(),
              "2.0");
    const std::string longText = '"' + std::string(Json::kLongestAnswer, 'x') + '"';
    for (const std::string& rest : {ManyValues(Json::kMostAnswerValues), objects, longText}) {
        const LogCapture log;
        EXPECT_FALSE(Json::ParseAnswer(answer(rest), "the answer"));
        EXPECT_THAT(log.text(), testing::HasSubstr("the answer is too large to read"));
    }
    // The ordinary parse, which is for files of our own, reads the same text whole.
    EXPECT_EQ(Json::Parse(answer(objects), "a file")["version"].String(), "2.0");
}

}  // namespace
}  // namespace pintu
