// The host's own media player, voice and hidden browser, none of which a desktop needs: the engine plays all sound.

#include "host/desktop/DesktopClasses.h"
#include "host/desktop/DesktopKit.h"

namespace pintu {

void RegisterMedia(DesktopKit& kit) {
    kit.Ignore("com.talvex.common.MediaPlayer", {"Open", "Close", "Play", "Pause"});

    // Nothing is said, but the end is reported, so that music which was stopped for the speech comes back.
    kit.Register("com.talvex.tts.TTSBaidu", "speakText", [&kit](const HostCall& call) {
        ReplyToListener(kit, "TTSSpeechDidFinish", call.Arg<std::string>(0));
    });

    const char* webView = "com.talvex.common.HtmlWebView";
    auto onFail = std::make_shared<std::pair<std::string, std::string>>();
    kit.Register(webView, "SetObjectInfo", [onFail](const HostCall& call) {
        *onFail = {call.Arg<std::string>(0), call.Arg<std::string>(2)};
    });
    kit.Register(webView, "Load", [&kit, onFail](const HostCall&) {
        if (!onFail->first.empty()) kit.Reply(onFail->first, onFail->second);
    });
}

}  // namespace pintu
