#include "Platform/Core/Application.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/KeyValueStore.h"
#include "Tests/Support/EngineTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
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
    PreferencesStore().SetLong("zoom", 639'000'000'000'000'001);
    PreferencesStore().SetBool("named", true);
    RestartEngine();

    EXPECT_EQ(PlayerPrefs().GetFloat("zoom"), 0.1f);
    EXPECT_EQ(PlayerPrefs().GetString("zoom", "other type"), "other type");
    EXPECT_FALSE(PlayerPrefs().HasKey("gone"));
    EXPECT_EQ(PreferencesStore().GetLong("zoom"), 639'000'000'000'000'001);

    PlayerPrefs().DeleteAll();
    RestartEngine();
    EXPECT_FALSE(PlayerPrefs().HasKey("zoom"));
    EXPECT_TRUE(PreferencesStore().GetBool("named"));
}

TEST_F(Storage, ADamagedFileIsLoggedAndTheDefaultsAreUsed) {
    for (const char* damage : {"", R"({"launches": 4)", "[4]", "\xff\xfe"}) {
        RestartEngine();
        Files::WriteAtomically(file, damage);
        EXPECT_EQ(PlayerPrefs().GetInt("launches", 7), 7);
        EXPECT_EQ(TakeLog("is damaged"), 1);

        PlayerPrefs().SetInt("launches", 1);
        Step();
        EXPECT_EQ(Files::Read(file), R"({"launches":1})");
    }
}

TEST_F(Storage, AFailedSaveIsLoggedAndTriedAgain) {
    PlayerPrefs().SetInt("launches", 1);
    std::filesystem::create_directories(file);
    PlayerPrefs().Save();
    EXPECT_EQ(TakeLog("Cannot write"), 1);

    std::filesystem::remove(file);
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
        setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        PlayerPrefs().SetString("account", std::string(100'000, 'n'));
        PlayerPrefs().Save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    RestartEngine();
    EXPECT_EQ(PlayerPrefs().GetString("account"), "old");
}

} // namespace
} // namespace pw
