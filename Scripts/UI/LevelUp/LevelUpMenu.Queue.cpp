/*
 * Keeps the queue of levels to present and moves the game in and out of the scene that presents
 * them. Levels enter from the account's event, from the stored entries of an earlier run, or as
 * samples. The scene peeks at the front entry to set itself up and takes it when its animation
 * starts. Proceed then either loads the scene again for the next entry or leaves.
 */
#include "Scripts/UI/LevelUp/LevelUpMenu.h"
#include "Platform/Core/Application.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/DataManagement/Account/PendingLevelUps.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Infrastructure/Utilities/TarvoHelper.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Menus/MenuPanel.h"

#include <algorithm>
#include <deque>

namespace pw {

namespace {

// Oldest first. It lives in memory only; PendingLevelUps is what carries a level over to the next
// run.
std::deque<LevelUpMenu::LevelUpInfo> s_pendingSequences;

/// Lasts, and keeps the queue filled, for as long as the engine runs.
class LevelUpListener : public Component {
    void OnCreated() override {
        SkimmoAccountDetails::LevelRewardedEvent.Subscribe(
            this, [](const XPLevel& level, const std::vector<std::string>& discoveredParts) {
                LevelUpMenu::AddLevelUpSequence({level, discoveredParts});
            });
    }

    // The queue is static and would outlive the engine, so it is emptied along with the listener.
    void OnDestroyed() override { s_pendingSequences.clear(); }
};

// Lets a menu change finish first, so that the stack is not saved halfway through one.
Task<> NavigateRoutine() {
    while (MenuPanel::IsTransitioning())
        co_await NextFrame();
    // Also between two levels, from the egg scene: the main menu then opens on its landing menu.
    MenuPanel::SaveCurrentUIStack();
    const Task<> transition = TransitionManager::Instance()->FullTransitionToSceneAsync(LevelUpMenu::SceneName);
    co_await transition;
}

} // namespace

void LevelUpMenu::Initialize() {
    WorldObject& object = WorldObject::Create("Level Up Listener");
    object.AddComponent<LevelUpListener>();
    // Without this a scene change would destroy the listener, which would end the subscription and
    // clear the queue.
    object.KeepAcrossScenes();
}

void LevelUpMenu::QueueLevelUpsOfLastRun() {
    // They wait for a run whose table has loaded.
    if (XPLevel::Levels().Rows.empty())
        return;
    for (PendingLevelUps::Entry& entry : PendingLevelUps::Read()) {
        // The level may have been queued already, by the event or by an earlier call, and must not
        // be shown twice.
        const bool isQueued = std::ranges::any_of(
            s_pendingSequences, [&](const LevelUpInfo& info) { return info.XpLevel.Level == entry.Level; });
        if (isQueued)
            continue;
        if (const std::optional<XPLevel> level = XPLevel::GetLevel(entry.Level)) {
            AddLevelUpSequence({*level, std::move(entry.DiscoveredParts)});
        } else {
            Log::Warning("Level {0} is no longer in the table, so it is not shown.", entry.Level);
            // Drops the stored entry, or each later call would meet it again.
            PendingLevelUps::Remove(entry.Level);
        }
    }
}

void LevelUpMenu::AddLevelUpSequence(LevelUpInfo info) {
    s_pendingSequences.push_back(std::move(info));
}

bool LevelUpMenu::HasPendingLevelUpSequences() {
    return !s_pendingSequences.empty();
}

const LevelUpMenu::LevelUpInfo& LevelUpMenu::PeekSequence() {
    // Calling front on an empty deque is undefined, so this fails loudly instead.
    if (s_pendingSequences.empty())
        throw InvalidOperationException("No LevelUpInfo has been queued!");
    return s_pendingSequences.front();
}

LevelUpMenu::LevelUpInfo LevelUpMenu::TakeSequence() {
    // Copies the entry before the pop, which ends the life of the referenced one.
    LevelUpInfo info = PeekSequence();
    s_pendingSequences.pop_front();
    PendingLevelUps::Remove(info.XpLevel.Level);
    return info;
}

UIAnimationState LevelUpMenu::AnimationState() {
    // The queue is asked first: with level 5 on screen and level 6 waiting, the state is Queued,
    // and it turns to Running only once 6 is taken.
    if (HasPendingLevelUpSequences())
        return UIAnimationState::Queued;
    return Scenes::Get(SceneName) ? UIAnimationState::Running : UIAnimationState::Idle;
}

bool LevelUpMenu::TryNavigateToScene() {
    if (!HasPendingLevelUpSequences()) {
        Log::Warning("No level-up sequences are pending, will not transition to level-up scene.");
        return false;
    }
    if (TransitionManager::IsTransitioning()) {
        Log::Warning("Cannot navigate to the level-up scene. Already transitioning to a scene.");
        return false;
    }
    // True means that the routine has begun; it may still be waiting for a menu before the scene
    // changes.
    TarvoHelper::BeginRoutine(&NavigateRoutine);
    return true;
}

void LevelUpMenu::Proceed() {
    if (HasPendingLevelUpSequences()) {
        TryNavigateToScene();
        return;
    }
    // After the samples there is no session, and the game has yet to start.
    const bool hasStarted = bool(SessionManager::TryGetSingleton<SkimmoClientSessionManager>());
    MenuPanel::RestoreUIStack();
    TransitionManager::Instance()->FullTransitionToSceneAsync(hasStarted ? "SkimmoMainMenuScene"
                                                                         : "SkimmoInitializationScene");
}

Task<> LevelUpMenu::QueueSamples() {
    const Task<> levels = XPLevel::Initialize();
    co_await levels;
    co_await SkimmoAccountDetails::InitStaticDataAsync();
    co_await BirdPartCatalog::LoadCachedPartsCatalogAsync();
    co_await BirdPartCatalog::LoadCachedPartsPoolAsync();

    const XPLevel last = XPLevel::GetMaxLevel();
    // Queues two neighbouring levels, 49 and then 50 if 50 is the highest, so that the step from
    // one to the next can be tried as well. The call to value throws if the table lacks the lower
    // one.
    AddLevelUpSequence(
        {XPLevel::GetLevel(last.Level - 1).value(), {"toucan/body", "barn-owl/wings", "teapot/palette"}});
    AddLevelUpSequence({last, {"ember/trail", "hen/cup_sound"}});
}

} // namespace pw
