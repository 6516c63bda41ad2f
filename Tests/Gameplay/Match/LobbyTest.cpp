/*
 * Runs friendly matches on loopback, either with extra birds in one process or with guests in
 * processes of their own. The host starts a guest with an invitation in its environment, and the
 * guest runs the same test and recognises its part by that variable. Reports travel back as
 * prefixed lines on the guest's standard error. While either side waits, PlayUntil keeps its game
 * stepping in real time, so that the two can go on talking to each other.
 */
#include "Tests/Gameplay/Match/LobbyTest.h"

#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"

#include <QCoreApplication>
#include <cstdio>
#include <thread>

namespace pw {

namespace {

using namespace std::chrono_literals;

constexpr auto InvitationVariable = "PELLOWICK_TEST_INVITATION";
constexpr auto ReportPrefix = "REPORT ";

} // namespace

bool LobbyTest::IsInLobbyWith(std::size_t birds) {
    return Lobby() && Lobby()->CurrentFriendlyMatchState() == FriendlyMatchStateType::Social &&
           Game()->CurrentLevelName == "Courses/Social" && Game()->LevelIsLoaded() && Game()->Birds().size() == birds;
}

void LobbyTest::HostLobby() {
    // Set before Launch, which starts the app with the options as they stand.
    Options.Host = "127.0.0.1";
    Launch();
    ASSERT_TRUE(StepUntil([] { return IsInLobbyWith(1); }));
}

SkimmoNetworkBird& LobbyTest::AddBird() {
    SkimmoNetworkBird& bird = Game()->SpawnBird(ServerClientId);
    Game()->TrackSkimmoBird(bird);
    return bird;
}

// Brings the count up with penalty strokes and then raises the cup's event directly, so the bird
// need not move. A bird that already has the given number of flaps or more keeps its count.
void LobbyTest::FinishIn(SkimmoNetworkBird& bird, int flaps, bool isSwish) {
    while (bird.FlapCount() < flaps)
        bird.DoStrokePenalty();
    GoalCupNode::CupTriggeredEvent.Raise(bird.NetworkObjectId(), isSwish);
}

ProcessesTest::~ProcessesTest() {
    // Also runs when an assertion has ended the test early, so no guest outlives it.
    for (QProcess& guest : Guests) {
        guest.kill();
        guest.waitForFinished();
    }
}

QProcess& ProcessesTest::StartGuest(const Json& invitation) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(InvitationVariable, QString::fromStdString(DumpJson(invitation)));
    // The guest's filter is built from the running test's own suite and name, so it runs this one
    // test and no other.
    const testing::TestInfo& self = *testing::UnitTest::GetInstance()->current_test_info();

    // A std::list keeps its elements in place, so the returned reference stays valid when more
    // guests are added.
    QProcess& guest = Guests.emplace_back();
    guest.setProcessEnvironment(environment);
    // Forwards only standard output. Standard error stays readable here, as the reports come
    // through it.
    guest.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    guest.start(QCoreApplication::applicationFilePath(),
                {"--gtest_brief=1", QString("--gtest_filter=%1.%2").arg(self.test_suite_name(), self.name())});
    return guest;
}

std::string ProcessesTest::AwaitReportOf(QProcess& guest) {
    guest.setReadChannel(QProcess::StandardError);
    // A full line counts before the end of the process does, so a report written just before the
    // guest exits is still read. The loop below ends when the guest has stopped with no full line
    // left, or when PlayUntil runs out of time.
    const auto hasNews = [&] { return guest.canReadLine() || guest.state() == QProcess::NotRunning; };
    while (PlayUntil(hasNews) && guest.canReadLine()) {
        const QByteArray line = guest.readLine();
        // From "REPORT ready" the seven characters of the prefix are cut, which leaves "ready".
        if (line.startsWith(ReportPrefix))
            return line.mid(std::strlen(ReportPrefix)).trimmed().toStdString();
        // What a failing guest prints, its log among it, goes to the host's output, where it can be read.
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    }
    return {};
}

void ProcessesTest::ExpectCleanExit(QProcess& guest) {
    ASSERT_TRUE(PlayUntil([&] { return guest.state() == QProcess::NotRunning; }));
    EXPECT_TRUE(guest.exitStatus() == QProcess::NormalExit && guest.exitCode() == 0)
        << guest.readAllStandardError().toStdString();
}

bool ProcessesTest::IsGuest() {
    return qEnvironmentVariableIsSet(InvitationVariable);
}

Json ProcessesTest::Invitation() {
    return ParseJson(qgetenv(InvitationVariable).toStdString());
}

void ProcessesTest::Report(const std::string& text) {
    // The line break is required, because the host reads whole lines only.
    fmt::print(stderr, "{0}{1}\n", ReportPrefix, text);
}

bool ProcessesTest::PlayUntil(const std::function<bool()>& condition) {
    auto last = std::chrono::steady_clock::now();
    const auto deadline = last + 100s;
    // Each step lasts as long as really passed since the one before: after a gap of 25 ms the
    // engine advances by 0.025 s. A condition that is first met in the step that crosses the
    // deadline still counts as a timeout.
    while (!condition() && last < deadline) {
        std::this_thread::sleep_for(10ms);
        QCoreApplication::processEvents();
        const auto now = std::chrono::steady_clock::now();
        Engine::Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    return last < deadline;
}

void ProcessesTest::PlayFor(double seconds) {
    // Measured on the engine's clock, but bound by PlayUntil's 100 seconds, so longer spans fail.
    const double end = Time::Realtime() + seconds;
    EXPECT_TRUE(PlayUntil([end] { return Time::Realtime() >= end; }));
}

} // namespace pw
