#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Math.h"

#include <QImage>

class QQuickItem;
class QQuickWindow;

namespace pw {

class LayerItem;

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The one window. Screen space is y up from its bottom left, in units of which it is always 1080 high. The window is
/// made on first use and goes with the engine; layout and input work whether or not it is shown.
class Screen {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    /// The size in units or in pixels has changed.
    static inline Event<> Changed;

    /// Chooses how Qt draws. Call it before Qt's application object is made.
    static void Configure();
    static void Show(const QString& title);
    static void Resize(QSize size);

    /// Steps the engine on the real clock, at the target frame rate, until Qt's event loop is left.
    static int Run();
    /// For those who step the engine by hand, which draws nothing.
    static void Draw();
    static QImage Grab();

    static Vec2 Size();
    static Vec2 PixelSize();
    /// Pixels to a unit.
    static float Scale();
    static ScreenOrientation Orientation();

    /// In pixels from the bottom left, as the device reports them. A desktop has no cutouts.
    static Rect SafeArea();
    static const std::vector<Rect>& Cutouts();
    static void SetSafeArea(Rect safeArea, std::vector<Rect> cutouts);

    static Vec2 FromWindow(QPointF windowPoint);
    static QPointF ToWindow(Vec2 screenPoint);

    static QQuickWindow* Window();
    /// Fills the window behind all canvases; its size is in units. The world is drawn in it.
    static LayerItem* Backdrop();

private:
    friend class CanvasLayer;
    static QQuickItem* Stage();
};

} // namespace pw
