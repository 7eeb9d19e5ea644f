#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pintu {

/// Hears on the scene root that speech has ended, from the speech client or from the host, and brings the music back.
class TTSCommon : public Component {
public:
    static TTSCommon* main();
    static void Describe(Fields<TTSCommon>& fields);

    void TTSSpeechDidStart(const std::string&) {}
    void TTSSpeechDidFinish(const std::string& str);

protected:
    void OnCreate() override;
};

}  // namespace pintu
