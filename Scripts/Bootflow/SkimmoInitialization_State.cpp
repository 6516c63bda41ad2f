/*
 * Runs the boot: it selects the configured steps, runs them strictly one after another, plays the
 * welcome tutorial if it is due and then moves on to the home state. A step that throws is logged
 * and the next one starts, while a step that never finishes holds up everything behind it. During
 * a step the state listens to the log, and the text collected in _capturedLogs is printed under
 * that step's prefix. That one buffer is shared by the steps, so two of them must not overlap.
 */
#include "Scripts/Bootflow/SkimmoInitialization_State.h"

#include "Platform/Core/LogHook.h"
#include "Platform/Core/TypeName.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Tutorial/TutorialManager.h"

#include <cctype>

namespace pw {

PW_QML_BASE(IBootFlowInitializationStep)
PW_QML_TYPE(SkimmoInitialization_State)

namespace {

// Not the game's clock, which stands still within a frame.
using Stopwatch = std::chrono::steady_clock;

/// With a comma between each three digits of the whole part, as "1,234.57".
std::string Grouped(double value, int decimals) {
    std::string text = fmt::format("{0:.{1}f}", value, decimals);
    // Without decimals there is no point to find, so the grouping starts from the end of the text.
    const size_t point = decimals > 0 ? text.find('.') : text.size();
    // In "1234567.00" the point is at 7, so commas go in at 4 and then at 1, giving
    // "1,234,567.00". The digit test stops at a minus sign, so "-123.00" does not become
    // "-,123.00".
    for (size_t at = point; at > 3 && std::isdigit(static_cast<unsigned char>(text[at - 4])); at -= 3)
        text.insert(at - 3, ",");
    return text;
}

} // namespace

std::string SkimmoInitialization_State::FormatDuration(std::chrono::duration<double> elapsed) {
    // The cast cuts off fractions, so 0.9996 seconds is still "999ms", while a full second is
    // shown as "1.00s".
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return milliseconds <= 999 ? fmt::format("{0}ms", milliseconds) : Grouped(elapsed.count(), 2) + "s";
}

void SkimmoInitialization_State::OnEnterState() {
    FSM_State::OnEnterState();
    // The task is not awaited, so entering the state returns at the first wait and the boot goes
    // on over later frames.
    PerformAsyncInitialization();
}

Task<> SkimmoInitialization_State::PerformAsyncInitialization() {
    Log::Info("[INIT] Starting initialization.");
    const auto start = Stopwatch::now();

    // Selected before the run so that the numbering fits: with 12 steps and 2 left out, the third
    // to run is logged as [003/010].
    std::vector<Ref<IBootFlowInitializationStep>> steps;
    for (const Ref<IBootFlowInitializationStep>& step : _initializationSteps) {
        if (!step->IsMenusOnly || !LaunchOptions::Current.SkipsMenus())
            steps.push_back(step);
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string prefix =
            fmt::format("[INIT] [{0:03}/{1:03}] {2}: ", i + 1, steps.size(), TypeNameOf(*steps[i]));
        co_await RunStep(steps[i], prefix);
    }

    const std::chrono::duration<double> elapsed = Stopwatch::now() - start;
    Log::Info("[INIT] Completed initialization in {0}s", Grouped(elapsed.count(), 3));
    co_await OnInitializationComplete();
}

Task<> SkimmoInitialization_State::RunStep(Ref<IBootFlowInitializationStep> step, std::string prefix) {
    Log::Info("{0}Started", prefix);
    _capturedLogs.clear();
    // Subscribed after the "Started" line, which therefore does not count as output of the step.
    LogHook::MessageReceived().Subscribe(this, &SkimmoInitialization_State::OnLogReceived);
    const auto start = Stopwatch::now();
    bool hasSucceeded = true;
    try {
        // Execute can throw before it returns a task, so the call stands inside the try as well as
        // the await.
        const Task<> running = step->Execute();
        co_await running;
    } catch (const std::exception& error) {
        hasSucceeded = false;
        // Logged while the hook is still attached, so the listener hears of the error too.
        Log::Exception(error);
    }
    const std::string duration = FormatDuration(Stopwatch::now() - start);
    // Must come before the summary below, which would otherwise feed the listener while its own
    // buffer is being printed.
    LogHook::MessageReceived().Unsubscribe(this);

    if (!_capturedLogs.empty())
        Log::Info("{0}Captured logs:\n{1}", prefix, _capturedLogs);
    if (hasSucceeded)
        Log::Info("{0}Successfully finished in {1}", prefix, duration);
    else
        Log::Info("{0}Failed to finish step ({1})", prefix, duration);
}

Task<> SkimmoInitialization_State::OnInitializationComplete() {
    if (TutorialData* tutorial = FindWelcomeTutorial())
        co_await PlayWelcomeTutorial(tutorial);
    // A tutorial that got as far as its hole comes home by leaving the match.
    if (IsStateActive)
        Machine().ChangeState(_homeState);
}

TutorialData* SkimmoInitialization_State::FindWelcomeTutorial() const {
    // The cheap conditions come first, so the asset is loaded only if a tutorial could be played
    // at all. Null tells the caller to go straight home.
    if (_welcomeTutorialData.empty() || !TutorialManager::TryGetSingleton() || LaunchOptions::Current.SkipsMenus())
        return nullptr;
    TutorialData& tutorial = Assets::Load<TutorialData>(_welcomeTutorialData);
    return TutorialManager::HasCompletedTutorial(tutorial) ? nullptr : &tutorial;
}

Task<> SkimmoInitialization_State::PlayWelcomeTutorial(Ref<TutorialData> tutorial) {
    Log::Info("[INIT] Entering Tutorial.");
    const Ref<ClientSessionManager> session = ClientSessionManager::Singleton();
    // Attached only for the length of the tutorial, so connections at other times do not move the
    // machine from here.
    session->ConnectReadyEvent.Subscribe(this, &SkimmoInitialization_State::OnConnectReady);
    co_await DelayRealtime(1);
    try {
        const Task<> playing = TutorialManager::Singleton()->PlayTutorial(tutorial, false);
        co_await playing;
    } catch (const std::exception& error) {
        Log::Exception(error);
        // A training hole has no way out of its own.
        if (const auto game = NetworkGameManager::Singleton())
            game->ExitGame();
    }
    // Reached after a failure too, since standard exceptions are caught above.
    session->ConnectReadyEvent.Unsubscribe(this);
}

// The connect state loads the game scene behind the wipe.
void SkimmoInitialization_State::OnConnectReady(bool success) {
    // A failed connection leaves this state active, and OnInitializationComplete then goes home
    // once the tutorial's task has ended.
    if (success)
        Machine().ChangeState(_connectState);
}

} // namespace pw

#include "moc_IBootFlowInitializationStep.cpp"
#include "moc_SkimmoInitialization_State.cpp"
