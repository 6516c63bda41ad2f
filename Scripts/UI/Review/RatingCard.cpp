/*
 * Lets the player choose a number of stars, accepts one rating and asks to be closed after a short
 * thanks. Closing is only requested, through CloseRequested; the card doesn't remove itself.
 */
#include "Scripts/UI/Review/RatingCard.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"

namespace pw {

PW_QML_TYPE(RatingCard)

void RatingCard::OnCreated() {
    const std::vector<CustomButton*> stars = _starRow->GetComponentsInChildren<CustomButton>();
    // The row's order sets the values: index 0 gives 1 star, index 4 gives 5.
    for (std::size_t index = 0; index < stars.size(); ++index)
        stars[index]->OnClick.Subscribe(this, [this, index] { Choose(int(index) + 1); });
    _rateButton->SetInteractable(false);
    _rateButton->OnClick.Subscribe(this, [this] { Rate(); });
    _closeButton->OnClick.Subscribe(this, &RatingCard::Close);
}

void RatingCard::Choose(int stars) {
    if (_isRated)
        return;
    _stars = stars;
    _rateButton->SetInteractable(true);
    Q_EMIT Changed();
}

Routine RatingCard::Rate() {
    if (_isRated || _stars == 0)
        co_return;
    // Set before the wait, so a second click during the thanks isn't counted again.
    _isRated = true;
    Q_EMIT Changed();
    Log::Info("The player rated the game {0} of 5 on the device's review card", _stars);
    co_await DelayRealtime(ThanksSeconds);
    Close();
}

void RatingCard::Close() {
    CloseRequested.Raise();
}

} // namespace pw

#include "moc_RatingCard.cpp"
