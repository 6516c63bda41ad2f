/*
 * Carries out the single steps of the boot, each an object whose Execute returns a task for the
 * boot to await. The steps call no one another; what one prepares reaches the next through
 * singletons and static stores, so their order counts. The steps that ask the client session
 * whether the player is signed in need that session to exist by then. Waits are loops that yield a
 * frame or a short delay, and those for the splash and the store give up at a deadline.
 */
#include "Scripts/Bootflow/BootSteps.h"

#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Bootflow/SplashScreenManager.h"
#include "Scripts/DataManagement/Account/XPLevel.h"
#include "Scripts/DataManagement/Birds/Aviary.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/DataManagement/Items/ItemCatalog.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/Infrastructure/SkimmoGlobals.h"
#include "Scripts/Infrastructure/Utilities/AppLaunchCounter.h"
#include "Scripts/Services/Analytics/SkimmoAnalyticsManager.h"
#include "Scripts/Services/Purchasing/PurchasingManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/LevelUp/LevelUpMenu.h"
#include "Tarvo-Utilities/Runtime/Analytics/TarvoAnalytics.h"

namespace pw {

PW_QML_TYPE(SplashScreenFinished)
PW_QML_TYPE(ATTTrackingPopup)
PW_QML_TYPE(InitializeAnalytics)
PW_QML_TYPE(InitializeBrainCloud)
PW_QML_TYPE(InitializeCatalogs)
PW_QML_TYPE(LoadOfflineContent)
PW_QML_TYPE(AuthenticateUser)
PW_QML_TYPE(LoadOnlineContent)
PW_QML_TYPE(InitializeInAppPurchasing)
PW_QML_TYPE(ProcessAnimationSeenFlags)
PW_QML_TYPE(InstantiateStartupObjects)

Task<> SplashScreenFinished::Execute() {
    constexpr double LimitSeconds = 10;
    const double deadline = Time::Now() + LimitSeconds;
    // A flag that is set already ends the step without a single frame of waiting. If the step
    // starts at 3.0, the deadline is 13.0, and passing it ends the step normally, not as a
    // failure.
    while (!SplashScreenManager::IsFinished && Time::Now() <= deadline)
        co_await NextFrame();
}

Task<> InitializeAnalytics::Execute() {
    if (PreferencesStore().GetBool(SkimmoGlobals::OverTrackingAgeKey))
        co_await SetupAnalytics();
    else
        co_await DisableAnalytics();
}

Task<> InitializeAnalytics::SetupAnalytics() {
    Log::Info("Setting up analytics.");
    const Ref<SkimmoAnalyticsManager> manager = &Instantiate<SkimmoAnalyticsManager>(_skimmoAnalyticsTemplate);
    TarvoAnalytics::SetTrackingPermission(true);
    // A back end that fails to start leaves the library uninitialised for good, so its failure ends the wait.
    while (!TarvoAnalytics::IsInitialized()) {
        // The manager can be destroyed during any of the waits. Throwing turns what would be an
        // endless loop into a failed step.
        if (!manager)
            throw InvalidOperationException("The analytics manager was destroyed before analytics had started.");
        if (const std::optional<Task<>>& starting = manager->Starting(); starting && starting->IsCompleted()) {
            // The task is finished, so awaiting it costs no time, but it rethrows a failure and
            // thereby fails the step. Without a failure the step ends here too, whatever
            // IsInitialized says.
            const Task<> started = *starting;
            co_await started;
            co_return;
        }
        co_await DelayRealtime(0.015);
    }
}

Task<> InitializeAnalytics::DisableAnalytics() {
    Log::Info("Disabling analytics.");
    TarvoAnalytics::SetTrackingPermission(false);
    return {};
}

Task<> InitializeBrainCloud::Execute() {
    const Ref<SessionManager> session = &Instantiate<SessionManager>(_brainCloudClientSessionManagerTemplate);
    session->ServicesInitializedEvent.Subscribe(this, &InitializeBrainCloud::OnServicesInitialized);
    // The optional has three states: empty means no answer yet, so an answer of false ends the
    // wait just as true does.
    while (!_servicesInitialized)
        co_await NextFrame();
    session->ServicesInitializedEvent.Unsubscribe(this);
    if (!*_servicesInitialized)
        Log::Warning("The online services failed to start. Going on offline.");
}

Task<> InitializeCatalogs::Execute() {
    // The load's task is handed on as it is, so its failure becomes the failure of this step.
    return _debugShouldForceBasePartsCatalog ? BirdPartCatalog::LoadBasePartsCatalogAsync()
                                             : BirdPartCatalog::LoadCachedPartsCatalogAsync();
}

Task<> LoadOfflineContent::Execute() {
    // The loads are all started before the first wait, so none of them may count on another having
    // finished.
    const Task<> loading = WhenAll(std::vector{
        SkimmoAccountDetails::InitStaticDataAsync(),
        SkimmoSinglePlayerDetails::InitStaticDataAsync(),
        ItemCatalog::LoadCachedItemCatalogAsync(),
        XPLevel::Initialize(),
        BirdPartCatalog::LoadCachedPartsPoolAsync(),
        LevelDatabase::Initialize(),
        UserItemInventory::LoadCachedInventoryAsync(),
        Aviary::LoadCachedAviaryAsync(),
    });
    co_await loading;
    // Reached only when the loads are done and none has failed, since a failure is rethrown by the
    // await above.
    LevelUpMenu::QueueLevelUpsOfLastRun();
}

Task<> AuthenticateUser::Execute() {
    co_await ClientSessionManager::Singleton()->AuthenticatePlayer();
}

Task<> LoadOnlineContent::Execute() {
    if (!ClientSessionManager::Singleton()->IsAuthenticated()) {
        Log::Info("Skipping loading online content since we are offline.");
        co_return;
    }
    try {
        co_await ItemCatalog::LoadCloudItemCatalogAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> InitializeInAppPurchasing::Execute() {
    constexpr double LimitSeconds = 2;
    // Created before the question of sign-in, so the manager exists offline as well and only its
    // initialisation is left out.
    PurchasingManager& manager = Instantiate<PurchasingManager>(_skimmoPurchasingManagerTemplate);
    if (!ClientSessionManager::Singleton()->IsAuthenticated())
        co_return;
    const Task<> starting = manager.InitializeAsync();
    const double deadline = Time::Realtime() + LimitSeconds;
    // The limit ends this wait, not the task. A failure that comes after the two seconds is no
    // longer seen by this step.
    while (!starting.IsCompleted() && Time::Realtime() <= deadline)
        co_await NextFrame();
    // Nothing has awaited the task, so its error is fetched through Result, which makes the step
    // fail. A task that is still running is not faulted and is left to go on.
    if (starting.IsFaulted())
        starting.Result();
}

Task<> ProcessAnimationSeenFlags::Execute() {
    // From the second launch on the flags stay as they are, so a course that is unlocked later can
    // still play its animation.
    if (AppLaunchCounter::LaunchCount() == 1)
        SkimmoClientSessionManager::Singleton()
            ->AccountDetails()
            .SinglePlayerDetails.MarkAllCourseButtonAnimationsAsSeen();
    return {};
}

Task<> InstantiateStartupObjects::Execute() {
    // Without as_const the loop would take mutable iterators, and a QStringList that shares its
    // data would copy it first.
    for (const QString& objectTemplate : std::as_const(_objectTemplates))
        Instantiate(Template(objectTemplate));
    return {};
}

} // namespace pw

#include "moc_BootSteps.cpp"
