#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Dispatcher.h"
#include "services/LoopbackServices.h"

namespace pintu {
namespace {

using testing::HasSubstr;
using testing::Not;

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

TEST_F(HttpClientTest, ASecretIsNeverTakenToAnotherHost) {
    LoopbackServices other;
    const std::string elsewhere = "http://localhost" + other.url().substr(other.url().rfind(':'));
    services.Answer("/away", ServiceReply::Redirect(elsewhere + "/json", 307));
    services.Answer("/kept", ServiceReply::Redirect("/echo", 307));
    services.Answer("/seen", ServiceReply::Redirect("/echo", 303));
    services.Route("/echo", [](const ServiceRequest& sent) { return ServiceReply(sent.method + " " + sent.body); });

    EXPECT_THAT(Send(services.url() + "/away").body, HasSubstr("Hangzhou"));
    ASSERT_EQ(other.requests().size(), 1u);

    call.carriesSecret = true;
    call.method = HttpCall::Method::Post;
    call.body = "client_secret=hush-hush";
    const HttpResponse refused = Send(services.url() + "/away");
    EXPECT_FALSE(refused.ok());
    EXPECT_THAT(refused.error, HasSubstr(elsewhere.substr(7)));
    EXPECT_THAT(refused.error + refused.body, Not(HasSubstr("hush")));
    EXPECT_EQ(other.requests().size(), 1u);

    EXPECT_EQ(Send(services.url() + "/kept").body, "POST client_secret=hush-hush");
    EXPECT_EQ(Send(services.url() + "/seen").body, "GET ");
}

TEST(RedirectTest, GoesNeitherDownToHttpNorWithASecretToAnotherHost) {
    const struct {
        const char *from, *to;
        bool carriesSecret;
        const char* refusalNames;  // None when the redirect is followed.
    } cases[] = {
        {"http://a.test/x", "http://b.test/y", false, nullptr},
        {"https://a.test/x", "https://b.test:8443/y", false, nullptr},
        {"http://a.test/x", "https://a.test/y", true, nullptr},
        {"https://A.test/x", "https://a.TEST:443/y?q=1", true, nullptr},
        {"https://a.test/x", "http://a.test/x", false, "a.test"},
        {"https://a.test/x", "HTTP://b.test/x", true, "b.test"},
        {"https://a.test/x", "https://b.test/y?token=hush", true, "b.test"},
        {"https://a.test/x", "https://a.test@b.test/y", true, "b.test"},
        {"https://a.test/x", "https://me:hush@b.test/y", true, "b.test"},
        {"https://a.test/x", "https://a.test:444/y", true, "a.test:444"},
        {"http://a.test:8080/x", "https://a.test/y", true, "a.test"},
        {"http://a.test/x", "ftp://a.test/y", false, "not http"},
    };
    for (const auto& test : cases) {
        const std::string refusal = RedirectObjection(test.from, test.to, test.carriesSecret);
        SCOPED_TRACE(fmt::format("{} -> {} ({}): {}", test.from, test.to, test.carriesSecret, refusal));
        if (!test.refusalNames) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_THAT(refusal, HasSubstr(test.refusalNames));
        EXPECT_THAT(refusal, Not(HasSubstr("hush")));
    }
}

TEST_F(HttpClientTest, BoundsSizeAndTime) {
    call.largestBody = 10;
    EXPECT_THAT(Send(services.url() + "/json").error, HasSubstr("too large"));

    call = {};
    call.timeLimit = 0.05;
    services.Misbehave("/json", Misbehaviour::Stall);
    EXPECT_THAT(Send(services.url() + "/json").error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, ATransferBelowTheSpeedFloorFails) {
    HttpClient::main().speedFloor = {.bytesPerSecond = 1024, .seconds = 1};
    // Above the floor however long it takes, or under it, kept or streamed.
    ServiceReply paced(Bytes(6 << 10, 'p'));
    paced.bytesPerSecond = 4 << 10;
    services.Answer("/paced", paced);
    const struct {
        const char* path;
        Misbehaviour how;
        bool isStreamed;
        bool isOk;
    } cases[] = {
        {"/paced", Misbehaviour::None, false, true},   {"/json", Misbehaviour::Trickle, false, false},
        {"/json", Misbehaviour::Trickle, true, false}, {"/json", Misbehaviour::Silent, false, false},
        {"/json", Misbehaviour::Silent, true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.path, static_cast<int>(test.how), test.isStreamed));
        services.Misbehave(test.path, test.how);
        call = {};
        if (test.isStreamed) {
            call.onData = [](const HttpResponse&, std::string_view) { return true; };
        }
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse response = Send(services.url() + test.path);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(response.ok(), test.isOk) << response.error;
        EXPECT_EQ(response.error, test.isOk ? "" : "Timeout was reached");  // As on any other time limit.
        if (test.isOk) {
            EXPECT_EQ(response.body.size(), 6u << 10);
            EXPECT_GT(took.count(), 1.2) << "not longer than the floor's time";
        } else {
            EXPECT_LT(took.count(), call.timeLimit / 3) << "held up as long as the time limit";
        }
    }
}

TEST_F(HttpClientTest, TransfersEndWithTheirOwnersAndHoldUpNoLaterRequest) {
    services.Misbehave("/json", Misbehaviour::Stall);
    call.url = services.url() + "/json";
    {
        // More than go to one host at once, so that some wait in the library's queue.
        std::vector<std::unique_ptr<Tracked>> screens;
        for (int i = 0; i < 8; ++i) {
            HttpClient::main().Send(*screens.emplace_back(std::make_unique<Tracked>()), call,
                                    [](HttpResponse) { ADD_FAILURE(); });
        }
        engine.Step();
        const Tracked neverStarted;
        HttpClient::main().Send(neverStarted, call, [](HttpResponse) { ADD_FAILURE(); });
        EXPECT_EQ(HttpClient::main().transfersUnderWay(), 9u);
        EXPECT_TRUE(Dispatcher::main().isBusy());
    }
    engine.Step();
    EXPECT_EQ(HttpClient::main().transfersUnderWay(), 0u);
    EXPECT_FALSE(Dispatcher::main().isBusy());

    services.Misbehave("/json", Misbehaviour::None);
    std::optional<HttpResponse> answer;
    HttpClient::main().Send(owner, call, [&](HttpResponse response) { answer = std::move(response); });
    // Well within the speed floor's 20 s, for which a stalled transfer that had stayed would hold the connections.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !answer && std::chrono::steady_clock::now() < end;) {
        engine.Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok());
}

TEST(UrlTest, KeepsSecretsOutOfTheLogAndTextsOutOfTheSyntax) {
    EXPECT_EQ(UrlForLog("https://me:p@ss@host/a@b?secret=1"), "https://host/a@b");
    EXPECT_EQ(UrlForLog("http://host#token"), "http://host");
    EXPECT_EQ(PercentEncode("a-1 &/猫"), "a-1%20%26%2F%E7%8C%AB");
}

}  // namespace
}  // namespace pintu
