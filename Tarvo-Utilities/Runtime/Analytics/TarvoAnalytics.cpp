/*
 * Holds the consent, the registered back ends and the initialised flag in one file-wide `state`,
 * and passes each submitted call on to the back ends that are still alive. Submissions go through
 * `IsValid` and then through `ForEachImplementation`. Both `Initialize` overloads register their
 * back ends, then record the consent, and only then start them. Nothing here locks, so the calls
 * belong on one thread.
 */
#include "Tarvo-Utilities/Runtime/Analytics/TarvoAnalytics.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Log.h"

namespace pw {

PW_QML_BASE(ITarvoAnalyticsImplementation)

namespace {

struct State : Mortal {
    bool IsInitialized = false;
    /// None until the player has answered.
    std::optional<bool> IsTrackingAllowed;
    // A destroyed back end leaves an empty reference behind, so the size counts registrations, not
    // living back ends.
    std::vector<Ref<ITarvoAnalyticsImplementation>> Implementations;
    // `Reset` clears this too, so the first registration of the next run subscribes again.
    bool IsResetOnShutdown = false;

    // A new engine is a new launch.
    void Reset() { *this = {}; }
} state;

/// The living back ends, in order. One that was destroyed can take no more calls.
template <class Call>
void ForEachImplementation(Call call) {
    // The loop runs over a copy, as a back end may register another during its call, which could
    // reallocate the vector. The newcomer is first reached by the next call.
    const auto implementations = state.Implementations;
    for (const Ref<ITarvoAnalyticsImplementation>& implementation : implementations) {
        if (implementation)
            call(*implementation);
    }
}

void StopEveryImplementation() {
    Log::Info("Stopping analytics tracking");
    ForEachImplementation([](ITarvoAnalyticsImplementation& implementation) { implementation.StopTracking(); });
}

bool WarnIfInitialized() {
    if (state.IsInitialized)
        Log::Warning("Analytics has already been initialized!");
    return state.IsInitialized;
}

void Register(const Ref<ITarvoAnalyticsImplementation>& implementation) {
    if (!std::exchange(state.IsResetOnShutdown, true))
        Application::ShuttingDown.Subscribe(&state, &State::Reset);
    state.Implementations.push_back(implementation);
}

} // namespace

std::optional<std::string_view> NameOf(AnalyticsAdPlacementType type) {
    switch (type) {
    case AnalyticsAdPlacementType::Interstitial: return "Interstitial";
    case AnalyticsAdPlacementType::Reward: return "Reward";
    case AnalyticsAdPlacementType::Banner: return "Banner";
    }
    // Reached by a number cast to the enum, such as 7, for which `ToString` then gives "7".
    return std::nullopt;
}

std::string ToString(AnalyticsAdPlacementType type) {
    const auto name = NameOf(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

std::string ListParameters(const AnalyticsParameters& parameters) {
    std::string listing;
    for (const auto& [key, value] : parameters)
        listing += key + ": " + value + "\n";
    return listing;
}

bool TarvoAnalytics::IsInitialized() {
    return state.IsInitialized;
}

bool TarvoAnalytics::IsTrackingAllowed() {
    if (!state.IsTrackingAllowed)
        Log::Warning("Cannot use analytics yet; waiting on GDPR response.");
    else if (!*state.IsTrackingAllowed)
        Log::Warning("Cannot use analytics; tracking is not allowed.");
    // No answer and a refusal both come out as false; only the warning tells them apart.
    return state.IsTrackingAllowed.value_or(false);
}

bool TarvoAnalytics::HasImplementation() {
    if (state.Implementations.empty())
        Log::Warning("No implementations have been set!");
    return !state.Implementations.empty();
}

bool TarvoAnalytics::IsValid() {
    return IsTrackingAllowed() && HasImplementation();
}

Task<> TarvoAnalytics::Initialize(std::vector<Ref<ITarvoAnalyticsImplementation>> implementations,
                                  bool defaultTrackPermission) {
    if (WarnIfInitialized())
        co_return;
    for (const Ref<ITarvoAnalyticsImplementation>& implementation : implementations)
        Register(implementation);
    // Comes after the registration, as a refusal stops just the back ends already in the list.
    SetTrackingPermission(defaultTrackPermission);
    // Each `co_await` below lets other code run, which may change the list or destroy a back end.
    // Hence the copy, and the test of each reference at its turn.
    const auto registered = state.Implementations;
    for (const Ref<ITarvoAnalyticsImplementation>& implementation : registered) {
        if (!implementation)
            continue;
        const Task<> starting = implementation->Initialize();
        co_await starting;
    }
    state.IsInitialized = true;
}

void TarvoAnalytics::Initialize(ITarvoAnalyticsImplementation& implementation) {
    if (WarnIfInitialized())
        return;
    // Set before the start, so an `Initialize` made from within the back end's own start is
    // already turned away.
    state.IsInitialized = true;
    Register(&implementation);
    SetTrackingPermission(true);
    implementation.Initialize();
}

void TarvoAnalytics::SetTrackingPermission(bool isTrackingAllowed) {
    Log::Info("Tracking permission set to {0}", isTrackingAllowed ? "True" : "False");
    // Stored before a refusal stops the back ends, so an event that one of them submits while
    // stopping is already dropped.
    state.IsTrackingAllowed = isTrackingAllowed;
    if (isTrackingAllowed)
        return;
    // `IsValid` would not do here: the consent is gone by now, so the stop would not get through.
    if (HasImplementation())
        StopEveryImplementation();
}

// Leaves the consent and the list as they are, so later calls still reach the back ends, and it is
// up to them to ignore those.
void TarvoAnalytics::StopTracking() {
    if (IsValid())
        StopEveryImplementation();
}

void TarvoAnalytics::SetUserID(const std::string& userID) {
    if (!IsValid())
        return;
    ForEachImplementation([&](ITarvoAnalyticsImplementation& implementation) { implementation.SetUserID(userID); });
    Log::Info("Setting User ID to {0}", userID);
}

void TarvoAnalytics::SubmitEvent(const std::string& eventIdentifier) {
    if (!IsValid())
        return;
    Log::Info("Logging [{0}]", eventIdentifier);
    ForEachImplementation(
        [&](ITarvoAnalyticsImplementation& implementation) { implementation.SubmitEvent(eventIdentifier); });
}

void TarvoAnalytics::SubmitEventWithParameters(const std::string& eventIdentifier,
                                               const AnalyticsParameters& parameters) {
    if (!IsValid())
        return;
    Log::Info("Logging [{0}] with:\n{1}", eventIdentifier, ListParameters(parameters));
    ForEachImplementation([&](ITarvoAnalyticsImplementation& implementation) {
        implementation.SubmitEventWithParameters(eventIdentifier, parameters);
    });
}

void TarvoAnalytics::TrackAdEvent(AnalyticsAdPlacementType adType, const std::string& adLocation,
                                  const std::string& adID, const std::string& adProvider, double revenue) {
    if (!IsValid())
        return;
    Log::Info("Logging ad event: {0} {1} {2} {3}", ToString(adType), adLocation, adID, adProvider);
    // The type is not checked here. `TarvoAnalyticsByteBrew` throws for one outside the three, and
    // the back ends after it then miss the event.
    ForEachImplementation([&](ITarvoAnalyticsImplementation& implementation) {
        implementation.TrackAdEvent(adType, adLocation, adID, adProvider, revenue);
    });
}

void TarvoAnalytics::TrackInAppPurchaseRevenueEvent(const std::string& storeName, const std::string& currencySymbol,
                                                    float price, const std::string& productId,
                                                    const std::string& type) {
    if (!IsValid())
        return;
    Log::Info("Logging IAP revenue event: {0} {1} {2} {3} {4}", storeName, currencySymbol, price, productId, type);
    ForEachImplementation([&](ITarvoAnalyticsImplementation& implementation) {
        implementation.TrackInAppPurchaseRevenueEvent(storeName, currencySymbol, price, productId, type);
    });
}

} // namespace pw

#include "moc_ITarvoAnalyticsImplementation.cpp"
