/*
 * Keeps the aviary's slots in step with the bird data and slides the collection button in and out
 * with the menu. A change of the aviary only marks the list stale. The rebuild then runs at the
 * end of the frame if the slots are in view, or else on the next entry. Both paths end in
 * `RebuildIfStale`, which clears the mark, so one change is built once.
 */
#include "Scripts/UI/Collection/BirdiesMenu.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Birds/Aviary.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/UI/Collection/BirdiesMenuFeatureItemSlot.h"
#include "Scripts/UI/Collection/BirdiesMenuSlot.h"
#include "Scripts/UI/Screen/OverlayBackground.h"
#include "Scripts/UI/Screen/SendOffscreen.h"

namespace pw {

PW_QML_TYPE(BirdiesMenu)

namespace {

// Works on a copy, so the aviary keeps its own order. The partition is stable: places A, empty, B
// and an immutable C come out as A, B, C, empty.
std::vector<Aviary::Slot> SlotsInDisplayOrder() {
    if (!Aviary::Instance)
        return {};
    std::vector<Aviary::Slot> places = Aviary::Instance->Slots();
    std::ranges::copy(Aviary::Instance->ImmutableSlots(), std::back_inserter(places));
    std::ranges::stable_partition(places, [](const Aviary::Slot& place) { return place.Bird.has_value(); });
    return places;
}

} // namespace

void BirdiesMenu::OnCreated() {
    TileMenu::OnCreated();
    // Zero seconds: the button starts outside the screen, from where `OnPreEnterTransition` slides
    // it in.
    TransformExtensions::SendOffscreen(_collectionButton->RectTransform(), ScreenEdge::Right, 0, Ease::InBack);
}

void BirdiesMenu::OnStarted() {
    if (IsInStack())
        MainMenuNavigationButton::SelectButtonForInit(_tabButton);
    TileMenu::OnStarted();
    _tabButton->OnClick.Subscribe(this, &BirdiesMenu::OnTabClicked);
    Aviary::AviaryUpdatedEvent.Subscribe(this, &BirdiesMenu::UpdateModel);
    for (Event<>* event :
         {&BirdPartCatalog::PartsPoolUpdatedEvent, &BirdiesMenuFeatureItemSlot::HasNewPartsPendingChangedEvent,
          &UserItemInventory::InventoryUpdatedEvent})
        event->Subscribe(this, &BirdiesMenu::UpdateCollectionNotificationCounter);
    if (BirdPartCatalog::PartsPoolIsOutOfSync && IsOnline())
        BirdPartCatalog::LoadCloudPartsPoolAsync();
}

void BirdiesMenu::OnTabClicked() {
    // While the menu is still leaving, a tap must not push it again.
    if (IsActive() || _isLeaving)
        return;
    ClearStackAsync(true);
    Push();
}

void BirdiesMenu::OnBackButtonPressed() {
    // The hook may be unset, so it is tested before it is called.
    const bool isInTutorial = MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive();
    if (!isInTutorial && ActiveMenu() == this)
        ShowQuitGameDialog();
}

void BirdiesMenu::OnPreEnterTransition() {
    TileMenu::OnPreEnterTransition();
    // Asked on each entry, so a menu opened offline tries again the next time.
    if (Aviary::IsOutOfSync && IsOnline())
        Aviary::LoadCloudAviaryAsync();
    if (UserItemInventory::IsOutOfSync && IsOnline())
        UserItemInventory::LoadCloudInventoryAsync();
    if (const auto dimmer = OverlayBackground::Instance())
        dimmer->Hide(0);

    // `OnPostExitTransition` may have switched the content off. It comes back before the rebuild,
    // so that new slots are made under an active parent.
    _scrollRect->Content().SetActive(true);
    RebuildIfStale();
    UpdateCollectionNotificationCounter();
    // Stops a tween still running on the button, which would pull against the slide in.
    Tweens::Kill(&_collectionButton->Object());
    Tweens::MoveAnchored(&_collectionButton->Object(), {}, 0.3f);
}

Task<> BirdiesMenu::EnterTransition() {
    MainMenuNavigationButton::SelectButtonForInit(_tabButton);
    return TileMenu::EnterTransition();
}

void BirdiesMenu::OnPreExitTransition() {
    _isLeaving = true;
    TransformExtensions::SendOffscreen(_collectionButton->RectTransform(), ScreenEdge::Right, 0.3f, Ease::InBack);
}

void BirdiesMenu::OnPostExitTransition() {
    TileMenu::OnPostExitTransition();
    _isLeaving = false;
    // Birds that nobody sees would still be posed and drawn. Under a dialog they stay in view.
    if (GetCanvasGroup().Alpha() == 0)
        _scrollRect->Content().SetActive(false);
}

void BirdiesMenu::UpdateModel() {
    _isListStale = true;
    UpdateBirdiesModelRoutine();
}

Routine BirdiesMenu::UpdateBirdiesModelRoutine() {
    co_await EndOfFrame();
    // Several updates in one frame cost one rebuild: the first routine clears the mark, and the
    // others find nothing to do.
    if (IsInStack() && _scrollRect->Content().IsActiveSelf())
        RebuildIfStale();
}

void BirdiesMenu::RebuildIfStale() {
    if (!std::exchange(_isListStale, false))
        return;
    ClearTiles();
    for (const Aviary::Slot& place : SlotsInDisplayOrder()) {
        auto& slot = Instantiate<BirdiesMenuSlot>(_birdSlotTemplate, &_scrollRect->Content());
        if (place.Bird) {
            // The whole menu bounds a selected bird, which can so rise out of its tile.
            slot.SetFullscreenClippingMask(&RectTransform());
            slot.SetupBirdView(*place.Bird, true, false);
        }
        _slots.push_back(&slot);
    }
    if (_gotoBirdieSpaceShopButton.IsSet())
        Instantiate(_gotoBirdieSpaceShopButton, &_scrollRect->Content());
    // Because of the display order this is a bird whenever the aviary has one.
    if (!_slots.empty())
        _slots.front()->Select();
}

void BirdiesMenu::UpdateCollectionNotificationCounter() {
    _collectionNotificationIndicator->SetNotificationState(BirdPartCatalog::HasNewPartsPending());
}

} // namespace pw

#include "moc_BirdiesMenu.cpp"
