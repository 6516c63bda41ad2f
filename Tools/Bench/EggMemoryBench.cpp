#include "Tools/Bench/EggMemoryBench.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/Bootflow/AgeGate.h"
#include "Scripts/Bootflow/UsernameSelectorPanel.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Infrastructure/Utilities/Init.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Eggs/EggOpenMenu.h"
#include "Scripts/UI/MainMenu/MainMenuManager.h"
#include "Tests/ServerSupport/TestServer.h"
#include "Tools/Bench/Footprint.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>

namespace pw {
namespace {

constexpr float FrameTime = 1.f / 60;
constexpr int WarmUpEggs = 10;
constexpr std::size_t SampledEggs = 15;
constexpr int Eggs = 100;
constexpr int MostTapsForAnEgg = 60;

/// As the game's own loop: what `deleteLater` left goes too.
void RunFrame() {
    Engine::Step(FrameTime);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Screen::Draw();
}

void RunUntil(const std::function<bool()>& condition, const char* what) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame > 60 * 120)
            throw std::runtime_error(std::string("The game never got as far as ") + what);
        RunFrame();
    }
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        RunFrame();
}

/// A new player on that backend, from the first screen to the main menu, who has confirmed their age already.
void ReachTheMainMenu(const server::TestServer& server) {
    LaunchOptions::Current = {.Server = server.Url(), .Port = 0, .CompletedTutorials = {"welcome", "first-egg"}};
    PreferencesStore().SetBool(AgeGate::ConfirmedAgeKey, true);
    PreferencesStore().Save();
    Init::Initialize();
    // That turns the log on in a development build.
    Log::SetEnabled(false);
    Screen::Resize({1280, 720});
    GameApp::CreatePersistentObjects();
    Scenes::Load(LaunchOptions::Current.Scene);
    Screen::Show("Pellowick bench");
    // A later run in the same process may be known by its name already.
    bool isNamed = false;
    RunUntil(
        [&] {
            if (auto* panel = Scenes::Find<UsernameSelectorPanel>(); panel && !std::exchange(isNamed, true))
                panel->UsernameSubmitted.Raise("Robin");
            return Scenes::Get(MainMenuManager::SceneName) && !TransitionManager::IsTransitioning();
        },
        "the main menu");
    RunFrames(120);
}

/// Four birds that the backend hatches in turn from the eggs that promise them, after which none brings anything new.
constexpr std::array PromisedBirds{
    R"({"id": "", "name": "Waffles", "rarity": "epic", "body": "toucan", "wings": "barn-owl", "palette": "teapot",
        "trail": "ember", "cup_sound": "hen"})",
    R"({"id": "", "name": "Button", "rarity": "rare", "body": "kiwi", "wings": "postie", "palette": "toucan",
        "trail": "toucan", "cup_sound": "hen"})",
    R"({"id": "", "name": "Yolko", "rarity": "common", "body": "cactus", "wings": "kiwi", "palette": "robin",
        "trail": "puffin", "cup_sound": "mallard"})",
    R"({"id": "", "name": "Clover", "rarity": "legendary", "body": "stargazer", "wings": "clockwork",
        "palette": "melon", "trail": "stargazer", "cup_sound": "thunderhead"})",
};

/// Gives the player that many common eggs. Unless `isPromised`, each hatches what the backend draws.
void GiveEggs(const server::TestServer& server, int count, bool isPromised) {
    server::Connection db = server.Connect();
    const auto [player] = db.SelectOne<std::string>("SELECT id FROM accounts").value();
    for (int egg = 0; egg < count; ++egg) {
        Json data{{"recipeData", {{"rarity", "common"}}}};
        if (isPromised)
            data["bird"] = Json::parse(PromisedBirds[egg % PromisedBirds.size()]);
        db.Execute("INSERT INTO items (account_id, sequence, id, definition_id, data) VALUES (:account_id, :sequence, "
                   ":id, 'EggCommon', :data)",
                   player, 1000 + egg, fmt::format("bench-egg-{0}", egg), data.dump());
    }
    UserItemInventory::MarkInventoryOutOfSync();
}

/// Leaves the aviary with the equipped bird alone, as a player who releases each bird once they have seen it.
void ReleaseHatchedBirds(const server::TestServer& server) {
    server::Connection db = server.Connect();
    const auto row = db.SelectOne<std::string>("SELECT data FROM entities WHERE type = 'aviary'");
    if (!row)
        return;
    Json aviary = Json::parse(std::get<0>(*row));
    Json equipped;
    for (const Json& bird : aviary["slots"]) {
        if (!bird.is_null() && bird["id"] == aviary["equipped"])
            equipped = bird;
    }
    aviary["slots"] = Json::array({equipped});
    for (int slot = 1; slot < 10; ++slot)
        aviary["slots"].push_back(nullptr);
    aviary.erase("re_roll");
    db.Execute("UPDATE entities SET data = :data WHERE type = 'aviary'", aviary.dump());
}

/// Eggs opened one after another in the hatchery, each hatched by the backend, by a player who taps once a second: the
/// egg, the bird, its details, and on to the next egg. They release every bird, so that their belongings stay the same
/// size. Unless `isPromised`, the backend draws each bird, and a new one may bring parts whose pictures and trail the
/// game has yet to load; with it, four birds come in turn, and after the warm-up nothing new. The counters are the
/// growth from the first eggs after the warm-up to the last, for 100 eggs; flat is 0. `objects` is the QObjects made
/// since the benchmark began, less those destroyed.
void EggMemory(benchmark::State& state, bool isPromised) {
    CountLiveQObjects();
    const server::TestServer server;
    // A new device, which the new server does not take for one that it has never met.
    const QTemporaryDir dataFolder;
    Application::SetPersistentDataPath(dataFolder.path().toStdString());
    const Engine engine;
    ReachTheMainMenu(server);
    GiveEggs(server, WarmUpEggs + Eggs + 5, isPromised);
    if (!EggOpenMenu::TryNavigateToScene(false))
        throw std::runtime_error("The hatchery would not open");

    int hatched = 0;
    const Mortal counter;
    SkimmoClientSessionManager::HatchedEggEvent.Subscribe(&counter, [&](auto, auto) { ++hatched; });
    const auto openNext = [&] {
        const auto hasHatched = [&, before = hatched] { return hatched > before; };
        for (int taps = 0; !hasHatched(); ++taps) {
            if (taps == MostTapsForAnEgg)
                throw std::runtime_error("No egg hatched");
            if (auto* menu = Scenes::Find<EggOpenMenu>(); menu && !TransitionManager::IsTransitioning())
                menu->OnScreenTapped();
            // A second to look at each screen, as a player would: the egg, the bird and its details.
            RunFrames(60);
        }
        // The bird on show, and every request answered.
        RunFrames(120);
        ReleaseHatchedBirds(server);
    };

    for (int egg = 0; egg < WarmUpEggs; ++egg)
        openNext();
    std::vector<Footprint> samples;
    for (auto _ : state) {
        openNext();
        samples.push_back(Measure());
    }
    ReportGrowth(state, samples, SampledEggs);
    StopCountingQObjects();
}

} // namespace

void RegisterEggMemory() {
    benchmark::RegisterBenchmark("egg_memory/hatched", EggMemory, false)
        ->Iterations(Eggs)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("egg_memory/same", EggMemory, true)->Iterations(Eggs)->Unit(benchmark::kMillisecond);
}

} // namespace pw
