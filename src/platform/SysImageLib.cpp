/*
 * Forwards picture requests to the host. Name the receiver with SetObjectInfo before opening the
 * album or the camera, as neither open call carries a receiver or returns a path.
 */
#include "platform/SysImageLib.h"

#include "engine/core/RunLocal.h"
#include "host/HostKit.h"

namespace pintu {
namespace {

constexpr HostClass kHost("com.talvex.common.ImageSelectQuorl");

}  // namespace

SysImageLib& SysImageLib::main() {
    return RunLocal<SysImageLib>();
}

void SysImageLib::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    kHost.Call("QuorlSetObjectInfo", objName, objMethod);
}

void SysImageLib::OpenImage() {
    kHost.Call("QuorlOpenImage");
}

void SysImageLib::OpenCamera() {
    kHost.Call("QuorlOpenCamera");
}

}  // namespace pintu
