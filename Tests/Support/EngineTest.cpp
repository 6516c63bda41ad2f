/*
 * Gives each test an engine with its own folders and a captured log, and steps it frame by frame.
 * The constructor installs the log handler before starting the engine, and the destructor removes
 * it after the engine has gone, so messages from both ends are captured. Errors still in the log
 * at the end fail the test.
 */
#include "Tests/Support/EngineTest.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Application.h"

#include <QGuiApplication>
#include <fstream>
#include <thread>

namespace pw {
namespace {

std::unique_ptr<QCoreApplication> CreateApplication() {
    // Static because Qt keeps referring to the argument count and array for as long as the
    // application lives.
    static int argumentCount = 1;
    static char name[] = "pellowick-tests";
    static char* arguments[] = {name, nullptr};
    // An application that already exists is used and not owned, so this test will not destroy it.
    if (QCoreApplication::instance())
        return nullptr;
    // Must precede the application, which chooses its platform when constructed. A value set from
    // outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argumentCount, arguments);
}

} // namespace

EngineTest::EngineTest() : _application(CreateApplication()) {
    _previousLogHandler = Log::SetHandler([this](const LogEntry& entry) { _log.push_back(entry); });
    Application::SetPersistentDataPath(Folder("Data"));
    StartEngine();
}

EngineTest::~EngineTest() {
    EndLife();
    _engine.reset();
    Log::SetHandler(_previousLogHandler);
    for (const LogEntry& entry : _log) {
        if (entry.Type != LogType::Log && entry.Type != LogType::Warning)
            ADD_FAILURE() << "Logged error: " << entry.Message;
    }
    // Covers failures of the test itself as well as those just added. The whole log then goes to
    // the previous handler, harmless entries included.
    if (HasFailure()) {
        for (const LogEntry& entry : _log)
            _previousLogHandler(entry);
    }
}

void EngineTest::StartEngine() {
    _engine.emplace();
    Assets::AddRoot(Folder("Assets"));
}

// The folders stay, so the new engine finds what the old one saved. `whileStopped` can change
// files while no engine exists.
void EngineTest::RestartEngine(const std::function<void()>& whileStopped) {
    _engine.reset();
    if (whileStopped)
        whileStopped();
    StartEngine();
}

std::filesystem::path EngineTest::Folder(const char* name) const {
    return _folder.filePath(name).toStdString();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        QCoreApplication::processEvents();
        // processEvents alone leaves deleteLater objects alive when no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Engine::Step(Frame);
    }
}

void EngineTest::StepSeconds(double seconds) {
    // Rounded, so that a quotient of 5.9999 gives 6 frames and not 5.
    Step(static_cast<int>(std::lround(seconds / Frame)));
}

// Counts simulated time and does not sleep. The condition is tested before the first frame and
// once more after the last.
bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (double elapsed = 0; elapsed < seconds; elapsed += Frame) {
        if (condition())
            return true;
        Step();
    }
    return condition();
}

// Measures real time, for work that goes on outside the frames. The condition is tested at least
// once, even with no time allowed.
bool EngineTest::WaitFor(const std::function<bool()>& condition, double realSeconds) {
    using Seconds = std::chrono::duration<double>;
    const auto deadline = std::chrono::steady_clock::now() + Seconds(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(Seconds(Frame));
        Step();
    }
    return true;
}

// Removes the entries that contain `text` and returns how many there were. A test takes the errors
// it expects this way, so the destructor does not fail it for them.
int EngineTest::TakeLog(std::string_view text) {
    return static_cast<int>(
        std::erase_if(_log, [&](const LogEntry& entry) { return entry.Message.find(text) != std::string::npos; }));
}

void EngineTest::ForgetHarmlessLog() {
    std::erase_if(_log,
                  [](const LogEntry& entry) { return entry.Type == LogType::Log || entry.Type == LogType::Warning; });
}

void EngineTest::WriteAsset(const std::string& key, std::string_view content) {
    const std::filesystem::path path = Folder("Assets") / key;
    std::filesystem::create_directories(path.parent_path());
    // QML files get the import line in front, so `content` starts on their second line.
    std::ofstream(path) << (key.ends_with(".qml") ? "import Pellowick\n" : "") << content;
}

} // namespace pw
