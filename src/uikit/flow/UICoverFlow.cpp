#include "uikit/flow/UICoverFlow.h"

#include <algorithm>

#include "app/PrefabCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/flow/QuadCell.h"

namespace pintu {

PINTU_COMPONENT(UICoverFlow, UIView);
PINTU_COMPONENT(TestFlows, Component);

void FlowSamples::FillSamples() const {
    if (!m_coverFlow) return;
    CollectionViewLayout::Items items;
    for (int i = 0; i < m_numberOfCells; ++i) {
        QuadCell::QuadCellData item;
        if (!m_colourData.empty()) item.MainColor = m_colourData[i / std::max(m_groupSizes, 1) % m_colourData.size()];
        items.emplace_back(item);
    }
    m_coverFlow->SetData(std::move(items));
}

void UICoverFlow::Describe(Fields<UICoverFlow>& fields) {
    DescribeSamples(fields);
}

void TestFlows::Describe(Fields<TestFlows>& fields) {
    DescribeSamples(fields);
}

void UICoverFlow::OnCreate() {
    m_coverFlow->Init(PrefabCache::main().LoadByKey<iCollectionViewCell>("UICellCover"));
    if (m_coverFlow->m_cell) {
        LOG_DEBUG("m_coverFlow.m_cell not null");
    } else {
        LOG_DEBUG("m_coverFlow.m_cell==null");
    }
    LayOut();
}

void UICoverFlow::OnStart() {
    UIView::OnStart();
    FillSamples();
}

void UICoverFlow::LayOut() {
    UIView::LayOut();
    m_coverFlow->Relayout();  // The flow runs along the screen's longer side.
}

}  // namespace pintu
