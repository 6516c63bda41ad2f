/*
 * Keeps one tab current through the shared `s_currentTab`. `SelectButton` moves the old tab back,
 * records the new one and moves that out; taps, menus that start or enter, and the default choice
 * in `SetUp` all go through it. The movement itself comes from `UiFeedbackHelper`, which is handed
 * a callback that swaps the tab's colour and starts or stops its shine.
 */
#include "Scripts/UI/MainMenu/MainMenuNavigationButton.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/UI/Buttons/UiFeedbackHelper.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

PW_QML_TYPE(MainMenuNavigationButton)

namespace {

Ref<MainMenuNavigationButton> s_currentTab;

} // namespace

Sequence MainMenuNavigationButton::SelectButton(MainMenuNavigationButton& button, bool ignoreTransitionState) {
    if ((MenuPanel::IsTransitioning() && !ignoreTransitionState) || s_currentTab == &button)
        return {};
    if (s_currentTab)
        s_currentTab->Move(false);
    s_currentTab = &button;
    return button.Move(true);
}

Task<> MainMenuNavigationButton::SelectButtonForInit(Ref<MainMenuNavigationButton> button) {
    co_await NextFrame();
    // The tab may have gone during the frame of waiting.
    if (button)
        SelectButton(*button, true);
}

void MainMenuNavigationButton::OnSubmit() {
    if (MenuPanel::IsTransitioning())
        return;
    // While a connection is awaited the tab does not become current, but the base class still gets
    // the press.
    if (!WaitingForConnection())
        SelectButton(*this, false);
    IconButton::OnSubmit();
}

void MainMenuNavigationButton::OnCreated() {
    IconButton::OnCreated();
    _layoutElement = &Require<LayoutElement>();
    // Must be read before the first `Move`, which is given this as the base position and shifts
    // the same transform.
    _baseButtonPosition = _buttonRootTransform->AnchoredPosition();
    // Jumps to the end of the sequence, so that a new tab is at rest from the start.
    Move(false).Complete();
}

void MainMenuNavigationButton::OnStarted() {
    if (!IsInteractableSelf())
        ColorManager::Instance().EnableGreyscale(Object());
    SetUp();
}

Routine MainMenuNavigationButton::SetUp() {
    co_await EndOfFrame();
    co_await NextFrame();
    const std::vector<RectItem*> tabs = RectTransform().ParentRect()->ChildRects();
    // The default applies only if no tab is current by now. Should a menu's `SelectButtonForInit`
    // come later, it takes over as with any other change of tab.
    if (!s_currentTab && tabs.size() > 1 && tabs[1] == &RectTransform())
        SelectButton(*this, true);
}

Sequence MainMenuNavigationButton::Move(bool isCurrent) {
    const auto create = isCurrent ? UiFeedbackHelper::CreateNavigationButtonActiveSequence
                                  : UiFeedbackHelper::CreateNavigationButtonInactiveSequence;
    // After two quick changes the older sequence would still move the same transforms and could
    // swap in the colours of the state just left.
    _transitionSequence.Kill();
    return _transitionSequence = create(
               _buttonRootTransform, _iconRootRectTransform, _layoutElement, _baseButtonPosition, _baseIconPosition,
               [this, isCurrent] { isCurrent ? SwapToActiveAssets() : SwapToInactiveAssets(); });
}

void MainMenuNavigationButton::SwapToActiveAssets() {
    BackgroundImage->SetColor(_activeColor);
    RewindShine();
    // A shine 100 wide runs from -100, where `RewindShine` puts it, to 200, and then waits 3 s
    // before the next loop.
    const float end = 2 * _shineRectTransform->Width();
    _shineSequence =
        Tweens::NewSequence(this)
            .Append(Tweens::MoveAnchoredX(_shineRectTransform, end, ShineSequenceDuration).SetEase(Ease::Linear))
            .AppendInterval(ShineSequenceDelay);
    _shineSequence.SetLoops(Tween::Forever);
}

void MainMenuNavigationButton::SwapToInactiveAssets() {
    BackgroundImage->SetColor(_inactiveColor);
    // Also kills the shine, which would otherwise loop on over the inactive tab.
    RewindShine();
}

void MainMenuNavigationButton::RewindShine() {
    _shineSequence.Kill();
    _shineRectTransform->SetAnchoredPosition({-_shineRectTransform->Width(), 0});
}

} // namespace pw

#include "moc_MainMenuNavigationButton.cpp"
