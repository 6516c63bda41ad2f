/*
 * Draws two separate states of a lobby tab: being selected scales and tints the text, and being
 * current colours the background. A submit moves the current state, which the tabs share through
 * one reference, from the old tab to this one.
 */
#include "Scripts/UI/Multiplayer/Lobby/LobbyDetailsTabButton.h"

#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/UiTweens.h"

namespace pw {

PW_QML_TYPE(LobbyDetailsTabButton)

namespace {

Ref<LobbyDetailsTabButton> s_currentTab;

} // namespace

void LobbyDetailsTabButton::OnCreated() {
    CustomButton::OnCreated();
    // If several tabs are marked as first, the one created first wins.
    if (_firstSelected && !s_currentTab)
        s_currentTab = this;
    ShowCurrent(s_currentTab.Get() == this);
}

void LobbyDetailsTabButton::OnSelect() {
    CustomButton::OnSelect();
    TweenText(1.1f, _highlightedTextColor, 0.2f);
}

void LobbyDetailsTabButton::OnDeselect() {
    CustomButton::OnDeselect();
    TweenText(1, _normalTextColor, 0.3f);
}

void LobbyDetailsTabButton::OnSubmit() {
    // This returns before the base class's OnSubmit, so the click goes no further.
    if (s_currentTab.Get() == this || !IsUsable())
        return;
    if (s_currentTab)
        s_currentTab->ShowCurrent(false);
    s_currentTab = this;
    ShowCurrent(true);

    // The kill comes before the new tweens, which it would otherwise stop as well.
    Tweens::Kill(_text, true);
    Tweens::PunchScale(_text, 0.1f, 0.2f);
    Tweens::Tint(_text, _normalTextColor, 0.2f);
    CustomButton::OnSubmit();
}

void LobbyDetailsTabButton::ShowCurrent(bool isCurrent) {
    _backgroundImage->SetColor(isCurrent ? _selectedBackgroundImageColor : _normalBackgroundImageColor);
}

void LobbyDetailsTabButton::TweenText(float scale, Color color, float seconds) {
    // The selection is also lost when the tab is destroyed.
    if (!_text)
        return;
    Tweens::Kill(_text, true);
    Tweens::Scale(_text, scale, seconds);
    Tweens::Tint(_text, color, seconds);
}

} // namespace pw

#include "moc_LobbyDetailsTabButton.cpp"
