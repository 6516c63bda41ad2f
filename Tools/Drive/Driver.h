#pragma once

#include "Tools/Drive/Hands.h"
#include "Tools/Drive/LogWatch.h"
#include "Tools/Drive/Pacer.h"

#include <sstream>

namespace pw {
class RectItem;
class SceneObject;
} // namespace pw

namespace pw::drive {

/// The words of a command, taken from the front. One that holds blanks is written in double quotes.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _line(line) {}

    bool IsEmpty();
    /// These throw if there is nothing left, or not a number.
    std::string Word();
    float Number();
    /// All that is left, which needs no quotes.
    std::string Rest();

private:
    std::istringstream _line;
};

/// Obeys the commands of docs/drive.md.
class Driver {
public:
    using Printer = std::function<void(const std::string& line)>;

    Driver(Pacer& pacer, LogWatch& log, Printer print) : _pacer(pacer), _log(log), _print(std::move(print)) {}

    /// Throws, with the reason, if the command is unknown, malformed or cannot be carried out.
    void Obey(const std::string& line);
    static std::string Help();

private:
    struct Command;
    static const std::vector<Command>& Commands();

    void Tap(Arguments& arguments);
    void Poke(Arguments& arguments);
    void Press(Arguments& arguments);
    void Slide(Arguments& arguments);
    void Release(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Wheel(Arguments& arguments);
    void Key(Arguments& arguments);
    void KeyDown(Arguments& arguments);
    void KeyUp(Arguments& arguments);
    void Type(Arguments& arguments);

    void Fly(Arguments& arguments);
    void FlyByKeys(Arguments& arguments);
    void FlyWith(Arguments& arguments, bool byKeys);
    void Wait(Arguments& arguments);
    void WaitFor(Arguments& arguments);
    void WaitGone(Arguments& arguments);
    void WaitLog(Arguments& arguments);
    void Timeout(Arguments& arguments);
    void SwitchClock(Arguments& arguments);

    void List(Arguments& arguments);
    void Text(Arguments& arguments);
    void Shows(Arguments& arguments);
    void Get(Arguments& arguments);
    void Clipboard(Arguments&);
    void Errors(Arguments& arguments);
    void Frames(Arguments& arguments);
    void Screenshot(Arguments& arguments);

    void LoadScene(Arguments& arguments);
    void Resize(Arguments& arguments);
    void Language(Arguments& arguments);
    void Background(Arguments& arguments);
    void Foreground(Arguments& arguments);
    void Disk(Arguments& arguments);

    SceneObject& AwaitShown(const std::string& target);
    /// Where to touch the target, once it has come to rest and nothing is in the way.
    Vec2 AwaitReachable(const std::string& target);
    void TapAt(Vec2 point);
    void SlideBy(const std::string& finger, Vec2 way, float seconds);
    void Print(const std::vector<std::string>& lines) const;

    Pacer& _pacer;
    LogWatch& _log;
    Printer _print;
    Hands _hands;
    float _timeout = 30;
};

} // namespace pw::drive
