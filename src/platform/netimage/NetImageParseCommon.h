#pragma once

#include <memory>
#include <string_view>

#include "engine/core/RunLocal.h"
#include "platform/netimage/NetImageParseBase.h"

namespace pintu {

/// Holds the source of net pictures that the screens share.
class NetImageParseCommon {
public:
    static NetImageParseCommon& main() { return RunLocal<NetImageParseCommon>(); }

    /// An unknown name changes nothing.
    void CreateAPI(std::string_view source);
    /// Until one is created, a source without pictures.
    NetImageParseBase& netImageParse() const { return *netImageParse_; }

    // What the screens ask of the source of the moment. A source made later has no delegate until it is given one.
    void SetDelegate(NetImageParseBase::Delegate dg) { netImageParse_->SetDelegate(std::move(dg)); }
    void StartParseSortList() { netImageParse_->StartParseSortList(); }
    void StartParseImageList(const ImageItemInfo& info) { netImageParse_->StartParseImageList(info); }
    float GetImageRatio() const { return netImageParse_->GetImageRatio(); }

private:
    std::unique_ptr<NetImageParseBase> netImageParse_ = std::make_unique<NetImageParseBase>();
};

}  // namespace pintu
