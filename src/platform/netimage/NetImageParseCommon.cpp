#include "platform/netimage/NetImageParseCommon.h"

#include "app/Source.h"
#include "platform/netimage/NetImageParse360.h"

namespace pintu {

void NetImageParseCommon::CreateAPI(std::string_view source) {
    if (source == Source::QIHU_360) netImageParse_ = std::make_unique<NetImageParse360>();
}

}  // namespace pintu
