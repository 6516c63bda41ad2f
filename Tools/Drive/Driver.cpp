/*
 * Carries out text commands against the running game, one line at a time. A line is split into
 * words, its first word is looked up in a table, and the method found there takes its own
 * arguments from what is left. Methods that touch the screen first wait for their target, then act
 * through the hands and let the pacer run frames so that the game responds. Failures are thrown as
 * exceptions, and answers go to the printer. The timeout is shared state: changing it affects all
 * later waits.
 */
#include "Tools/Drive/Driver.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Files.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Screen.h"
#include "Tools/Drive/Targets.h"

#include <iomanip>

#include <QClipboard>
#include <QGuiApplication>

namespace pw::drive {
namespace {

// Taps and drags share this finger. The press command names its finger after the target instead,
// so a held target and a tap can overlap.
constexpr const char* TappingFinger = "the tapping finger";
constexpr float DefaultSlideSeconds = 0.25f;
/// In units a frame. An idle bob or pulse stays below it.
constexpr float RestingSpeed = 2;
/// A screen that has only just been made may yet be covered or start to move.
constexpr int RestingFrames = 4;

float ToNumber(const QString& word) {
    bool isNumber = false;
    const float number = word.toFloat(&isNumber);
    // toFloat accepts "inf" and "nan", so being a number is not enough.
    if (!isNumber || !std::isfinite(number))
        throw Exception(fmt::format("\"{0}\" is not a number", word.toStdString()));
    return number;
}

// "@120,45" becomes the point (120, 45). Nothing is returned for a target without the @, which is
// then looked up as an object. Everything after the first comma must be one number, so "@1,2,3"
// and "@5" both throw.
std::optional<Vec2> ToPoint(const std::string& target) {
    if (!target.starts_with('@'))
        return std::nullopt;
    const QString numbers = QString::fromStdString(target.substr(1));
    return Vec2(ToNumber(numbers.section(',', 0, 0)), ToNumber(numbers.section(',', 1)));
}

RectItem& OnScreen(SceneObject& object) {
    return object.Require<RectItem>();
}

} // namespace

// Also skips the blanks before the next word, which Rest relies on when it peeks at the first
// character.
bool Arguments::IsEmpty() {
    return (_line >> std::ws).eof();
}

// Blanks end a word unless it is quoted. Inside quotes a backslash escapes a quote, and a missing
// closing quote makes the read fail.
std::string Arguments::Word() {
    std::string word;
    if (!(_line >> std::quoted(word)))
        throw Exception("an argument is missing or lacks its closing quote");
    return word;
}

float Arguments::Number() {
    return ToNumber(QString::fromStdString(Word()));
}

std::string Arguments::Rest() {
    // A quoted target is read as one word, so anything after it stays in the line for Obey to
    // refuse. On an empty line Word throws the usual message.
    if (IsEmpty() || _line.peek() == '"')
        return Word();
    std::string rest;
    std::getline(_line, rest);
    // Trims blanks at the end, and the carriage return of a line that ends in CR LF.
    return rest.erase(rest.find_last_not_of(" \t\r") + 1);
}

// Parameters is text for the help and for error messages only. Each method decides for itself what
// it reads.
struct Driver::Command {
    std::string_view Name;
    std::string_view Parameters;
    void (Driver::*Run)(Arguments&);
};

// Obey and Help both use this table, so an entry here is all that a new method needs to be
// callable and listed.
const std::vector<Driver::Command>& Driver::Commands() {
    static const std::vector<Command> commands{
        {"tap", "TARGET", &Driver::Tap},
        {"poke", "TARGET", &Driver::Poke},
        {"press", "TARGET", &Driver::Press},
        {"slide", "TARGET DX DY [SECONDS]", &Driver::Slide},
        {"release", "TARGET", &Driver::Release},
        {"drag", "TARGET DX DY [SECONDS]", &Driver::Drag},
        {"wheel", "TARGET NOTCHES", &Driver::Wheel},
        {"key", "KEY", &Driver::Key},
        {"key-down", "KEY", &Driver::KeyDown},
        {"key-up", "KEY", &Driver::KeyUp},
        {"type", "TEXT", &Driver::Type},
        {"fly", "[@TICK] STROKES", &Driver::Fly},
        {"fly-keys", "[@TICK] STROKES", &Driver::FlyByKeys},
        {"wait", "SECONDS", &Driver::Wait},
        {"wait-for", "TARGET", &Driver::WaitFor},
        {"wait-gone", "TARGET", &Driver::WaitGone},
        {"wait-log", "TEXT", &Driver::WaitLog},
        {"timeout", "SECONDS", &Driver::Timeout},
        {"clock", "real|stepped", &Driver::SwitchClock},
        {"list", "[TARGET]", &Driver::List},
        {"text", "TARGET", &Driver::Text},
        {"shows", "TARGET", &Driver::Shows},
        {"get", "TARGET PROPERTY", &Driver::Get},
        {"clipboard", "", &Driver::Clipboard},
        {"errors", "", &Driver::Errors},
        {"frames", "[MILLISECONDS]", &Driver::Frames},
        {"screenshot", "FILE", &Driver::Screenshot},
        {"scene", "NAME", &Driver::LoadScene},
        {"resize", "WIDTH HEIGHT", &Driver::Resize},
        {"language", "CODE", &Driver::Language},
        {"background", "", &Driver::Background},
        {"foreground", "", &Driver::Foreground},
        {"disk", "ok|full|read-only", &Driver::Disk},
    };
    return commands;
}

std::string Driver::Help() {
    std::string help = "Commands, one on each line of standard input (see docs/drive.md):";
    for (const Command& command : Commands())
        help += fmt::format("\n  {0} {1}", command.Name, command.Parameters);
    return help;
}

void Driver::Obey(const std::string& line) {
    Arguments arguments(line);
    // A blank line is treated like a comment, as is any line whose first word begins with #.
    const std::string name = arguments.IsEmpty() ? "#" : arguments.Word();
    if (name.starts_with('#'))
        return;

    const auto command = std::ranges::find(Commands(), name, &Command::Name);
    if (command == Commands().end())
        throw Exception("there is no such command; try --help");
    (this->*command->Run)(arguments);
    // How many words a command takes is known only once it has run, so its effects stand even when
    // this throws.
    if (!arguments.IsEmpty())
        throw Exception(fmt::format("too many arguments for {0} {1}", command->Name, command->Parameters));
}

void Driver::Tap(Arguments& arguments) {
    TapAt(AwaitReachable(arguments.Rest()));
}

// Waits only until the target is shown, not until it is at rest and uncovered as Tap does. The
// touch point is worked out before TapAt runs any frames.
void Driver::Poke(Arguments& arguments) {
    TapAt(TouchPoint(OnScreen(AwaitShown(arguments.Rest()))));
}

// The finger takes the target's text as its name, so slide and release must repeat exactly that
// text.
void Driver::Press(Arguments& arguments) {
    const std::string target = arguments.Rest();
    _hands.Press(target, AwaitReachable(target));
    _pacer.RunFrames();
}

void Driver::Slide(Arguments& arguments) {
    const std::string target = arguments.Word();
    // Braces evaluate their elements from left to right, so DX is read before DY. Arguments in
    // parentheses have no such order.
    const Vec2 way{arguments.Number(), arguments.Number()};
    SlideBy(target, way, arguments.IsEmpty() ? DefaultSlideSeconds : arguments.Number());
}

void Driver::Release(Arguments& arguments) {
    _hands.Release(arguments.Rest());
    _pacer.RunFrames();
}

void Driver::Drag(Arguments& arguments) {
    const std::string target = arguments.Word();
    const Vec2 way{arguments.Number(), arguments.Number()};
    // All arguments are read before the press, so a malformed number does not leave a finger on
    // the screen.
    const float seconds = arguments.IsEmpty() ? DefaultSlideSeconds : arguments.Number();

    _hands.Press(TappingFinger, AwaitReachable(target));
    _pacer.RunFrames();
    SlideBy(TappingFinger, way, seconds);
    _hands.Release(TappingFinger);
    _pacer.RunFrames();
}

void Driver::Wheel(Arguments& arguments) {
    const Vec2 point = AwaitReachable(arguments.Word());
    _hands.TurnWheel(point, arguments.Number());
    _pacer.RunFrames();
}

void Driver::Key(Arguments& arguments) {
    const std::string key = arguments.Word();
    for (const bool isDown : {true, false}) {
        _hands.SetKey(key, isDown);
        // Frames run after each half, so the game can see the key held before it goes up.
        _pacer.RunFrames();
    }
}

void Driver::KeyDown(Arguments& arguments) {
    _hands.SetKey(arguments.Word(), true);
    _pacer.RunFrames();
}

void Driver::KeyUp(Arguments& arguments) {
    _hands.SetKey(arguments.Word(), false);
    _pacer.RunFrames();
}

void Driver::Type(Arguments& arguments) {
    _hands.Type(arguments.Rest());
    _pacer.RunFrames();
}

void Driver::Wait(Arguments& arguments) {
    _pacer.RunFor(arguments.Number());
}

void Driver::WaitFor(Arguments& arguments) {
    AwaitShown(arguments.Rest());
}

void Driver::WaitGone(Arguments& arguments) {
    const std::string target = arguments.Rest();
    // An object that is gone, hidden or was never there counts alike, so this does not prove that
    // the target was once shown.
    if (!_pacer.RunUntil([&] { return !FindShown(target); }, _timeout))
        throw Exception(fmt::format("still shown after {0} s", _timeout));
}

void Driver::WaitLog(Arguments& arguments) {
    const std::string text = arguments.Rest();
    std::optional<std::string> message;
    // The check stores what it claims, so the message printed below is the one that ended the
    // wait.
    if (!_pacer.RunUntil([&] { return (message = _log.Claim(text)).has_value(); }, _timeout))
        throw Exception(fmt::format("not logged within {0} s", _timeout));
    _print(*message);
}

void Driver::Timeout(Arguments& arguments) {
    _timeout = arguments.Number();
}

void Driver::SwitchClock(Arguments& arguments) {
    const std::string clock = arguments.Word();
    // Checked first, or else a misspelt word would count as stepped.
    if (clock != "real" && clock != "stepped")
        throw Exception("the clock is either real or stepped");
    _pacer.SetRealTime(clock == "real");
}

void Driver::List(Arguments& arguments) {
    if (!arguments.IsEmpty())
        return Print(Describe(AwaitShown(arguments.Rest())));
    for (const Scene* scene : Scenes::Roots())
        Print(Describe(*scene));
}

void Driver::Text(Arguments& arguments) {
    Print(TextsOf(AwaitShown(arguments.Rest())));
}

// Answers for the present moment: it neither waits nor fails when the target is missing.
void Driver::Shows(Arguments& arguments) {
    _print(FindShown(arguments.Rest()) ? "yes" : "no");
}

void Driver::Get(Arguments& arguments) {
    // Takes active objects as they are now, without waiting, and reads only the first of them.
    const std::vector<SceneObject*> found = FindActive(arguments.Word());
    const std::string property = arguments.Word();
    if (found.empty())
        throw Exception("there is no such object");

    // The first component with the property wins. An unknown property gives an invalid QVariant,
    // and the search goes on.
    for (const QObject* holder : found.front()->GetComponents<QObject>()) {
        const QVariant value = holder->property(property.c_str());
        // QVariant has no text form for a point, so toString below would give an empty string.
        if (value.typeId() == QMetaType::QPointF)
            return _print(fmt::format("{0:g},{1:g}", value.toPointF().x(), value.toPointF().y()));
        if (value.typeId() == QMetaType::Float)
            return _print(fmt::to_string(value.toFloat()));
        if (value.isValid())
            return _print(value.toString().toStdString());
    }
    throw Exception("neither the object nor its components have that property");
}

void Driver::Clipboard(Arguments&) {
    _print(QGuiApplication::clipboard()->text().toStdString());
}

void Driver::Errors(Arguments&) {
    Print(_log.ClaimErrors());
}

void Driver::Frames(Arguments& arguments) {
    // Only frames longer than the limit count as over. Frames of 10, 40, 50 and 20 ms against the
    // default give 2 over, and 50, 40 and 20 as the longest.
    const float limit = arguments.IsEmpty() ? 33 : arguments.Number();
    std::vector<Pacer::FrameTime> times = _pacer.TakeFrameTimes();
    const auto over = std::ranges::count_if(times, [&](const Pacer::FrameTime& time) { return time.Total() > limit; });
    std::ranges::sort(times, std::greater(), &Pacer::FrameTime::Total);
    std::string longest;
    for (const Pacer::FrameTime& time : times | std::views::take(3))
        longest += fmt::format(" {0:.1f} ({1:.1f} + {2:.1f})", time.Total(), time.Step, time.Draw);
    _print(fmt::format("frames {0}, over {1:g} ms: {2}, longest, stepping and drawing:{3}", times.size(), limit, over,
                       longest));
}

void Driver::Screenshot(Arguments& arguments) {
    // A bare name such as shot.png has no parent folder until it is made absolute.
    const std::filesystem::path file = std::filesystem::absolute(arguments.Rest());
    std::filesystem::create_directories(file.parent_path());
    if (!Screen::Grab().save(QString::fromStdString(file)))
        throw Exception("the picture cannot be taken or written");
}

void Driver::LoadScene(Arguments& arguments) {
    Scenes::Load(arguments.Word());
    _pacer.RunFrames();
}

void Driver::Resize(Arguments& arguments) {
    const int width = RoundToInt(arguments.Number());
    Screen::Resize({width, RoundToInt(arguments.Number())});
    _pacer.RunFrames(2);
}

void Driver::Language(Arguments& arguments) {
    Localization::SetSelectedLocale(arguments.Word());
    _pacer.RunFrames();
}

void Driver::Background(Arguments&) {
    Application::SetInBackground(true);
}

void Driver::Foreground(Arguments&) {
    Application::SetInBackground(false);
    _pacer.RunFrames();
}

void Driver::Disk(Arguments& arguments) {
    static const std::map<std::string, std::optional<std::errc>> states{
        {"ok", std::nullopt},
        {"full", std::errc::no_space_on_device},
        {"read-only", std::errc::read_only_file_system},
    };
    // An unknown word is refused before anything changes, so the earlier setting stays in force.
    const auto state = states.find(arguments.Word());
    if (state == states.end())
        throw Exception("the disk is ok, full or read-only");
    Files::SimulateWriteFailure(state->second);
}

// The reference is for use at once, as the object may not survive further frames. On a timeout the
// message tells a target with no active object from one that is active but out of view.
SceneObject& Driver::AwaitShown(const std::string& target) {
    if (!_pacer.RunUntil([&] { return FindShown(target) != nullptr; }, _timeout))
        throw Exception(
            fmt::format("{0} after {1} s", FindActive(target).empty() ? "not found" : "not in view", _timeout));
    return *FindShown(target);
}

Vec2 Driver::AwaitReachable(const std::string& target) {
    // A given point is taken as it is, with no wait and no check for anything covering it.
    if (const std::optional<Vec2> point = ToPoint(target))
        return *point;

    std::optional<Vec2> point;
    int framesAtRest = 0;
    std::string obstacle;
    const auto isReachable = [&] {
        // The point is cleared at every check. After a check that finds the target covered there
        // is nothing to compare with, so the count of resting frames starts again.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        const std::vector<SceneObject*> found = FindActive(target);
        obstacle = "not found";
        // The first match with nothing in its way is used, even if others are covered. If all are
        // blocked, the reason kept for the message is that of the last one.
        for (SceneObject* object : found) {
            const auto* item = object->GetComponent<RectItem>();
            obstacle = item ? Obstacle(*item) : "not a screen item";
            if (obstacle.empty()) {
                point = TouchPoint(*item);
                obstacle = "still moving";
                // The first clear sighting counts 0 and each later one that moved less than
                // RestingSpeed adds 1, so it takes five clear checks in a row to reach 4. A larger
                // move sets the count back to 0.
                framesAtRest = before && Distance(*before, *point) < RestingSpeed ? framesAtRest + 1 : 0;
                return framesAtRest >= RestingFrames;
            }
        }
        // Reached only when no match can be touched. Scrolling may bring the first one into view
        // for a later check.
        if (const auto* first = found.empty() ? nullptr : found.front()->GetComponent<RectItem>())
            ScrollIntoView(*first);
        return false;
    };

    // Coming to rest takes a few frames to see, however short the limit.
    if (!_pacer.RunUntil(isReachable, std::max(_timeout, 0.1f)))
        throw Exception(fmt::format("{0} after {1} s", obstacle, _timeout));
    return *point;
}

// Frames run while the finger is down, so that the press and the release do not reach the game
// together.
void Driver::TapAt(Vec2 point) {
    _hands.Press(TappingFinger, point);
    _pacer.RunFrames(2);
    _hands.Release(TappingFinger);
    _pacer.RunFrames(2);
}

void Driver::SlideBy(const std::string& finger, Vec2 way, float seconds) {
    const Vec2 start = _hands.PositionOf(finger);
    // Counts 60 frames to the second: 0.25 s gives 15 moves, so a way of 300 units goes in steps
    // of 20. Zero or negative seconds give a single jump.
    const int frames = std::max(RoundToInt(seconds * 60), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Each position is worked out from the start, so rounding errors do not add up and the
        // last move ends at start + way. The finger must already be down, or PositionOf throws.
        _hands.Move(finger, start + way * (static_cast<float>(frame) / frames));
        _pacer.RunFrames();
    }
}

void Driver::Print(const std::vector<std::string>& lines) const {
    for (const std::string& line : lines)
        _print(line);
}

} // namespace pw::drive
