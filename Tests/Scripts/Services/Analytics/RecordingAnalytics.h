#pragma once

#include "Tarvo-Utilities/Runtime/Analytics/ITarvoAnalyticsImplementation.h"

#include <functional>
#include <vector>

namespace pw {

/// An analytics back end that keeps what it is given. It starts after `StartFrames` frames.
class RecordingAnalytics : public ITarvoAnalyticsImplementation {
    Q_OBJECT
    Q_PROPERTY(QString fails READ FailsText WRITE SetFails)

public:
    struct Call {
        std::string Name;
        AnalyticsParameters Parameters;
    };

    /// What every back end of a run was given, in order: "label: call".
    static inline std::vector<std::string> Journal;
    /// The one made last.
    static inline RecordingAnalytics* Latest = nullptr;

    RecordingAnalytics() { Latest = this; }

    std::string Label = "backend";
    int StartFrames = 1;
    /// Thrown from the next call that `Fails` names, or from `Initialize` if that is "Initialize".
    std::string Fails;
    bool IsStarted = false;
    std::vector<Call> Calls;

    /// Those named `name`.
    std::vector<AnalyticsParameters> EventsNamed(std::string_view name) const;

    Task<> Initialize() override;
    void StopTracking() override { Record("StopTracking"); }
    void SetUserID(const std::string& userID) override { Record("SetUserID", {{"id", userID}}); }
    void SubmitEvent(const std::string& eventIdentifier) override { Record(eventIdentifier); }
    void SubmitEventWithParameters(const std::string& eventIdentifier, const AnalyticsParameters& parameters) override {
        Record(eventIdentifier, parameters);
    }
    void TrackAdEvent(AnalyticsAdPlacementType adType, const std::string& adLocation, const std::string& adID,
                      const std::string& adProvider, double revenue) override;
    void TrackInAppPurchaseRevenueEvent(const std::string& storeName, const std::string& currencySymbol, float price,
                                        const std::string& productId, const std::string& type) override;

private:
    QString FailsText() const { return QString::fromStdString(Fails); }
    void SetFails(const QString& fails) { Fails = fails.toStdString(); }
    void Record(std::string name, AnalyticsParameters parameters = {});
};

} // namespace pw
