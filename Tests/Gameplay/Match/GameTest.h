#pragma once

#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Tests/Support/EngineTest.h"

namespace pw {

/// The game's own app flow, game scene and templates, with a cover but no window, on these courses:
///
///     Courses/Near/First/1 to 3, Courses/Near/Second/1, Courses/Far/Third/1, Courses/Training/1
///
/// In each hole the tee overlooks a funnel with the cup at its bottom, and to its left is a pit.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Starts the app with the `Options` set so far.
    void Launch();
    /// Launches into single player and waits for the kick-off.
    void StartHole(const std::string& levelKey);

    static Ref<SkimmoNetworkGameManager> Game() { return SkimmoNetworkGameManager::Singleton(); }
    static Ref<SkimmoGameTypeManager> Rules() { return SkimmoGameTypeManager::Singleton(); }
    static Ref<SkimmoNetworkBird> MyBird() { return Game() ? Game()->FindLocalNetworkBird() : nullptr; }
    static const RoundResult& LatestRound();
    static bool IsIn(ServerStateType phase) { return Rules() && Rules()->CurrentServerState() == phase; }
    bool IsHome() const;

    [[nodiscard]] bool Reaches(ServerStateType phase);
    /// Presses and releases a button.
    static void Flap(ControlDirection direction);
    /// Call every frame: flaps towards the cup when the bird has been lying still.
    void SteerForTheCup();
    [[nodiscard]] bool HoleOut();

    LaunchOptions& Options = LaunchOptions::Current;

private:
    void WriteCourse(const std::string& folder, const std::string& id, int holeCount);

    Ref<FSM_Machine> _appFlow;
    double _lastMotionTime = 0;
};

} // namespace pw
