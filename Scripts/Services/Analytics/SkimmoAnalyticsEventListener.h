#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/DataManagement/Birds/BirdPart.h"
#include "Scripts/Framework/Session/SessionStatus.h"

namespace pw {

class FriendlyMatchManager;
class MenuPanel;
struct Bird;
struct Course;
struct InAppPurchaseDetails;
struct PurchaseItemWithBuxDetails;
enum class FriendlyMatchStateType : std::int32_t;

/// Reports what the player does in the menus, the tutorials, the shop, their progress and collection, and in friendly
/// matches, each as one analytics event. It also counts the single-player matches started while signed out, and
/// reports that count at the next sign-in.
///
/// A fault in building an event is logged and goes no further: analytics never stands in the way of the game.
class SkimmoAnalyticsEventListener : public Component {
    Q_OBJECT

public:
    using PartRarity = BirdPart::PartRarity;

    /// An int in the `PreferencesStore`; absent is 0.
    static constexpr const char* ANALYTICS_PREF_NUM_MATCHES_PLAYED_OFFLINE = "analytics_offline_sessions_played";

protected:
    void OnStarted() override { SubscribeToEvents(); }

private:
    /// Waits for the session, which comes with the backend's boot step.
    Task<> SubscribeToEvents();

    void OnActiveMenuChanged(MenuPanel& panel);
    void OnReRolledBird(PartRarity eggRarity, const Bird& bird);
    void OnTutorialStarted(const std::string& tutorialName);
    void OnTutorialCompleted(const std::string& tutorialName, bool skipped);
    void OnItemPurchaseCompleted(const InAppPurchaseDetails& details);
    void OnPlayerUnlockedSuperstars();
    void OnPlayerUnlockedCourse(const Course& course);
    void OnLevelUp(int previousLevel, int currentLevel);
    void OnBirdieEquipped(PartRarity rarity);
    void OnBirdieReleased(PartRarity rarity);
    void OnItemPurchasedWithBux(const PurchaseItemWithBuxDetails& details);
    void OnPlayerUsernameChanged();
    void OnHatchedEgg(PartRarity eggRarity, PartRarity birdRarity);
    void OnTriedOpeningEggButNoSlotsFree();
    /// Each friendly match has a manager of its own, which is heard from its setup on.
    void OnFriendlyMatchChangedState(FriendlyMatchStateType state);
    void OnStartFriendlyMatch();
    void OnSessionStatusChanged(const SessionStatus& oldSessionStatus, const SessionStatus& newSessionStatus);
    void OnConnectReady(bool connected);

    Ref<FriendlyMatchManager> _friendlyMatchManager;
};

} // namespace pw
