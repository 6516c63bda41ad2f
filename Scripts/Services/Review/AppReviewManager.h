#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Services/Review/ReviewClient.h"

#include <QDateTime>
#include <memory>

namespace pw {

/// Asks a satisfied player for a store review: it keeps launch and day counts in the player preferences, decides
/// whether a prompt may be shown now, and runs the device's review flow. Dates are kept in ISO 8601 with their offset
/// from UTC, so that a change of the device's language cannot make them unreadable.
class AppReviewManager {
public:
    /// Runs the review flow's waits, and persists across scene loads.
    class RoutineRunner : public Component {};

    static constexpr bool DebugMode = true;
    static constexpr const char* DebugPrefix = "[TARVO] [APP REVIEWS] ";
    static constexpr const char* LaunchCountPrefString = "appReviewManager_launchCount";
    static constexpr const char* FirstLaunchDateTimePrefString = "appReviewManager_firstLaunchDateTime";
    static constexpr const char* LastLaunchDateTimePrefString = "appReviewManager_lastLaunchDateTime";
    static constexpr const char* LastPromptDateTimePrefString = "appReviewManager_lastPromptDateTime";
    static constexpr const char* SeparateDaysPlayedPrefString = "appReviewManager_separateDaysPlayed";
    static constexpr int LaunchesUntilPrompt = 0;
    static constexpr int MinutesUntilFirstPrompt = 1;
    static constexpr int HoursBetweenPrompts = 1;
    static constexpr int SeparateDaysPlayedUntilFirstPrompt = 0;
    /// The page that the update dialog sends Android players to as well.
    static constexpr const char* PlayStorePageURL = "https://pellowick.example/download/android";

    static inline bool IsInitialized = false;

    /// Once per app run, after the first scene has loaded; later calls change nothing. The engine's end undoes it.
    static void Initialize();

    /// Runs the review flow if the gate allows it.
    static void RequestInAppReview();
    /// Runs the review flow whatever the gate says, and opens the store page if the flow fails.
    static void OnRateButtonPressed();
    static bool CanPromptReview();

    static void UpdateLastPromptDateTime();
    static void OpenStorePage();

    static void LoadDateTimeMetrics();
    static void LoadLaunchCountMetric();
    static void LoadSeparateDaysPlayedMetric();
    static void LoadLastLaunchDateTimeMetric();
    static void LoadFirstLaunchDateTimeMetric();
    static void LoadLastPromptDateTimeMetric();

    /// The long date and the long time, in the player's language.
    static std::string CustomDateFormat(const QDateTime& dateTime);

    static int LaunchCount() { return _launchCount; }
    static int SeparateDaysPlayed() { return _separateDaysPlayed; }
    static const QDateTime& FirstLaunchDateTime() { return _firstLaunchDateTime; }
    static const QDateTime& LastPromptDateTime() { return _lastPromptDateTime; }

private:
    static Routine RequestAndroidReviewRoutine(RoutineRunner& runner, bool openStoreUponFailure);
    static Routine LaunchAndroidReviewRoutine(RoutineRunner& runner, bool openStoreUponFailure);
    static void StartRequest(bool openStoreUponFailure);
    static void OnFlowFailed(ReviewErrorCode code, bool openStoreUponFailure);
    static void Reset();

    static inline int _launchCount = 0;
    static inline int _separateDaysPlayed = 0;
    static inline QDateTime _firstLaunchDateTime;
    static inline QDateTime _lastPromptDateTime;
    static inline std::unique_ptr<ReviewClient> _androidReviewManager;
    static inline std::optional<ReviewTicket> _androidPlayReviewInfo;
    static inline Ref<RoutineRunner> _routineRunner;
};

} // namespace pw
