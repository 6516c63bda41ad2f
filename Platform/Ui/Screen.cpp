#include "Platform/Ui/Screen.h"

#include "Platform/Core/Application.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/CachedDrawing.h"
#include "Platform/Ui/CanvasLayer.h"
#include "Platform/Ui/Drawing/GlyphAtlas.h"
#include "Platform/Ui/FrameTimer.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Input.h"
#include "Platform/Ui/LayerItem.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Pointers.h"
#include "Platform/Ui/RectItem.h"
#include "Platform/Ui/SpriteCache.h"
#include "Platform/Ui/Theme.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickGraphicsConfiguration>
#include <QScreen>
#include <QSurfaceFormat>

#include <ctime>
#include <private/qquickwindow_p.h>

namespace pw {
namespace {

constexpr QSize DefaultWindowSize{1280, 720};
/// A part that asks to be prepared for longer is shown whole after this many frames all the same, so that the wipe
/// never waits on it for long.
constexpr int MostPreparedFrames = 8;

class GameWindow final : public QQuickWindow, public SceneDisplay, public Mortal {
public:
    GameWindow();
    ~GameWindow() override;

    void Hold(Scene& scene) override;
    bool HoldWorld() override;
    bool ShowMore() override;
    void ShowAll() override;

    void Fit();
    /// Whether it drew and showed a frame.
    bool Draw();

    QQuickItem Stage;
    LayerItem Backdrop;
    std::optional<Rect> SafeArea;
    std::vector<Rect> Cutouts;

private:
    bool event(QEvent* event) override;
    QObject* focusObject() const override { return const_cast<GameWindow*>(this); }
    void AnswerKeyboard(QInputMethodQueryEvent& query);

    /// Whether a part that is being prepared has more to prepare in another frame.
    bool KeepsPreparing();
    /// Shows whole what was being prepared, or only `layer` of it.
    void FinishPreparing(const LayerItem* layer = nullptr);

    bool _needsDrawing = false;
    /// The world, then the canvases front to back: the page under the others is shown last, just before the wipe
    /// uncovers it.
    std::vector<QPointer<LayerItem>> _held;
    /// Drawn in a corner this frame, and shown whole in the next.
    std::vector<QPointer<LayerItem>> _preparing;
    /// That the parts being prepared now have been kept preparing.
    int _preparedFrames = 0;
};

std::unique_ptr<GameWindow> s_window;

GameWindow& TheWindow() {
    if (!s_window) {
        s_window = std::make_unique<GameWindow>();
        s_window->Fit();
    }
    return *s_window;
}

void Repaint(QQuickItem& item) {
    if (item.flags() & QQuickItem::ItemHasContents)
        item.update();
    for (QQuickItem* child : item.childItems())
        Repaint(*child);
}

GameWindow::GameWindow() {
    // Everything is blended back to front, so a depth test would only cost time. Masks still need the stencil.
    QQuickGraphicsConfiguration graphics;
    graphics.setDepthBufferFor2D(false);
    setGraphicsConfiguration(graphics);

    setColor(Theme::Ink);
    setMinimumSize({320, 180});
    resize(DefaultWindowSize);
    Stage.setParentItem(contentItem());
    Stage.setTransformOrigin(QQuickItem::TopLeft);
    Backdrop.setParentItem(&Stage);
    Backdrop.setZ(std::numeric_limits<int>::min());
    GlyphAtlas::Attach(this);

    connect(this, &QWindow::windowStateChanged,
            [](Qt::WindowState state) { Application::SetInBackground(state == Qt::WindowMinimized); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        Application::SetInBackground(state < Qt::ApplicationInactive || windowState() == Qt::WindowMinimized);
    });
    connect(this, &QQuickWindow::sceneGraphInvalidated, [this] {
        SpriteCache::ReleaseTextures();
        GlyphAtlas::Attach(this);
    });

    Application::FrameStarted.Subscribe(this, [] {
        Layout::Flush();
        Input::BeginFrame();
        Pointers::Dispatch();
    });
    Application::FrameEnded.Subscribe(this, [] {
        Layout::Flush();
        CanvasLayer::FollowParents();
        CachedDrawing::FollowItems();
        Image::PrepareChanged();
    });
    Application::FocusChanged.Subscribe(this, &Input::ReleaseAll);
    Application::ShuttingDown.Subscribe(this, [] { s_window.reset(); });
    Scenes::SetDisplay(this);
}

GameWindow::~GameWindow() {
    Scenes::SetDisplay(nullptr);
    disconnect(this, &QWindow::windowStateChanged, nullptr, nullptr);
    SpriteCache::ReleaseTextures();
    GlyphAtlas::Attach(nullptr);
    Pointers::Reset();
    Input::Reset();
}

void GameWindow::Hold(Scene& scene) {
    HoldWorld();
    // A layer whose item is hidden costs nothing to show.
    for (RectItem* item : CanvasLayer::Items()) {
        auto& layer = static_cast<CanvasLayer&>(*item->parentItem());
        if (item->GetScene() == &scene && item->isVisible() && layer.isVisible()) {
            FinishPreparing(&layer);
            layer.setVisible(false);
            _held.emplace_back(&layer);
        }
    }
    // Front to back, whichever hold found them: the page under the others is then still shown last.
    const std::vector<RectItem*> order = CanvasLayer::Items();
    const auto rank = [&](const QPointer<LayerItem>& layer) {
        if (layer == &Backdrop)
            return std::ptrdiff_t{-1};
        const auto found = std::ranges::find(order, layer.get(), &QQuickItem::parentItem);
        return std::distance(order.begin(), found);
    };
    std::ranges::stable_sort(_held, {}, rank);
}

bool GameWindow::HoldWorld() {
    // The world is shown first.
    if (!Backdrop.isVisible())
        return false;
    FinishPreparing(&Backdrop);
    Backdrop.setVisible(false);
    _held.emplace(_held.begin(), &Backdrop);
    return true;
}

bool GameWindow::ShowMore() {
    // One part at a time: what a part's first drawing costs falls in the frame that prepares it (making its nodes,
    // uploading its pictures, the renderer's new shader states), and preparing two of the main menu's canvases at
    // once took as long as an ordinary frame of the landing menu over again. Showing a part whole then costs what
    // any later frame pays for it.
    if (KeepsPreparing())
        return true;
    FinishPreparing();
    const std::ptrdiff_t count = _held.empty() ? 0 : 1;
    const auto taken = _held.begin() + std::min(count, std::ssize(_held));
    for (auto layer = _held.begin(); layer != taken; ++layer) {
        if (*layer) {
            (*layer)->SetPreparing(true);
            (*layer)->setVisible(true);
            _preparing.push_back(*layer);
        }
    }
    _held.erase(_held.begin(), taken);
    return !_held.empty() || !_preparing.empty();
}

void GameWindow::ShowAll() {
    FinishPreparing();
    for (const QPointer<LayerItem>& layer : std::exchange(_held, {})) {
        if (layer)
            layer->setVisible(true);
    }
}

bool GameWindow::KeepsPreparing() {
    bool isPartly = false;
    for (const QPointer<LayerItem>& layer : _preparing)
        isPartly = (layer && layer->TakePartlyPrepared()) || isPartly;
    return isPartly && ++_preparedFrames < MostPreparedFrames;
}

void GameWindow::FinishPreparing(const LayerItem* layer) {
    std::erase_if(_preparing, [&](const QPointer<LayerItem>& preparing) {
        if (layer && preparing != layer)
            return false;
        if (preparing)
            preparing->SetPreparing(false);
        return true;
    });
    if (_preparing.empty())
        _preparedFrames = 0;
}

void GameWindow::Fit() {
    const qreal scale = std::max(height(), 1) / Screen::ReferenceSize.Y;
    Stage.setScale(scale);
    Stage.setSize({width() / scale, Screen::ReferenceSize.Y});
    Backdrop.setSize(Stage.size());
    CanvasLayer::FitToScreen();
    Layout::Flush();
    // Pictures and smoothed edges are made for one pixel size.
    Repaint(Stage);
    Screen::Changed.Raise();
}

bool GameWindow::Draw() {
    // Qt asks for a picture some milliseconds after an item changes, which is too late for the frame that changed it.
    const bool hasChanges = QQuickWindowPrivate::get(this)->dirtyItemList != nullptr;
    if (!(std::exchange(_needsDrawing, false) || hasChanges) || !isExposed())
        return false;
    QEvent request(QEvent::UpdateRequest);
    QQuickWindow::event(&request);
    return true;
}

/// The processor time of the whole process, over all its threads.
std::chrono::nanoseconds ProcessTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

bool GameWindow::event(QEvent* event) {
    // Input goes to the game, and none of it to Quick's items.
    if (Input::Take(*event)) {
        event->accept();
        return true;
    }
    switch (event->type()) {
    // Drawing waits for the end of a frame, so that each frame is drawn once and whole.
    case QEvent::UpdateRequest: _needsDrawing = true; return true;
    case QEvent::InputMethodQuery: AnswerKeyboard(static_cast<QInputMethodQueryEvent&>(*event)); return true;
    case QEvent::FocusOut: Input::ReleaseAll(); break;
    case QEvent::Resize: Fit(); break;
    default: break;
    }
    return QQuickWindow::event(event);
}

void GameWindow::AnswerKeyboard(QInputMethodQueryEvent& query) {
    // Without predictions the keyboard commits every letter, and learns no password.
    query.setValue(Qt::ImEnabled, Input::IsTyping());
    query.setValue(Qt::ImHints, int(Qt::ImhNoPredictiveText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase));
}

} // namespace

void Screen::Configure() {
    Engine::LimitHeldMemory();
    // One thread: items may then share textures and read game state while they are drawn.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Where the display can, it holds each swap until its next refresh, and `Run` then lets it pace the frames.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(1);
    QSurfaceFormat::setDefaultFormat(format);
}

void Screen::Show(const QString& title) {
    TheWindow().setTitle(title);
    TheWindow().show();
}

void Screen::Resize(QSize size) {
    TheWindow().resize(size);
    TheWindow().Fit();
}

int Screen::Run() {
    using namespace std::chrono;
    steady_clock::time_point last = steady_clock::now();
    FramePacer pacer;
    DisplayPacing display;
    // The last frame's drawing, while the frame after it started as soon as it was shown.
    std::optional<std::pair<nanoseconds, nanoseconds>> shownBackToBack;
    std::optional<FrameTimer> timer;
    timer.emplace([&] {
        const steady_clock::time_point now = steady_clock::now();
        const nanoseconds interval = now - std::exchange(last, now);
        if (const auto shown = std::exchange(shownBackToBack, std::nullopt))
            display.FrameShown(interval, shown->first, shown->second);
        Engine::Step(duration<float>(interval).count());

        const int target = Application::TargetFrameRate();
        display.SetRates(TheWindow().screen()->refreshRate(), target);
        const nanoseconds busy = ProcessTime();
        const steady_clock::time_point drawn = steady_clock::now();
        // A frame that changed nothing is not shown, and the display cannot hold it.
        if (TheWindow().Draw() && display.StartsBackToBack()) {
            shownBackToBack.emplace(steady_clock::now() - drawn, ProcessTime() - busy);
            return timer->StartAt(steady_clock::now());
        }
        timer->StartAt(pacer.Next(now, target));
    });
    timer->StartAt(last);
    return QGuiApplication::exec();
}

void Screen::Draw() {
    TheWindow().Draw();
}

QImage Screen::Grab() {
    Layout::Flush();
    CanvasLayer::FollowParents();
    CachedDrawing::FollowItems();
    return TheWindow().grabWindow();
}

Vec2 Screen::Size() {
    return Vec2(TheWindow().Stage.width(), ReferenceSize.Y);
}

Vec2 Screen::PixelSize() {
    return Vec2(TheWindow().width(), TheWindow().height()) * float(TheWindow().devicePixelRatio());
}

float Screen::Scale() {
    return PixelSize().Y / ReferenceSize.Y;
}

ScreenOrientation Screen::Orientation() {
    switch (TheWindow().screen()->orientation()) {
    case Qt::PortraitOrientation: return ScreenOrientation::Portrait;
    case Qt::InvertedPortraitOrientation: return ScreenOrientation::PortraitUpsideDown;
    case Qt::InvertedLandscapeOrientation: return ScreenOrientation::LandscapeRight;
    default: return ScreenOrientation::LandscapeLeft;
    }
}

Rect Screen::SafeArea() {
    return TheWindow().SafeArea.value_or(Rect{{}, PixelSize()});
}

const std::vector<Rect>& Screen::Cutouts() {
    return TheWindow().Cutouts;
}

void Screen::SetSafeArea(Rect safeArea, std::vector<Rect> cutouts) {
    TheWindow().SafeArea = safeArea;
    TheWindow().Cutouts = std::move(cutouts);
}

Vec2 Screen::FromWindow(QPointF windowPoint) {
    const Vec2 point = windowPoint / Stage()->scale();
    return {point.X, ReferenceSize.Y - point.Y};
}

QPointF Screen::ToWindow(Vec2 screenPoint) {
    return QPointF(screenPoint.X, ReferenceSize.Y - screenPoint.Y) * Stage()->scale();
}

QQuickWindow* Screen::Window() {
    return &TheWindow();
}

LayerItem* Screen::Backdrop() {
    return &TheWindow().Backdrop;
}

QQuickItem* Screen::Stage() {
    return &TheWindow().Stage;
}

} // namespace pw
