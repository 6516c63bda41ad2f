/*
 * Sets up a game session against a real server and lets a test end and restart the game within one
 * process. A launch clears what the last run left in static memory, creates the session from a
 * template, and loads the cached data from the data folder. The helpers then sign in, finish
 * holes, buy eggs, and sum up the player's wealth in a form that can be compared before and after
 * a sync.
 */
#include "Tests/Scripts/Backend/PlayerTest.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Application.h"
#include "Scripts/DataManagement/Account/SuperstarReveal.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"

namespace pw {

namespace {

/// What the end of a process would do, without touching the caches.
void ClearMemory() {
    const std::filesystem::path dataFolder = Application::PersistentDataPath();
    // The path points to a folder called Nowhere while the stores forget, so that anything they
    // write or delete misses the real caches. It must be put back at the end, because the launch
    // loads those caches next.
    Application::SetPersistentDataPath(dataFolder / "Nowhere");
    BirdPartCatalog::ForgetPartsPool();
    UserItemInventory::Forget();
    Aviary::Forget();
    SuperstarReveal::HasSeenSuperstarsMenu = false;
    Application::SetPersistentDataPath(dataFolder);
}

} // namespace

PlayerTest::PlayerTest() {
    // Has to be set before Launch, which creates the session.
    LaunchOptions::Current.Server = _server.Url();
    WriteAsset("Templates/TestSession.qml", R"(WorldObject {
        SkimmoClientSessionManager { debugMode: true; productionEnvironmentConfig: EnvironmentConfigData {} }
    })");
    Launch();
}

void PlayerTest::Launch() {
    // Comes first, or data from the last run could pass for data loaded from the caches. The
    // assets must be in place before the loads below, which are awaited together, so a test starts
    // with all of them done.
    ClearMemory();
    Assets::AddRoot(_assets.Path());
    Instantiate("TestSession");
    Await(WhenAll(BirdPartCatalog::LoadCachedPartsCatalogAsync(), SkimmoAccountDetails::InitStaticDataAsync(),
                  SkimmoSinglePlayerDetails::InitStaticDataAsync(), ItemCatalog::LoadCachedItemCatalogAsync(),
                  XPLevel::Initialize(), BirdPartCatalog::LoadCachedPartsPoolAsync(), LevelDatabase::Initialize(),
                  UserItemInventory::LoadCachedInventoryAsync(), Aviary::LoadCachedAviaryAsync()));
    Step();
}

void PlayerTest::Relaunch(const std::function<void()>& whileStopped) {
    RestartEngine(whileStopped);
    Launch();
}

int PlayerTest::TrySignIn() {
    const SharedSessionStatus status = Await(Session().AuthenticatePlayer());
    // Checked at each sign-in: success goes with code 0 and no log entry, failure with another
    // code and exactly one, which is claimed here so that callers needn't do it.
    EXPECT_EQ(status->IsAuthenticated, status->ErrorCode == 0);
    EXPECT_EQ(TakeLog("Failed to authenticate BC."), status->IsAuthenticated ? 0 : 1);
    return status->ErrorCode;
}

void PlayerTest::ExpectSessionErrors() {
    EXPECT_GT(TakeLog("Player is no longer authenticated."), 0);
    EXPECT_FALSE(Session().IsAuthenticated());
}

std::vector<Bird> PlayerTest::Birds() {
    std::vector<Bird> birds;
    for (const Aviary::Slot& slot : Aviary::Instance->Slots()) {
        if (slot.Bird)
            birds.push_back(*slot.Bird);
    }
    return birds;
}

PlayerTest::Wealth PlayerTest::CurrentWealth() {
    // The values follow the order of the struct's fields. Eggs are counted by definition and not
    // by item id, so two inventories are equal when they hold the same number of each kind.
    Wealth wealth{Account().XP(), Account().ExperienceLevel, Account().Bux().Balance};
    for (const UserItem& egg : Inventory().Eggs())
        wealth.Eggs.insert(egg.DefinitionId);
    return wealth;
}

PlayerTest::Wealth PlayerTest::SyncedWealth() {
    // The sign-in must come first, since the inventory is then loaded for that player.
    SignIn();
    Await(UserItemInventory::LoadCloudInventoryAsync());
    return CurrentWealth();
}

void PlayerTest::Finish(int hole, int flaps, bool didFindGhostHole) {
    // The quotient picks the course and the remainder the hole. With 9 holes to a course, hole 10
    // would be the second hole of the second course. A number past the last course throws.
    const Course& course = *LevelDatabase::AllCourses().at(hole / Pars::HolesPerCourse);
    Session().RecordFinishedHole(
        {course.CourseID, course.Holes.at(hole % Pars::HolesPerCourse), flaps, didFindGhostHole});
}

std::vector<std::string> PlayerTest::BuyEggs(int count, const std::string& definitionId) {
    // Sets the balance, replacing what was there, to exactly the cost: 3 eggs at 50 Bux would make
    // it 150, and nothing is left afterwards.
    _server.SetBux(Account().AccountId, count * ItemCatalog::Singleton().TryGetDefinition(definitionId)->BuxPrice());
    std::vector<std::string> ids;
    for (const UserItem& egg : Await(Session().PurchaseItemWithBux(definitionId, count)))
        ids.push_back(egg.ItemId.value());
    return ids;
}

server::ApiClient PlayerTest::MakeEmailAccount() {
    // A separate client with its own session, so the game's sign-in isn't touched. The caller gets
    // it back and can go on acting as that player.
    server::ApiClient other(_server.Url());
    other.SignIn({{"player_name", "Pip"}, {"single_player_details", Pars::Progress(1, Pars::GoldFlaps)}});
    other.Call("identity/attachEmail", {{"emailAddress", Email}, {"password", Password}});
    return other;
}

} // namespace pw
