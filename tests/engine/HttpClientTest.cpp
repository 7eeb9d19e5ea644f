#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Dispatcher.h"
#include "services/LoopbackServices.h"

namespace pintu {
namespace {

using testing::HasSubstr;

class HttpClientTest : public testing::Test {
protected:
    HttpResponse Send(const std::string& url) {
        call.url = url;
        std::vector<HttpResponse> responses;
        HttpClient::main().Send(owner, call, [&](HttpResponse response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty());
        engine.StepFor(0.1);
        EXPECT_EQ(responses.size(), 1u) << url;
        return responses.at(0);
    }

    LoopbackServices services;
    Engine engine{{}};
    Tracked owner;
    HttpCall call;
};

TEST_F(HttpClientTest, FollowsOnlyWebAddresses) {
    services.Answer("/moved", ServiceReply::Redirect(services.url() + "/AppVersion_oppo"));
    services.Answer("/to-file", ServiceReply::Redirect("file:///etc/passwd"));
    services.Answer("/loop", ServiceReply::Redirect("/loop"));
    EXPECT_EQ(Send(services.url() + "/moved").body, "1.0.0");

    const std::string withoutScheme = services.url().substr(7) + "/json";
    for (const std::string& url :
         {services.url() + "/to-file", services.url() + "/loop", services.url() + "/json\r\nX: y", withoutScheme,
          std::string("file:///etc/passwd"), std::string()}) {
        const HttpResponse response = Send(url);
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
    call.headers = {"client_id: a\r\nX: y"};
    EXPECT_FALSE(Send(services.url() + "/json").ok());
    EXPECT_TRUE(services.requests("/json").empty());
}

TEST_F(HttpClientTest, BoundsSizeAndTime) {
    call.largestBody = 10;
    EXPECT_THAT(Send(services.url() + "/json").error, HasSubstr("too large"));

    call = {};
    call.timeLimit = 0.05;
    services.Misbehave("/json", Misbehaviour::Stall);
    EXPECT_THAT(Send(services.url() + "/json").error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, TransferEndsWithItsOwner) {
    services.Misbehave("/json", Misbehaviour::Stall);
    call.url = services.url() + "/json";
    {
        const Tracked passing;
        HttpClient::main().Send(passing, call, [](HttpResponse) { ADD_FAILURE(); });
        engine.Step();
        EXPECT_TRUE(Dispatcher::main().isBusy());
    }
    engine.Step();
    EXPECT_FALSE(Dispatcher::main().isBusy());
}

TEST(UrlTest, KeepsSecretsOutOfTheLogAndTextsOutOfTheSyntax) {
    EXPECT_EQ(UrlForLog("https://me:p@ss@host/a@b?secret=1"), "https://host/a@b");
    EXPECT_EQ(UrlForLog("http://host#token"), "http://host");
    EXPECT_EQ(PercentEncode("a-1 &/猫"), "a-1%20%26%2F%E7%8C%AB");
}

}  // namespace
}  // namespace pintu
