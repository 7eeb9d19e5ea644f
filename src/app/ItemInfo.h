#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace pintu {

class Object;

/// The general record of a list's item: a place, a level, an app, a store. Each list uses the fields that fit it.
struct ItemInfo {
    ItemInfo() = default;
    ItemInfo(const ItemInfo&) = default;
    ItemInfo& operator=(const ItemInfo&) = default;
    virtual ~ItemInfo() = default;

    /// A store, channel, share platform or ad network; see Source.
    std::string source;
    std::string id;
    std::string type;
    std::string pic;
    std::string title;
    std::string detail;
    std::string description;
    std::string artist;
    std::string category;
    std::string sound;
    std::string game;
    std::string gameType;
    std::string url;
    std::string icon;
    std::string appid;
    /// Selects a place's level reader.
    std::string gameId;
    /// The name of a place's language table.
    std::string language;
    int tag = 0;
    int index = 0;
    int row = 0;
    int col = 0;
    Handle<Object> obj;
    float time = 0;
    /// The item opens after an ad.
    bool isAd = false;
};
using ItemInfoPtr = std::shared_ptr<ItemInfo>;
using ItemList = std::vector<ItemInfoPtr>;

/// The base of the records of database rows.
struct DBItemInfoBase {};

}  // namespace pintu
