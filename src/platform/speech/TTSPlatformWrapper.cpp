/*
 * Hands a text to a host class that is found by name, so the class and its speakText method must
 * keep these names.
 */
#include "platform/speech/TTSPlatformWrapper.h"

#include "engine/core/Log.h"
#include "host/HostKit.h"

namespace pintu {

void TTSAndroidWrapper::Speak(const std::string& text) {
    LOG_DEBUG("TTSAndroidWrapper:Speek CallStatic");
    HostClass("com.talvex.tts.TTSBaidu").Call("speakText", text);
}

std::unique_ptr<TTSBasePlatformWrapper> TTSPlatformWrapper::platform() {
    return std::make_unique<TTSAndroidWrapper>();
}

}  // namespace pintu
