/*
 * One test checks which servers count as reachable when only loopback exists, and how a sign-in
 * then fails. The outer run starts the same executable again under unshare, in a network namespace
 * of its own, and an environment variable tells the inner run to do the real work. The outer run
 * then turns the output and exit code of the inner one into a pass, a failure or a skip.
 */
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Tests/Support/EngineTest.h"

#include <QNetworkInformation>
#include <QProcess>

namespace pw {
namespace {

constexpr const char* InsideVariable = "PELLOWICK_TEST_IN_A_NETWORK_OF_LOOPBACK";

/// A session in a network namespace of its own, which has nothing but loopback, as a machine without a network has.
/// The test runs itself again in there.
class WithoutANetwork : public EngineTest {
protected:
    static bool IsInside() { return qEnvironmentVariableIsSet(InsideVariable); }

    /// False, with the reason, where no namespace can be made or the system watches the network itself.
    static testing::AssertionResult RunInside() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        QProcess inside;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(InsideVariable, "1");
        inside.setProcessEnvironment(environment);
        // The link is resolved here because inside the new process /proc/self/exe would name
        // unshare instead of this test program.
        const QString self = QString::fromStdString(std::filesystem::canonical("/proc/self/exe"));
        // Mapping the user to root lets an ordinary user create the network namespace, where the
        // kernel permits it. The filter limits the inner run to the current test.
        inside.start("unshare", {"--map-root-user", "--net", self,
                                 QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        if (!inside.waitForFinished(120'000))
            return testing::AssertionFailure() << "The test never ended in its own network.";
        const QString output = inside.readAllStandardOutput() + inside.readAllStandardError();
        if (inside.error() == QProcess::FailedToStart || output.contains("unshare failed"))
            return testing::AssertionFailure() << "No network namespace can be made here: " << output.toStdString();
        // A skipped test still exits with 0, so the output has to be searched before the exit code
        // means anything.
        if (output.contains("[  SKIPPED ]"))
            return testing::AssertionFailure() << output.toStdString();
        // A failure in the inner run is reported here as a failure of the outer test, with the
        // full output. The success returned below only says that the inner run took place.
        EXPECT_EQ(inside.exitCode(), 0) << output.toStdString();
        return testing::AssertionSuccess();
    }
};

TEST_F(WithoutANetwork, OnlyALoopbackServerIsReachableAndTheSignInFailsAsUnreachable) {
    if (!IsInside()) {
        if (const testing::AssertionResult ran = RunInside(); !ran)
            GTEST_SKIP() << ran.message();
        return;
    }
    // With a backend loaded, reachability is the system's answer, so the inner run skips, and
    // RunInside passes that on as its reason.
    if (QNetworkInformation::loadDefaultBackend())
        GTEST_SKIP() << "The system tells whether the network is reachable.";

    WriteAsset("Templates/TestSession.qml", R"(WorldObject {
        SkimmoClientSessionManager { productionEnvironmentConfig: EnvironmentConfigData {} }
    })");
    Instantiate("TestSession");
    Step();
    SkimmoClientSessionManager& session = *SkimmoClientSessionManager::Singleton();
    for (const auto& [server, isReachable] : {std::pair{"http://198.51.100.7:8430", false},
                                              {"https://pellowick.example", false},
                                              {"http://127.0.0.1:8430", true},
                                              {"http://localhost:8430", true}}) {
        session.BC->Init(server, "1.0.0");
        EXPECT_EQ(session.BC->IsNetworkReachable(), isReachable) << server;
    }

    // The loop ends on localhost, which is reachable, so a remote server has to be set again
    // before the sign-in can fail.
    session.BC->Init("http://198.51.100.7:8430", "1.0.0");
    const SharedSessionStatus status = Await(session.AuthenticatePlayer());
    EXPECT_EQ(status->ErrorCode, SessionErrorCodes::InternetNotReachable);
    EXPECT_EQ(status->ErrorMessage, "Internet Not Reachable.");
    EXPECT_EQ(TakeLog("Internet not reachable"), 1);
}

} // namespace
} // namespace pw
