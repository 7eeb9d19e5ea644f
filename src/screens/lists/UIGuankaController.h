#pragma once

#include "screens/lists/UIItemGrid.h"

namespace pintu {

/// The levels of the current place, in the cells of the edition's game.
class UIGuankaController : public UIItemGrid {
public:
    /// Makes the level current and starts it.
    void GotoGame(int idx);

protected:
    void OnCreate() override;
    void OnStart() override;
    void Open(int idx) override { GotoGame(idx); }
};

}  // namespace pintu
