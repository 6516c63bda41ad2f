#pragma once

#include "Platform/Ui/ScrollView.h"
#include "Scripts/UI/Buttons/NotificationIndicator.h"
#include "Scripts/UI/Collection/BirdiesMenuSlotTemplate.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// A page with a scrolling list of tiles, which come and go one after another.
class TileMenu : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::ScrollView* scrollRect MEMBER _scrollRect REQUIRED)

protected:
    Task<> EnterTransition() override;
    /// Waits only for the first tiles, so that a long list is left as quickly as a short one.
    Task<> ExitTransition() override;

    /// At once, so that the next tile is the first child.
    void ClearTiles();
    /// Whether loading from the backend is worth a try.
    static bool IsOnline();

    Ref<ScrollView> _scrollRect;
    /// In the order in which they are shown.
    std::vector<Ref<BirdiesMenuSlotTemplate>> _slots;

private:
    Task<> FadePanel(float alpha, float seconds);
};

} // namespace pw
