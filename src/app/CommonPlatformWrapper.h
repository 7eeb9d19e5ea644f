#pragma once

#include <string>

namespace pintu {

/// The bridge to what only the host can answer. This base gives the answers of builds without a host.
class CommonBasePlatformWrapper {
public:
    virtual ~CommonBasePlatformWrapper() = default;

    virtual std::string GetAppName() const;
    /// The app cache folder, which this creates.
    virtual std::string GetCachePath() const;
    virtual void OnPrivacyFinish() const {}
    virtual std::string GetAppVersion() const;
    virtual std::string GetAppPackage() const;
    virtual std::string GetChannelName() const;
    virtual void EnableAdSplash() const {}
    virtual void SetIpInChina(bool /*isin*/) const {}
    virtual void QuorlStartUpFinish() const {}
    virtual void SetOrientation(int /*orientaion*/) const {}
    virtual bool isiPhoneX() const { return false; }
    virtual int getHeightSystemTopBar() const { return 0; }
    virtual int getHeightSystemHomeBar() const { return 0; }
};

/// Chooses the bridge of the running build.
class CommonPlatformWrapper {
public:
    static const CommonBasePlatformWrapper& platform();
};

}  // namespace pintu
