#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "uikit/flow/Singleton.h"
#include "uikit/flow/iCollectionViewCell.h"

namespace pintu {

/// Makes the cells of all collection views and reuses those that rest, with one pool for each kind of cell. Resting
/// cells wait under its object.
class CellPoolService : public Singleton<CellPoolService> {
public:
    /// The template's root must carry a cell. Answers the key of its pool.
    std::string RegisterCell(const PrefabPtr& cell);
    void RegisterCellForNib(PrefabPtr cell, const std::string& nib) { m_nibs[nib] = std::move(cell); }
    /// A cell in use, under `owner`. None, after an error, for a key that was never registered.
    iCollectionViewCell* CreateCell(const std::string& nib, Object* owner);

private:
    std::map<std::string, PrefabPtr> m_nibs;
    std::map<std::string, std::vector<Handle<iCollectionViewCell>>> m_pools;
};

}  // namespace pintu
