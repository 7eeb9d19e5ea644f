#pragma once

#include <string>
#include <unordered_map>

namespace pintu {

/// What the caches have in common: shared things by path, each loaded once. A miss is not remembered, and a forgotten
/// entry is freed with its last user.
template <class Pointer>
class PathCache {
public:
    bool IsInCache(const std::string& key) const { return dicItem_.contains(key); }
    /// Does nothing when the key is taken or the item is none.
    void AddCache(const std::string& key, Pointer item) {
        if (item) dicItem_.try_emplace(key, std::move(item));
    }
    template <class Loader>
    Pointer FindOrLoad(const std::string& key, Loader&& load) {
        if (const auto found = dicItem_.find(key); found != dicItem_.end()) return found->second;
        Pointer item = load();
        AddCache(key, item);
        return item;
    }
    void DeleteItem(const std::string& key) { dicItem_.erase(key); }
    void DestoryAllItem() { dicItem_.clear(); }

private:
    std::unordered_map<std::string, Pointer> dicItem_;
};

}  // namespace pintu
