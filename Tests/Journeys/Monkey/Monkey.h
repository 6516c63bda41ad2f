#pragma once

#include "Tests/Journeys/Support/DrivenGame.h"
#include "Tests/ServerSupport/TestServer.h"

#include <map>
#include <memory>
#include <random>
#include <set>

namespace pw {

/// A control that the game lists as shown, and where to touch it (see docs/drive.md).
struct ShownControl {
    std::string Name;
    /// What `list` says of it between the angle brackets: its type, its state and what keeps it from a touch.
    std::string State;
    int X = 0;
    int Y = 0;

    /// Neither disabled, covered nor out of view.
    bool IsUsable() const { return State.find(", ") == std::string::npos; }
    std::string Point() const { return "@" + std::to_string(X) + "," + std::to_string(Y); }
};

/// The controls in what `list` printed.
std::vector<ShownControl> ParseControls(const std::string& listed);

/// Plays at random from a seed, as a child or a cat would: taps what is shown or anywhere, presses keys, types, leaves
/// the app and comes back, cuts the server, spoils the data folder and kills the game itself. Every so often it finds
/// its way back to the main menu. It throws, with the seed and what it did, if the game crashes, hangs, logs an error
/// that the circumstances do not explain, or keeps the player from the main menu.
class Monkey {
public:
    explicit Monkey(unsigned seed);
    ~Monkey();

    /// The first launch is passed before the first action.
    void Play(int actions);
    /// How long it played, what befell, and the screens and menus that it saw.
    std::string Summary() const;

private:
    void Act();
    void TapControl();
    void TapAnywhere();
    void DragSomewhere();
    void HoldControl();
    void PressKey();
    void TypeText();
    void Wait();
    void LeaveAndReturn();
    void CutOrMendServer();
    /// Makes the data folder full or read-only, or mends it.
    void SpoilOrMendDisk();
    void KillGame();

    /// Runs the commands as a player's doing: a command that the game cannot carry out is only noted.
    void Try(const std::string& commands);
    /// Runs commands that must work.
    std::string Must(const std::string& commands);
    std::string Run(const std::string& commands, bool mayFail);
    void CheckErrors();
    /// Whether the circumstances account for that error.
    bool IsExplained(const std::string& error) const;
    /// Whether the game ended as it does when the player says yes to quitting.
    bool HasQuitAsAPlayerWould();
    void ReturnToMainMenu();
    std::vector<ShownControl> Controls();
    /// What `list` prints, noting the screens.
    std::string Look();
    void Note(const std::string& happening);
    void StartGameAgain();

    [[noreturn]] void Fail(const std::string& reason);
    int Pick(int count);
    float Between(float low, float high);

    unsigned _seed;
    std::mt19937 _random;
    server::TestServer _server;
    bool _isServerUp = true;
    /// Since the errors were last claimed; a backend that is gone explains some of them.
    bool _wasServerDown = false;
    int _actionsWithServerDown = 0;
    bool _isDiskSpoilt = false;
    bool _wasDiskSpoilt = false;
    int _actionsWithDiskSpoilt = 0;
    std::unique_ptr<DrivenGame> _game;
    /// How much of the game's log has been looked at for errors.
    size_t _logChecked = 0;
    std::vector<std::string> _history;
    double _gameSeconds = 0;
    std::map<std::string, int> _happenings;
    std::set<std::string> _seen;
};

} // namespace pw
