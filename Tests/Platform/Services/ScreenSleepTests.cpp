/*
 * Checks that blockers keep the desktop's screen saver inhibited, by way of a private D-Bus
 * session bus. The fixture starts a dbus-daemon and points the environment at it, and
 * OfferScreenSaver puts a fake service on that bus. The fake records who asks and which cookies
 * are held. Requests cross the bus and take effect later, so the tests wait for a result or step
 * some frames to show that nothing more comes.
 */
#include "Platform/Core/Application.h"
#include "Platform/Services/Device/ScreenSleep.h"
#include "Tests/Support/EngineTest.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The desktop session's screen saver, as far as inhibiting it goes.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    std::vector<uint> Held;
    // Names stay here after their inhibition has ended, unlike the cookies in Held.
    std::vector<std::string> Applications;

public Q_SLOTS:
    uint Inhibit(const QString& application, const QString& /*reason*/) {
        Applications.push_back(application.toStdString());
        // Counting starts from 40, so the first cookie is 41 and a second request is recognisable
        // as 42.
        Held.push_back(++_lastCookie);
        return _lastCookie;
    }

    void UnInhibit(uint cookie) { std::erase(Held, cookie); }

private:
    uint _lastCookie = 40;
};

/// A session bus of its own, which the game takes for the desktop's.
class ScreenSleep : public EngineTest {
protected:
    ScreenSleep() {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        // An early return leaves the address empty, which makes SetUp skip the test.
        if (daemon.isEmpty())
            return;
        // The daemon prints its address to standard output, where it is read below. Without a fork
        // it stays this process's child, so the destructor can end it.
        _bus.start(daemon, {"--session", "--nofork", "--nopidfile", "--print-address=1",
                            "--address=unix:dir=" + _socketFolder.path()});
        if (!_bus.waitForReadyRead(10'000))
            return;
        _address = _bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", _address.toUtf8());
    }

    ~ScreenSleep() override {
        QDBusConnection::disconnectFromBus("screen saver");
        _bus.kill();
        _bus.waitForFinished();
    }

    void SetUp() override {
        if (_address.isEmpty())
            GTEST_SKIP() << "No session bus could be started: dbus-daemon is missing.";
    }

    // The registered name and object path belong to the connection, which lives on under its own
    // name until the destructor drops it.
    void OfferScreenSaver() {
        QDBusConnection service = QDBusConnection::connectToBus(_address, "screen saver");
        ASSERT_TRUE(service.registerService("org.freedesktop.ScreenSaver"));
        ASSERT_TRUE(
            service.registerObject("/org/freedesktop/ScreenSaver", &ScreenSaver, QDBusConnection::ExportAllSlots));
    }

    FakeScreenSaver ScreenSaver;

private:
    // Declared before the process, so the folder with the socket is removed after it.
    QTemporaryDir _socketFolder;
    QProcess _bus;
    QString _address;
};

TEST_F(ScreenSleep, TheGameHoldsOneInhibitionWhileABlockerLivesAndTheGameIsInFront) {
    // A failed assertion in a helper leaves only the helper, so this stops the test as well.
    ASSERT_NO_FATAL_FAILURE(OfferScreenSaver());
    auto first = std::make_optional<ScreenSleepBlocker>();
    auto second = std::make_optional<ScreenSleepBlocker>();
    ASSERT_TRUE(WaitFor([&] { return !ScreenSaver.Held.empty(); }));
    // Gives a second request, from the second blocker, time to arrive if one were sent.
    Step(10);
    EXPECT_THAT(ScreenSaver.Held, ElementsAre(41));
    EXPECT_THAT(ScreenSaver.Applications, ElementsAre("Pellowick"));

    Application::SetInBackground(true);
    EXPECT_FALSE(ScreenSleepBlocker::IsBlocking());
    ASSERT_TRUE(WaitFor([&] { return ScreenSaver.Held.empty(); }));
    Application::SetInBackground(false);
    ASSERT_TRUE(WaitFor([&] { return !ScreenSaver.Held.empty(); }));

    first.reset();
    Step(10);
    EXPECT_THAT(ScreenSaver.Held, ElementsAre(42));
    second.reset();
    EXPECT_TRUE(WaitFor([&] { return ScreenSaver.Held.empty(); }));
}

TEST_F(ScreenSleep, ABlockerThatIsGoneBeforeTheAnswerComesLetsGoOfIt) {
    ASSERT_NO_FATAL_FAILURE(OfferScreenSaver());
    std::make_optional<ScreenSleepBlocker>().reset();
    // Held is empty before the request arrives too, so waiting for the name first proves that
    // there was something to let go.
    ASSERT_TRUE(WaitFor([&] { return !ScreenSaver.Applications.empty(); }));
    EXPECT_TRUE(WaitFor([&] { return ScreenSaver.Held.empty(); }));
}

TEST_F(ScreenSleep, WithoutAScreenSaverTheGameAsksOnceAndPlaysOn) {
    {
        const ScreenSleepBlocker blocker;
        EXPECT_TRUE(ScreenSleepBlocker::IsBlocking());
        ASSERT_TRUE(WaitFor([&] { return TakeLog("The screen may sleep during play") == 1; }));
    }
    const ScreenSleepBlocker again;
    Step(30);
    // The earlier message was already taken from the log, so 0 means that the second blocker added
    // none.
    EXPECT_EQ(TakeLog("The screen may sleep during play"), 0);
}

} // namespace
} // namespace pw

#include "ScreenSleepTests.moc"
