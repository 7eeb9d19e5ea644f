/*
 * Forwards page loads to the host; SetObjectInfo comes before Load, because the desktop kit's Load
 * answers the object named last, and nobody when none was named.
 */
#include "platform/HtmlWebView.h"

#include "engine/core/RunLocal.h"
#include "host/HostKit.h"

namespace pintu {
namespace {

constexpr HostClass kHost("com.talvex.common.HtmlWebView");

}  // namespace

HtmlWebView& HtmlWebView::main() {
    return RunLocal<HtmlWebView>();
}

void HtmlWebView::SetObjectInfo(const std::string& name, const std::string& methodFinish,
                                const std::string& methodFail) {
    kHost.Call("SetObjectInfo", name, methodFinish, methodFail);
}

void HtmlWebView::Load(const std::string& url) {
    kHost.Call("Load", url);
}

}  // namespace pintu
