/*
 * Turns text into an MP3 by running espeak-ng and then lame in a temporary folder, for clients
 * that send the shared token along. The speech route goes through Remembered, so a query that has
 * succeeded is answered from memory without running them again, while a failed one is tried anew.
 */
#include <cstdlib>

#include "services/Remembered.h"
#include "services/Routes.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

ServiceReply Speak(const ServiceRequest& request) {
    if (request.Query("tok") != kServiceToken) return ServiceReply::Error(401);
    // The text travels in a file and never touches the command line.
    const TempFolder folder;
    folder.Write("text", request.Query("tex"));
    const std::string command = fmt::format(
        "cd '{}' && espeak-ng -v cmn-latn-pinyin -s 140 -f text -w speech.wav && lame --quiet speech.wav speech.mp3",
        folder.path().string());
    // The shell's && passes on a failure of either program, so the MP3 is read only after both
    // have succeeded.
    const auto mp3 = std::system(command.c_str()) == 0 ? files::Read(folder.path() / "speech.mp3") : std::nullopt;
    return mp3 ? ServiceReply(*mp3, "audio/mp3") : ServiceReply::Error(500);
}

}  // namespace

void AddSpeechRoutes(LoopbackServices& services) {
    services.Route("/oauth/2.0/token", [](const ServiceRequest& request) -> ServiceReply {
        if (request.Query("grant_type") != "client_credentials") return ServiceReply::Error(400);
        return fmt::format(R"({{"access_token": "{}"}})", kServiceToken);
    });
    services.Route("/text2audio", Remembered(Speak));
}

}  // namespace pintu
