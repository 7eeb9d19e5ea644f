/*
 * Turns a text into an address that carries the access token and plays it. The first text asks for
 * the token; texts that come meanwhile overwrite textSpeak_, and the answer speaks the one left
 * there. With a token at hand, a text is played at once.
 */
#include "platform/speech/TTSApiBaidu.h"

#include "app/Settings.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Json.h"
#include "engine/net/HttpClient.h"

namespace pintu {

// Both addresses are needed, and one of blanks counts as unset.
bool TTSApiBaidu::isOn() const {
    const Settings& settings = Settings::main();
    return !Trim(settings.speechToken).empty() && !Trim(settings.speechAudio).empty();
}

std::string TTSApiBaidu::GetTextUrl(const std::string& text) const {
    const Settings& settings = Settings::main();
    return ServiceUrl(settings.speechAudio,
                      fmt::format("/text2audio?&lan=zh&cuid={}&ctp=1&tok={}&tex={}", PercentEncode(settings.speechCuid),
                                  PercentEncode(accessToken_), PercentEncode(text)));
}

void TTSApiBaidu::SpeakWeb(const std::string& text) {
    textSpeak_ = text;
    if (!accessToken_.empty()) return SpeakInternal(text);
    // On a slow network a child passes the home screen many times before one answer comes; each pass asking again
    // would only queue requests ahead of those of the screens.
    if (isAskingToken_) return;
    isAskingToken_ = true;

    // The speech begun here ends by onEnd when no token comes, which lets the music return.
    // Otherwise SpeakInternal begins a new one in its place.
    HttpRequest request(*this, [this, onEnd = BeginSpeech()](const HttpRequest&, bool isSuccess, const Bytes& data) {
        // Cleared on failure too, so that the next text asks again.
        isAskingToken_ = false;
        if (isSuccess) accessToken_ = Json::ParseAnswer(data, "the speech token")["access_token"].String(accessToken_);
        isSuccess && !accessToken_.empty() ? SpeakInternal(textSpeak_) : onEnd();
    });
    request.isEnableCache = false;
    request.timeLimit = 10;
    request.carriesSecret = true;
    const Settings& settings = Settings::main();
    request.Get(
        ServiceUrl(settings.speechToken,
                   fmt::format("/oauth/2.0/token?grant_type=client_credentials&client_id={}&client_secret={}",
                               PercentEncode(settings.speechClientId), PercentEncode(settings.speechClientSecret))));
}

}  // namespace pintu
