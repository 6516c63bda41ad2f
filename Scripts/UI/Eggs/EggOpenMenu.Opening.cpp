/*
 * Carries an egg from the tap to its bird's details. The tap starts the stage's animation and
 * requests a bird; success ends with the next button, a handled failure with a message and the
 * close button. The next button first pushes the details and later pops them, after which this
 * menu enters again and sets itself up anew. `_eggOpenSequenceState` decides what a tap does at
 * each point, and coroutines check it again after waiting.
 */
#include "Scripts/UI/Eggs/EggOpenMenu.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Buttons/Availability.h"
#include "Scripts/UI/Collection/BirdieDetailsMenu.h"
#include "Scripts/UI/Eggs/EggStage.h"
#include "Scripts/UI/Eggs/ReRollEggButton.h"

namespace pw {

namespace {

constexpr int AboveTutorialOrder = 32742;
/// Time to look at the bird, or to read a message, before a button offers the way on.
constexpr float CornerDelay = 1;

} // namespace

void EggOpenMenu::OnScreenTapped() {
    if (_eggOpenSequenceState == State::WaitingToOpenEgg && EggCount() > 0)
        OnEggTapped();
    else
        OnNextButtonClicked();
}

Task<> EggOpenMenu::OnEggTapped() {
    // Changed before the first wait, so a further tap no longer counts as opening an egg. The old
    // state is kept for the handler below.
    const State stateBefore = std::exchange(_eggOpenSequenceState, State::OpeningEgg);
    _lowerRightCanvas->SetOverrideSorting(IsEggOpeningTutorialActive());
    _lowerRightCanvas->SetSortingOrder(AboveTutorialOrder);
    // Screen taps also end up in `OnNextButtonClicked`, which does nothing while this is disabled.
    // That blocks them until the bird is on show.
    _nextButton->SetEnabled(false);
    HideCorner(0.2f);
    _stage->TapEgg();
    Tweens::Kill(_messageContainer);
    Tweens::Fade(_messageContainer, 0, 0.2f);
    try {
        co_await PlayEggOpeningSequence();
    } catch (const std::exception& error) {
        // Failed bird requests are dealt with inside the sequence. What arrives here comes from
        // its other steps, such as the hatching animation, and the restored state permits another
        // try.
        Log::Exception(error);
        _eggOpenSequenceState = stateBefore;
    }
}

Task<> EggOpenMenu::PlayEggOpeningSequence() {
    UpdateEggCountUI(EggCount() - 1, true);
    if (!_testMode && !SkimmoClientSessionManager::Singleton()->IsAuthenticated()) {
        ShowFailure(_getOnlineText);
        co_return;
    }

    Log::Info("Attempting to open egg ({0})", _currentEgg.ToString());
    try {
        // If the request throws, the assignment does not happen and the previous bird stays in
        // place.
        _currentBird = co_await RequestBird();
    } catch (const NoBirdSlotsAvailableException&) {
        _eggOpenSequenceState = State::NoSlotsAvailable;
        ShowFailure(_noEmptySlotsText);
        co_return;
    } catch (const std::exception& error) {
        _eggOpenSequenceState = State::UnknownError;
        Log::Exception(error);
        ShowFailure(_unknownErrorText);
        co_return;
    }

    co_await _stage->Hatch(_currentBird);
    _eggOpenSequenceState = State::ShowingBirdie;
    // Enabled only once the corner has arrived: 1 second of delay plus the 0.2 second slide.
    ShowCorner(_nextButton, CornerDelay).OnComplete([this] { _nextButton->SetEnabled(true); });
}

Task<Bird> EggOpenMenu::RequestBird() {
    if (_testMode)
        co_return HatchSample();
    SkimmoClientSessionManager& session = *SkimmoClientSessionManager::Singleton();
    // A re-roll names the bird to be replaced, an ordinary opening names the egg. A missing id is
    // sent as an empty string.
    const Task<Bird> call = _isRerollingBird ? session.ReRollBirdAsync(_currentEggRarity, _currentBird.Id.value_or(""))
                                             : session.OpenEggAsync(_currentEggRarity, _currentEgg.ItemId.value_or(""));
    co_return co_await call;
}

void EggOpenMenu::ShowFailure(const Label* message) {
    ShowLabelText(message);
    Tweens::Kill(_messageContainer);
    Tweens::Fade(_messageContainer, 1, 0.2f);
    // Takes back the early countdown: with three eggs the label went to 2 at the tap, and returns
    // to 3 if the egg is still available.
    ShowCorner(_closeButton, CornerDelay).OnComplete([this] { UpdateEggCountUI(EggCount(), false); });
}

void EggOpenMenu::OnNextButtonClicked() {
    if (IsTransitioning() || !_nextButton->IsEnabled())
        return;
    if (_eggOpenSequenceState == State::ShowingDetails) {
        // Closing the details makes this menu enter again, and `InitialSetup` then prepares the
        // next egg.
        Pop();
    } else if (_eggOpenSequenceState == State::ShowingBirdie) {
        _eggOpenSequenceState = State::ShowingDetails;
        _eggs.ClearTargetEgg();
        _reRollEggButton->Object().SetActive(CanRerollCurrentEgg());
        _equipButton->Object().SetActive(true);
        SetAvailable(*_equipButton, !_testMode);
        BirdieDetailsMenu::InitializeAndPush(_currentBird, /*shouldShowReleaseButton*/ !_testMode,
                                             /*shouldShowEquipButton*/ false, /*shouldShowCornerHeaderParent*/ false,
                                             /*forceCollectedView*/ _testMode);
    }
}

Task<> EggOpenMenu::OnEquipButtonClicked() {
    // A copy, because `_currentBird` may already be another one when the backend answers.
    const Bird bird = _currentBird;
    SetAvailable(*_equipButton, false);
    try {
        const Task<> equipping = SkimmoClientSessionManager::Singleton()->EquipBirdAsync(bird);
        co_await equipping;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // `OnNextButtonClicked` ignores calls during a transition, so the automatic step onward has to
    // wait.
    while (IsTransitioning())
        co_await NextFrame();
    // The player may have moved on while the backend answered.
    if (_eggOpenSequenceState == State::ShowingDetails && _currentBird == bird)
        OnNextButtonClicked();
}

bool EggOpenMenu::CanRerollCurrentEgg() const {
    // A bird that came from a re-roll cannot be re-rolled again.
    return !_isRerollingBird && EggQueue::AllowsReRoll(_currentEgg) && ReRollEggButton::IsOffered();
}

Task<> EggOpenMenu::ReRollEgg() {
    _reRollEggButton->Object().SetActive(false);
    // The button is there before the details have finished entering, and until then a pop would be dropped.
    while (IsTransitioning())
        co_await NextFrame();
    if (_eggOpenSequenceState != State::ShowingDetails)
        co_return;
    // Set before the pop, because the set-up that follows reads it to tell a re-roll from the next
    // egg.
    _isRerollPending = true;
    Pop();
}

} // namespace pw
