/*
 * Drives a game with weighted random actions and reads its error log after each one. Act chooses
 * an action, whose commands go through Try and Run, while the flags for a killed server and a
 * spoilt disk decide which logged errors IsExplained lets pass. Every twelfth action, and once
 * more at the end, ReturnToMainMenu has to find the main menu. The draws share one generator, so
 * adding, dropping or reordering a draw changes what a given seed replays.
 */
#include "Tests/Journeys/Monkey/Monkey.h"

#include "Tests/Journeys/Support/NewPlayer.h"

#include <fmt/format.h>

#include <regex>
#include <sstream>

namespace pw {
namespace {

/// The screen is 1080 units high; the window of the driven game is 16:9.
constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
constexpr int ActionsBetweenVisitsHome = 12;
constexpr int StepsHome = 16;
constexpr int MostActionsInTrouble = 40;
constexpr size_t HistoryShown = 80;
/// The exit code of `pellowick-drive` for a game that logged errors that nobody claimed.
constexpr int ErrorsWereLogged = 2;

/// What a game whose backend has gone, or has only just come back, logs as errors.
const std::vector<std::string> ServerTroubles = {
    "could not be reached", "no longer authenticated",      "Failed to authenticate",
    "gave no answer",       "identities could not be read",
};
/// What the game logs of a file that it cannot save.
constexpr std::string_view DiskTrouble = "Cannot write";
/// What the game logs of a refusal that the player chose on the test store's payment sheet.
constexpr std::string_view PaymentRefused = "Failed to purchase product";

/// A button that leads home, or out of what covers the screen.
struct WayHome {
    /// Where it has to be for this.
    std::string_view Within;
    std::string_view Name;
    /// Else it is tapped only when the back key has had its turn.
    bool IsHome = false;
};

/// The likeliest first.
const std::vector<WayHome> WaysHome = {
    {"", "HomeTab", true},
    {"", "HomeButton", true},
    {"", "Home", true},
    {"ExitMatchPopup", "Yes", true},
    {"", "ExitMatch", true},
    {"", "LeaveButton", true},
    {"", "BackButton"},
    {"", "CloseButton"},
    {"", "Close"},
    {"", "No"},
    {"", "OK"},
    {"", "Cancel"},
    {"", "Next"},
    {"", "Continue"},
};

// Escape stands here twice among sixteen entries, so it is drawn twice as often as another key.
const std::vector<std::string> Keys = {"Escape", "Escape", "Return", "Space", "Left",      "Right",  "Up", "Down",
                                       "Tab",    "Back",   "Home",   "End",   "Backspace", "Delete", "A",  "1"};

/// Letters to type, from several scripts; the driver's quoting keeps out `"` and `\`.
const std::vector<std::string> Letters = {"a", "Z", "7", " ", "-", "_", "'",  "<",
                                          "&", "%", "{", "é", "ß", "ж", "日", "🐦"};

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

bool IsServerTrouble(const std::string& error) {
    return std::ranges::any_of(ServerTroubles,
                               [&](const std::string& trouble) { return error.find(trouble) != std::string::npos; });
}

} // namespace

std::vector<ShownControl> ParseControls(const std::string& listed) {
    // Group 1 is the name, which may be empty, group 2 what stands between the angle brackets, and
    // groups 3 and 4 the point, which may be negative. `  Hole1 "1" <Button> @300,400` gives
    // Hole1, Button, 300 and 400. A line of another form is skipped.
    static const std::regex control(R"(^\s*([^\s"<]*)\s*(?:".*"\s*)?<([^<>]*)> @(-?\d+),(-?\d+)\s*$)");
    std::vector<ShownControl> controls;
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, control))
            controls.push_back({match[1], match[2], std::stoi(match[3]), std::stoi(match[4])});
    }
    return controls;
}

// Members are made in the order of their declaration and destroyed in reverse, so `_server` has to
// stay declared before `_game`: it is ready when WithServer reads it, and it outlives the game.
Monkey::Monkey(unsigned seed) : _seed(seed), _random(seed), _game(std::make_unique<DrivenGame>(WithServer(_server))) {
    ReachLandingMenu(*_game);
    // No command of the monkey's should wait long for what is not there.
    Must("timeout 3");
}

Monkey::~Monkey() = default;

void Monkey::Play(int actions) {
    // Counting from 1 puts the first visit home after action 12 and not before anything has
    // happened.
    for (int action = 1; action <= actions; ++action) {
        Act();
        // Checking after every action ties an error to the action that has just been taken.
        CheckErrors();
        if (action % ActionsBetweenVisitsHome == 0)
            ReturnToMainMenu();
    }
    ReturnToMainMenu();
    // What it failed to save goes to disk as it quits.
    if (_isDiskSpoilt)
        SpoilOrMendDisk();
}

void Monkey::Act() {
    // Trouble that chance does not end is ended here: with a limit of 40, the forty-first action
    // begun with the server down goes to starting it again. The disk has a count of its own.
    if (!_isServerUp && ++_actionsWithServerDown > MostActionsInTrouble)
        return CutOrMendServer();
    if (_isDiskSpoilt && ++_actionsWithDiskSpoilt > MostActionsInTrouble)
        return SpoilOrMendDisk();

    struct Choice {
        int Weight;
        void (Monkey::*Do)();
    };
    static const std::vector<Choice> choices = {
        {40, &Monkey::TapControl},     {8, &Monkey::TapAnywhere},    {4, &Monkey::DragSomewhere},
        {5, &Monkey::HoldControl},     {14, &Monkey::PressKey},      {5, &Monkey::TypeText},
        {12, &Monkey::Wait},           {3, &Monkey::LeaveAndReturn}, {3, &Monkey::CutOrMendServer},
        {2, &Monkey::SpoilOrMendDisk}, {1, &Monkey::KillGame},
    };
    int total = 0;
    for (const Choice& choice : choices)
        total += choice.Weight;
    // The weights need not add up to 100. They make 97 here, so a roll is 0 to 96 and one of the
    // choices must bring it below zero. A roll of 45 becomes 5 after TapControl's 40 and -3 after
    // TapAnywhere's 8, so TapAnywhere is done.
    int roll = Pick(total);
    for (const Choice& choice : choices) {
        if ((roll -= choice.Weight) < 0)
            return (this->*choice.Do)();
    }
}

void Monkey::TapControl() {
    std::vector<ShownControl> usable;
    std::ranges::copy_if(Controls(), std::back_inserter(usable), &ShownControl::IsUsable);
    if (usable.empty())
        return TapAnywhere();
    const ShownControl& control = usable[Pick(static_cast<int>(usable.size()))];
    // Run copies each line to the history, so the line with `#` records the control's name where
    // the tap alone would show only a point.
    Try(fmt::format("# {0}\ntap {1}\nwait {2:.2f}", control.Name, control.Point(), Between(0, 1.5f)));
}

void Monkey::TapAnywhere() {
    Try(fmt::format("tap @{0},{1}", Pick(ScreenWidth), Pick(ScreenHeight)));
}

void Monkey::DragSomewhere() {
    Try(fmt::format("drag @{0},{1} {2} {3} {4:.2f}", Pick(ScreenWidth), Pick(ScreenHeight), Pick(1200) - 600,
                    Pick(800) - 400, Between(0.05f, 1)));
}

void Monkey::HoldControl() {
    // Unlike TapControl, this also takes controls that are disabled, covered or out of view.
    const std::vector<ShownControl> controls = Controls();
    if (controls.empty())
        return TapAnywhere();
    const std::string point = controls[Pick(static_cast<int>(controls.size()))].Point();
    Try(fmt::format("press {0}\nwait {1:.2f}\nrelease {0}", point, Between(0.1f, 3)));
}

void Monkey::PressKey() {
    Try("key " + Keys[Pick(static_cast<int>(Keys.size()))]);
}

void Monkey::TypeText() {
    std::string text;
    // Draws 1 to 24 entries. Some entries are several bytes long, so the text can have more bytes
    // than letters.
    for (int letters = 1 + Pick(24); letters > 0; --letters)
        text += Letters[Pick(static_cast<int>(Letters.size()))];
    Try("type " + Quoted(text));
}

void Monkey::Wait() {
    // One wait in four is long, 5 to 60 seconds; the others stay under about 3.
    Try(fmt::format("wait {0:.2f}", Pick(4) == 0 ? Between(5, 60) : Between(0.05f, 3)));
}

void Monkey::LeaveAndReturn() {
    Try(fmt::format("background\nwait {0:.2f}\nforeground", Between(0, 20)));
}

void Monkey::CutOrMendServer() {
    Note(_isServerUp ? "the server is killed" : "the server is started again");
    if (_isServerUp) {
        _server.Kill();
        // Starting the server again does not clear this. CheckErrors does, after it has read what
        // was logged during the outage.
        _wasServerDown = true;
    } else {
        _server.Start();
    }
    _isServerUp = !_isServerUp;
    _actionsWithServerDown = 0;
}

void Monkey::SpoilOrMendDisk() {
    static const std::vector<std::string> troubles = {"full", "read-only"};
    const std::string state = _isDiskSpoilt ? "ok" : troubles[Pick(static_cast<int>(troubles.size()))];
    // What goes through Must stays out of the history, so the Note below is the only record of the
    // change.
    Must("disk " + state);
    Note("the disk is " + state);
    _isDiskSpoilt = state != "ok";
    _actionsWithDiskSpoilt = 0;
    // Set on mending too, because failed writes from before the mending may not have been read
    // yet.
    _wasDiskSpoilt = true;
}

void Monkey::KillGame() {
    Note("the game is killed, and launched again");
    _game->Kill();
    StartGameAgain();
}

// `_wasDiskSpoilt` is left as it was, so write errors from before the restart stay explained until
// the next CheckErrors.
void Monkey::StartGameAgain() {
    _game->Restart();
    // The menu gets up to 60 seconds to appear after a launch; then the short timeout that the
    // constructor set is put back.
    Run("timeout 60\nwait-for PlayerModeMenu\ntimeout 3", true);
    // A game launched while the server is down will log that it cannot reach it, so the flag is
    // raised, and an earlier true is kept.
    _wasServerDown = _wasServerDown || !_isServerUp;
    // The trouble was the last process's.
    _isDiskSpoilt = false;
}

void Monkey::Try(const std::string& commands) {
    Run(commands, true);
}

std::string Monkey::Must(const std::string& commands) {
    return Run(commands, false);
}

std::string Monkey::Run(const std::string& commands, bool mayFail) {
    // What is only looked at is left out of the history.
    std::istringstream lines(commands);
    // The lines are recorded before they run, so the history in a failure report includes the
    // commands that were under way.
    for (std::string line; mayFail && std::getline(lines, line);) {
        _history.push_back(line);
        // A tap or a key takes a few frames.
        _gameSeconds += line.starts_with("wait ") ? std::stof(line.substr(5)) : 4 / 60.0;
    }
    try {
        return _game->Do(commands);
    } catch (const std::exception& error) {
        // This has to come before the question whether the game is running: a game that quit in
        // good order is not running either, and would be reported as a crash.
        if (HasQuitAsAPlayerWould()) {
            // The player said yes to leaving the game. A player would launch it again.
            Note("the game has quit, and is launched again");
            StartGameAgain();
            // Even a caller of Must gets an empty text after a quit. TapControl then finds no
            // controls and taps anywhere, and CheckErrors has no lines to judge.
            return {};
        }
        if (!_game->IsRunning())
            Fail("The game crashed.");
        if (!mayFail || std::string_view(error.what()).starts_with("The game has stopped answering"))
            Fail(error.what());
        const std::string reason = error.what();
        // Only the first line of the reason is kept. Note counts by what stands before the colon,
        // so refusals of every kind add up under "refused".
        Note("refused: " + reason.substr(0, reason.find('\n')));
        return {};
    }
}

// The first two explanations hold only while their flag is up; a refused payment is accepted at
// any time.
bool Monkey::IsExplained(const std::string& error) const {
    return (_wasServerDown && IsServerTrouble(error)) ||
           (_wasDiskSpoilt && error.find(DiskTrouble) != std::string::npos) ||
           error.find(PaymentRefused) != std::string::npos;
}

void Monkey::CheckErrors() {
    const std::string errors = Must("errors");
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && !IsExplained(line))
            Fail("The game logged an error: " + line);
    }
    // From here on only trouble that still lasts explains an error. After the server has been
    // started again, one more check forgives its absence and the next does not.
    _wasServerDown = !_isServerUp;
    _wasDiskSpoilt = _isDiskSpoilt;
    // HasQuitAsAPlayerWould reads the log from this point, so it does not judge older lines a
    // second time under flags that have since changed.
    _logChecked = std::filesystem::file_size(_game->LogFile());
}

bool Monkey::HasQuitAsAPlayerWould() {
    const std::optional<int> exitCode = _game->ExitCode();
    // An empty exit code equals neither 2 nor 0, so a game without one has not quit as a player
    // would.
    if (exitCode != ErrorsWereLogged)
        return exitCode == 0;
    // Its last saves may have failed, which it could only tell in its log.
    std::istringstream lines(_game->Log().substr(_logChecked));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("error: ") && !IsExplained(line))
            Fail("The game logged an error as it quit: " + line);
    }
    return true;
}

void Monkey::ReturnToMainMenu() {
    Note("back to the main menu");
    for (int step = 0; step < StepsHome; ++step) {
        const std::string listed = Look();
        const std::vector<ShownControl> controls = ParseControls(listed);
        const auto usable = [&](std::string_view name) {
            return std::ranges::find_if(
                controls, [&](const ShownControl& control) { return control.Name == name && control.IsUsable(); });
        };
        if (usable("SinglePlayerButton") != controls.end()) {
            // Errors logged on the way are checked on arrival as well, so none is carried over
            // into the next actions.
            CheckErrors();
            return;
        }

        // A home button if there is one; else back, as a phone's player would, and in turn a button that closes.
        std::string command = "key Escape";
        // The first entry that fits wins. Steps 0, 2 and 4 pass over a CloseButton and press
        // Escape, while steps 1, 3 and 5 may tap it; a home button is taken on any step. "Yes"
        // counts only while ExitMatchPopup is listed, since in another dialog it could agree to
        // something else.
        for (const WayHome& way : WaysHome) {
            const auto found = usable(way.Name);
            if (found != controls.end() && listed.find(way.Within) != std::string::npos &&
                (way.IsHome || step % 2 == 1)) {
                command = "tap " + found->Point();
                break;
            }
        }
        Try(command + "\nwait 1.5");
        CheckErrors();
    }
    Fail("The main menu cannot be reached from this screen:\n" + Must("list"));
}

std::vector<ShownControl> Monkey::Controls() {
    return ParseControls(Look());
}

std::string Monkey::Look() {
    const std::string listed = Must("list");
    std::istringstream lines(listed);
    std::string root;
    // A line without indentation is a screen, and one indented by two spaces is its child; deeper
    // lines and children without a name are passed over. `Shop` followed by `  DailyRow <...>`
    // adds `Shop` and `Shop/DailyRow`. The set keeps each once.
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(' '))
            _seen.insert(root = line);
        else if (!line.starts_with("   ") && line[2] != '<')
            _seen.insert(root + '/' + line.substr(2, line.find(' ', 2) - 2));
    }
    return listed;
}

std::string Monkey::Summary() const {
    // Steps are entries of the history, not actions: a tapped control counts three, for its name,
    // the tap and the wait.
    std::string summary =
        fmt::format("The monkey took {0} steps over {1:.0f} minutes of game time", _history.size(), _gameSeconds / 60);
    for (const auto& [happening, count] : _happenings)
        summary += fmt::format(", {0} {1}", count, happening);
    summary += ". It saw:";
    for (const std::string& screen : _seen)
        summary += "\n  " + screen;
    return summary;
}

void Monkey::Note(const std::string& happening) {
    _history.push_back("(" + happening + ")");
    // Without a colon the whole text is the key, as find then gives npos and substr takes
    // everything.
    ++_happenings[happening.substr(0, happening.find(':'))];
}

void Monkey::Fail(const std::string& reason) {
    const std::filesystem::path picture = std::filesystem::temp_directory_path() / fmt::format("monkey-{0}.png", _seed);
    if (_game->IsRunning())
        _game->Send("screenshot " + picture.string());
    // Capped at the history's length, so that the iterator below cannot start before its
    // beginning.
    const size_t shown = std::min(_history.size(), HistoryShown);
    std::string history;
    for (auto line = _history.end() - static_cast<std::ptrdiff_t>(shown); line != _history.end(); ++line)
        history += "  " + *line + "\n";
    throw std::runtime_error(fmt::format("{0}\nReplay with PELLOWICK_MONKEY_SEED={1}. The screen is in {2} unless "
                                         "the game has gone. The last {3} of {4} steps:\n{5}",
                                         reason, _seed, picture.string(), shown, _history.size(), history));
}

// The distribution includes both ends, hence `count - 1`. The count must be at least 1, which is
// why callers check for an empty list first. The standard fixes what the generator yields but not
// how a distribution uses it, so another standard library may play a seed differently.
int Monkey::Pick(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(_random);
}

float Monkey::Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(_random);
}

} // namespace pw
