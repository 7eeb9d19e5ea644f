#pragma once

#include <memory>
#include <string>

namespace pintu {

/// Speech by the host's own engine; silent on a platform without one.
class TTSBasePlatformWrapper {
public:
    virtual ~TTSBasePlatformWrapper() = default;
    virtual void Speak(const std::string& /*text*/) {}
};

class TTSAndroidWrapper : public TTSBasePlatformWrapper {
public:
    void Speak(const std::string& text) override;
};

struct TTSPlatformWrapper {
    static std::unique_ptr<TTSBasePlatformWrapper> platform();
};

}  // namespace pintu
