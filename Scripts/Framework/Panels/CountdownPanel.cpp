/*
 * Plays the countdown as one coroutine that shows and hides four child panels in turn, started by
 * ShowPanel and stopped by HidePanel.
 */
#include "Scripts/Framework/Panels/CountdownPanel.h"

#include <array>

namespace pw {

PW_QML_TYPE(CountdownPanel)

void CountdownPanel::ShowPanel(Callback onShowEvent) {
    TarvoUIPanel::ShowPanel(std::move(onShowEvent));
    StartCountdown();
}

void CountdownPanel::HidePanel(Callback onHideEvent) {
    TarvoUIPanel::HidePanel(std::move(onHideEvent));
    StopAllRoutines();
    // The countdown has been stopped by now, so it cannot show another number after these are
    // hidden.
    for (const Ref<TarvoUIPanel>& panel : {ThreePanel, TwoPanel, OnePanel, PlayPanel})
        panel->HidePanel();
}

void CountdownPanel::StartCountdown() {
    CountdownRoutine();
}

Routine CountdownPanel::CountdownRoutine() {
    const std::array numbers{ThreePanel, TwoPanel, OnePanel};
    for (const Ref<TarvoUIPanel>& number : numbers) {
        number->ShowPanel();
        // With the pause below, each number takes one second: they appear at 0, 1 and 2 seconds,
        // play at 3, and it goes at 4.5.
        co_await Delay(0.9);
        number->HidePanel();
        co_await Delay(0.1);
    }
    PlayPanel->ShowPanel();
    co_await Delay(1.5);
    PlayPanel->HidePanel();
}

} // namespace pw

#include "moc_CountdownPanel.cpp"
