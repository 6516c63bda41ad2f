/*
 * Hosts the ad network's card, banner and test suite and the review flow's rating card, each made
 * from a template and kept across scene changes. On creation it registers itself as the network's
 * presenter and subscribes to typed keys and to rating requests. Results go back out as raised
 * events or, for the rating card, through a task source. Whether a view is open is read from the
 * reference that holds it, so key capture, the escape key and the guards all follow those
 * references.
 */
#include "Scripts/UI/Ads/AdScreen.h"

#include "Platform/Services/Ads/AdNetwork.h"
#include "Platform/Ui/Input.h"
#include "Scripts/UI/Ads/AdTestSuite.h"
#include "Scripts/UI/Ads/AdViews.h"
#include "Scripts/UI/Review/RatingCard.h"

#include <QRandomGenerator>

namespace pw {

PW_QML_TYPE(AdScreen)

namespace {

template <class View>
View* Open(const Template& source) {
    View& view = Instantiate<View>(source);
    view.Object().KeepAcrossScenes();
    return &view;
}

} // namespace

void AdScreen::OnCreated() {
    AdNetwork::Instance().Presenter = this;
    Input::Typed.Subscribe(this, &AdScreen::OnKey);
    ReviewClient::CardRequested.Subscribe(this, &AdScreen::ShowRatingCard);
    // Starts anywhere from 0 to 999, so that runs do not all begin with the same poster. Cards,
    // banners and refreshes then count on from here together.
    _nextPoster = QRandomGenerator::global()->bounded(1000);
}

// Others capture the keys too, so only a change of its own is passed on.
void AdScreen::OnLateFrameUpdate() {
    // An open banner does not count, so the game keeps its keys while only a strip is showing.
    if (const bool captures = _card || _testSuite || _ratingCard; captures != _capturesKeys)
        Input::SetKeysCaptured(_capturesKeys = captures);
}

void AdScreen::OnKey(const Keystroke& stroke) {
    if (stroke.Key != Qt::Key_Escape && stroke.Key != Qt::Key_Back)
        return;
    // One key press goes to one view. An interstitial whose time is not up still takes the key:
    // TryClose does nothing and the views behind it stay open.
    if (_card)
        _card->TryClose();
    else if (_ratingCard)
        _ratingCard->Close();
    else if (_testSuite)
        _testSuite->Close();
}

bool AdScreen::IsCardOpen() const {
    return _card.Get() != nullptr;
}

void AdScreen::ShowCard(bool isRewarded) {
    _card = Open<AdCard>(_cardTemplate);
    _card->RewardEarned.Subscribe(this, [this] { RewardEarned.Raise(); });
    _card->Clicked.Subscribe(this, [this] { CardClicked.Raise(); });
    _card->CloseRequested.Subscribe(this, &AdScreen::CloseCard);
    _card->Show(_nextPoster++, isRewarded);
}

void AdScreen::CloseCard() {
    // The reference is emptied before the event is raised, so a listener to CardClosed finds no
    // card open and may show the next one. A second close does nothing.
    if (const Ref<AdCard> card = std::exchange(_card, {})) {
        card->Object().Destroy();
        CardClosed.Raise();
    }
}

void AdScreen::ShowRatingCard(const TaskSource<>& closed) {
    // Letting go of the source tells the review flow that it could not launch.
    if (_card || _ratingCard)
        return;
    _ratingCardClosed = closed;
    _ratingCard = Open<RatingCard>(_ratingCardTemplate);
    _ratingCard->CloseRequested.Subscribe(this, &AdScreen::CloseRatingCard);
}

void AdScreen::CloseRatingCard() {
    if (const Ref<RatingCard> card = std::exchange(_ratingCard, {})) {
        card->Object().Destroy();
        // The source leaves its field before it completes, so a request made in response does not
        // have its own source wiped.
        std::exchange(_ratingCardClosed, {}).SetResult();
    }
}

void AdScreen::ShowBanner(BannerSize size, BannerPosition position) {
    // Only one banner is kept, and the new one starts folded whatever the old one was.
    HideBanner();
    _banner = Open<AdBanner>(_bannerTemplate);
    _banner->Place(size, position);
    _banner->Tapped.Subscribe(this, [this](bool isExpanded) {
        BannerClicked.Raise();
        BannerExpandedChanged.Raise(isExpanded);
    });
    RefreshBanner();
}

void AdScreen::HideBanner() {
    if (const Ref<AdBanner> banner = std::exchange(_banner, {}))
        banner->Object().Destroy();
}

void AdScreen::RefreshBanner() {
    if (_banner)
        _banner->SetPoster(_nextPoster++);
}

void AdScreen::ShowTestSuite() {
    if (!_testSuite)
        _testSuite = Open<AdTestSuite>(_testSuiteTemplate);
}

} // namespace pw

#include "moc_AdScreen.cpp"
