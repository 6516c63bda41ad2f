#pragma once

#include "Tarvo-Utilities/Runtime/Analytics/ITarvoAnalyticsImplementation.h"

namespace pw {

/// Sends to the game's own analytics server through `AnalyticsClient`. The client keeps whatever it needs.
class TarvoAnalyticsByteBrew : public ITarvoAnalyticsImplementation {
    Q_OBJECT

public:
    /// Seconds of scaled frame time to wait for the client, after which it counts as started all the same.
    static constexpr float InitializeTimeout = 10.0f;

    /// The server that the client sends to; empty for the default one. Set before `Initialize`.
    static inline std::string ServerAddress;

    /// Completes normally also when the client is not ready in time, or fails to start.
    Task<> Initialize() override;
    void StopTracking() override;
    void SetUserID(const std::string& userID) override;
    void SubmitEvent(const std::string& eventIdentifier) override;
    void SubmitEventWithParameters(const std::string& eventIdentifier, const AnalyticsParameters& parameters) override;
    /// Throws `ArgumentOutOfRangeException` for a type outside the three.
    void TrackAdEvent(AnalyticsAdPlacementType adType, const std::string& adLocation, const std::string& adID,
                      const std::string& adProvider, double revenue) override;
    void TrackInAppPurchaseRevenueEvent(const std::string& storeName, const std::string& currencySymbol, float price,
                                        const std::string& productId, const std::string& type) override;
};

} // namespace pw
