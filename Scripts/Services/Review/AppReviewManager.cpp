/*
 * Counts launches and days played, keeps the dates of the first launch and the last prompt, and
 * uses them to decide whether a review prompt may run. Initialize loads these metrics and creates
 * the client and the routine runner, without which StartRequest only logs a warning. A request
 * then runs in two steps: one routine fetches a ticket, the next launches the flow with it.
 * Success restarts the wait between prompts, while failure may lead to the store page. All state
 * is static and shared by both routines.
 */
#include "Scripts/Services/Review/AppReviewManager.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/WorldObject.h"
#include "Scripts/UI/Links/URLHandler.h"

#include <QLocale>

namespace pw {

namespace {

template <class... Args>
void DebugLog(fmt::format_string<const Args&...> format, const Args&... args) {
    // The text is formatted first and passed on as an argument, so braces inside a logged value
    // are not read as placeholders.
    if constexpr (AppReviewManager::DebugMode)
        Log::Info("{0}{1}", AppReviewManager::DebugPrefix, fmt::format(format, args...));
}

// Day counting compares calendar dates, so the UTC clock is turned into the player's local time
// here.
QDateTime LocalNow() {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::LocalTime);
}

/// ISO 8601 with the offset from UTC, so that the text keeps the local date and still names one instant.
void WriteDateTime(const char* key, const QDateTime& dateTime) {
    // Qt writes the offset into ISO text only for a date-time that carries a fixed one; plain
    // local time would be stored without it.
    const QDateTime withOffset = dateTime.toOffsetFromUtc(dateTime.offsetFromUtc());
    PlayerPrefs().SetString(key, withOffset.toString(Qt::ISODate).toStdString());
}

/// None if the key is absent, or holds what is no ISO 8601 date and time: that is logged, and counts as absent.
std::optional<QDateTime> ReadDateTime(const char* key) {
    if (!PlayerPrefs().HasKey(key))
        return {};
    const std::string text = PlayerPrefs().GetString(key);
    const QDateTime parsed = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    if (parsed.isValid())
        return parsed;
    Log::Warning("{0}Ignoring the unreadable date '{1}' under {2}", AppReviewManager::DebugPrefix, text, key);
    return {};
}

} // namespace

void AppReviewManager::Initialize() {
    // A second pass would count another launch and create a second runner.
    if (IsInitialized)
        return;
    LoadDateTimeMetrics();
    _androidReviewManager = std::make_unique<ReviewClient>();

    WorldObject& runner = WorldObject::Create("Review Routine Runner");
    _routineRunner = &runner.AddComponent<RoutineRunner>();
    runner.KeepAcrossScenes();
    Application::ShuttingDown.Subscribe(_androidReviewManager.get(), [] { Reset(); });
    IsInitialized = true;
}

void AppReviewManager::Reset() {
    // From here on StartRequest refuses, as both the flag and the runner are cleared.
    IsInitialized = false;
    _androidPlayReviewInfo.reset();
    _routineRunner = {};
    // Last, as the listener that calls this belongs to it.
    _androidReviewManager.reset();
}

// The separate days must be loaded before the last launch is overwritten with today, or no day
// change would ever be seen. One save at the end covers what all the loaders wrote.
void AppReviewManager::LoadDateTimeMetrics() {
    LoadLaunchCountMetric();
    LoadSeparateDaysPlayedMetric();
    LoadLastLaunchDateTimeMetric();
    LoadFirstLaunchDateTimeMetric();
    LoadLastPromptDateTimeMetric();
    PlayerPrefs().Save();
    DebugLog("Initialization complete");
}

void AppReviewManager::LoadLaunchCountMetric() {
    // The current run is included, so the very first launch gives 1.
    _launchCount = PlayerPrefs().GetInt(LaunchCountPrefString, 0) + 1;
    PlayerPrefs().SetInt(LaunchCountPrefString, _launchCount);
}

void AppReviewManager::LoadSeparateDaysPlayedMetric() {
    const QDateTime now = LocalNow();
    // Without a readable stored date the last launch counts as now, which gives a difference of
    // zero days, and the count stays as stored, or 1 on a first run.
    const QDateTime lastLaunch = ReadDateTime(LastLaunchDateTimePrefString).value_or(now);
    _separateDaysPlayed = PlayerPrefs().GetInt(SeparateDaysPlayedPrefString, 1);
    // The stored date is the one of the place where it was written.
    if (lastLaunch.date().daysTo(now.date()) > 0) {
        // A gap adds one day however long it is: a last launch on the 3rd and one now on the 5th
        // raise a count of 4 to 5. A clock set back gives a negative difference and adds nothing.
        DebugLog("New day played");
        ++_separateDaysPlayed;
        PlayerPrefs().SetInt(SeparateDaysPlayedPrefString, _separateDaysPlayed);
    }
}

void AppReviewManager::LoadLastLaunchDateTimeMetric() {
    // Only the date matters to the day count, so the start of the day is enough.
    WriteDateTime(LastLaunchDateTimePrefString, LocalNow().date().startOfDay());
}

void AppReviewManager::LoadFirstLaunchDateTimeMetric() {
    // Written once and then kept, so the minute gate measures from the first launch and not from
    // the current one. An unreadable date is replaced by the present time.
    if (const auto stored = ReadDateTime(FirstLaunchDateTimePrefString)) {
        _firstLaunchDateTime = *stored;
        return;
    }
    _firstLaunchDateTime = LocalNow();
    WriteDateTime(FirstLaunchDateTimePrefString, _firstLaunchDateTime);
}

void AppReviewManager::LoadLastPromptDateTimeMetric() {
    if (const auto stored = ReadDateTime(LastPromptDateTimePrefString)) {
        _lastPromptDateTime = *stored;
        return;
    }
    // An hour back lets the hour gate pass from the start, so that the first prompt waits only for the minute gate.
    _lastPromptDateTime = LocalNow().addSecs(-3600);
    WriteDateTime(LastPromptDateTimePrefString, _lastPromptDateTime);
}

// All four gates must pass. With both thresholds at 0, the day and launch gates let every count
// through, which leaves the two time gates to decide.
bool AppReviewManager::CanPromptReview() {
    if (_separateDaysPlayed < SeparateDaysPlayedUntilFirstPrompt) {
        DebugLog("CanPromptReview false due to SeparateDaysPlayedUntilFirstPrompt");
        return false;
    }
    if (_launchCount < LaunchesUntilPrompt) {
        DebugLog("CanPromptReview false due to LaunchesUntilPrompt");
        return false;
    }
    const QDateTime now = LocalNow();
    // Both gates compare whole seconds and include the limit: after a prompt at 14:00:00, 14:59:59
    // gives 3599 and fails, while 15:00:00 gives 3600 and passes. The long long factors keep the
    // products from overflowing an int if the limits grow.
    const bool hasPlayedLongEnough = _firstLaunchDateTime.secsTo(now) >= MinutesUntilFirstPrompt * 60LL;
    const bool hasWaitedSincePrompt = _lastPromptDateTime.secsTo(now) >= HoursBetweenPrompts * 3600LL;
    if (hasPlayedLongEnough && hasWaitedSincePrompt)
        return true;
    if (!hasPlayedLongEnough)
        DebugLog("CanPromptReview false due to MinutesUntilFirstPrompt");
    if (!hasWaitedSincePrompt)
        DebugLog("CanPromptReview false due to HoursBetweenPrompts");
    return false;
}

void AppReviewManager::RequestInAppReview() {
    if (!CanPromptReview()) {
        DebugLog("Review requested, but CanPromptReview is false");
        return;
    }
    StartRequest(false);
}

void AppReviewManager::OnRateButtonPressed() {
    StartRequest(true);
}

void AppReviewManager::StartRequest(bool openStoreUponFailure) {
    // Both ways to ask for a review end here, so even the rate button does nothing but log before
    // Initialize or after Reset.
    if (!IsInitialized || !_routineRunner) {
        Log::Warning("{0}Review requested before the review flow has started", DebugPrefix);
        return;
    }
    RequestAndroidReviewRoutine(*_routineRunner, openStoreUponFailure);
}

// The runner owns these routines, which stop before it is gone.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine AppReviewManager::RequestAndroidReviewRoutine(RoutineRunner& runner, bool openStoreUponFailure) {
    const ReviewFlowRequest request = co_await _androidReviewManager->RequestReviewFlow();
    // A reply without an error but also without a ticket is a failure too, and is reported as
    // ErrorRequestingFlow.
    if (request.Error != ReviewErrorCode::NoError || !request.Ticket) {
        const bool isError = request.Error != ReviewErrorCode::NoError;
        OnFlowFailed(isError ? request.Error : ReviewErrorCode::ErrorRequestingFlow, openStoreUponFailure);
        co_return;
    }
    _androidPlayReviewInfo = request.Ticket;
    LaunchAndroidReviewRoutine(runner, openStoreUponFailure);
}

Routine AppReviewManager::LaunchAndroidReviewRoutine(RoutineRunner&, bool openStoreUponFailure) {
    // The ticket is copied into the routine, so it stays valid across the wait whatever happens to
    // the shared one.
    const ReviewTicket ticket = _androidPlayReviewInfo.value_or(ReviewTicket{});
    const ReviewErrorCode result = co_await _androidReviewManager->LaunchReviewFlow(ticket);
    // Cleared on success and failure alike, so each request works with a freshly fetched ticket.
    _androidPlayReviewInfo.reset();
    if (result != ReviewErrorCode::NoError) {
        OnFlowFailed(result, openStoreUponFailure);
        co_return;
    }
    // Reached only on success. A failed flow leaves the old time in place, so the next request
    // need not wait another hour.
    UpdateLastPromptDateTime();
}
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

void AppReviewManager::OnFlowFailed(ReviewErrorCode code, bool openStoreUponFailure) {
    DebugLog("{0}", NameOf(code));
    // Only the rate button passes true; a request that came through the gate fails without opening
    // anything. With no Play Store found, the page is not opened either.
    if (openStoreUponFailure && code != ReviewErrorCode::PlayStoreNotFound)
        OpenStorePage();
}

void AppReviewManager::UpdateLastPromptDateTime() {
    _lastPromptDateTime = LocalNow();
    WriteDateTime(LastPromptDateTimePrefString, _lastPromptDateTime);
    PlayerPrefs().Save();
}

void AppReviewManager::OpenStorePage() {
    URLHandler::Open(PlayStorePageURL);
}

// For display only: the text depends on the default locale, whereas stored dates go through
// WriteDateTime.
std::string AppReviewManager::CustomDateFormat(const QDateTime& dateTime) {
    const QLocale locale;
    return (locale.toString(dateTime.date(), QLocale::LongFormat) + ' ' +
            locale.toString(dateTime.time(), QLocale::LongFormat))
        .toStdString();
}

} // namespace pw
