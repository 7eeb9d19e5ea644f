/*
 * The first component created registers its handle for the run; a later one does so only if main()
 * finds none.
 */
#include "dialogs/chooser/ShareCommon.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(ShareCommon, Component);

ShareCommon* ShareCommon::main() {
    return RunLocal<Handle<ShareCommon>>();
}

void ShareCommon::OnCreate() {
    if (!main()) RunLocal<Handle<ShareCommon>>() = this;
}

}  // namespace pintu
