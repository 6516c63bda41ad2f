/*
 * Draws holes into one image by running the real game scene without a visible player. The `sheet`
 * command fills a `SheetOptions`, and its callback hands that to `DrawSheet`, which sets up the
 * display, Qt and the engine once and then asks `Photograph` for one picture per hole. Each
 * picture comes from the shared `Screen`, so its size must be set before the first hole is loaded
 * and the holes are drawn one after another.
 */
#include "Tools/Holes/Sheet.h"

#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/WorldObject.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Gameplay/Presentation/Nodes/LevelDresser.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tools/Drive/VirtualDisplay.h"
#include "Tools/Holes/DebugColliderNormals.h"
#include "Tools/Holes/HoleJobs.h"
#include "Tools/Holes/Way.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QPainter>

namespace pw::holes {

namespace {

// Without `At` the whole hole is framed and `Zoom` is ignored. An empty `Theme` keeps the hole's
// own.
struct SheetOptions {
    Paths Holes;
    std::string Output = "sheet.png";
    std::pair<int, int> Size{1280, 720};
    int Columns = 3;
    std::optional<std::pair<float, float>> At;
    float Zoom = 36;
    float Seconds = 0.3f;
    std::string Theme;
    bool ShowsNormals = false;
};

QPointF InPicture(const Camera& camera, Vec2 point) {
    return Screen::ToWindow(camera.WorldToScreenPoint(point));
}

/// The stored way to a cup: a dot for every few ticks, and a ring for each flap.
void DrawWay(QPainter& painter, const TestFlight::Trace& trace, const Camera& camera, QColor color) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(QPen(QColor(20, 30, 70), 0.6));
    // One dot per four ticks, so wide spacing between dots means fast flight.
    for (size_t tick = 0; tick < trace.Path.size(); tick += 4)
        painter.drawEllipse(InPicture(camera, trace.Path[tick]), 1.4, 1.4);
    painter.setPen(QPen(QColor(20, 30, 70), 1.5));
    for (const Vec2 flap : trace.Flaps)
        painter.drawEllipse(InPicture(camera, flap), 3.5, 3.5);
}

/// The picture of one hole: what the player would see at `At`, or else all of it.
QImage Photograph(const std::filesystem::path& file, const SheetOptions& options) {
    auto hole = std::make_shared<HoleDefinition>(*LoadHole(file));
    // The theme has to change before the host is built from this hole below.
    if (!options.Theme.empty())
        hole->Theme = options.Theme;
    const StoredWays ways = StoredWays::Read(file);
    TestFlight::Trace toCup, toGhostCup;
    TestFlight(hole).Fly(ways.Cup, &toCup);
    TestFlight(hole).Fly(ways.Ghost, &toGhostCup);
    const HeadlessHost host(hole);

    const Rect& bounds = hole->Bounds;
    auto& camera = WorldObject::Create("Camera", host.Game().CurrentLevelObject()).AddComponent<Camera>();
    camera.Object().SetPosition(options.At ? Vec2(options.At->first, options.At->second) : bounds.Center());
    // The size is half the visible height, so the larger need wins: at an aspect of 2, bounds 120
    // wide and 40 high give max(40, 60) / 2 = 30.
    camera.OrthographicSize =
        options.At ? options.Zoom : std::max(bounds.Height(), bounds.Width() / Camera::Aspect()) / 2;
    LevelDresser::Dress(*host.Game().CurrentLevelObject());

    // The `<=` makes at least one step happen even at zero seconds; the default 0.3 gives 19
    // steps.
    for (int frame = 0; frame <= RoundToInt(options.Seconds * 60); ++frame)
        Engine::Step(1.f / 60);
    QImage screen = Screen::Grab();
    // The player's view is returned uncropped, with neither ways nor normals drawn on it.
    if (options.At)
        return screen;
    {
        // The inner scope ends the painter before the image is copied from. The cup's way is drawn
        // last, so it lies on top where the two ways cross.
        QPainter painter(&screen);
        DrawWay(painter, toGhostCup, camera, QColor(200, 150, 255));
        DrawWay(painter, toCup, camera, Qt::white);
        if (options.ShowsNormals)
            DebugColliderNormals().Draw(painter, *hole, [&](Vec2 point) { return InPicture(camera, point); });
    }
    // World Y points up while picture Y points down, so the top left corner takes the largest Y.
    const QPointF topLeft = InPicture(camera, {bounds.Min.X, bounds.Max.Y});
    const QPointF bottomRight = InPicture(camera, {bounds.Max.X, bounds.Min.Y});
    return screen.copy(QRectF(topLeft, bottomRight).toRect());
}

void DrawSheet(const SheetOptions& options) {
    constexpr int Gap = 8;
    // `QGuiApplication` keeps references to the count and the array, so both are declared before
    // it and outlive it.
    int argumentCount = 1;
    char name[] = "pellowick-holes";
    char* arguments[] = {name, nullptr};
    const drive::VirtualDisplay display;
    Screen::Configure();
    const QGuiApplication qt(argumentCount, arguments);
    const Engine engine;
    Log::SetHandler([](const LogEntry& entry) {
        if (entry.Type != LogType::Log)
            fmt::print(stderr, "{0}\n", entry.Message);
    });
    const QSize cell(options.Size.first, options.Size.second);
    Screen::Resize(cell);
    Screen::Show(name);

    const Paths holes = FindHoles(options.Holes);
    const int count = int(holes.size());
    // Fewer holes than columns narrow the sheet, and the rows round up: 7 holes in 3 columns need
    // (7 + 2) / 3 = 3 rows.
    const int columns = std::min(options.Columns, count), rows = (count + columns - 1) / columns;
    // Gaps lie only between cells, hence one is taken off: 3 columns of 1280 make 3 * 1288 - 8 =
    // 3856 pixels.
    QImage sheet(columns * (cell.width() + Gap) - Gap, rows * (cell.height() + Gap) - Gap, QImage::Format_RGB32);
    sheet.fill(Screen::Window()->color());
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const QImage picture = Photograph(holes[i], options);
        // A picture cropped to its hole's bounds can be smaller than the cell, and is centred in
        // it.
        const QSize margin = (cell - picture.size()) / 2;
        painter.drawImage(i % columns * (cell.width() + Gap) + margin.width(),
                          i / columns * (cell.height() + Gap) + margin.height(), picture);
    }
    if (!sheet.save(QString::fromStdString(options.Output)))
        throw Exception(fmt::format("Cannot write '{0}'.", options.Output));
}

} // namespace

void AddSheetCommand(CLI::App& commandLine) {
    // The options are bound by reference and filled during parsing, after this function has
    // returned; the callback's copy of the pointer keeps them alive until then.
    const auto options = std::make_shared<SheetOptions>();
    CLI::App& sheet = *commandLine.add_subcommand("sheet", "Draw holes into one picture");
    sheet.add_option("holes", options->Holes, "Hole files, or folders of them")->required()->check(CLI::ExistingPath);
    sheet.add_option("-o,--output", options->Output, "The picture to write")->capture_default_str();
    sheet.add_option("--size", options->Size, "Of each hole's picture")
        ->delimiter('x')
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Range(180, 2560));
    sheet.add_option("--columns", options->Columns)->check(CLI::PositiveNumber)->capture_default_str();
    CLI::Option* at = sheet.add_option("--at", options->At, "Show the player's view of this point, not the whole hole")
                          ->delimiter(',')
                          ->type_name("X,Y");
    sheet.add_option("--zoom", options->Zoom, "Half the height of that view")->needs(at)->check(CLI::Range(5.0, 200.0));
    sheet.add_option("--seconds", options->Seconds, "How long the hole runs first")->check(CLI::Range(0.0, 600.0));
    sheet.add_option("--theme", options->Theme, "In place of each hole's own");
    // Excluded with `--at` because that view returns before the normals would be drawn.
    sheet.add_flag("--normals", options->ShowsNormals, "Mark the slopes that are level enough to count as ground")
        ->excludes(at);
    sheet.callback([options] { DrawSheet(*options); });
}

} // namespace pw::holes
