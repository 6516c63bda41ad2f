/*
 * Lists the bird parts of one type at a time as tiles, with a tab for each type and a badge for
 * the hatchery. Tab clicks, entering the menu and pool updates all lead to UpdateModel, which
 * restarts one routine that rebuilds the whole list. Parts shown as new are remembered across such
 * rebuilds until the view is set again.
 */
#include "Scripts/UI/Collection/BirdieFeaturesMenu.h"

#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/UI/Collection/BirdiesMenuFeatureItemSlot.h"

namespace pw {

PW_QML_TYPE(BirdiesMenuFeaturesTab)
PW_QML_TYPE(BirdieFeaturesMenu)

namespace {

std::vector<const BirdPart*> PartsInDisplayOrder(rules::PartType type) {
    std::vector<const BirdPart*> parts;
    for (const auto& [id, part] : BirdPartCatalog::GlobalPartCatalog()) {
        if (part->Type() == type)
            parts.push_back(part);
    }
    // Higher pool status comes first, then higher rarity; the stable sort leaves equal parts in
    // catalog order.
    const auto rank = [](const BirdPart* part) { return std::pair(part->PoolStatus(), part->Rarity); };
    std::ranges::stable_sort(parts, std::greater(), rank);
    return parts;
}

} // namespace

void BirdiesMenuFeaturesTab::ChangeState(bool isOn) {
    _isOn = isOn;
    Q_EMIT IsOnChanged();
}

void BirdieFeaturesMenu::OnStarted() {
    TileMenu::OnStarted();
    _collectionButton->OnClick.Subscribe(this, [this] { Push(); });
    for (const rules::PartType type : rules::PartTypes)
        TabOf(type).OnClick.Subscribe(this, [this, type] { ChangeView(type, false); });
    BirdPartCatalog::PartsPoolUpdatedEvent.Subscribe(this, &BirdieFeaturesMenu::UpdateModel);
    for (Event<>* event :
         {&BirdiesMenuFeatureItemSlot::HasNewPartsPendingChangedEvent, &UserItemInventory::InventoryUpdatedEvent})
        event->Subscribe(this, &BirdieFeaturesMenu::UpdateHatcheryNotificationCounter);
    // Or the badge would be wrong for the first frame of the first entry, before any tile is set up.
    UpdateHatcheryNotificationCounter();
}

BirdiesMenuFeaturesTab& BirdieFeaturesMenu::TabOf(rules::PartType type) const {
    // The order must match the numeric values of PartType; at() throws for a value past the end.
    const std::array tabs{_bodyTabButton, _wingsTabButton, _paletteTabButton, _trailTabButton, _cupSoundTabButton};
    return *tabs.at(size_t(type));
}

void BirdieFeaturesMenu::OnPreEnterTransition() {
    TileMenu::OnPreEnterTransition();
    if (BirdPartCatalog::PartsPoolIsOutOfSync && IsOnline())
        BirdPartCatalog::LoadCloudPartsPoolAsync();
    // Forced, since the view kept from last time would otherwise count as no change and leave the
    // list unbuilt.
    ChangeView(_currentView, true);
}

void BirdieFeaturesMenu::OnPostExitTransition() {
    TileMenu::OnPostExitTransition();
    if (!IsInStack())
        ClearTiles();
}

void BirdieFeaturesMenu::ChangeView(rules::PartType type, bool force) {
    if (type == _currentView && !force)
        return;
    // Off before on, so that a forced call with the same type leaves its tab on.
    TabOf(_currentView).ChangeState(false);
    TabOf(type).ChangeState(true);
    _currentView = type;
    _shownAsNew.clear();
    UpdateModel();
}

void BirdieFeaturesMenu::UpdateModel() {
    // Two routines at once would each add their tiles to the list.
    _updateModelRoutine.Stop();
    _updateModelRoutine = UpdateModelRoutine();
}

Routine BirdieFeaturesMenu::UpdateModelRoutine() {
    ClearTiles();
    co_await EndOfFrame();
    if (!IsInStack())
        co_return;
    for (const BirdPart* part : PartsInDisplayOrder(_currentView)) {
        // Setup is told to clear the new mark, so it is noted first and put back when the tiles
        // are rebuilt in the same view.
        if (part->IsNewlyCollected())
            _shownAsNew.insert(part->PartId());
        else if (_shownAsNew.contains(part->PartId()))
            part->SetIsNewlyCollected(true);
        auto& tile = Instantiate<BirdiesMenuFeatureItemSlot>(_featureSlotTemplate, &_scrollRect->Content());
        tile.Setup(part, /*showTypeIcon*/ false, /*unmarkNewlyCollected*/ true, /*forceCollected*/ false);
        tile.FadeIn();
        _slots.push_back(&tile);
    }
    _scrollRect->StopMovement();
    _scrollRect->SetVerticalNormalizedPosition(1);
    UpdateHatcheryNotificationCounter();
}

void BirdieFeaturesMenu::UpdateHatcheryNotificationCounter() {
    // Eggs come first: 3 eggs show 3, and with none a pending part shows an exclamation mark or,
    // failing that, the badge is hidden.
    if (const int eggs = std::ssize(UserItemInventory::Singleton().Eggs()); eggs > 0)
        _newPartNotificationIndicator->SetNotificationCount(eggs);
    else
        _newPartNotificationIndicator->SetNotificationState(BirdPartCatalog::HasNewPartsPending());
}

} // namespace pw

#include "moc_BirdieFeaturesMenu.cpp"
