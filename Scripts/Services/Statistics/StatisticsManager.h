#pragma once

#include "Platform/Services/Backend/BackendClient.h"
#include "Scripts/Framework/Singletons/SingletonComponent.h"
#include "Scripts/Rules/PlayerStatistics.h"
#include "Scripts/Services/Statistics/Statistic.h"

namespace pw {

class ClientSessionManager;

/// The six lifetime counters of play. They count on the device at any time, and reach the backend once the player has
/// signed in: the backend's values are merged in once, keeping the larger of each, and the counters that the game keeps
/// itself are uploaded at every round over, focus, resume and quit, unless nothing changed since the last upload.
///
/// The counters belong to the account that they were counted for. When the device signs in to another account, or
/// deletes its own, they start again from nothing and the new account's values are downloaded.
class StatisticsManager : public SingletonComponent<StatisticsManager> {
    Q_OBJECT

public:
    static constexpr double PollSeconds = 0.25;

    Event<> InitializedEvent;
    Event<> ReportedPlayerStatisticsEvent;
    Event<> GotPlayerStatisticsFromServerEvent;

    /// A JSON object of each client-authoritative key and its value as text, in list order.
    static Json GenerateStatisticsPayloadForUpload(const std::vector<Statistic*>& statistics);

    Statistic& TotalFlaps() { return _totalFlaps; }
    Statistic& TotalSwishes() { return _totalSwishes; }
    Statistic& TotalTimeGlidingInSecs() { return _totalTimeGlidingInSecs; }
    Statistic& TotalDiveBombs() { return _totalDiveBombs; }
    /// Changes only through the backend's values.
    const Statistic& TotalEggsHatched() const { return _totalEggsHatched; }
    Statistic& TotalFriendlyMatchesPlayed() { return _totalFriendlyMatchesPlayed; }

    bool HasInitialized() const { return _hasInitialized; }

    /// Returns at once: the upload ends later, and a failure is only logged, so the next trigger sends again.
    void SendPlayerStatisticsToServer();
    /// Merges the backend's values into the counters.
    void GetPlayerStatisticsFromServer();
    void UpdateClientAuthoritativeFlags();

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppPaused(bool isPaused) override;
    void OnAppQuit() override;

private:
    static void LogInitializationWarning(const std::string& callerName);
    static std::string PayloadText(const std::vector<Statistic*>& statistics);
    /// The payload that would carry exactly these values of the backend's.
    std::string BackendPayloadText(const Json& backendValues) const;

    Task<> Initialize();
    void TearDown();
    void WatchAccount();
    void OnSessionStatusChanged();
    void ForgetCounters();
    Task<> Report(std::string payload);
    Task<> Download();
    void Merge(const Json& statistics);
    Statistic* Find(std::string_view key) const;

    Statistic _totalFlaps{std::string(rules::PlayerStatistics::TotalFlaps), 0, true};
    Statistic _totalSwishes{std::string(rules::PlayerStatistics::TotalSwishes), 0, true};
    Statistic _totalTimeGlidingInSecs{std::string(rules::PlayerStatistics::TotalTimeGlidingSecs), 0, true};
    Statistic _totalDiveBombs{std::string(rules::PlayerStatistics::TotalDiveBombs), 0, true};
    Statistic _totalEggsHatched{std::string(rules::PlayerStatistics::TotalEggsHatched), 0, true};
    Statistic _totalFriendlyMatchesPlayed{std::string(rules::PlayerStatistics::TotalFriendlyMatchesPlayed), 0, true};
    Ref<BackendClient> _brainCloudWrapper;
    std::vector<Statistic*> _statistics;
    bool _hasInitialized = false;
    std::string _cachedPayloadString;

    Ref<ClientSessionManager> _session;
    /// The account whose counters these are; empty until one is known.
    std::string _profileId;
};

} // namespace pw
