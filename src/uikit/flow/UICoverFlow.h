#pragma once

#include "uikit/UIView.h"
#include "uikit/flow/UICollectionView.h"

namespace pintu {

/// Coloured sample items for a collection view: the colours take turns, each for `m_groupSizes` items.
struct FlowSamples {
    template <class T>
    static void DescribeSamples(Fields<T>& fields) {
        fields.Field("m_coverFlow", &T::m_coverFlow)
            .Field("m_colourData", &T::m_colourData)
            .Field("m_numberOfCells", &T::m_numberOfCells)
            .Field("m_groupSizes", &T::m_groupSizes);
    }
    void FillSamples() const;

    Handle<UICollectionView> m_coverFlow;
    std::vector<Color> m_colourData;
    int m_numberOfCells = 10;
    int m_groupSizes = 1;
};

/// A view that fills a collection view with numbered, coloured cells.
class UICoverFlow : public UIView, public FlowSamples {
public:
    static void Describe(Fields<UICoverFlow>& fields);
    void LayOut() override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// Hands the samples to a collection view that somebody else has given its cell template.
class TestFlows : public Component, public FlowSamples {
public:
    static void Describe(Fields<TestFlows>& fields);
    TestFlows() { m_groupSizes = 10; }

protected:
    void OnStart() override { FillSamples(); }
};

}  // namespace pintu
