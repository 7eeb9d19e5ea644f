#pragma once

#include <string>

namespace pintu {

/// Shares through the host. Its first use registers the configured share targets.
class Share {
public:
    static Share& main();
    void OnFirstUse();

    void Init(const std::string& source, const std::string& appId, const std::string& appKey);
    void InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey);
    /// Names the object that hears "ShareDidFinish" or "ShareDidFail".
    void SetObjectInfo(const std::string& objName);

    void ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                  const std::string& url);
    void ShareImage(const std::string& source, const std::string& pic, const std::string& url);
    void ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                        const std::string& url);
};

}  // namespace pintu
