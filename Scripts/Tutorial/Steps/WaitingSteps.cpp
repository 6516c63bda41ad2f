/*
 * Runs the steps that load a hole and those that hold a tutorial until the player, the bird, the
 * camera or a scene is ready. The usual wait goes through Poll, which asks a condition once a
 * frame and then pauses briefly; WaitForEvent feeds Poll from an event that an EventWatch has
 * noted. A skip cancels the token, which ends Poll's loop, and Pause then throws, so that
 * TutorialManager::ExecuteTasks drops the steps that are left. An EventWatch is made when its step
 * runs, so what was raised earlier does not count.
 */
#include "Scripts/Tutorial/Steps/WaitingSteps.h"

#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Input.h"
#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Gameplay/Presentation/Camera/SkimmoCameraController.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/SinglePlayerManager.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/Hud/SkimmoInputHUDPanel.h"

namespace pw {

PW_QML_TYPE(LoadTutorialCourse)
PW_QML_TYPE(WaitForFlapInput)
PW_QML_TYPE(WaitForGlideInput)
PW_QML_TYPE(WaitForDiveBombInput)
PW_QML_TYPE(WaitForBirdFlightState)
PW_QML_TYPE(WaitForPlayerToEnterCup)
PW_QML_TYPE(WaitForButtonPressed)
PW_QML_TYPE(WaitForCameraShowcaseHoleAnimation)
PW_QML_TYPE(WaitForScreenTap)
PW_QML_TYPE(WaitForSceneLoad)
PW_QML_TYPE(WaitForSeconds)
PW_QML_TYPE(SubscribeGameplayRestartHoleWorkaround)
PW_QML_TYPE(UnsubscribeGameplayRestartHoleWorkaround)

namespace {

/// The breath that follows a wait.
constexpr double ClosingSeconds = 0.1;

/// Ends the tutorial's steps if it is skipped.
Task<> Pause(double seconds, CancellationToken token) {
    // The end is fixed once, so uneven frames do not add up. With zero or less the loop is passed
    // over, and the call only checks for a skip.
    const double end = Time::Realtime() + seconds;
    while (!token.IsCancelled() && Time::Realtime() < end)
        co_await NextFrame();
    // The loop ends on a skip as well as on time, and without this check a skipped pause would
    // look like a finished one.
    token.ThrowIfCancelled();
}

/// Notes that an event has been raised since this was made.
struct EventWatch : Mortal {
    template <class... Args>
    explicit EventWatch(Event<Args...>& event) {
        // The handler holds the address of this object, so the watch must stay where it was made.
        // Callers build it with make_shared and let their lambdas share it.
        event.Subscribe(this, [this] { WasRaised = true; });
    }

    // Stays true until a caller clears it, as WaitForFlapInput does after each look.
    bool WasRaised = false;
};

/// Asks once a frame. Unlike `WaitUntil`, it fails if the question does.
template <class Condition>
Task<> Poll(Condition isDone, CancellationToken token, double closingSeconds = ClosingSeconds) {
    // The condition is asked before the first frame is awaited, so one that holds already costs no
    // frame here.
    while (!token.IsCancelled() && !isDone())
        co_await NextFrame();
    // Needed even with 0 seconds, since it is here that a skip becomes an exception.
    const Task<> pause = Pause(closingSeconds, token);
    co_await pause;
}

/// Waits for an event that cannot come any more once `source` has gone.
template <class... Args>
Task<> WaitForEvent(Event<Args...>& event, Lifetime source, CancellationToken token,
                    double closingSeconds = ClosingSeconds) {
    // Poll takes the lambda by value, so the watch lives on after this function has returned, and
    // copies of the lambda share it.
    const auto isDone = [source, watch = std::make_shared<EventWatch>(event)] {
        // Asked ahead of the flag, so a source that has gone fails the step even if the event was
        // raised in the same frame.
        if (source.IsOver())
            throw MissingReferenceException("The match ended in the middle of a tutorial.");
        return watch->WasRaised;
    };
    return Poll(isDone, token, closingSeconds);
}

// Needs a match in play: the game manager is used here, and the callers use the bird at once.
Ref<SkimmoNetworkBird> LocalBird() {
    return SkimmoNetworkGameManager::Singleton()->GetLocalNetworkBird();
}

Json CreateMatchDetails(int holeIndex, std::string_view courseID) {
    Hole hole;
    hole.CourseID = courseID;
    // Counted from 0, while the steps count from 1. The callers subtract one, so hole 3 becomes
    // index 2.
    hole.Index = holeIndex;
    return SkimmoSerialization::SerializeAllJObject(
        SkimmoMatchDetails::CreateSinglePlayerMatchDetails(hole, SkimmoGameType::LowestFlaps));
}

bool WasScreenTapped() {
    constexpr std::array Keys{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A,
                              Qt::Key_D,     Qt::Key_Left,   Qt::Key_Right};
    // The lifting counts and not the press, so a finger or key that was down before the wait began
    // counts once it is let go.
    const auto hasEnded = [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; };
    return std::ranges::any_of(Input::Touches(), hasEnded) || std::ranges::any_of(Keys, Input::WasReleased);
}

} // namespace

Task<> LoadTutorialCourse::Run(CancellationToken token) {
    if (!SkimmoNetworkGameManager::Singleton())
        return Host(token);
    // Replaced before the event is raised, so that a handler that reads the payload finds the new
    // hole there.
    ClientSessionManager::Singleton()->SetMatchDetailsPayload(
        CreateMatchDetails(_holeNumber - 1, TRAINING_GROUND_COURSE_ID));
    SinglePlayerManager::GoToNextHoleEvent.Raise();
    return {};
}

Task<> LoadTutorialCourse::Host(CancellationToken token) {
    const Ref<ClientSessionManager> session = ClientSessionManager::Singleton();
    // Empty until the event comes. If it is still empty when hosting has ended, that counts as a
    // failure, just like false.
    std::optional<bool> isConnected;
    // Declared after isConnected, which the handler writes to by reference, so that the listener
    // is destroyed first.
    const Mortal listener;
    // Subscribed before HostLocally is called, so that an event raised during that call is not
    // missed.
    session->ConnectReadyEvent.Subscribe(&listener, [&](bool success) { isConnected = success; });
    const Task<> hosting = session->HostLocally(CreateMatchDetails(_holeNumber - 1, TRAINING_GROUND_COURSE_ID));
    while (!isConnected && !hosting.IsCompleted() && !token.IsCancelled())
        co_await NextFrame();
    // Comes before the test of the result, or a skip would be reported as a failed load.
    token.ThrowIfCancelled();
    // The steps that follow would wait for the hole for ever.
    if (isConnected != true)
        throw InvalidOperationException(fmt::format("Failed to load tutorial hole: {0}", _holeNumber));
    const Task<> pause = Pause(ClosingSeconds, token);
    co_await pause;
}

Task<> WaitForFlapInput::Run(CancellationToken token) {
    const Ref<SkimmoNetworkBird> bird = LocalBird();
    const auto flap = std::make_shared<EventWatch>(bird->BirdFlappedEvent);
    // The direction is read after the tick, by which time the bird has turned.
    const auto isDone = [bird, flap, wanted = _flapDirection] {
        const bool facesLeft = bird->FacingDirection() == ControlDirection::LEFT;
        // Reading the flag also clears it, so a flap the wrong way is used up and the next one is
        // judged by itself. With Left wanted and a flap to the right, the flag gives true, but
        // facesLeft is false and the wait goes on.
        return std::exchange(flap->WasRaised, false) &&
               (wanted == FlapDirectionType::Any || facesLeft == (wanted == FlapDirectionType::Left));
    };
    return Poll(isDone, token);
}

bool WaitForGlideInput::IsTheWantedWay(float distanceToTheRight) const {
    switch (_glideDirection) {
    case GlideDirectionType::Any: return true;
    // Strict, as is the case for Right: a glide that ends where it began went neither way.
    case GlideDirectionType::Left: return distanceToTheRight < 0;
    case GlideDirectionType::Right: return distanceToTheRight > 0;
    }
    return false;
}

Task<> WaitForGlideInput::Run(CancellationToken token) {
    const Ref<SkimmoNetworkBird> bird = LocalBird();
    float glideTime = 0;
    float startX = 0;
    while (!token.IsCancelled()) {
        const float x = bird->Object().Position().X;
        if (bird->CurrentFlightState() != FlightState::GLIDING) {
            // A single frame out of the glide discards the time so far. With a minimum of 0.5,
            // glides of 0.4 and 0.3 seconds with a break between them do not pass.
            glideTime = 0;
        } else {
            // Zero marks the first frame of a glide, and the direction is measured from the
            // position in that frame.
            if (glideTime == 0)
                startX = x;
            glideTime += Time::DeltaTime();
            // A glide that is long enough but has gone the wrong way is not rejected; it can still
            // pass once the bird is on the wanted side of startX. From 4.0 to 3.2 the distance is
            // -0.8, which is Left.
            if (glideTime >= _minimumGlideDuration && IsTheWantedWay(x - startX))
                break;
        }
        co_await NextFrame();
    }
    const auto areButtonsUp = [hud = SkimmoInputHUDPanel::Instance()] {
        return !hud->IsFlapLeftPressed() && !hud->IsFlapRightPressed();
    };
    // A skip leaves the loop above and comes here too; Poll then stops asking and its pause
    // throws.
    const Task<> release = Poll(areButtonsUp, token);
    co_await release;
}

Task<> WaitForDiveBombInput::Run(CancellationToken token) {
    const Ref<SkimmoNetworkBird> bird = LocalBird();
    return WaitForEvent(bird->BirdStartDiveBombEvent, bird->Life(), token);
}

Task<> WaitForBirdFlightState::Run(CancellationToken token) {
    // The cast below goes by number, so both enums must list the same states in the same order.
    // This compares just the last values, so a change of order further up has to be matched by
    // hand.
    static_assert(int(State::DROPPING) == int(LastValueOf(FlightState())));
    const auto wanted = static_cast<FlightState>(_flightState);
    // The state is sampled once a frame, and a bird that is in it already passes at the first
    // look.
    return Poll([bird = LocalBird(), wanted] { return bird->CurrentFlightState() == wanted; }, token);
}

Task<> WaitForPlayerToEnterCup::Run(CancellationToken token) {
    const Ref<SkimmoNetworkBird> bird = LocalBird();
    // Either way the step closes with the same 1.5 seconds, here as a plain pause and below as the
    // closing time of the wait.
    if (bird->IsStateFlagSet(GameState::FINISHED))
        return Pause(SECONDS_TO_WAIT_AFTER_ENTERING_CUP, token);
    return WaitForEvent(bird->BirdEnteredCupEvent, bird->Life(), token, SECONDS_TO_WAIT_AFTER_ENTERING_CUP);
}

Task<> WaitForButtonPressed::Run(CancellationToken token) {
    bool wasPressed = false;
    const Mortal listener;
    // The flag only ever turns true, so a later press of another button does not undo the right
    // one.
    TutorialEventManager::OnTutorialButtonClickedEvent.Subscribe(
        &listener, [&](TutorialUIButton& button) { wasPressed = wasPressed || IsTarget(button); });
    // Awaited here and not returned, because the lambda and the handler refer to locals of this
    // coroutine, which must last as long as the wait.
    const Task<> press = Poll([&] { return wasPressed; }, token);
    co_await press;
}

Task<> WaitForCameraShowcaseHoleAnimation::Run(CancellationToken token) {
    // The event belongs to the class and not to one match, so the game manager's life tells when
    // the match is over. With 0 closing seconds the next step follows without a breath.
    return WaitForEvent(SkimmoCameraController::CameraShowcaseHoleAnimationCompletedEvent,
                        SkimmoNetworkGameManager::Singleton()->Life(), token, 0);
}

Task<> WaitForScreenTap::Run(CancellationToken token) {
    const Ref<TutorialSpeechBubble> bubble = &TutorialManager::Singleton()->SpeechBubble();
    bubble->SetTapHintShown(_showsTapHint);
    // The tap that closes a dialog is the dialog's, and may have taken it off the stack by now.
    const auto isDone = [wasDialogOpen = true]() mutable {
        // What counts is whether a dialog was open at the previous look. If one closes on a tap,
        // that look still gets the old true and ignores the tap, and the next look accepts one.
        // Starting from true also rules out the first look, so a tap that ended the step before is
        // not taken twice.
        const bool isOurs = !std::exchange(wasDialogOpen, TutorialManager::IsDialogOpen());
        return isOurs && WasScreenTapped();
    };
    const Task<> tap = Poll(isDone, token);
    co_await tap;
    // A skip throws out of the await above and passes this by; TutorialManager::Hide then hides
    // and resets the bubble.
    bubble->SetTapHintShown(false);
}

Task<> WaitForSceneLoad::Run(CancellationToken token) {
    // The token keeps a skip made during the load, and the Pause at the end throws it once the
    // scene is active.
    while (Scenes::Active().Name() != _sceneName)
        co_await NextFrame();
    co_await NextFrame();
    const Task<> pause = Pause(ClosingSeconds, token);
    co_await pause;
}

Task<> WaitForSeconds::Run(CancellationToken token) {
    return Pause(_delayInSeconds, token);
}

Task<> SubscribeGameplayRestartHoleWorkaround::Run(CancellationToken) {
    // The manager is the subscriber and not this step, so the effect lasts beyond the step, until
    // the Unsubscribe step runs.
    TutorialManager::Singleton()->SubscribeGameplayRestartHoleWorkaround();
    return {};
}

Task<> UnsubscribeGameplayRestartHoleWorkaround::Run(CancellationToken) {
    TutorialManager::Singleton()->UnsubscribeGameplayRestartHoleWorkaround();
    return {};
}

} // namespace pw

#include "moc_WaitingSteps.cpp"
