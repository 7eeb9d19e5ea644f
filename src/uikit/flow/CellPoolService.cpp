#include "uikit/flow/CellPoolService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(CellPoolService, Component);

std::string CellPoolService::RegisterCell(const PrefabPtr& cell) {
    const std::string nib = cell->root().GetComponent<iCollectionViewCell>()->NibName();
    RegisterCellForNib(cell, nib);
    return nib;
}

iCollectionViewCell* CellPoolService::CreateCell(const std::string& nib, Object* owner) {
    const auto registered = m_nibs.find(nib);
    if (registered == m_nibs.end()) {
        LOG_ERROR("no cell template is registered for \"{}\"", nib);
        return nullptr;
    }
    auto& pool = m_pools[nib];
    std::erase_if(pool, [](const auto& cell) { return !cell; });  // Cells in use go down with their view.
    const auto resting = std::ranges::find_if(pool, [](const auto& cell) { return !cell->IsActive; });
    iCollectionViewCell* cell =
        resting != pool.end() ? *resting : pool.emplace_back(&registered->second->Instantiate<iCollectionViewCell>());
    cell->SetActive(true, owner);
    return cell;
}

}  // namespace pintu
