// A desktop shares by e-mail, and for every other target through the clipboard.

#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "host/desktop/DesktopClasses.h"
#include "host/desktop/DesktopKit.h"

namespace pintu {
namespace {

constexpr const char* kClass = "com.talvex.common.Share";

/// The call's arguments at those places, without the empty ones.
std::string Lines(const HostCall& call, const std::vector<int>& places, const char* lineBreak) {
    std::string text;
    for (int place : places) {
        const std::string& line = call.Arg<std::string>(place);
        if (!text.empty() && !line.empty()) text += lineBreak;
        text += line;
    }
    return text;
}

bool WriteMail(const std::string& subject, const std::string& body) {
    std::string url = "mailto:?subject=";
    return HostKit::OpenURL(url + PercentEncode(subject) + "&body=" + PercentEncode(body));
}

bool Copy(const DesktopKit& kit, const std::string& text) {
    if (!Engine::main().SetClipboardText(text)) return false;
    // Nothing else shows that the tap did anything. The kit does not know the game's language.
    kit.Launch({"zenity", "--info", "--timeout=4", "--title=" + kit.options().appName,
                "--text=已复制，可以粘贴分享。\nCopied. Paste it to share."});
    return true;
}

}  // namespace

void RegisterSharing(DesktopKit& kit) {
    auto listener = std::make_shared<std::string>();
    kit.Ignore(kClass, {"ShareInit", "InitPlatform"});
    kit.Register(kClass, "SetObjectInfo", [listener](const HostCall& call) { *listener = call.Arg<std::string>(0); });

    // Each method is given by the places of its title and of the rest of its text; a picture cannot go along.
    const auto add = [&](const char* method, std::vector<int> title, std::vector<int> body) {
        std::vector<int> all = title;
        for (int place : body) all.push_back(place);
        kit.Register(kClass, method, [=, &kit](const HostCall& call) {
            const std::string& source = call.Arg<std::string>(0);
            const bool isShared = source == "email" ? WriteMail(Lines(call, title, ""), Lines(call, body, "\r\n"))
                                                    : Copy(kit, Lines(call, all, "\n"));
            if (!listener->empty()) kit.Reply(*listener, isShared ? "ShareDidFinish" : "ShareDidFail", source);
        });
    };
    add("ShareWeb", {1}, {2, 3});
    add("ShareImage", {}, {2});
    add("ShareImageText", {1}, {3});
}

}  // namespace pintu
