/*
 * Shows the local flap count in two widgets, a counter and a swish display, that share a base
 * class and a FlapCountUIController. The controller's events make a widget appear, change its
 * number and bounce it out, and the widgets read the count and timings back from it. The base
 * handles the two swish steps that both have in common and drops the subscriptions, while each
 * subclass adds its own events and decides in ShowCount how a number looks. Rate supplies the star
 * rank that colours it.
 */
#include "Scripts/UI/Hud/FlapCounterNodes.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Colors/ColorConstants.h"

namespace pw {

PW_QML_BASE(FlapCounterWidget)
PW_QML_TYPE(ScreenFlapCounterNode)
PW_QML_TYPE(SkimmoSwishNode)
PW_QML_TYPE(MinusOnePopup)

namespace {

struct Rating {
    SkimmoStarRankType Rank = SkimmoStarRankType::None;
    /// 0 for no rank.
    int Par = 0;
};

/// What so many flaps earn on the hole in play. None outside single player, and while the hole is not known.
std::optional<Rating> Rate(int flaps) {
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    const auto rules = SkimmoGameTypeManager::Singleton();
    if (!session || session->MatchDetails().GameMode != SkimmoGameModeType::SinglePlayer || !rules ||
        !rules->CurrentHole)
        return std::nullopt;

    const bool includeSuper = session->AccountDetails().SinglePlayerDetails.CanShowSuperStars();
    const SkimmoStarRankType rank =
        rules->CurrentHole->CalculateStarRank(flaps, SkimmoGameType::LowestFlaps, includeSuper);
    // The par belongs to the rank that this very count earns, so it changes when further flaps
    // move the count to another rank.
    return Rating{rank, rules->CurrentHole->LowestFlapsModePars.Of(rank)};
}

} // namespace

void FlapCounterWidget::OnCreated() {
    _canvasGroup = &Require<CanvasGroup>();
    _canvasGroup->SetAlpha(0);
}

void FlapCounterWidget::OnEnabled() {
    // The controller's count already includes the swish bonus, so one is added back first: at a
    // count of 3 this shows 4, and DoSwishMinusOne then shows 3.
    _controller->ShowFlapCountBeforeSwish.Subscribe(this, [this] { ShowCount(_controller->FlapCount() + 1, false); });
    _controller->DoSwishMinusOne.Subscribe(this, &FlapCounterWidget::OnSwishMinusOne);
}

// Also removes what the subclasses subscribed in their own OnEnabled, which is why neither
// overrides this. A subclass that listens to a further controller event must have it added here.
void FlapCounterWidget::OnDisabled() {
    if (!_controller)
        return;
    _controller->FlapCountChanged.Unsubscribe(this);
    for (Event<>* event :
         {&_controller->ShowFlapCounter, &_controller->HideFlapCounter, &_controller->ShowSwishUI,
          &_controller->HideSwishUI, &_controller->ShowFlapCountBeforeSwish, &_controller->DoSwishMinusOne})
        event->Unsubscribe(this);
}

void FlapCounterWidget::OnSwishMinusOne() {
    ShowCount(_controller->FlapCount(), true);
    Instantiate(_minusOneTemplate, _minusOneContainer);
}

void FlapCounterWidget::Appear(float scale) {
    // Stops a BounceOut that is still running. Otherwise it would go on shrinking the widget, and
    // its completion would set the alpha back to 0 after the widget had been shown again.
    Tweens::Kill(_nodeParent);
    _nodeParent->SetLocalScale(Vec2::All(scale));
    _canvasGroup->SetAlpha(1);
}

void FlapCounterWidget::BounceOut() {
    Appear(1);
    Tweens::Scale(_nodeParent, 0, _controller->BounceOutTime).SetEase(Ease::InOutBack).OnComplete([this] {
        _canvasGroup->SetAlpha(0);
    });
}

void FlapCounterWidget::Bounce(Label& label) const {
    // Half the time goes to growing and half to shrinking: with 0.2 s and a scale of 1.2, the
    // label takes 0.1 s up to 1.2 and 0.1 s back to 1. Only the label is scaled, so this can
    // overlap a tween on _nodeParent.
    const float half = _controller->FlapCountBounceTime / 2;
    Tweens::Kill(&label);
    Tweens::NewSequence(&label)
        .Append(Tweens::Scale(&label, _controller->FlapCountBounceScale, half).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(&label, 1, half).SetEase(Ease::InQuad));
}

void ScreenFlapCounterNode::OnEnabled() {
    FlapCounterWidget::OnEnabled();
    Log::Info("Bound to ShowFlapCounter");
    _controller->ShowFlapCounter.Subscribe(this, &ScreenFlapCounterNode::OnShowFlapCounter);
    _controller->HideFlapCounter.Subscribe(this, [this] { BounceOut(); });
    _controller->FlapCountChanged.Subscribe(this, [this](int, int count) { ShowCount(count, true); });
}

void ScreenFlapCounterNode::OnShowFlapCounter() {
    Log::Info("Reacting to ShowFlapCounter");
    Appear(1);
    ShowCount(_controller->FlapCount(), false);
}

void ScreenFlapCounterNode::ShowCount(int count, bool bounce) {
    // A sandbox level has no pars, but its flaps still count.
    const Rating rating = Rate(count).value_or(Rating{});
    // The controller's count is -1 until there is a bird, which reads as 0 here.
    _flapCountLabel->SetText(std::to_string(std::max(count, 0)));
    ColorConstants::SetupLabelRank(*_flapCountLabel, rating.Rank);
    _currentParObject->SetActive(rating.Par > 0);
    _currentParLabel->SetArguments(rating.Par);
    ColorConstants::SetupLabelRank(*_currentParLabel, rating.Rank);
    _starRankingIcon->UpdateRank(rating.Rank);
    if (bounce)
        Bounce(*_flapCountLabel);
}

void SkimmoSwishNode::OnEnabled() {
    FlapCounterWidget::OnEnabled();
    _controller->ShowSwishUI.Subscribe(this, &SkimmoSwishNode::BounceIn);
    _controller->HideSwishUI.Subscribe(this, [this] { BounceOut(); });
    // Keeps the number current even while the widget is hidden, so it needs no bounce.
    _controller->FlapCountChanged.Subscribe(this, [this](int, int count) { ShowCount(count, false); });
}

void SkimmoSwishNode::BounceIn() {
    // Starts from nothing, so the widget is already opaque while it grows to full size.
    Appear(0);
    Tweens::Scale(_nodeParent, 1, _controller->BounceInTime).SetEase(Ease::InOutBack);
}

void SkimmoSwishNode::ShowCount(int count, bool bounce) {
    _flapsCountText->SetText(std::to_string(count));
    _flapsText->SetArguments(count);
    const SkimmoStarRankType rank = Rate(count).value_or(Rating{}).Rank;
    for (Label* label : {_flapsCountText, _flapsText}) {
        ColorConstants::SetupLabelRank(*label, rank);
        if (bounce)
            Bounce(*label);
    }
}

void MinusOnePopup::OnStarted() {
    // The steps run one after the other: by default it rises 125 units in 1 s, then fades in the
    // remaining 1.5 - 1 = 0.5 s. The life time must therefore not be shorter than the fade time.
    Tweens::NewSequence(this)
        .Append(Tweens::MoveAnchoredY(&Object(), _minusOneYMovement, _minusOneFadeTime).SetRelative())
        .Append(Tweens::Fade(&Require<CanvasGroup>(), 0, _minusOneLifeTime - _minusOneFadeTime))
        .OnComplete([this] { Object().Destroy(); });
}

} // namespace pw

#include "moc_FlapCounterNodes.cpp"
