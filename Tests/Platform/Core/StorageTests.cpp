/*
 * Checks that saved values survive restarts, damaged files, failed writes and killed processes.
 * Tests set values through the stores, or write the files directly, then restart the engine so
 * that the next read comes from disk. Log counts are compared as well, because a fault must be
 * reported once and not at every read. Two tests fork a child that saves until it is killed, and
 * the parent then reads what is left.
 */
#include "Platform/Core/Application.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/KeyValueStore.h"
#include "Tests/Support/EngineTest.h"

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pw {
namespace {

struct Storage : EngineTest {
    const std::filesystem::path file = Application::PersistentDataPath() / "PlayerPrefs.json";
};

TEST_F(Storage, TheTwoStoresKeepTheirOwnTypedValuesAcrossARestart) {
    PlayerPrefs().SetFloat("zoom", 0.1f);
    PlayerPrefs().SetString("gone", "soon");
    PlayerPrefs().DeleteKey("gone");
    // Beyond 2 to the power of 53 a double cannot hold every whole number: stored as one, this
    // would lose its final 1.
    PreferencesStore().SetLong("zoom", 639'000'000'000'000'001);
    PreferencesStore().SetBool("named", true);
    RestartEngine();

    EXPECT_EQ(PlayerPrefs().GetFloat("zoom"), 0.1f);
    // Both stores use the key zoom with different types, and a read as the wrong type gives the
    // caller's default.
    EXPECT_EQ(PlayerPrefs().GetString("zoom", "other type"), "other type");
    EXPECT_EQ(TakeLog("holds number under \"zoom\" where a text belongs"), 1);
    EXPECT_FALSE(PlayerPrefs().HasKey("gone"));
    EXPECT_EQ(PreferencesStore().GetLong("zoom"), 639'000'000'000'000'001);

    PlayerPrefs().DeleteAll();
    RestartEngine();
    EXPECT_FALSE(PlayerPrefs().HasKey("zoom"));
    EXPECT_TRUE(PreferencesStore().GetBool("named"));
}

TEST_F(Storage, ADamagedFileIsLoggedAndTheDefaultsAreUsed) {
    for (const char* damage : {"", R"({"launches": 4)", "[4]", "\xff\xfe"}) {
        // Drops the values that the last round left in memory, so that the read below has to open
        // the damaged file.
        RestartEngine();
        Files::WriteAtomically(file, damage);
        EXPECT_EQ(PlayerPrefs().GetInt("launches", 7), 7);
        EXPECT_EQ(TakeLog("is damaged"), 1);

        PlayerPrefs().SetInt("launches", 1);
        // One frame is enough to write the change without a call to Save, and the damaged text is
        // replaced as a whole.
        Step();
        EXPECT_EQ(Files::Read(file), R"({"launches":1})");
    }
}

TEST_F(Storage, AValueOfAnotherTypeIsLoggedOnceAndReadsAsMissing) {
    Files::WriteAtomically(file, R"({"flag": 1, "small": 5000000000, "count": 2.5, "ratio": "0.5", "name": 7})");
    // The second pass repeats all five mismatches without logging them again, so the count below
    // is 5 and not 10. The absent key logs nothing.
    for (int read = 0; read < 2; ++read) {
        EXPECT_TRUE(PlayerPrefs().GetBool("flag", true));
        EXPECT_EQ(PlayerPrefs().GetInt("small", 3), 3);
        EXPECT_EQ(PlayerPrefs().GetLong("count", 3), 3);
        EXPECT_EQ(PlayerPrefs().GetFloat("ratio", 3), 3);
        EXPECT_EQ(PlayerPrefs().GetString("name", "x"), "x");
        EXPECT_EQ(PlayerPrefs().GetString("absent", "x"), "x");
    }
    // 5000000000 is too large for 32 bits but fits a long, so the refused read above must not have
    // discarded it.
    EXPECT_EQ(PlayerPrefs().GetLong("small"), 5'000'000'000);
    EXPECT_EQ(PlayerPrefs().GetFloat("count"), 2.5f);
    EXPECT_EQ(TakeLog("so it is ignored"), 5);

    PlayerPrefs().SetString("name", "Wren");
    PlayerPrefs().SetInt("ratio", 1);
    EXPECT_EQ(PlayerPrefs().GetFloat("ratio"), 1);
    EXPECT_EQ(PlayerPrefs().GetInt("name"), 0);
    // The new value is logged although the old one under this key already was.
    EXPECT_EQ(TakeLog("holds string under \"name\" where a whole number of 32 bits belongs"), 1);
}

TEST_F(Storage, ACredentialOutlivesTheDamageOfEitherOfItsTwoFiles) {
    const std::filesystem::path preferences = Application::PersistentDataPath() / "Preferences.json";
    const std::filesystem::path copy = Application::PersistentDataPath() / "Credentials.json";
    // As a device that signed in before there was a copy has it.
    Files::WriteAtomically(preferences, R"({"secret": "s3"})");
    EXPECT_EQ(Credentials::Get("secret"), "s3");
    EXPECT_EQ(Files::Read(copy), R"({"secret":"s3"})");
    EXPECT_EQ(TakeLog("is written again from the other"), 1);

    // Each round damages one file and relies on the other. The third works only if the second
    // repaired the copy.
    for (const auto& damaged : {preferences, copy, preferences}) {
        RestartEngine([&] { Files::WriteAtomically(damaged, "{\"secret"); });
        EXPECT_EQ(Credentials::Get("secret"), "s3");
        EXPECT_EQ(TakeLog("is damaged"), 1);
        EXPECT_EQ(TakeLog("is written again from the other"), 1);
    }
    RestartEngine();
    EXPECT_EQ(Credentials::Get("secret"), "s3");
    EXPECT_EQ(TakeLog("is written again"), 0);

    Credentials::Delete("secret");
    RestartEngine();
    // The deletion must reach both files, or the one left would bring the secret back.
    EXPECT_EQ(Credentials::Get("secret"), "");
}

TEST_F(Storage, AFailedSaveIsLoggedAndTriedAgain) {
    PlayerPrefs().SetInt("launches", 1);
    // A directory in the file's place makes the write fail.
    std::filesystem::create_directories(file);
    PlayerPrefs().Save();
    EXPECT_EQ(TakeLog("Cannot write"), 1);

    std::filesystem::remove(file);
    // The failed save kept the change pending, so it is written without being set again.
    PlayerPrefs().Save();
    EXPECT_EQ(Files::Read(file), R"({"launches":1})");
}

TEST_F(Storage, AKillInTheMiddleOfASaveLeavesTheOldFile) {
    PlayerPrefs().SetString("account", "old");
    PlayerPrefs().Save();

    const pid_t child = fork();
    if (child == 0) {
        // The system stops the writer partway, on reaching this size.
        const rlimit size{1000, 1000};
        // The save needs over 100,000 bytes and may write 1000, so the signal arrives in the
        // middle of it.
        setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        PlayerPrefs().SetString("account", std::string(100'000, 'n'));
        PlayerPrefs().Save();
        // Ends the child without running the rest of the test a second time.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An ordinary exit would mean that the save was not interrupted, and the check below would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status));

    RestartEngine();
    EXPECT_EQ(PlayerPrefs().GetString("account"), "old");
}

TEST_F(Storage, AKillAtAnyMomentLosesAtMostTheChangeThatWasBeingSaved) {
    constexpr int Rounds = 12;
    // The fixed seed gives the same sequence of random draws in each run.
    std::mt19937 random(7);
    for (int round = 0; round < Rounds; ++round) {
        // Each round starts from nothing saved, or a kill before the child's first save would find the last round's.
        PlayerPrefs().DeleteAll();
        PlayerPrefs().Save();
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            // Each change is told once it is saved. The payload's length varies, so that writes differ in size.
            for (int change = 1;; ++change) {
                PlayerPrefs().SetInt("change", change);
                // The length follows from the change alone, so the parent can work it out: change
                // 541 gives 20017, which wraps to 17.
                PlayerPrefs().SetString("payload", std::string(change * 37 % 20'000, 'p'));
                PlayerPrefs().Save();
                if (write(channel[1], &change, sizeof change) != sizeof change)
                    _exit(1);
            }
        }
        // The parent's own writing end must be closed, or the reads below would wait forever
        // instead of meeting the end of the pipe.
        close(channel[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(1000, 40'000)(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int saved = 0;
        for (int told = 0; read(channel[0], &told, sizeof told) == sizeof told;)
            saved = told;
        close(channel[0]);

        RestartEngine();
        const int kept = PlayerPrefs().GetInt("change");
        // The child may die after saving a change but before telling it, so one more than the last
        // number told is right too.
        EXPECT_TRUE(kept == saved || kept == saved + 1) << kept << " kept of " << saved << " saved";
        // Both values must come from the same save, so the length has to match the change that was
        // kept.
        EXPECT_EQ(PlayerPrefs().GetString("payload").size(), static_cast<size_t>(kept * 37 % 20'000));
        EXPECT_EQ(TakeLog("is damaged"), 0);
    }
}

} // namespace
} // namespace pw
