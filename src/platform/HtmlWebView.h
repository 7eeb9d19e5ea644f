#pragma once

#include <string>

namespace pintu {

/// Loads a web page in the host's unseen browser.
class HtmlWebView {
public:
    static HtmlWebView& main();

    /// Names the object, and its two messages, that get the page or hear of the failure.
    void SetObjectInfo(const std::string& name, const std::string& methodFinish, const std::string& methodFail);
    void Load(const std::string& url);
};

}  // namespace pintu
