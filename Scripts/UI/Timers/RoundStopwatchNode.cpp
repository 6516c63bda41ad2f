/*
 * Copies the hole's elapsed time from the game type manager on every frame, writes it as minutes
 * and seconds, and turns the clock hand at its own steady rate.
 */
#include "Scripts/UI/Timers/RoundStopwatchNode.h"

#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

namespace pw {

PW_QML_TYPE(RoundStopwatchNode)

void RoundStopwatchNode::OnFrameUpdate() {
    const Ref<SkimmoGameTypeManager> rules = SkimmoGameTypeManager::Singleton();
    _timeElapsedSeconds = rules ? std::max(rules->ElapsedHoleTime(), 0.0f) : 0;

    // At 10 seconds a spin, a frame of 0.02 s turns the hand by 0.72 degrees. The floor of 0.1
    // prevents a division by zero.
    const float turn = 360 * Time::DeltaTime() / std::max(FullSpinSeconds, 0.1f);
    ClockHandImage->SetLocalRotation(std::fmod(ClockHandImage->LocalRotation() - turn, 360.0f));

    // Rounding to milliseconds first lets 2.9996 s count as 3, while 2.9 s still reads 2.
    const int seconds = RoundToInt(_timeElapsedSeconds * 1000) / 1000;
    TimeText->SetText(fmt::format("{0}:{1:02}", seconds / 60 % 60, seconds % 60));
}

} // namespace pw

#include "moc_RoundStopwatchNode.cpp"
