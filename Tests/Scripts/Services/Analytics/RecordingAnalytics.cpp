/*
 * Writes calls down instead of sending them anywhere, so that a test can read back what reached a
 * back end and in what order. The calls end in Record, which adds a line to the journal shared by
 * the instances and an entry with the parameters to this instance's own Calls. Initialize spreads
 * over StartFrames frames, and a throw from Record leaves IsStarted false.
 */
#include "Tests/Scripts/Services/Analytics/RecordingAnalytics.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Exception.h"

namespace pw {

PW_QML_TYPE(RecordingAnalytics)

std::vector<AnalyticsParameters> RecordingAnalytics::EventsNamed(std::string_view name) const {
    std::vector<AnalyticsParameters> events;
    for (const Call& call : Calls) {
        if (call.Name == name)
            events.push_back(call.Parameters);
    }
    return events;
}

Task<> RecordingAnalytics::Initialize() {
    Record("Initialize");
    // With StartFrames at 0 the loop never suspends.
    for (int frame = 0; frame < StartFrames; ++frame)
        co_await NextFrame();
    IsStarted = true;
}

void RecordingAnalytics::TrackAdEvent(AnalyticsAdPlacementType adType, const std::string& adLocation,
                                      const std::string& adID, const std::string& adProvider, double revenue) {
    Record("TrackAdEvent", {{"type", ToString(adType)},
                            {"location", adLocation},
                            {"id", adID},
                            {"provider", adProvider},
                            {"revenue", fmt::format("{0}", revenue)}});
}

void RecordingAnalytics::TrackInAppPurchaseRevenueEvent(const std::string& storeName, const std::string& currencySymbol,
                                                        float price, const std::string& productId,
                                                        const std::string& type) {
    Record("TrackInAppPurchaseRevenueEvent", {{"store", storeName},
                                              {"currency", currencySymbol},
                                              {"price", fmt::format("{0}", price)},
                                              {"product", productId},
                                              {"type", type}});
}

void RecordingAnalytics::Record(std::string name, AnalyticsParameters parameters) {
    // Written before the check below, so a call that fails is in Journal but not in Calls.
    Journal.push_back(Label + ": " + name);
    if (!Fails.empty() && Fails == name) {
        // Cleared before the throw, so the failure happens once and the same call succeeds the
        // next time.
        Fails.clear();
        throw InvalidOperationException(Label + " failed at " + name);
    }
    Calls.push_back({std::move(name), std::move(parameters)});
}

} // namespace pw

#include "moc_RecordingAnalytics.cpp"
