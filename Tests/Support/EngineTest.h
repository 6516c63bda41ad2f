#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Core/Task.h"
#include "Platform/Scene/Engine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class QCoreApplication;

namespace pw {

/// A running engine on the stepped clock, with an empty data folder and no window.
/// An error that is logged and not claimed with `TakeLog` fails the test, and the log is printed on failure.
class EngineTest : public testing::Test, public Mortal {
protected:
    static constexpr float Frame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Also lets Qt deliver what has arrived: replies, queued signals.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// False if the condition does not hold within that much stepped time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);
    /// For what happens outside the clock, on a socket or in another process: the limit is in real time, and the clock
    /// runs no faster than that.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double realSeconds = 60);

    /// Waits as `WaitFor` does, then gives the task's result or throws its failure.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(WaitFor([&] { return task.IsCompleted(); })) << "The task never completed.";
        return task.Result();
    }

    /// Removes the log entries that contain `text` and tells how many there were.
    int TakeLog(std::string_view text);
    /// Forgets the entries kept so far that would not fail the test, so that a long test holds no more than a short
    /// one. Errors stay, to be claimed or to fail it.
    void ForgetHarmlessLog();

    /// Adds a file that only this test sees. A QML file gets `import Pellowick` in front.
    void WriteAsset(const std::string& key, std::string_view content);

    /// Ends the engine and starts another on the same data folder and assets, as a new launch would.
    /// `whileStopped` runs once the engine has saved and shut down, as something outside the game would.
    void RestartEngine(const std::function<void()>& whileStopped = {});

private:
    void StartEngine();
    std::filesystem::path Folder(const char* name) const;

    std::unique_ptr<QCoreApplication> _application;
    QTemporaryDir _folder;
    std::vector<LogEntry> _log;
    Log::Handler _previousLogHandler;
    std::optional<Engine> _engine;
};

} // namespace pw
