/*
 * Passes analytics calls on to the one shared `AnalyticsClient` and logs them. `Initialize` starts
 * that client and then checks it once a frame until it is ready or the time is up; the other
 * methods do not look whether it has run. The class has no state but its static server address, so
 * two instances would drive the same client.
 */
#include "Tarvo-Utilities/Runtime/Analytics/Implementation/TarvoAnalyticsByteBrew.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Services/Analytics/AnalyticsClient.h"

namespace pw {

PW_QML_TYPE(TarvoAnalyticsByteBrew)

namespace {

AnalyticsClient& Client() {
    return AnalyticsClient::Instance();
}

} // namespace

Task<> TarvoAnalyticsByteBrew::Initialize() {
    Log::Info("Initializing ByteBrew...");
    // The start-up waits for this task, so a client that fails to start only keeps it waiting until the time is up.
    LogExceptions([] { Client().Initialize(ServerAddress); });
    // The client is never ready in the frame that started it.
    float timer = InitializeTimeout;
    // A frame passes before the first check, and readiness is tested before the time, so a client
    // that becomes ready in the very frame that uses up the timer still counts as a success. At
    // 0.02 seconds a frame, the ten seconds last about 500 passes.
    while (true) {
        co_await NextFrame();
        timer -= Time::DeltaTime();
        if (Client().IsReady()) {
            Log::Info("ByteBrew initialization success! timeout timer was at {0}", timer);
            co_return;
        }
        if (timer <= 0) {
            Log::Error("ByteBrew failed to initialize!");
            co_return;
        }
    }
}

void TarvoAnalyticsByteBrew::StopTracking() {
    Log::Info("Stopping ByteBrew tracking...");
    Client().StopTracking();
}

void TarvoAnalyticsByteBrew::SetUserID(const std::string& userID) {
    Client().SetCustomUserDataAttribute("CustomUserId", userID);
    Log::Info("[ByteBrew] Setting User ID to {0}", userID);
}

void TarvoAnalyticsByteBrew::SubmitEvent(const std::string& eventIdentifier) {
    Client().NewCustomEvent(eventIdentifier);
    Log::Info("[BYTEBREW] {0}", eventIdentifier);
}

void TarvoAnalyticsByteBrew::SubmitEventWithParameters(const std::string& eventIdentifier,
                                                       const AnalyticsParameters& parameters) {
    Client().NewCustomEvent(eventIdentifier, parameters);
    Log::Info("[BYTEBREW] {0} params: {1}", eventIdentifier, ListParameters(parameters));
}

void TarvoAnalyticsByteBrew::TrackAdEvent(AnalyticsAdPlacementType adType, const std::string& adLocation,
                                          const std::string& adID, const std::string& adProvider, double revenue) {
    // Logged before the check, so a type outside the three, such as 7, shows as its number in the
    // log before the exception, and the client is not called.
    Log::Info("[BYTEBREW] Logging ad event: {0} {1} {2} {3}", ToString(adType), adLocation, adID, adProvider);
    if (!NameOf(adType))
        throw ArgumentOutOfRangeException("There is no ad type " + ToString(adType) + ".", "adType");
    // The client takes provider, ad unit, location, while this method gets them the other way
    // round. All three are strings, so a swap would still compile.
    Client().TrackAdEvent(static_cast<int>(adType), adProvider, /*adUnitName*/ adID, adLocation, revenue);
}

void TarvoAnalyticsByteBrew::TrackInAppPurchaseRevenueEvent(const std::string& storeName,
                                                            const std::string& currencySymbol, float price,
                                                            const std::string& productId, const std::string& type) {
    Log::Info("[BYTEBREW] Logging IAP revenue event: {0} {1} {2} {3} {4}", storeName, currencySymbol, price, productId,
              type);
    Client().TrackInAppPurchaseEvent(storeName, currencySymbol, price, productId, type);
}

} // namespace pw

#include "moc_TarvoAnalyticsByteBrew.cpp"
