/*
 * Shows or hides the round timer according to the match details, and while it is shown writes the
 * remaining time as a fill and a number. The RoundTimer child's active flag is the only record of
 * whether there is a time limit, so the frame update tests it before doing any work.
 */
#include "Scripts/UI/Timers/RoundTimerNode.h"

#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(RoundTimerNode)

void RoundTimerNode::OnEnabled() {
    if (const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>()) {
        session->SkimmoMatchDetailsChangedEvent.Subscribe(this, &RoundTimerNode::OnMatchDetailsChanged);
        // The event tells only of later changes, so the present details are applied by hand.
        OnMatchDetailsChanged(session->MatchDetails());
    }
}

void RoundTimerNode::OnDisabled() {
    if (const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>())
        session->SkimmoMatchDetailsChangedEvent.Unsubscribe(this);
}

void RoundTimerNode::OnMatchDetailsChanged(const SkimmoMatchDetails& details) {
    RoundTimer->SetActive(details.RoundDuration > 0);
}

void RoundTimerNode::OnFrameUpdate() {
    const Ref<SkimmoGameTypeManager> rules = SkimmoGameTypeManager::Singleton();
    if (!rules || !RoundTimer->IsActiveSelf())
        return;
    const float remaining = std::max(rules->RoundTimeRemaining(), 0.0f);
    // With a full scale of 10, 25 s left gives 2.5, clamped to a full image, and 4 s gives 0.4.
    FillImage->SetFillAmount(Clamp01(remaining / std::max(FullScaleSeconds, 0.1f)));
    // Rounds to the nearest second: 1.4 reads 1 and 0.5 reads 1.
    TimeText->SetText(std::to_string(std::lround(remaining)));
}

} // namespace pw

#include "moc_RoundTimerNode.cpp"
