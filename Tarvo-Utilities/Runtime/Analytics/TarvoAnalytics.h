#pragma once

#include "Tarvo-Utilities/Runtime/Analytics/ITarvoAnalyticsImplementation.h"

#include <vector>

namespace pw {

/// The game's one way to its analytics back ends. It holds the player's consent to tracking and passes each call on
/// to every back end, in the order they were registered. It never queues: a call made before the player consented,
/// after they refused, or before any back end is registered is logged and dropped.
///
/// Calls are passed on as soon as there is consent and a back end, even while one is still starting. An exception
/// from a back end skips the later ones and reaches the caller.
class TarvoAnalytics {
public:
    /// Not logged.
    static bool IsInitialized();
    /// Logs why not.
    static bool IsTrackingAllowed();
    /// Logs why not.
    static bool HasImplementation();
    /// Consent, and then a back end; logs the first that is missing.
    static bool IsValid();

    /// Registers the back ends, records the consent and starts each back end after the one before it is ready. The
    /// library is initialised once all have started; a back end that fails to start ends it there. Only once a run.
    static Task<> Initialize(std::vector<Ref<ITarvoAnalyticsImplementation>> implementations,
                             bool defaultTrackPermission);
    /// Counts as initialised at once, consents, and starts the back end without waiting for it.
    static void Initialize(ITarvoAnalyticsImplementation& implementation);

    /// Refusing stops every registered back end; consenting later does not start one again.
    static void SetTrackingPermission(bool isTrackingAllowed);

    static void StopTracking();
    static void SetUserID(const std::string& userID);
    static void SubmitEvent(const std::string& eventIdentifier);
    static void SubmitEventWithParameters(const std::string& eventIdentifier, const AnalyticsParameters& parameters);
    static void TrackAdEvent(AnalyticsAdPlacementType adType, const std::string& adLocation, const std::string& adID,
                             const std::string& adProvider, double revenue);
    static void TrackInAppPurchaseRevenueEvent(const std::string& storeName, const std::string& currencySymbol,
                                               float price, const std::string& productId, const std::string& type);
};

} // namespace pw
