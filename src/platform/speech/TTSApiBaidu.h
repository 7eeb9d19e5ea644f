#pragma once

#include "platform/speech/TTSApiBase.h"

namespace pintu {

/// The speech service: a token is fetched once per run, and each text is then an address to play.
class TTSApiBaidu : public TTSApiBase {
public:
    bool isOn() const override;
    std::string GetTextUrl(const std::string& text) const override;
    /// A text that still waits for the token is replaced, and the token is asked for once however many texts wait.
    void SpeakWeb(const std::string& text) override;
    /// Plays the text with the token at hand.
    void SpeakInternal(const std::string& text) { PlayUrl(GetTextUrl(text), BeginSpeech()); }

private:
    std::string accessToken_;
    std::string textSpeak_;
    bool isAskingToken_ = false;
};

}  // namespace pintu
