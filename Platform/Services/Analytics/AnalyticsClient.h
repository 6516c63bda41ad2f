#pragma once

#include "Platform/Core/Json.h"

#include <string>

namespace pw {

/// Collects the game's analytics events and sends them in batches to `pellowick-server`, which keeps them. Nothing
/// leaves the device before `Initialize`, nor after `StopTracking`.
///
/// One for the whole run, reached through `Instance`. Every call is on the main thread.
class AnalyticsClient {
public:
    /// The parameters of an event, in the order in which they were added.
    using Parameters = OrderedMap<std::string, std::string>;

    static AnalyticsClient& Instance();

    /// Starts sending to `server` (empty: the default one). `IsReady` turns true in a later frame, once the client
    /// can take events; a server that cannot be reached does not keep it from being ready.
    void Initialize(const std::string& server);
    bool IsReady() const;

    /// Drops what is queued and sends nothing more for the rest of the run.
    void StopTracking();

    /// Sent along with every later batch.
    void SetCustomUserDataAttribute(const std::string& key, const std::string& value);
    void NewCustomEvent(const std::string& name);
    void NewCustomEvent(const std::string& name, const Parameters& parameters);
    /// `adType`: 0 interstitial, 1 rewarded, 2 banner.
    void TrackAdEvent(int adType, const std::string& provider, const std::string& adUnitName,
                      const std::string& location, double revenue);
    void TrackInAppPurchaseEvent(const std::string& store, const std::string& currency, float amount,
                                 const std::string& itemId, const std::string& category);
};

} // namespace pw
