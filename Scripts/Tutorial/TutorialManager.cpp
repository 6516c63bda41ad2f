/*
 * Takes a tutorial from its trigger to its record. PlayTutorial marks it active, takes it off the
 * lists of candidates, plays its steps, hides the overlay and records it. Candidates are kept
 * twice: as this object's own copies, asked from OnFrameUpdate, and as assets in the evaluator,
 * asked when an event comes. Both checks stand back while _activeTutorial is set. A skip cancels
 * _cancellationTokenSource, which ends the steps early but still leads to completion.
 */
#include "Scripts/Tutorial/TutorialManager.h"

#include "Platform/Core/Application.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Tutorial/Triggers/TutorialTriggerConditionEvaluator.h"
#include "Scripts/Tutorial/TutorialObject.h"
#include "Scripts/UI/Dialogs/ModalDialog.h"
#include "Scripts/UI/Eggs/EggOpenMenu.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"
#include "Scripts/UI/SinglePlayer/SuperStarUnlockMenu.h"

namespace pw {

PW_QML_TYPE(TutorialManager)

namespace {

constexpr const char* EggTutorialId = "first-egg";

// Gives null, and logs which of the two was missing, if there is no game or no bird; the callers
// then do nothing.
SkimmoNetworkBird* FindBirdOrComplain() {
    const auto game = SkimmoNetworkGameManager::Singleton();
    SkimmoNetworkBird* bird = game ? game->GetLocalNetworkBird() : nullptr;
    if (!game)
        Log::Error("SkimmoNetworkGameManager.Singleton shouldn't null.");
    else if (!bird)
        Log::Error("GetLocalNetworkBird shouldn't be null");
    return bird;
}

} // namespace

bool TutorialManager::HasCompletedTutorial(const TutorialData& tutorialData) {
    const SkimmoAccountDetails* account = LocalAccount();
    // Either source is enough. A tutorial named in the launch options counts as completed even
    // without an account.
    return std::ranges::count(LaunchOptions::Current.CompletedTutorials, tutorialData.ID()) > 0 ||
           (account && account->TutorialProgress.IsTutorialComplete(tutorialData.ID()));
}

bool TutorialManager::IsDialogOpen() {
    // The whole stack is searched, so a dialog that lies below another menu counts too.
    return std::ranges::any_of(MenuPanel::TraceStack(),
                               [](MenuPanel* menu) { return dynamic_cast<ModalDialog*>(menu) != nullptr; });
}

void TutorialManager::OnCreated() {
    SingletonComponent::OnCreated();
    // The base call can leave this object no longer alive, and it must not then put itself into
    // the static hooks below.
    if (!IsAlive())
        return;
    _skipButton->OnSkipButtonPressedCallback.Subscribe(this, &TutorialManager::OnSkipButtonPressed);
    // The hook is static and can outlast this manager, so it tests its Ref and answers no once the
    // manager has gone.
    MatchScreen::IsTutorialActive = [self = Ref(this)] { return self && self->ActiveTutorial(); };
    EggOpenMenu::IsEggOpeningTutorialActive = [self = Ref(this)] { return self && self->IsPlaying(EggTutorialId); };
    EggOpenMenu::DestroyedEvent.Subscribe(this, [this] {
        if (_backgroundHalftone)
            _backgroundHalftone->SetCanvasSortingOrder(false, 0);
    });
    SetupTutorialInstances();
    SetupTriggerConditionEvaluator();
    HideAtOnce();
}

void TutorialManager::OnDestroyed() {
    // Clears the static flag in SuperStarUnlockMenu as well, which would otherwise outlast the
    // manager.
    if (_activeTutorial)
        SetActiveTutorial(nullptr);
    SingletonComponent::OnDestroyed();
}

void TutorialManager::SetupTutorialInstances() {
    for (const QString& key : std::as_const(_tutorialDefinitions)) {
        // release() gives up the ownership, and setParent hands it to this object, which deletes
        // its children as QObject parents do. Only the evaluator's definitions get
        // SubscribeEvents, so a condition that has to hear an event is answered there and not by
        // these copies.
        TutorialData* copy = Qml::Create<TutorialData>(key.toStdString()).release();
        copy->setParent(this);
        _tutorials.push_back(copy);
    }
}

void TutorialManager::SetupTriggerConditionEvaluator() {
    std::vector<Ref<TutorialData>> definitions;
    for (const QString& key : std::as_const(_tutorialDefinitions))
        definitions.push_back(&Assets::Load<TutorialData>(key.toStdString()));
    _tutorialTriggerConditionEvaluator = &Require<TutorialTriggerConditionEvaluator>();
    _tutorialTriggerConditionEvaluator->Initialize(*this, std::move(definitions));
}

void TutorialManager::OnFrameUpdate() {
    // A dialog can open or close in the middle of a tutorial, so visibility is worked out each
    // frame. Otherwise the conditions are asked on every 60th frame at a target of 60, about once
    // a second; max keeps a target of zero or less from being the divisor.
    if (_activeTutorial)
        UpdateVisibility();
    else if (Time::FrameCount() % std::max(1, Application::TargetFrameRate()) == 0)
        EvaluateTriggerConditions();
}

void TutorialManager::EvaluateTriggerConditions() {
    // The first match in the order of the definitions wins. Completion is asked first, which
    // spares the conditions of a finished tutorial.
    const auto due = std::ranges::find_if(_tutorials, [](const Ref<TutorialData>& tutorial) {
        return !HasCompletedTutorial(*tutorial) && tutorial->EvaluateTriggerConditions();
    });
    if (due != _tutorials.end())
        PlayTutorial(*due, false);
}

// Changes of _activeTutorial go through here, so that the flag in SuperStarUnlockMenu keeps in
// step with it.
void TutorialManager::SetActiveTutorial(TutorialData* tutorialData) {
    _activeTutorial = tutorialData;
    SuperStarUnlockMenu::IsTutorialRunning = IsPlaying(SuperStarUnlockMenu::TutorialId);
}

Task<> TutorialManager::PlayTutorial(Ref<TutorialData> tutorialData, bool force) {
    if (!force && HasCompletedTutorial(*tutorialData)) {
        Log::Info("Already completed tutorial {0} so skipping.", tutorialData->Name());
        co_return;
    }
    const std::string id = tutorialData->ID();
    // Set before anything is awaited, so that neither check starts another tutorial in the
    // meantime.
    SetActiveTutorial(tutorialData);
    // Before it plays, or one that fails would be tried again every second.
    std::erase_if(_tutorials, [&](const Ref<TutorialData>& copy) { return copy->ID() == id; });
    // Matched by id, since the evaluator holds other objects than _tutorials does.
    _tutorialTriggerConditionEvaluator->CompleteTutorial(*tutorialData);

    try {
        TutorialStartEvent.Raise(id);
        co_await PlaySteps(tutorialData);
        // PlaySteps returns normally after a skip, so a skipped tutorial gets here too, and the
        // second argument tells the two apart.
        TutorialCompleteEvent.Raise(id, _cancellationTokenSource.IsCancelled());
        co_await CompleteTutorial(tutorialData);
    } catch (const std::exception&) {
        // A failure may have come before PlaySteps set this, and OnBirdEnteredCup would then go on
        // restarting the round. A tutorial whose steps fail is not recorded, but it has left both
        // lists already.
        _hasFinishedTutorialSteps = true;
        HideAtOnce();
        SetActiveTutorial(nullptr);
        throw;
    }
    SetActiveTutorial(nullptr);
}

Task<> TutorialManager::PlaySteps(Ref<TutorialData> tutorialData) {
    // A fresh source for each play: one cancelled by an earlier skip would end the new steps at
    // once.
    _cancellationTokenSource = {};
    Reset();
    Show();
    _hasFinishedTutorialSteps = false;
    const Task<> steps = ExecuteTasks(tutorialData->Actions());
    co_await steps;
    // Set before the closing animations, so that a bird that drops into the cup during them no
    // longer restarts the round.
    _hasFinishedTutorialSteps = true;
    co_await Hide();
}

Task<> TutorialManager::ExecuteTasks(std::vector<Ref<ITutorialAction>> steps) {
    try {
        for (const Ref<ITutorialAction>& step : steps) {
            const Task<> running = step->Execute(_cancellationTokenSource);
            co_await running;
            // Steps that ignore the token end normally after a skip, and this keeps the next one
            // from starting.
            _cancellationTokenSource.ThrowIfCancelled();
        }
    } catch (const CancellationToken::Cancelled&) {
        // Only a skip is caught here, and the tutorial goes on to be hidden and recorded. Any
        // other exception travels on to PlayTutorial.
        Log::Info("<color=yellow>Execution was canceled.</color>");
    }
}

Task<> TutorialManager::CompleteTutorial(Ref<TutorialData> tutorialData) {
    // Without an account nothing is recorded, but the complete actions still run.
    if (SkimmoAccountDetails* account = LocalAccount()) {
        account->TutorialProgress.CompleteTutorial(tutorialData->ID());
        // Now rather than at the next sign-in, which may be on another device.
        account->TutorialProgress.SendProgressToServer();
    }
    // In order and one at a time. If one throws, those after it do not run, though the completion
    // has been recorded by then.
    for (const Ref<ITutorialCompleteAction>& action : tutorialData->CompleteActions())
        co_await action->Execute();
}

void TutorialManager::Reset() {
    _skipButton->Reset();
    _backgroundOverlay->Reset();
    _backgroundHalftone->Reset();
    _character->Reset();
    _speechBubble->Reset();
    _pointer->Reset();
    _secondaryPointer->Reset();
}

void TutorialManager::Show() {
    _clickTrap->SetActive(true);
    _isOverlayShown = true;
    UpdateVisibility();
}

Task<> TutorialManager::Hide() {
    // Bubble, character and halftone leave one after another; HideAtOnce then clears the rest
    // without waiting.
    co_await _speechBubble->Hide();
    co_await _character->Hide();
    co_await _backgroundHalftone->Hide();
    HideAtOnce();
}

// The pieces are reset as well, since their skeletons would otherwise play on unseen.
void TutorialManager::HideAtOnce() {
    for (TutorialUIButton* button : Scenes::FindAll<TutorialUIButton>(true))
        button->RestoreSortingOrder();
    Reset();
    _clickTrap->SetActive(false);
    _isOverlayShown = false;
    UpdateVisibility();
}

void TutorialManager::UpdateVisibility() {
    // _isOverlayShown is left alone while a dialog is open, so the overlay comes back by itself
    // when the dialog closes. Raycasts follow the alpha, or the unseen overlay would take the taps
    // meant for the dialog.
    const bool isVisible = _isOverlayShown && !IsDialogOpen();
    _canvasGroup->SetAlpha(isVisible ? 1 : 0);
    _canvasGroup->SetBlocksRaycasts(isVisible);
}

TutorialPointer& TutorialManager::GetPointer(TutorialPointer::PointerType pointerType) const {
    switch (pointerType) {
    case TutorialPointer::PointerType::Primary: return *_pointer;
    case TutorialPointer::PointerType::Secondary: return *_secondaryPointer;
    }
    // Reached only by a value outside the enum.
    throw ArgumentOutOfRangeException("There is no such pointer.", "pointerType");
}

void TutorialManager::OnSkipButtonPressed() {
    // This only makes the request: a step that watches the token throws at its next check, and one
    // that does not runs to its end first.
    if (_activeTutorial && _activeTutorial->IsSkippable())
        _cancellationTokenSource.Cancel();
}

void TutorialManager::SubscribeGameplayRestartHoleWorkaround() {
    if (SkimmoNetworkBird* bird = FindBirdOrComplain())
        bird->BirdEnteredCupEvent.Subscribe(this, &TutorialManager::OnBirdEnteredCup);
}

void TutorialManager::UnsubscribeGameplayRestartHoleWorkaround() {
    // The local bird is looked up afresh, so this acts on the bird that is there now.
    if (SkimmoNetworkBird* bird = FindBirdOrComplain())
        bird->BirdEnteredCupEvent.Unsubscribe(this);
}

Task<> TutorialManager::OnBirdEnteredCup() {
    if (_hasFinishedTutorialSteps)
        co_return;
    co_await DelayRealtime(0.25);
    // The steps may have finished during the quarter of a second above, so the flag is asked again
    // before the round is restarted.
    if (const auto rules = GameTypeManager::Singleton(); rules && !_hasFinishedTutorialSteps)
        rules->RestartRound();
}

} // namespace pw

#include "moc_TutorialManager.cpp"
