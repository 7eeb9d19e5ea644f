#include "uikit/flow/CollectionViewLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "uikit/flow/CellPoolService.h"

namespace pintu {

PINTU_COMPONENT(CollectionViewLayout, Component);

void CollectionViewLayout::Describe(Fields<CollectionViewLayout>& fields) {
    fields.Field("m_animTime", &CollectionViewLayout::m_animTime)
        .Field("m_maxCells", &CollectionViewLayout::m_maxCells);
}

void CollectionViewLayout::RegisterCell(const PrefabPtr& cell, Callback<iCollectionViewCell&> onCellClick) {
    CellPoolService* pool = CellPoolService::Instance();
    if (!pool) return;
    NibInUse = pool->RegisterCell(cell);
    if (onCellClick) onCellClick_ = std::move(onCellClick);
}

std::vector<int> CollectionViewLayout::Window(int count) const {
    if (count == 0) return {};
    const int alive = std::min(TotalCellsNeeded(), count);
    const int current = static_cast<int>(std::lrint(CurrentIndex));
    int start = current - alive / 2;
    int end = current + alive / 2;
    if (!IndexWrap()) {
        if (start < 0) {
            start = 0;
            end = alive;
        }
        if (end >= count) {
            start = std::max(0, count - 1 - m_maxCells);
            end = count - 1;
        }
    }
    std::vector<int> indices;
    for (int position = start; position <= end; ++position) indices.push_back((position % count + count) % count);
    return indices;
}

void CollectionViewLayout::PrepareCells(const Items& data, Cells& cells) {
    const std::vector<int> window = Window(static_cast<int>(data.size()));
    for (const auto& cell : cells) {
        if (!cell) continue;
        cell->Snap = false;
        if (std::ranges::find(window, cell->Index) == window.end()) cell->OnCellDestroy();
    }
    std::erase_if(cells, [](const auto& cell) { return !cell || !cell->IsActive; });

    for (int index : window) {
        const auto live = std::ranges::find_if(cells, [index](const auto& cell) { return cell->Index == index; });
        if (live != cells.end()) {
            if (!(*live)->Data.has_value()) (*live)->SetData(data[index]);
            continue;
        }
        CellPoolService* pool = CellPoolService::Instance();
        iCollectionViewCell* cell = pool ? pool->CreateCell(NibInUse, &object()) : nullptr;
        if (!cell) return;
        cell->Index = index;
        cell->Snap = true;
        cell->SetData(data[index]);
        cell->OnClickEvent = onCellClick_;
        cells.emplace_back(cell);
    }
}

void CollectionViewLayout::Layout(const Items& data, Cells& cells, bool dragging) {
    PrepareCells(data, cells);
    PreLayout(data, cells);
    const auto count = static_cast<float>(data.size());
    const float half = std::floor(count / 2);
    for (const auto& cell : cells) {
        bool isInstant = InstantLayout || cell->Snap;
        float offset = static_cast<float>(cell->Index) - CurrentIndex;
        if (IndexWrap()) {
            if (offset > half)
                offset -= count;
            else if (offset < -half)
                offset += count;
            // A cell that passes from one end to the other must not sweep across the middle.
            isInstant = isInstant || std::abs(cell->FlowIndexOffset - offset) > half;
        }
        cell->FlowIndexOffset = offset;

        const iCollectionViewCell::Pose pose{Position(offset, cell->Index) + object().position(),
                                             EulerAngle(offset, cell->Index), Scale(offset, cell->Index)};
        if (isInstant) {
            cell->JumpTo(pose);
        } else if (dragging) {
            cell->Follow(pose, m_animTime);
        } else {
            cell->GlideTo(pose, m_animTime);
        }
    }
    RequiresRelayout = false;
    InstantLayout = false;
}

}  // namespace pintu
