#include "Platform/Services/Analytics/AnalyticsClient.h"

namespace pw {

// Takes events and keeps none of them, until the batches to the server are written.

AnalyticsClient& AnalyticsClient::Instance() {
    static AnalyticsClient client;
    return client;
}

void AnalyticsClient::Initialize(const std::string&) {}
bool AnalyticsClient::IsReady() const {
    return true;
}
void AnalyticsClient::StopTracking() {}
void AnalyticsClient::SetCustomUserDataAttribute(const std::string&, const std::string&) {}
void AnalyticsClient::NewCustomEvent(const std::string&) {}
void AnalyticsClient::NewCustomEvent(const std::string&, const Parameters&) {}
void AnalyticsClient::TrackAdEvent(int, const std::string&, const std::string&, const std::string&, double) {}
void AnalyticsClient::TrackInAppPurchaseEvent(const std::string&, const std::string&, float, const std::string&,
                                              const std::string&) {}

} // namespace pw
