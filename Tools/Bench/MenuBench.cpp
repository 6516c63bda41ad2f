#include "Platform/Core/Application.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/MainMenu/MainMenuManager.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Tools/Bench/LandingMenu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <numeric>

namespace pw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float FrameTime = 1.f / 60;
/// A frame interval longer than this shows at 60 frames a second as a frame shown twice.
constexpr double LateSeconds = 0.0175;
constexpr int MostFramesForAMove = 60 * 30;

void RunFrame() {
    Engine::Step(FrameTime);
    QCoreApplication::processEvents();
    Screen::Draw();
}

void RunUntil(const std::function<bool()>& condition, const char* what) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame > 60 * 60)
            throw std::runtime_error(std::string("The game never got as far as ") + what);
        RunFrame();
    }
}

bool IsOnTheLandingMenu() {
    const MenuPanel* menu = MenuPanel::ActiveMenu();
    return menu && menu->IsLandingMenu() && !MenuPanel::IsTransitioning() && !TransitionManager::IsTransitioning();
}

/// On whichever page the menus open after a hole.
bool IsBackInTheMenus() {
    return Scenes::Get(MainMenuManager::SceneName) && !MenuPanel::IsTransitioning() &&
           !TransitionManager::IsTransitioning();
}

bool IsInAHole() {
    return Scenes::Find<SkimmoNetworkBird>() && !TransitionManager::IsTransitioning();
}

/// The processor time of the whole process, a software renderer's threads included, in seconds.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Counts frames from its making to `Report`, and the processor time of each that it is asked to time. The tenth
/// percentile of the latter moves little with the machine's load, which stretches some frames and never shortens one.
class FrameMeter {
public:
    void Time(const std::function<void()>& frame) {
        const double start = ProcessSeconds();
        frame();
        _frameSeconds.push_back(ProcessSeconds() - start);
    }

    void Report(benchmark::State& state, const std::string& prefix, double frames) {
        const double seconds = std::chrono::duration<double>(Clock::now() - _start).count();
        state.counters[prefix + "_fps"] = frames / seconds;
        state.counters[prefix + "_cpu_ms"] = (ProcessSeconds() - _cpuStart) / frames * 1e3;
        if (_frameSeconds.empty())
            return;
        std::ranges::nth_element(_frameSeconds, _frameSeconds.begin() + _frameSeconds.size() / 10);
        state.counters[prefix + "_cpu_p10_ms"] = _frameSeconds[_frameSeconds.size() / 10] * 1e3;
    }

private:
    Clock::time_point _start = Clock::now();
    double _cpuStart = ProcessSeconds();
    std::vector<double> _frameSeconds;
};

/// The landing menu and then a hole with its bird standing on the tee, each drawn as fast as it goes, frame after
/// frame of a sixtieth of a second. The processor time is the process's, over all threads, per frame.
void MenuFrames(benchmark::State& state) {
    const Engine engine;
    OpenTheLandingMenu();
    RunUntil(IsOnTheLandingMenu, "the landing menu");
    // The letters' fields and the pictures of the first frames are made by then.
    for (int frame = 0; frame < 120; ++frame)
        RunFrame();
    if (!Screen::Window()->isExposed())
        return state.SkipWithError("The window is not on a screen, so nothing would be drawn.");

    FrameMeter menu;
    for (auto _ : state)
        menu.Time(RunFrame);
    const auto frames = static_cast<double>(state.iterations());
    menu.Report(state, "menu", frames);

    StartHole(0);
    RunUntil(IsInAHole, "a hole");
    for (int frame = 0; frame < 120; ++frame)
        RunFrame();
    FrameMeter play;
    for (int frame = 0; frame < int(frames); ++frame)
        play.Time(RunFrame);
    play.Report(state, "play", frames);
}

/// One thing that a player does, and how to tell that the game has done with it.
struct Move {
    std::string Name;
    std::function<void()> Do;
    std::function<bool()> IsDone;
    /// Frames to look at the result, which count as resting ones.
    int RestFrames = 30;
    /// Whether the frames until it is done count as a transition's, or as none.
    bool IsTransition = true;
};

void Click(const char* objectName) {
    for (const Scene* scene : Scenes::Roots()) {
        if (SceneObject* object = scene->FindDescendant(objectName))
            return object->Require<CustomButton>().OnSubmit();
    }
    throw std::runtime_error(std::string("There is no ") + objectName);
}

void PressBack() {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(Screen::Window(), &key);
    }
}

/// As the pause menu and the home state do it. This process has no home state of the start-up scene's.
void LeaveTheHole() {
    NetworkGameManager::Singleton()->ExitGame();
    TransitionManager::Instance()->FullTransitionToSceneAsync(MainMenuManager::SceneName);
}

/// A rest on the landing menu, each main page opened and closed again, and a hole played from the menus and left.
std::vector<Move> MenuTour() {
    const auto isOnAPage = [] {
        const MenuPanel* menu = MenuPanel::ActiveMenu();
        return menu && !menu->IsLandingMenu() && !MenuPanel::IsTransitioning();
    };
    std::vector<Move> moves{{"the landing menu", [] {}, IsOnTheLandingMenu, 600, false}};
    const auto goHome = [] { Click("HomeTab"); };
    const std::array<std::pair<const char*, std::function<void()>>, 5> pages{{{"SinglePlayerButton", PressBack},
                                                                              {"MultiplayerButton", PressBack},
                                                                              {"ShopTab", goHome},
                                                                              {"AviaryTab", goHome},
                                                                              {"SettingsButton", PressBack}}};
    for (const auto& [button, close] : pages) {
        moves.push_back({button, [button] { Click(button); }, isOnAPage});
        moves.push_back({std::string("back from ") + button, close, IsOnTheLandingMenu});
    }
    moves.push_back({"a hole", [] { StartHole(0); }, IsInAHole, 120});
    moves.push_back({"the menus after it", LeaveTheHole, IsBackInTheMenus, 60});
    return moves;
}

/// Plays `MenuTour` on the real clock, in the game's own loop, and notes when each frame begins.
class Tour : public Mortal {
public:
    enum class FrameKind { Opening, Resting, Transition };
    struct Frame {
        Clock::time_point Start;
        /// When its stepping ended; the rest of it drew and waited.
        Clock::time_point Stepped;
        FrameKind Kind = FrameKind::Resting;
        std::size_t Move = 0;
    };

    Tour() : _moves(MenuTour()) {
        Application::FrameStarted.Subscribe(this, [this] { OnFrame(); });
        Application::FrameEnded.Subscribe(this, [this] { _frames.back().Stepped = Clock::now(); });
    }

    const std::vector<Frame>& Frames() const { return _frames; }
    const std::vector<Move>& Moves() const { return _moves; }
    /// The move that the game never finished, if any.
    const std::string& Failure() const { return _failure; }

private:
    void OnFrame() {
        const bool isMoving = _restFrames < 0;
        const bool isOpening = isMoving && !_moves[_move].IsTransition;
        using enum FrameKind;
        const Clock::time_point now = Clock::now();
        _frames.push_back({now, now, isOpening ? Opening : isMoving ? Transition : Resting, _move});
        if (isMoving && _moves[_move].IsDone())
            _restFrames = _moves[_move].RestFrames;
        else if (isMoving && ++_movingFrames > MostFramesForAMove) {
            _failure = "The game never got as far as " + _moves[_move].Name;
            return QCoreApplication::exit();
        }
        if (_restFrames < 0 || _restFrames-- > 0)
            return;
        if (++_move == _moves.size())
            return QCoreApplication::exit();
        _restFrames = -1;
        _movingFrames = 0;
        // The move begins in this frame, which is then its first: a page that opens starts to in it.
        _frames.back().Kind = _moves[_move].IsTransition ? Transition : Opening;
        _frames.back().Move = _move;
        _moves[_move].Do();
    }

    std::vector<Move> _moves;
    std::size_t _move = 0;
    /// Below zero while the move is under way.
    int _restFrames = -1;
    int _movingFrames = 0;
    std::vector<Frame> _frames;
    std::string _failure;
};

/// Prints the longest frame of each move until it is done, with its stepping, the frame that stepped longest, and each
/// of its frames over 33 ms as `frame:total/stepping`, so that the one to look at can be found. Stepping is what a
/// scene's loading adds to a frame, and a busy machine stretches it less than the drawing.
void PrintLongestFrames(const Tour& tour) {
    const std::vector<Tour::Frame>& frames = tour.Frames();
    struct Longest {
        double Total = 0;
        double Stepping = 0;
        double MostStepping = 0;
        std::size_t MostSteppingFrame = 0;
        std::string Over;
    };
    std::vector<Longest> moves(tour.Moves().size());
    for (std::size_t frame = 1, first = 0; frame < frames.size(); ++frame) {
        const Tour::Frame& it = frames[frame - 1];
        if (frame == 1 || frames[frame - 2].Move != it.Move)
            first = frame - 1;
        if (it.Kind == Tour::FrameKind::Resting)
            continue;
        const double total = std::chrono::duration<double, std::milli>(frames[frame].Start - it.Start).count();
        const double stepping = std::chrono::duration<double, std::milli>(it.Stepped - it.Start).count();
        Longest& move = moves[it.Move];
        if (total > 33)
            move.Over += fmt::format(" {0}:{1:.0f}/{2:.0f}", frame - 1 - first, total, stepping);
        if (total > move.Total) {
            move.Total = total;
            move.Stepping = stepping;
        }
        if (stepping > move.MostStepping) {
            move.MostStepping = stepping;
            move.MostSteppingFrame = frame - 1 - first;
        }
    }
    for (std::size_t move = 0; move < moves.size(); ++move)
        fmt::print(stderr, "{0:<28} longest {1:6.1f} ms (stepping {2:5.1f}), most stepping {3:5.1f} in {4:3}{5}\n",
                   tour.Moves()[move].Name, moves[move].Total, moves[move].Stepping, moves[move].MostStepping,
                   moves[move].MostSteppingFrame, moves[move].Over);
}

/// The landing menu, its pages and a hole, at the game's cap of 60 frames a second on the real clock. An interval runs
/// from the start of one frame to the start of the next. `late_percent` and `p99_interval_ms` are over the resting
/// frames; `worst_transition_ms` is the longest of the frames while a page opens or closes or a hole loads. The longest
/// frame of each move, and each of its frames over 33 ms, go to the standard error.
void Pacing(benchmark::State& state) {
    const Engine engine;
    OpenTheLandingMenu();
    Application::SetTargetFrameRate(60);
    std::vector<double> resting, moving;
    for (auto _ : state) {
        const Tour tour;
        Screen::Run();
        if (!tour.Failure().empty())
            return state.SkipWithError(tour.Failure().c_str());
        PrintLongestFrames(tour);
        const std::vector<Tour::Frame>& frames = tour.Frames();
        for (std::size_t frame = 1; frame < frames.size(); ++frame) {
            const double seconds = std::chrono::duration<double>(frames[frame].Start - frames[frame - 1].Start).count();
            if (frames[frame - 1].Kind != Tour::FrameKind::Opening)
                (frames[frame - 1].Kind == Tour::FrameKind::Transition ? moving : resting).push_back(seconds);
        }
    }
    Application::SetTargetFrameRate(0);
    if (resting.empty() || moving.empty())
        return state.SkipWithError("No frame was measured.");

    std::ranges::sort(resting);
    const auto late = std::ranges::count_if(resting, [](double seconds) { return seconds > LateSeconds; });
    state.counters["late_percent"] = 100.0 * double(late) / double(resting.size());
    state.counters["p99_interval_ms"] = resting[resting.size() * 99 / 100] * 1e3;
    state.counters["worst_transition_ms"] = std::ranges::max(moving) * 1e3;
    state.counters["frames"] = double(resting.size() + moving.size());
}

BENCHMARK(MenuFrames)->Name("menu")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(Pacing)->Name("pacing")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
