/*
 * Keeps a single-player pause menu in step with the global pause state. Buttons and the back key
 * mostly just change that state; a follower method then pushes or pops the menu, refreshing the
 * hole's title and pars before each push. Leaving for another screen is the exception: it closes
 * the menu itself, waits for the exit and only then ends the game.
 */
#include "Scripts/UI/Pause/PauseMenuUI.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/Gameplay/Simulation/Match/SinglePlayerManager.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/Infrastructure/Utilities/PauseManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Pause/HoleMenus.h"
#include "Scripts/UI/Screen/MatchBackdrop.h"

namespace pw {

PW_QML_TYPE(PauseMenuUI)

namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

void PauseMenuUI::OnCreated() {
    MenuPanel::OnCreated();
    _resumeButton->OnClick.Subscribe(this, [] { PauseManager::Unpause(); });
    _retryButton->OnClick.Subscribe(this, &PauseMenuUI::Retry);
    _holesButton->OnClick.Subscribe(this, [this] { CloseAndLeave(LeaveForHoleSelection); });
    _homeButton->OnClick.Subscribe(this, [this] { CloseAndLeave(LeaveForHome); });
    PauseManager::IsPausedChanged.Subscribe(this, [this] { FollowPauseState(); });
}

void PauseMenuUI::OnStarted() {
    MenuPanel::OnStarted();
    // The ranks of these icons are fixed, so they are set once and not at each refresh.
    _bronzeStarIcon->UpdateRank(SkimmoStarRankType::Bronze);
    _silverStarIcon->UpdateRank(SkimmoStarRankType::Silver);
    _goldStarIcon->UpdateRank(SkimmoStarRankType::Gold);
    _superStarIcon->UpdateRank(SkimmoStarRankType::Super);
}

void PauseMenuUI::OnDestroyed() {
    MenuPanel::OnDestroyed();
    // The object can be destroyed without an exit transition, which would otherwise be what hides
    // the backdrop.
    MatchBackdrop::Clear();
}

void PauseMenuUI::FollowPauseState() {
    // While leaving, `CloseAndLeave` does the closing. During a transition nothing is lost, as the
    // next frame compares the states again.
    if (_isLeaving || IsTransitioning())
        return;
    // Opening asks whether the menu is in the stack at all, closing whether it is active. A menu
    // lying on top therefore causes no second push, and delays the pop until it is gone.
    if (PauseManager::IsPaused() && !IsInStack()) {
        Refresh();
        Push();
    } else if (!PauseManager::IsPaused() && IsActive()) {
        Pop();
    }
}

void PauseMenuUI::Refresh() {
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    const auto rules = SkimmoGameTypeManager::Singleton();
    if (!session || !rules)
        return;
    // Comes before the lookup of the hole, since it depends on the account alone.
    _superStarPar->SetActive(session->AccountDetails().SinglePlayerDetails.CanShowSuperStars());

    const int holeIndex = session->MatchDetails().HoleIndex;
    const Hole* hole = rules->CurrentCourse ? rules->CurrentCourse->TryGetHole(holeIndex) : nullptr;
    // The menu still opens without a known hole; title and pars then keep their previous texts.
    if (!hole)
        return;
    _holeNameText->SetText(HoleTitle(*rules->CurrentCourse, holeIndex));
    const ParValues& pars = hole->LowestFlapsModePars;
    _bronzeStarText->SetText(std::to_string(pars.Bronze));
    _silverStarText->SetText(std::to_string(pars.Silver));
    _goldStarText->SetText(std::to_string(pars.Gold));
    _superStarText->SetText(std::to_string(pars.Superstar));
}

void PauseMenuUI::OnBackButtonPressed() {
    if (IsActive())
        PauseManager::Unpause();
    else if (!_isLeaving)
        SinglePlayerManager::TryPause();
}

void PauseMenuUI::Retry() {
    // Closes the menu indirectly through the pause event or a later frame, and lets the new round
    // start unpaused.
    PauseManager::Unpause();
    GameTypeManager::Singleton()->RestartRound();
}

Task<> PauseMenuUI::CloseAndLeave(void (*leave)()) {
    // Must precede `Unpause`, whose event would otherwise make `FollowPauseState` pop the menu and
    // compete with the pop below. It is not reset here, as the scene is being left.
    _isLeaving = true;
    PauseManager::Unpause();
    // Leaving waits for this, so the exit transition is not cut short by the end of the game.
    co_await PopAsync(true, true);
    leave();
}

Task<> PauseMenuUI::EnterTransition() {
    // Not part of the returned task, but it takes the same 0.3 s as the awaited fade.
    Tweens::Scale(_window, 1, FadeSeconds).From(0.85f).SetEase(Ease::OutBack);
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 1, FadeSeconds).AsTask(), MatchBackdrop::Show(GetCanvas()));
}

Task<> PauseMenuUI::ExitTransition() {
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 0, FadeSeconds).AsTask(), MatchBackdrop::Hide(FadeSeconds));
}

} // namespace pw

#include "moc_PauseMenuUI.cpp"
