/*
 * The services that run beside the game are tested here: the job queue, pausing, the launch count,
 * borrowed routines, the kept log, error dialogs and command line flags. Most tests let jobs or
 * event handlers append letters to one trace string, so a single comparison shows what ran, in
 * which order and how far it got. Coroutines move on only when the test steps frames, so what a
 * job does before its first wait is visible at once.
 */
#include "Platform/Core/Application.h"
#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"
#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/Infrastructure/Utilities/AppLaunchCounter.h"
#include "Scripts/Infrastructure/Utilities/CommandLine.h"
#include "Scripts/Infrastructure/Utilities/Init.h"
#include "Scripts/Infrastructure/Utilities/PauseManager.h"
#include "Scripts/Infrastructure/Utilities/TarvoDebug.h"
#include "Scripts/Infrastructure/Utilities/TarvoHelper.h"
#include "Scripts/Infrastructure/Utilities/TaskQueue.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

struct AppServices : EngineTest {
    /// Writes its letter on starting, and a full stop a frame later.
    std::function<Task<>()> Job(char letter, bool fails = false) {
        return [this, letter, fails]() -> Task<> {
            trace += letter;
            co_await NextFrame();
            trace += '.';
            if (fails)
                throw Exception(std::string("failed: ") + letter);
        };
    }

    std::string trace;
};

TEST_F(AppServices, QueuedJobsRunInTurnAndFailuresStrandNobody) {
    TaskQueue queue;
    const TaskSource<> abandoned;
    // The first call starts the queue, and its task lasts until the queue is empty. A call made
    // meanwhile only adds a job and returns a completed task.
    const Task<> drained = queue.Enqueue(Job('a', true));
    EXPECT_TRUE(queue.Enqueue(Job('b', true)).IsCompleted());
    queue.Enqueue([&] { return abandoned.GetTask(); });
    queue.Enqueue(Job('c'));
    EXPECT_EQ(trace, "a");

    Step(5);
    // The third job waits on a task that nobody completes, so c cannot start however many frames
    // pass. Cancelling that task lets the queue go on.
    EXPECT_EQ(trace, "a.b.");
    abandoned.GetTask().Cancel();
    Step(2);
    EXPECT_EQ(trace, "a.b.c.");
    EXPECT_THROW(drained.Result(), Exception);
    // The failure of b went to the log, as its caller got a completed task that could not carry
    // it.
    EXPECT_EQ(TakeLog("failed: b"), 1);

    // A queue that has run empty starts again with the next job, at once and without a step.
    queue.Enqueue(Job('d'));
    EXPECT_EQ(trace, "a.b.c.d");
}

TEST_F(AppServices, ADestroyedQueueTakesItsJobsWithIt) {
    auto queue = std::make_unique<TaskQueue>();
    queue->Enqueue(Job('a'));
    queue->Enqueue(Job('b'));
    queue.reset();
    Step(3);
    // The running job is dropped at its wait, so its full stop never comes, and b never starts.
    EXPECT_EQ(trace, "a");
}

TEST_F(AppServices, PausingStopsTimeOnlyIfAskedAndIgnoresRepeats) {
    PauseManager::IsPausedChanged.Subscribe(this, [this](bool isPaused) { trace += isPaused ? 'P' : 'U'; });
    Time::SetTimeScale(2);
    PauseManager::Pause(false);
    // Already paused, so this call neither stops time nor raises the event, and the scale stays 2.
    PauseManager::Pause(true);
    EXPECT_EQ(Time::TimeScale(), 2);
    PauseManager::Unpause();
    PauseManager::Unpause();
    // Unpausing sets the scale to 1 and does not bring back the 2 from before the pause.
    EXPECT_EQ(Time::TimeScale(), 1);
    PauseManager::Pause(true);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(trace, "PUP");
}

TEST_F(AppServices, StartingUpCountsTheLaunchAndForwardsAppPauses) {
    Init::Initialize();
    RestartEngine();
    Init::Initialize();
    // The count is kept across the engine's restart, so the second start reports 2.
    EXPECT_EQ(TakeLog("[TARVO] (AppLaunchCounter : OnAppLaunch) Launch Count = 2"), 1);

    TarvoHelper::ApplicationPaused.Subscribe(this, [this] { trace += 'P'; });
    TarvoHelper::ApplicationUnpaused.Subscribe(this, [this] { trace += 'U'; });
    Application::SetInBackground(true);
    Application::SetInBackground(false);
    EXPECT_EQ(trace, "PU");
}

TEST_F(AppServices, ABorrowedRoutineRunsUntilItIsEnded) {
    TarvoHelper::BeginRoutine(Job('a'));
    TarvoHelper::EndRoutine(TarvoHelper::BeginRoutine(Job('b')));
    Step(2);
    TarvoHelper::BeginRoutine(Job('c'));
    TarvoHelper::EndAllRoutines();
    Step(2);
    // Each routine writes its letter as it begins. Only a lives through a frame and gets its full
    // stop; b and c are ended before theirs.
    EXPECT_EQ(trace, "ab.c");
}

// Logs from a lambda in a template with a comma in its return type, and from a coroutine. The log
// should still name just the class and the method.
template <class T>
struct Nest {
    static std::map<T, T> Chirp(size_t count) {
        [count] { Log::Warning("chirp {0}", count); }();
        return {};
    }
    static Task<> Sing() {
        Log::Info("song");
        co_return;
    }
};

TEST_F(AppServices, LogLinesNameTheirCallerAndOnlyTheLatestAreKept) {
    TarvoDebug::Initialize();
    Nest<int>::Sing();
    // One round more than the limit, on top of the song, so the song and "chirp 0" are pushed out
    // and "chirp 1" is the oldest line left.
    for (size_t i = 0; i <= TarvoDebug::MaxKeptLogs; ++i)
        Nest<int>::Chirp(i);

    EXPECT_EQ(TakeLog("[TARVO] (Nest : Sing) song"), 1);
    EXPECT_EQ(TakeLog("[TARVO] (Nest : Chirp) chirp 0"), 1);
    EXPECT_EQ(TarvoDebug::Logs().size(), TarvoDebug::MaxKeptLogs);
    EXPECT_EQ(TarvoDebug::Logs().front().message, "chirp 1");
}

TEST_F(AppServices, AnErrorReachesTheDialogWithItsLocalizedWords) {
    using namespace ExceptionExtensions;
    // Nobody listens to the dialog event yet, so the error ends up in the log.
    ShowDialogPopup(std::runtime_error("too early"));
    EXPECT_EQ(TakeLog("too early"), 1);

    std::vector<std::optional<LocalizedString>> shown;
    DialogPopupRequested.Subscribe(
        this, [&](const Exception& error, const auto&) { shown.push_back(TryGetLocalizedString(error)); });
    Exception mislabelled("plain");
    // A number stands where a localized string belongs, and it is treated as if there were none.
    mislabelled.Data["LocalizedErrorString"] = 7;

    ShowDialogPopup(mislabelled);
    ShowDialogPopup(WithLocalizedString(ArgumentException("full"), LocalizedErrorStrings::ERROR_MATCH_FULL, {8}));
    ShowDialogPopup(std::runtime_error("socket"), LocalizedErrorStrings::ERROR_LOST_CONNECTION);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[0]);
    // The values given with a string are named by their position, so the 8 is found under "0".
    EXPECT_TRUE(shown[1].value().Variables().contains("0"));
    EXPECT_TRUE(shown[2].value().Exists());
}

TEST(CommandLineFlags, TakeTheNextArgumentUnlessItIsAFlag) {
    // Names and values are turned to lower case, and the program's name is passed over. -server is
    // followed by another flag, so it has no value.
    const CommandLine::Flags expected{{"-port", "7777"}, {"-server", std::nullopt}, {"-name", "robin"}};
    EXPECT_EQ(CommandLine::Parse({"game", "-Port", "7777", "-server", "-name", "Robin"}), expected);
    // Both flags become "-a", and a repeated flag is refused rather than overwritten.
    EXPECT_THROW(CommandLine::Parse({"game", "-a", "-A"}), ArgumentException);
}

} // namespace
} // namespace pw
