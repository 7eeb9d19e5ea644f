#pragma once

#include <memory>
#include <string>

namespace pintu {

class TTSApiBase;

/// Speaks short texts through a web service.
class TTS {
public:
    static TTS& main();
    TTS();
    ~TTS();

    /// Silences the music while it speaks. Does nothing before privacy consent, or when the service is off.
    void Speak(const std::string& text);
    /// Speaks over the music.
    void SpeakWeb(const std::string& text);

private:
    std::unique_ptr<TTSApiBase> ttsApi_;
};

}  // namespace pintu
