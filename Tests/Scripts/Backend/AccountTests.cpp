/*
 * Checks which account a device ends up in, and what stays behind when accounts change. The tests
 * sign in against a real server, then disturb something, such as the preferences, the session, the
 * password or the key file, and sign in again, mostly after a relaunch on the same data folder.
 * The account id taken at the start tells whether the same account came back. Some tests act on
 * the server through a second client, so that the game learns of the change only from its next
 * call.
 */
#include "Platform/Core/Application.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Services/Device/DeviceKeyStore.h"
#include "Scripts/DataManagement/Account/PendingLevelUps.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Tests/Scripts/Backend/PlayerTest.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using namespace rules::ReasonCode;
using testing::HasSubstr;
using testing::Not;
using Accounts = PlayerTest;

// Joins the contents of all regular files at any depth, so that one search covers the whole
// folder.
std::string ReadDataFolder() {
    std::string everything;
    for (const auto& entry : fs::recursive_directory_iterator(Application::PersistentDataPath())) {
        if (entry.is_regular_file())
            everything += Files::Read(entry).value();
    }
    return everything;
}

TEST_F(Accounts, ADeviceReturnsToItsOwnAccountOnEachServer) {
    EXPECT_FALSE(Session().CanAutoReauthenticate());
    SignIn();
    const std::string id = Account().AccountId;
    EXPECT_TRUE(Account().IsNewBrainCloudUser());
    EXPECT_FALSE(PreferencesStore().GetBool("has_player_name_been_set"));
    EXPECT_EQ(Await(Session().SetPlayerNameAsync("Wren")), "Wren");
    // A name of one letter is refused: the call yields nothing, logs one error, and the name set
    // before it stays, as the last part of the test shows.
    EXPECT_EQ(Await(Session().SetPlayerNameAsync("x")), std::nullopt);
    EXPECT_EQ(TakeLog("Failed to change name."), 1);

    // A second server knows nothing of this device, so the sign-in there has to make an account of
    // its own. The first server keeps running, because the test returns to it.
    const server::TestServer elsewhere;
    LaunchOptions::Current.Server = elsewhere.Url();
    Relaunch();
    SignIn();
    EXPECT_NE(Account().AccountId, id);

    // Neither the trailing slash nor the saved preference for another way to sign in may matter.
    // The address must still lead to the credentials stored for the first server, and the sign-in
    // must still be anonymous.
    LaunchOptions::Current.Server = _server.Url() + "/";
    PlayerPrefs().SetString(BCKey::PreferredAuthenticationType, "Google");
    Relaunch();
    SignIn();
    EXPECT_EQ(Session().CurrentBrainCloudSessionStatus()->AuthenticationType, AuthenticationType::Anonymous);
    EXPECT_EQ(Account().AccountId, id);
    EXPECT_EQ(Session().GetBirdDetails().DisplayName, "Wren");
    EXPECT_TRUE(PreferencesStore().GetBool("has_player_name_been_set"));
}

TEST_F(Accounts, NoDamageToThePreferencesCutsTheDeviceOffFromItsAccount) {
    SignIn();
    const std::string id = Account().AccountId;
    BuyEggs(1);
    const fs::path preferences = Application::PersistentDataPath() / "Preferences.json";
    const fs::path credentials = Application::PersistentDataPath() / "Credentials.json";
    const std::string whole = Files::Read(preferences).value();
    Json mistyped = Json::parse(whole);
    // The file stays valid JSON with its keys in place, but each top-level value is now the number
    // 0, so readers that expect text or objects meet the wrong type.
    for (auto& [key, value] : mistyped.items())
        value = 0;

    const std::pair<const char*, std::string> damages[] = {
        {"empty", ""},
        {"half-written", whole.substr(0, whole.size() / 2)},
        {"garbage", "\x7f\xff\x00 gone"},
        {"of another shape", "[" + whole + "]"},
        {"with every value of another type", mistyped.dump()},
    };
    for (const auto& [kind, damage] : damages) {
        SCOPED_TRACE(kind);
        // The damage is done while the engine is stopped, so that the new run is the first to read
        // it.
        Relaunch([&] { Files::WriteAtomically(preferences, damage); });
        SignIn();
        EXPECT_EQ(Account().AccountId, id);
        EXPECT_EQ(SyncedWealth().Eggs.size(), 1u);
        // Either message will do, since the kinds of damage differ in whether the text can still
        // be parsed. The damage must be logged at least once and not passed over in silence.
        EXPECT_GE(TakeLog("is damaged") + TakeLog("so it is ignored"), 1);
    }

    // A device that signed in before there was a second copy.
    Relaunch([&] { fs::remove(credentials); });
    SignIn();
    EXPECT_EQ(Account().AccountId, id);
    // With the preferences emptied as well, the account can be reached only if the sign-in just
    // before wrote the credentials file anew.
    Relaunch([&] { Files::WriteAtomically(preferences, ""); });
    SignIn();
    EXPECT_EQ(Account().AccountId, id);
    EXPECT_EQ(TakeLog("is damaged"), 1);
}

TEST_F(Accounts, TheServerJudgesTheAppsVersionByItsNumber) {
    // The app meets a minimum of 0.9 and falls short of 999. The minimum is an argument at the
    // server's start, so each case needs its own server.
    for (const auto& [minimum, code] : {std::pair{"0.9", 0}, {"999", AppTooOld}}) {
        const server::TestServer strict({.Arguments = {"--minimum-app-version", minimum}});
        LaunchOptions::Current.Server = strict.Url();
        Relaunch();
        EXPECT_EQ(TrySignIn(), code);
    }
}

TEST_F(Accounts, AnEndedSessionSignsThePlayerOutAndAVanishedAccountIsNotReplaced) {
    SignIn();
    server::ApiClient thief(_server.Url());
    // With the game's own token this client acts as the same player, so the account disappears
    // without the game having asked for it.
    thief.Token = Session().BC->SessionToken();
    thief.Call("player/delete");

    // The order matters: the first call hears from the server that the session has ended and signs
    // the player out, so the second fails with NoSession instead.
    EXPECT_EQ(ReasonOf(Session().GetAviary()), SessionExpired);
    EXPECT_EQ(ReasonOf(Session().GetServerTime()), NoSession);
    ExpectSessionErrors();
    // The device still holds credentials for the deleted account. Signing in must report that the
    // profile is missing rather than quietly start a new one.
    EXPECT_EQ(TrySignIn(), ProfileMissing);
}

TEST_F(Accounts, AMistypedPasswordLeavesTheAnonymousAccountWithinReach) {
    MakeEmailAccount();
    SignIn();
    const std::string id = Account().AccountId;
    BuyEggs(1);

    const auto status = Await(Session().RecoverAccountWithEmailCredentials(Email, "not-the-password"));
    EXPECT_EQ(status->ErrorCode, WrongPassword);
    EXPECT_EQ(TakeLog("Failed to authenticate BC."), 1);
    EXPECT_FALSE(Session().IsAuthenticated());
    // The mistyped password must not be stored, so that the sign-in after the relaunch goes by the
    // device's anonymous credentials again.
    EXPECT_FALSE(PreferencesStore().HasKey("email_identity_password"));
    EXPECT_EQ(Inventory().Eggs().size(), 1u);

    Relaunch();
    EXPECT_EQ(SyncedWealth().Eggs.size(), 1u);
    EXPECT_EQ(Account().AccountId, id);
}

TEST_F(Accounts, RecoveryBringsTheOtherAccountAndNothingOfTheOldOne) {
    server::ApiClient owner = MakeEmailAccount();
    _server.SetBux(owner.AccountId, 1000);
    // The owner's bird is hatched through the API alone, so the game can know of it only by
    // loading it from the server after the recovery.
    const Json ownersBird = owner.Run("client/OpenEgg", {{"itemId", owner.Buy("EggCommon")}})["hatched_bird"];

    SignIn();
    // The old account gets one of each thing that could leak into the other: a hatched bird, a
    // spare egg, a finished hole and a pending level-up.
    Await(Session().OpenEggAsync(Rarity::Common, BuyEggs(2)[0]));
    Finish(5, Pars::GoldFlaps);
    PendingLevelUps::Add({2, {}});

    EXPECT_TRUE(Await(Session().RecoverAccountWithEmailCredentials(Email, Password))->IsAuthenticated);
    EXPECT_EQ(Account().PlayerName, "Pip");
    EXPECT_TRUE(Inventory().Eggs().empty());
    EXPECT_TRUE(PendingLevelUps::Read().empty());
    // The aviary may still be loading when the recovery returns, so the birds are compared only
    // once it is in sync.
    ASSERT_TRUE(WaitFor([] { return !Aviary::IsOutOfSync; }));
    EXPECT_THAT(Birds(), testing::ElementsAre(Bird::DefaultBird, FromJson<Bird>(ownersBird)));

    // The first round signs in within the run that did the recovery, the second after a relaunch.
    // The single star is the one from MakeEmailAccount; the old account's hole 5 would raise the
    // count.
    for (int run = 0; run < 2; ++run) {
        SignIn();
        EXPECT_EQ(Account().AccountId, owner.AccountId);
        EXPECT_EQ(Progress().GetTotalStars(), 1);
        Relaunch();
    }
}

TEST_F(Accounts, SecuringAnAccountLeavesNoPasswordOrTokenInLogsOrFiles) {
    // Logging is switched on so that the search for secrets below covers the talkative case too.
    Session().SetEnableBrainCloudLogging(true);
    SignIn();
    const std::string id = Account().AccountId;
    const std::string firstToken = Session().BC->SessionToken();
    const std::string secret = PreferencesStore().GetString("backend " + _server.Url() + " anonymous_secret");
    ASSERT_FALSE(secret.empty());

    EXPECT_EQ(Await(Session().AttachEmailIdentityAsync(Email, "short")).Error.value().ReasonCode, InvalidCredentials);
    EXPECT_EQ(Await(Session().AttachEmailIdentityAsync(Email, Password)).Status, 200);
    Await(Session().RecoverAccountWithEmailCredentials(Email, Password));
    EXPECT_EQ(Await(Session().GetAccountIdentitiesAsync()).value().at(AuthenticationType::Email), Email);
    const std::string secondToken = Session().BC->SessionToken();
    Relaunch();
    SignIn();
    Step();
    EXPECT_EQ(Session().CurrentBrainCloudSessionStatus()->AuthenticationType, AuthenticationType::Email);

    // The three tokens come from the first sign-in, from the recovery and from the sign-in after
    // the relaunch. Each must be absent from the game's log, its files and the server's log.
    for (const std::string& hidden : {std::string(Password), firstToken, secondToken, Session().BC->SessionToken()}) {
        EXPECT_EQ(TakeLog(hidden), 0);
        EXPECT_THAT(ReadDataFolder() + _server.Log(), Not(HasSubstr(hidden)));
    }
    // The device's own secret is looked for in the log but not in the files, because the
    // preferences hold it.
    EXPECT_EQ(TakeLog(secret), 0);
    const fs::path keyFile = Application::PersistentDataPath() / DeviceKeyStore::KeyFileName;
    // Masks out the owner's bits and demands that none remain: a mode of 0600 passes, while 0640
    // would leave 0040 and fail.
    EXPECT_EQ(fs::status(keyFile).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    // Without the key the password is lost, but the device that made the account still gets in.
    fs::remove(keyFile);
    Relaunch();
    SignIn();
    EXPECT_EQ(Session().CurrentBrainCloudSessionStatus()->AuthenticationType, AuthenticationType::Anonymous);
    EXPECT_EQ(Account().AccountId, id);
}

TEST_F(Accounts, DeletionWipesServerAndDeviceButNothingBehindALink) {
    server::ApiClient owner = MakeEmailAccount();
    Await(Session().RecoverAccountWithEmailCredentials(Email, Password));
    Await(Session().OpenEggAsync(Rarity::Common, BuyEggs(2)[0]));
    Account().TutorialProgress.CompleteTutorial("welcome");
    const fs::path data = Application::PersistentDataPath();
    const server::TemporaryFolder outside;
    outside.Write("precious", "mine");
    fs::create_directory(data / "Nested");
    // One link lies at the top and one a level down, both leading out of the data folder. The wipe
    // has to remove the links themselves and leave what they point to.
    fs::create_directory_symlink(outside.Path(), data / "Link");
    fs::create_directory_symlink(outside.Path(), data / "Nested/Link");

    Await(Session().DeleteAccountAsync());
    EXPECT_EQ(outside.Read("precious"), "mine");
    // The owner's client shares the account that the game recovered, so deleting it there ends
    // this client's session as well.
    EXPECT_EQ(owner.Try("app/time").Reason(), SessionExpired);
    EXPECT_FALSE(Session().IsAuthenticated() || Session().CanAutoReauthenticate());
    EXPECT_EQ(CurrentWealth(), Wealth{.Level = 1});
    EXPECT_EQ(Birds(), std::vector{Bird::DefaultBird});
    EXPECT_FALSE(Account().TutorialProgress.IsTutorialComplete("welcome"));
    Step();
    // Nested, Link and any cache would fail here by name. The three files that may exist are then
    // searched for the deleted account's address and id.
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_THAT(entry.path().filename().string(),
                    testing::AnyOf("Preferences.json", "PlayerPrefs.json", "Credentials.json"));
    EXPECT_THAT(ReadDataFolder(), Not(testing::AnyOf(HasSubstr(Email), HasSubstr(owner.AccountId))));

    // This signs in again, which makes a new account: level 1 without XP, Bux or eggs.
    EXPECT_EQ(SyncedWealth(), Wealth{.Level = 1});
    EXPECT_TRUE(Account().IsNewBrainCloudUser());
}

} // namespace
} // namespace pw
