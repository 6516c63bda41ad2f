/*
 * Covers the ways into and out of the egg scene, and the sample data for test mode. Both entry
 * points park an egg queue in a file-level variable and start a routine that changes the scene;
 * the menu created there collects the queue. The way out is `LevelUpMenu::Proceed`, or a main menu
 * stack when the empty nest is tapped.
 */
#include "Scripts/UI/Eggs/EggOpenMenu.h"

#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Infrastructure/Utilities/TarvoHelper.h"
#include "Scripts/UI/LevelUp/LevelUpMenu.h"
#include "Scripts/UI/MainMenu/MainMenuManager.h"

namespace pw {

namespace {

/// Waits here for the scene to load.
EggQueue s_requestedEggs;

Task<> NavigateRoutine(bool saveStack) {
    // The stack is saved only after running menu transitions have ended, so it is not stored
    // halfway through a change.
    while (MenuPanel::IsTransitioning())
        co_await NextFrame();
    if (saveStack)
        MenuPanel::SaveCurrentUIStack();
    const Task<> transition = TransitionManager::Instance()->FullTransitionToSceneAsync(EggOpenMenu::SceneName);
    co_await transition;
}

bool IsRefusedMidTransition() {
    if (!TransitionManager::IsTransitioning())
        return false;
    Log::Warning("Cannot navigate to the egg open scene. Already transitioning to a scene.");
    return true;
}

} // namespace

bool EggOpenMenu::TryNavigateToScene(bool levelingUp) {
    if (IsRefusedMidTransition())
        return false;
    // A pending level-up is started instead, and the false result tells the caller that the egg
    // scene was not. During the level-up itself this check is skipped, or the request would lead
    // back there.
    if (!levelingUp && LevelUpMenu::HasPendingLevelUpSequences()) {
        LevelUpMenu::TryNavigateToScene();
        return false;
    }
    // The level-up saved the stack when it left the main menu.
    Navigate(levelingUp ? EggQueue::OfLevelUpEgg() : EggQueue(), !levelingUp);
    return true;
}

bool EggOpenMenu::TryNavigateToScene(const std::string& eggItemId) {
    if (IsRefusedMidTransition())
        return false;
    Navigate(EggQueue::OfItem(eggItemId), true);
    return true;
}

void EggOpenMenu::Navigate(EggQueue eggs, bool saveStack) {
    // Stored before the routine starts, because the next scene's menu reads it in `OnCreated`.
    s_requestedEggs = std::move(eggs);
    TarvoHelper::BeginRoutine([saveStack] { return NavigateRoutine(saveStack); });
}

EggQueue EggOpenMenu::TakeRequestedEggs() {
    // Leaves an empty queue behind, so a later visit does not inherit this request.
    return std::exchange(s_requestedEggs, {});
}

void EggOpenMenu::OnBackButtonPressed() {
    // The first operand asks whether the function has been set, the second calls it.
    if (MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive())
        return;
    // The key that closes the details reaches this menu too, when it has just begun to enter again.
    if (IsActive() && (_eggOpenSequenceState == State::NoEggs || _eggOpenSequenceState == State::WaitingToOpenEgg))
        OnCloseButtonClicked();
}

void EggOpenMenu::OnCloseButtonClicked() {
    if (!TransitionManager::IsTransitioning())
        LevelUpMenu::Proceed();
}

Task<> EggOpenMenu::OnEmptyEggTapped() {
    if (IsTransitioning())
        co_return;
    // Switched off before the wait, so a second tap within the half second cannot start another
    // departure.
    _emptyEggButton->SetInteractable(false);
    co_await DelayRealtime(0.5f);
    MenuTypes menus;
    for (const QString& menu : _shopMenus)
        menus.push_back(menu.toStdString());
    // The override has to be in place before the transition that leads to the main menu begins.
    SetOverrideMenuStack(MainMenuManager::SceneName, std::move(menus));
    TransitionManager::Instance()->FullTransitionToSceneAsync(MainMenuManager::SceneName);
}

Task<> EggOpenMenu::LoadSampleEggs() {
    co_await BirdPartCatalog::LoadCachedPartsCatalogAsync();
    co_await BirdPartCatalog::LoadCachedPartsPoolAsync();
    co_await ItemCatalog::LoadCachedItemCatalogAsync();

    Log::Info("EggOpenMenu, test mode is adding a local-only egg");
    std::vector<UserItem> eggs;
    // Every sample uses the level-up egg's definition and differs only in the rarity written into
    // its recipe data.
    for (const rules::PartRarity rarity : rules::PartRarities) {
        const Json recipe{{"rarity", rules::JsonName(rarity)}};
        eggs.emplace_back(*ItemCatalog::Singleton().TryGetDefinition(EggQueue::LevelUpEggId), 1,
                          Json{{"recipeData", recipe}});
    }
    UserItemInventory::Singleton().SetItems(std::move(eggs));
}

Bird EggOpenMenu::HatchSample() {
    // Uses up the front egg, the one `OfferEgg` picked: three available eggs become two. The check
    // for empty keeps `begin() + 1` within range.
    const std::vector<UserItem> eggs = _eggs.GetAvailableEggs();
    if (!eggs.empty())
        UserItemInventory::Singleton().SetItems({eggs.begin() + 1, eggs.end()});
    Bird bird = Bird::CreateRandom();
    // The random bird's own rarity is overwritten, so that it matches the egg on show.
    bird.Rarity = _currentEggRarity;
    return bird;
}

} // namespace pw
