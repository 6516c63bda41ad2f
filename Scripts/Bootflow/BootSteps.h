#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/Bootflow/IBootFlowInitializationStep.h"

#include <QStringList>

namespace pw {

/// Waits for the splash, but for no more than ten seconds.
class SplashScreenFinished : public IBootFlowInitializationStep {
    Q_OBJECT

public:
    Task<> Execute() override;
};

/// Where a platform that demands it would ask for leave to track. None of ours does.
class ATTTrackingPopup : public IBootFlowInitializationStep {
    Q_OBJECT

public:
    Task<> Execute() override { return {}; }
};

/// Starts analytics for a player above the tracking age, and tells it whether it may track. For anyone else no
/// back end is ever registered, so nothing is sent.
class InitializeAnalytics : public IBootFlowInitializationStep {
    Q_OBJECT
    Q_PROPERTY(QString skimmoAnalyticsTemplate MEMBER _skimmoAnalyticsTemplate REQUIRED)

public:
    Task<> Execute() override;

private:
    /// Creates the analytics manager and waits, without limit, until the library has started or failed to.
    Task<> SetupAnalytics();
    Task<> DisableAnalytics();

    Template _skimmoAnalyticsTemplate;
};

/// Creates the session and waits for its services. If they fail to start, the game goes on offline.
class InitializeBrainCloud : public IBootFlowInitializationStep {
    Q_OBJECT
    Q_PROPERTY(QString brainCloudClientSessionManagerTemplate MEMBER _brainCloudClientSessionManagerTemplate REQUIRED)

public:
    Task<> Execute() override;

private:
    void OnServicesInitialized(bool success) { _servicesInitialized = success; }

    Template _brainCloudClientSessionManagerTemplate;
    std::optional<bool> _servicesInitialized;
};

/// Loads the catalogue of bird parts.
class InitializeCatalogs : public IBootFlowInitializationStep {
    Q_OBJECT
    Q_PROPERTY(bool debugShouldForceBasePartsCatalog MEMBER _debugShouldForceBasePartsCatalog)

public:
    Task<> Execute() override;

private:
    bool _debugShouldForceBasePartsCatalog = false;
};

/// Loads all that is shipped or cached. One load that fails does not keep the others from finishing.
class LoadOfflineContent : public IBootFlowInitializationStep {
    Q_OBJECT

public:
    Task<> Execute() override;
};

/// Signs in. A refusal is no failure of the step.
class AuthenticateUser : public IBootFlowInitializationStep {
    Q_OBJECT

public:
    Task<> Execute() override;
};

/// Replaces the cached item catalogue with the backend's, if signed in. It never fails.
class LoadOnlineContent : public IBootFlowInitializationStep {
    Q_OBJECT

public:
    Task<> Execute() override;
};

/// Creates the purchasing manager and, if signed in, gives the store a moment to start. A slow one starts behind the
/// menus.
class InitializeInAppPurchasing : public IBootFlowInitializationStep {
    Q_OBJECT
    Q_PROPERTY(QString skimmoPurchasingManagerTemplate MEMBER _skimmoPurchasingManagerTemplate REQUIRED)

public:
    Task<> Execute() override;

private:
    Template _skimmoPurchasingManagerTemplate;
};

/// On the very first launch, keeps the courses that are open already from playing their unlock animations.
class ProcessAnimationSeenFlags : public IBootFlowInitializationStep {
    Q_OBJECT

public:
    Task<> Execute() override;
};

/// Creates one of each template, in order. Each keeps itself across scenes.
class InstantiateStartupObjects : public IBootFlowInitializationStep {
    Q_OBJECT
    Q_PROPERTY(QStringList objectTemplates MEMBER _objectTemplates)

public:
    Task<> Execute() override;

private:
    QStringList _objectTemplates;
};

} // namespace pw
