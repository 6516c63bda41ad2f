/*
 * Fades its canvas group in after two frames, holds it while the transition waits for its
 * fade-out, then fades it away.
 */
#include "Scripts/UI/Multiplayer/FriendlyMatchConnectingPanel.h"

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"

namespace pw {

PW_QML_TYPE(FriendlyMatchConnectingPanel)

Routine FriendlyMatchConnectingPanel::ShowWhileCovered() {
    CanvasGroup& group = Require<CanvasGroup>();
    group.SetAlpha(0);
    co_await NextFrame();
    co_await NextFrame();
    Tweens::Fade(&group, 1, 0.5f);
    while (TransitionManager::IsWaitingForFadeOut())
        co_await NextFrame();
    // The wait can end within the half-second fade-in, which would otherwise keep pulling the
    // alpha up.
    Tweens::Kill(&group);
    Tweens::Fade(&group, 0, 0.3f);
    group.SetBlocksRaycasts(false);
}

} // namespace pw

#include "moc_FriendlyMatchConnectingPanel.cpp"
