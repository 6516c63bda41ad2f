/*
 * Runs the countdown of the full-screen card and the folding of the banner strip. Neither view
 * removes itself: each raises events and leaves the rest to its owner. The card's clock advances
 * in the frame update, which redraws it and marks the end once.
 */
#include "Scripts/UI/Ads/AdViews.h"

#include "Platform/Core/Application.h"

namespace pw {

PW_QML_TYPE(AdCard)
PW_QML_TYPE(AdBanner)

void AdCard::OnCreated() {
    _closeButton->OnClick.Subscribe(this, &AdCard::TryClose);
    _pictureButton->OnClick.Subscribe(this, [this] { Clicked.Raise(); });
}

void AdCard::Show(int poster, bool isRewarded) {
    _poster = poster;
    _isRewarded = isRewarded;
    Q_EMIT Changed();
    Draw();
}

void AdCard::TryClose() {
    if (_isRewarded || _isOver)
        CloseRequested.Raise();
}

void AdCard::OnFrameUpdate() {
    if (Application::IsInBackground())
        return;
    // Unscaled time keeps the countdown going while the game's time is slowed or stopped. The cap
    // keeps one long hitch from counting as watched time.
    _watchedSeconds += std::min(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime);
    Draw();
    // The clock and the drawing go on after the end, but this check lets the reward be raised only
    // once.
    if (_isOver || _watchedSeconds < Duration())
        return;
    _isOver = true;
    Q_EMIT Changed();
    if (_isRewarded)
        RewardEarned.Raise();
}

void AdCard::Draw() {
    const float left = std::max(Duration() - _watchedSeconds, 0.0f);
    _ring->SetFillAmount(left / Duration());
    // Rounded up, so 0 appears only when the time is up. A video watched for 2.5 of its 5 seconds
    // has half a ring and shows 3.
    _secondsLabel->SetText(std::to_string(int(std::ceil(left))));
    _rays->SetLocalRotation(-14 * _watchedSeconds);
    _picture->SetLocalRotation(5 * std::sin(2.6f * _watchedSeconds));
}

void AdBanner::OnCreated() {
    _button->OnClick.Subscribe(this, [this] {
        _isExpanded = !_isExpanded;
        Resize();
        Tapped.Raise(_isExpanded);
    });
}

void AdBanner::Place(BannerSize size, BannerPosition position) {
    const float edge = position == BannerPosition::TopCenter ? 1 : 0;
    // An adaptive strip is anchored from 0 to 1 across its parent, and one of fixed width at the
    // centre, 0.5.
    const float reach = size.Width == BannerSize::Adaptive ? 0.5f : 0;
    _strip->SetAnchors({0.5f - reach, edge}, {0.5f + reach, edge});
    _strip->SetPivot({0.5f, edge});
    _size = size;
    Resize();
}

void AdBanner::SetPoster(int poster) {
    _poster = poster;
    Q_EMIT Changed();
}

void AdBanner::Resize() {
    _strip->SetSizeDelta({std::max(_size.Width, 0.0f), _size.Height * (_isExpanded ? 2 : 1)});
}

} // namespace pw

#include "moc_AdViews.cpp"
