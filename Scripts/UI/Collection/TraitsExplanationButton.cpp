/*
 * Shows and hides the explanation window by its CanvasGroup's alpha, with `_showingTraitInfo` as
 * the one record of whether it is open. A submit places the window and then animates it in; the
 * frame update watches for the press that fades it out.
 */
#include "Scripts/UI/Collection/TraitsExplanationButton.h"

#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Input.h"
#include "Platform/Ui/Screen.h"

namespace pw {

PW_QML_TYPE(TraitsExplanationButton)

namespace {

constexpr float Duration = 0.2f;
constexpr float Rise = 50;

} // namespace

void TraitsExplanationButton::OnEnabled() {
    CustomButton::OnEnabled();
    // Enabling starts closed, even if the button was disabled with its window open.
    _showingTraitInfo = false;
    WindowGroup().SetAlpha(0);
}

void TraitsExplanationButton::OnSubmit() {
    CustomButton::OnSubmit();
    if (IsUsable())
        ShowTraitsWindow();
}

void TraitsExplanationButton::ShowTraitsWindow() {
    // Sets the flag and tests its old value in one step, so a call while the window is open does
    // nothing.
    if (std::exchange(_showingTraitInfo, true))
        return;
    // Completes a running move instead of dropping it. Otherwise line-up would start from a
    // half-way position, and the `y` read below would drift where PlaceWindow leaves the window
    // alone.
    Tweens::Kill(_traitsInfoTransform, true);
    Tweens::Kill(&WindowGroup());
    PlaceWindow();

    const float y = _traitsInfoTransform->AnchoredPosition().Y;
    Tweens::ScaleY(_traitsInfoTransform, 1, Duration).From(0.7f).SetEase(Ease::InOutBack);
    Tweens::MoveAnchoredY(_traitsInfoTransform, y, Duration).From(y - Rise).SetEase(Ease::OutBack);
    Tweens::Fade(&WindowGroup(), 1, Duration).From(0);
}

void TraitsExplanationButton::PlaceWindow() {
    const auto place = [this](Vec2 pivot, Vec2 position) {
        _traitsInfoTransform->SetPivot(pivot);
        _traitsInfoTransform->SetPosition(position);
    };
    // The arrow points at the button, so a centred window goes without it.
    _arrowAligner->Object().SetActive(!_shouldCenterWindow);
    if (_shouldCenterWindow)
        return place({0.5f, 0.5f}, Screen::Size() / 2);

    const RectItem& button = RectTransform();
    if (_edgeToShowOn == Edge::Left)
        place({1, 0.5f}, button.Position() - Vec2(button.Width() / 1.5f, 0));
    else if (_edgeToShowOn == Edge::Top)
        place({1, 0}, button.Position() + button.Size() * Vec2(1.25f, 0.5f));
    // Comes last, since the arrow is aligned to where the window now is.
    _arrowAligner->Snap();
}

void TraitsExplanationButton::OnFrameUpdate() {
    if (!_showingTraitInfo || !Input::WasAnythingPressed())
        return;
    // Cleared before the fade ends, so the window can be opened again while it is still fading.
    _showingTraitInfo = false;
    Tweens::Kill(&WindowGroup());
    Tweens::Fade(&WindowGroup(), 0, Duration);
}

} // namespace pw

#include "moc_TraitsExplanationButton.cpp"
