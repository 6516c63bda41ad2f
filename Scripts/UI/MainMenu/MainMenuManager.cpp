/*
 * Slides the header's buttons in and out and keeps the number of eggs on the hatchery button. The
 * requests of the menus and the public show and hide methods all end in `SetShown`, which finds
 * the button's item and tweens it to its place or off the screen. Creation puts the buttons in
 * their first state without animation and only then listens to the menus. The start changes the
 * music and begins to follow the inventory.
 */
#include "Scripts/UI/MainMenu/MainMenuManager.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/UI/Audio/SkimmoMusicPlayer.h"
#include "Scripts/UI/Eggs/EggOpenMenu.h"
#include "Scripts/UI/Screen/SendOffscreen.h"

namespace pw {

PW_QML_TYPE(MainMenuManager)

namespace {

constexpr float ShowDuration = 0.3f;
constexpr float HideDuration = 0.2f;
constexpr float MusicFadeDuration = 2;

// Nothing here resets this when the menu goes, so `Instance` relies on the `Ref` being empty once
// its object is gone.
Ref<MainMenuManager> s_instance;

} // namespace

Ref<MainMenuManager> MainMenuManager::Instance() {
    return s_instance;
}

void MainMenuManager::OnCreated() {
    s_instance = this;
    // Before any menu starts, so that the first one to enter has the last word.
    ShowSettingsButton(true);
    HideBackButton(true);
    HideDebugUnlockButton(true);
    HideHatcheryButton(true);
    DebugUnlockButton->Object().SetActive(LaunchOptions::Current.DebugUnlock);
    MenuPanel::HeaderButtonRequested.Subscribe(this,
                                               [this](Slot slot, bool isShown) { SetShown(slot, isShown, false); });
}

void MainMenuManager::OnStarted() {
    if (const auto music = SkimmoMusicPlayer::Instance())
        music->ChangeSong(music->MainMenu, MusicFadeDuration);
    HatcheryButton->OnClick.Subscribe(this, &MainMenuManager::OnHatcheryButtonClicked);
    UserItemInventory::InventoryUpdatedEvent.Subscribe(this, &MainMenuManager::UpdateHatcheryNotificationCounter);
    // The event tells only of later changes, so the first count is fetched here.
    UpdateHatcheryNotificationCounter();
}

RectItem& MainMenuManager::ItemOf(Slot slot) const {
    switch (slot) {
    case Slot::Back: return BackButton->RectTransform();
    case Slot::DebugUnlock: return DebugUnlockButton->RectTransform();
    case Slot::Hatchery: return HatcheryButton->RectTransform();
    // Leaves the switch for the return below, which gives the function a result on every path.
    case Slot::Settings: break;
    }
    return _settingsButton->RectTransform();
}

void MainMenuManager::SetShown(Slot slot, bool isShown, bool instant) {
    RectItem& item = ItemOf(slot);
    if (isShown) {
        // A slide that is still running would write the same position as the new one.
        Tweens::Kill(&item);
        Tweens::MoveAnchored(&item, {}, instant ? 0 : ShowDuration).SetEase(Ease::OutBack);
    } else {
        const ScreenEdge edge = slot == Slot::DebugUnlock ? ScreenEdge::Bottom : ScreenEdge::Left;
        TransformExtensions::SendOffscreen(item, edge, instant ? 0 : HideDuration, Ease::InBack);
    }
}

void MainMenuManager::UpdateHatcheryNotificationCounter() {
    if (_hatcheryButtonNotificationCount)
        _hatcheryButtonNotificationCount->SetNotificationCount(int(UserItemInventory::Singleton().Eggs().size()));
    else
        Log::Warning("Missing reference to _hatcheryButtonNotificationCount");
}

void MainMenuManager::OnHatcheryButtonClicked() {
    // Has to come before the navigation, while the stack still holds this scene's menus.
    MenuPanel::SaveCurrentUIStack();
    EggOpenMenu::TryNavigateToScene(false);
}

} // namespace pw

#include "moc_MainMenuManager.cpp"
