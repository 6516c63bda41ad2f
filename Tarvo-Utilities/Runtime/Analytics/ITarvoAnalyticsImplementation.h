#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Core/Task.h"
#include "Tarvo-Utilities/Runtime/Analytics/AnalyticsAdPlacementType.h"

#include <QObject>

namespace pw {

/// An event's parameters, in the order in which they were added.
using AnalyticsParameters = OrderedMap<std::string, std::string>;

/// One analytics back end, as `TarvoAnalytics` drives it. Every call is on the main thread.
class ITarvoAnalyticsImplementation : public QObject, public Mortal {
    Q_OBJECT

public:
    /// Completes once the back end is ready, or has given up waiting for it.
    virtual Task<> Initialize() = 0;
    virtual void StopTracking() = 0;
    virtual void SetUserID(const std::string& userID) = 0;
    virtual void SubmitEvent(const std::string& eventIdentifier) = 0;
    virtual void SubmitEventWithParameters(const std::string& eventIdentifier,
                                           const AnalyticsParameters& parameters) = 0;
    /// `revenue` in dollars.
    virtual void TrackAdEvent(AnalyticsAdPlacementType adType, const std::string& adLocation, const std::string& adID,
                              const std::string& adProvider, double revenue) = 0;
    virtual void TrackInAppPurchaseRevenueEvent(const std::string& storeName, const std::string& currencySymbol,
                                                float price, const std::string& productId, const std::string& type) = 0;
};

/// "key: value", a line each.
std::string ListParameters(const AnalyticsParameters& parameters);

} // namespace pw
