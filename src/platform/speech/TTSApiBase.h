#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace pintu {

/// A client of a text-to-speech web service. Speech that ends or fails is reported to TTSCommon.
class TTSApiBase : public Tracked {
public:
    /// Whether the service's addresses are set.
    virtual bool isOn() const = 0;
    /// The address of the sound for a text.
    virtual std::string GetTextUrl(const std::string& text) const = 0;
    virtual void SpeakWeb(const std::string& text) = 0;

protected:
    /// Begins a speech and answers what to call at its end. Only the latest speech reports, so that the end of an
    /// earlier one does not bring the music back over it.
    Callback<> BeginSpeech();
    void PlayUrl(const std::string& url, Callback<> onEnd);

private:
    void OnMediaPlayerEvent(const std::string& status);

    int latestSpeech_ = 0;
};

}  // namespace pintu
