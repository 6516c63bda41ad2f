/*
 * Shows the time left until an end date and redraws it as each minute of the UTC clock begins.
 * StartCountdown activates the object and runs RefreshRoutine, which reads _endDate afresh on each
 * pass, so a new date needs no restart while it runs. Enabling the component starts the countdown
 * again if there is a date.
 */
#include "Scripts/UI/Timers/TimeRemainingDisplay.h"

namespace pw {

PW_QML_TYPE(TimeRemainingDisplay)

using namespace std::chrono;

namespace {

struct Amount {
    std::int64_t Count;
    /// As in the string keys.
    const char* Unit;
};

/// Weeks and months are rounded down, the smaller units up, and the last minute reads 0.
Amount Measure(DateTime::duration span) {
    if (span >= days(30))
        return {span / days(30), "MONTH"};
    if (span >= weeks(1))
        return {span / weeks(1), "WEEK"};
    if (span >= days(1))
        return {span / days(1) + 1, "DAY"};
    // 90 minutes is one full hour plus one, so it reads 2 hours.
    if (span >= hours(1))
        return {span / hours(1) + 1, "HOUR"};
    return {span >= minutes(1) ? span / minutes(1) + 1 : 0, "MINUTE"};
}

float SecondsIntoMinute() {
    return duration<float>(Time::UtcNow().time_since_epoch() % minutes(1)).count();
}

} // namespace

void TimeRemainingDisplay::SetEndDate(DateTime endDate, bool startCountdown) {
    _endDate = endDate;
    UpdateView();
    if (startCountdown)
        StartCountdown();
}

void TimeRemainingDisplay::StartCountdown() {
    if (!HasEndDate())
        return Log::Warning("End date-time has not been set, cancelling countdown.");
    Object().SetActive(true);
    // If activating the object runs OnEnabled, that has started a routine already; stopping it
    // here leaves just one.
    StopCountdown();
    // The object can still be inactive under an inactive parent. OnEnabled then starts the routine
    // later.
    if (IsActiveAndEnabled())
        _timeUpdateCoroutine = RefreshRoutine();
}

void TimeRemainingDisplay::UpdateView() {
    if (!HasEndDate())
        return Object().SetActive(false);
    const auto [count, unit] = Measure(_endDate - Time::UtcNow());
    // Builds a key such as TIME_DAY_ABBR.
    const LocalizedString format(
        fmt::format("TIME_{0}_{1}", unit, Formatting == TimeFormatting::Full ? "FULL" : "ABBR"));
    _textLocalization->SetLocalized(_textLocalization->Localized()
                                        .WithVariable("Time", count)
                                        .WithVariable("Format", format.WithVariable("Time", count)));
}

void TimeRemainingDisplay::OnEnabled() {
    if (HasEndDate())
        StartCountdown();
}

void TimeRemainingDisplay::OnFrameUpdate() {
    // An unturned hand points right, so 90 degrees is straight up at second 0, and second 15 gives
    // 0.
    if (_clockHandImage && _timeUpdateCoroutine.IsRunning())
        _clockHandImage->SetLocalRotation(90 - 360 * SecondsIntoMinute() / 60);
}

Routine TimeRemainingDisplay::RefreshRoutine() {
    UpdateView();
    // The last pass draws after the end date has gone by, which leaves 0 minutes on view.
    while (Time::UtcNow() <= _endDate) {
        // Measured from the clock each time, so delays do not add up: at 45 s into the minute it
        // waits 15 s.
        co_await DelayRealtime(60 - SecondsIntoMinute());
        UpdateView();
    }
}

} // namespace pw

#include "moc_TimeRemainingDisplay.cpp"
