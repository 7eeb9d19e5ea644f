#include "app/Common.h"
#include "app/Consent.h"
#include "app/MusicBgPlay.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Log.h"
#include "platform/IPInfo.h"
#include "platform/speech/TTS.h"
#include "platform/speech/TTSPlatformWrapper.h"
#include "platform/version/AppVersion.h"
#include "services/Routes.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kSpeechToken = "/oauth/2.0/token";
constexpr const char* kSpeech = "/text2audio";

class WebServicesTest : public GameTest {
protected:
    WebServicesTest() { options.settings.Set("services", services.url()); }

    void StartWithConsent() {
        StartBare();
        Common::SetBool(Consent::KEY_DISABLE_UIPRIVACY, true);
    }
    static bool IsMusicPlaying() { return MusicBgPlay::main()->isPlaying(); }

    LoopbackServices services;
};

TEST_F(WebServicesTest, NothingIsRequestedBeforeConsent) {
    Start();
    TTS::main().Speak("猫");
    IPInfo::main().StartParserInfo();
    game->Wait(5);
    EXPECT_TRUE(services.requests().empty());

    game->Tap("btnYes");
    game->Wait(1);
    EXPECT_FALSE(services.requests().empty());
}

TEST_F(WebServicesTest, WithEveryServiceOffAFirstRunGetsHomeAndKeepsItsMusic) {
    options.settings.Set("services", "");
    for (const char* channel : {"xiaomi", "huawei", "gp"}) {
        options.settings.channel = channel;
        options.dataFolder = folder.path() / channel;
        StartAtHome();
        EXPECT_TRUE(Driver::Find("btnPlay")) << channel;
        TTS::main().Speak("猫");
        EXPECT_TRUE(IsMusicPlaying()) << channel;
    }
}

TEST_F(WebServicesTest, OnlyGoodAnswersAreCachedAndOnlyForTheRun) {
    StartBare();
    const Tracked owner;
    const auto get = [&](const std::string& path, bool isEnableCache = true) {
        std::string answer;
        HttpRequest request(owner, [&](const HttpRequest& done, bool isSuccess, const Bytes& data) {
            answer = fmt::format("{}{} {}", done.isReadFromCatch ? "cached " : "", isSuccess, data);
        });
        request.isEnableCache = isEnableCache;
        request.Get(services.url() + path);
        EXPECT_EQ(answer.empty(), !request.isReadFromCatch);
        game->Wait(0.1);
        return answer;
    };
    services.Answer("/a", {"gone", "text/plain", 404});
    EXPECT_EQ(get("/a"), "false gone");
    services.Answer("/a", {""});
    EXPECT_EQ(get("/a"), "true ");
    services.Answer("/a", {"first"});
    services.Misbehave("/a", Misbehaviour::CutConnection);
    EXPECT_EQ(get("/a"), "false ");
    services.Misbehave("/a", Misbehaviour::None);
    EXPECT_EQ(get("/a"), "true first");
    services.Answer("/a", {"second"});
    EXPECT_EQ(get("/a", false), "true second");
    EXPECT_EQ(get("/a"), "cached true first");
    StartBare();
    EXPECT_EQ(get("/a"), "true second");
}

TEST_F(WebServicesTest, LocationIsAskedOncePerRunAndAFailureKeepsTheFlag) {
    const struct {
        const char* reply;
        bool isInChina;
        bool isReviewerCity;
    } runs[] = {
        {R"({"city": "DongGuan"})", true, true},
        {R"({"country": "France", "city": "Lyon"})", false, false},
        {"<html>", false, false},
        {R"({"country": "CHINA", "city": "Shenzhen"})", true, true},
    };
    StartWithConsent();
    size_t lookups = 0;
    for (const auto& run : runs) {
        services.Answer("/json", {run.reply});
        StartBare();
        IPInfo::main().StartParserInfo();
        game->Wait(0.1);
        EXPECT_EQ(IPInfo::isInChina(), run.isInChina) << run.reply;
        EXPECT_EQ(IPInfo::main().IsHuaweiAppStoreCheck(), run.isReviewerCity) << run.reply;
        EXPECT_EQ(services.requests("/json").size(), ++lookups);
    }
}

TEST_F(WebServicesTest, ALocationReadFromTheCacheEndsTheLookup) {
    StartWithConsent();
    IPInfo& location = IPInfo::main();
    location.OnHttpRequestFinished(HttpRequest(location, nullptr), true, R"({"country": "France", "city": "Lyon"})");
    IPInfo::main().StartParserInfo();
    game->Wait(0.1);
    EXPECT_FALSE(IPInfo::isInChina());
    EXPECT_TRUE(services.requests("/json").empty());
}

TEST_F(WebServicesTest, MusicRestsUntilTheLastSpeechIsOver) {
    StartWithConsent();
    TTS::main().Speak("dropped");
    TTS::main().Speak("猫&狗");
    game->Wait(0.1);
    for (const ServiceRequest& request : services.requests(kSpeech)) EXPECT_EQ(request.Query("tex"), "猫&狗");

    TTS::main().Speak(ReplaceAll(std::string(20, '.'), ".", "大象"));
    game->Wait(4);
    EXPECT_FALSE(IsMusicPlaying());
    game->Wait(30);
    EXPECT_TRUE(IsMusicPlaying());
    // The two texts that waited for the token asked for it once, and the later one alone was spoken.
    EXPECT_EQ(services.requests(kSpeechToken).size(), 1u);
    EXPECT_EQ(services.requests(kSpeech).size(), 2u);
}

TEST_F(WebServicesTest, TheHostReportsTheEndOfItsOwnSpeech) {
    StartWithConsent();
    MusicBgPlay::main()->Stop();
    TTSPlatformWrapper::platform()->Speak("猫");
    EXPECT_FALSE(IsMusicPlaying());
    game->Wait(0.1);
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(WebServicesTest, FailedSpeechBringsTheMusicBack) {
    StartWithConsent();
    for (const char* path : {kSpeechToken, kSpeech}) {
        for (const auto how : {Misbehaviour::ErrorStatus, Misbehaviour::Garbage, Misbehaviour::CutConnection}) {
            services.Misbehave(path, how);
            TTS::main().Speak("猫");
            EXPECT_FALSE(IsMusicPlaying());
            game->Wait(0.1);
            EXPECT_TRUE(IsMusicPlaying()) << path << static_cast<int>(how);
        }
        services.Misbehave(path, Misbehaviour::None);
    }
}

TEST_F(WebServicesTest, TokenRequestsAreNotRedirectedToAnotherHost) {
    LoopbackServices other;
    const std::string elsewhere = "http://localhost" + other.url().substr(other.url().rfind(':'));
    for (const char* path : {kSpeechToken, "/api/oauth2/v1/token"}) {
        services.Answer(path, ServiceReply::Redirect(elsewhere + path, 307));
    }
    options.settings.channel = "huawei";
    StartWithConsent();
    AppVersion::main().StartParseVersion();
    TTS::main().Speak("猫");
    game->Wait(1);

    EXPECT_EQ(services.requests(kSpeechToken).size(), 1u);
    EXPECT_EQ(services.requests("/api/oauth2").size(), 1u);
    EXPECT_TRUE(other.requests().empty());
    EXPECT_TRUE(services.requests(kSpeech).empty());
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(WebServicesTest, VerboseRunLeavesNoSecretInLogOrFiles) {
    Log::SetVerbose(true);
    options.settings.channel = "huawei";
    for (const char* key : {"publishingClientId", "publishingClientSecret", "speechClientId", "speechClientSecret"}) {
        options.settings.Set(key, "hush-hush");
    }
    const LogCapture log;
    std::string written;
    for (const auto how : {Misbehaviour::None, Misbehaviour::Garbage, Misbehaviour::CutConnection}) {
        services.Misbehave(kSpeech, how);
        services.Misbehave("/api/publish/v2/app-info", how);
        StartWithConsent();
        AppVersion::main().StartParseVersion();
        TTS::main().Speak("猫");
        game->Wait(1);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
            written += entry.path().string() + files::Read(entry.path()).value_or("");
        }
    }
    Stop();
    Log::SetVerbose(false);

    EXPECT_EQ(services.requests(kSpeechToken).at(0).Query("client_secret"), "hush-hush");
    EXPECT_THAT(services.requests("/api/oauth2").at(0).body, HasSubstr("hush-hush"));
    EXPECT_THAT(log.text(), HasSubstr(kSpeechToken));
    const std::string tokenStart(kServiceToken, 10);  // The same whether it is percent-encoded or not.
    for (const std::string& secret : {std::string("hush-hush"), tokenStart}) {
        EXPECT_THAT(log.text() + written, Not(HasSubstr(secret)));
    }
}

TEST_F(WebServicesTest, EachAddressThatCannotBeReachedIsWarnedOfOnceARunWithoutItsSecrets) {
    options.settings.channel = "taptap";
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"notaurl", " at notaurl: Not an http or https address"},
        {"http://reader:hush@127.0.0.1:1/?key=hush", " at http://127.0.0.1:1/: "},
    };
    for (const auto& [address, complaint] : cases) {
        SCOPED_TRACE(address);
        options.settings.Set("services", *address ? address : services.url());
        options.dataFolder = folder.path() / std::to_string(&address - &cases[0].first);
        for (int run = 0; run < 2; ++run) {
            const LogCapture log;
            StartAtHome();
            // The net pictures ask the same server twice more.
            game->Tap("btnNetImage");
            game->Wait(1);
            const std::string warnings = log.text(Log::Level::Warning);
            std::vector<std::string> lines = Split(Trim(warnings), '\n');
            std::erase(lines, "");
            if (!*complaint) {
                EXPECT_EQ(warnings, "");
                continue;
            }
            EXPECT_THAT(warnings, HasSubstr("services versionService, versionServiceHome, cloudStorage"));
            EXPECT_THAT(warnings, HasSubstr(complaint));
            EXPECT_THAT(warnings, Not(HasSubstr("hush")));
            std::ranges::sort(lines);
            EXPECT_EQ(std::ranges::adjacent_find(lines), lines.end()) << warnings;
        }
    }
}

}  // namespace
}  // namespace pintu
