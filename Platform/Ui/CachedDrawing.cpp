#include "Platform/Ui/CachedDrawing.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Ui/Screen.h"

#include <QQuickWindow>
#include <private/qquickitem_p.h>
#include <private/qquickshadereffectsource_p.h>
#include <private/qquickwindow_p.h>

namespace pw {

PW_QML_TYPE(CachedDrawing)

namespace {

/// Larger pictures than this are not kept.
constexpr int LargestSide = 4096;

/// Frames in a row in which something in the item moves before it is drawn directly, and in which nothing does before
/// it is drawn into its picture again. Apart, so that a ripple with short pauses in it is not pictured in each pause.
constexpr int MovingFramesBeforeDirect = 2;
constexpr int StillFramesBeforePicture = 10;

std::vector<CachedDrawing*> s_enabled;

/// Whether something below `item` has moved, been resized, faded, or been shown or hidden since the window last drew,
/// as it does each frame in which something changed: any of which would draw its picture again.
bool HasMovingParts(const QQuickItem& item) {
    constexpr quint32 Moves = QQuickItemPrivate::TransformUpdateMask | QQuickItemPrivate::Size |
                              QQuickItemPrivate::OpacityValue | QQuickItemPrivate::Visible;
    for (QQuickItem* dirty = QQuickWindowPrivate::get(item.window())->dirtyItemList; dirty;
         dirty = QQuickItemPrivate::get(dirty)->nextDirtyItem) {
        if ((QQuickItemPrivate::get(dirty)->dirtyAttributes & Moves) && item.isAncestorOf(dirty))
            return true;
    }
    return false;
}

/// The rectangles of `item` and of what it draws through its children, in the coordinates of `space`. What an item
/// that clips hides of its children is left out, such as a glint waiting beyond its mask.
QRectF DrawnBounds(const QQuickItem& item, const QQuickItem& space) {
    QRectF bounds;
    if (!item.isVisible())
        return bounds;
    if (item.flags() & QQuickItem::ItemHasContents)
        bounds = item.mapRectToItem(&space, item.boundingRect());
    QRectF children;
    for (const QQuickItem* child : item.childItems()) {
        const QRectF drawn = DrawnBounds(*child, space);
        if (!drawn.isEmpty())
            children = children.isEmpty() ? drawn : children.united(drawn);
    }
    if (item.clip())
        children = children.intersected(item.mapRectToItem(&space, item.clipRect()));
    if (!children.isEmpty())
        bounds = bounds.isEmpty() ? children : bounds.united(children);
    return bounds;
}

} // namespace

CachedDrawing::~CachedDrawing() {
    Release();
    std::erase(s_enabled, this);
}

void CachedDrawing::OnEnabled() {
    s_enabled.push_back(this);
}

void CachedDrawing::OnDisabled() {
    std::erase(s_enabled, this);
    Release();
}

void CachedDrawing::FollowItems() {
    for (CachedDrawing* cache : s_enabled)
        cache->Follow();
}

void CachedDrawing::Follow() {
    RectItem& item = RectTransform();
    QQuickItem* parent = item.parentItem();
    const bool isSeen = parent && item.window() && item.isVisible() && item.opacity() > 0;
    const std::optional<Placement> placement = isSeen ? Place() : std::nullopt;
    if (!placement)
        return Release();
    if (DrawsDirectly()) {
        // Set aside rather than released, so that its picture need not be made anew once the item stands still.
        if (_view) {
            _view->setVisible(false);
            _view->setHideSource(false);
        }
        return;
    }

    if (!_view) {
        _view = new QQuickShaderEffectSource(parent);
        _view->setSourceItem(&item);
        // Each of its pixels falls on one of the window's, and taking the nearest is far cheaper in software.
        _view->setSmooth(false);
    }
    _view->setVisible(true);
    _view->setHideSource(true);
    if (_view->parentItem() != parent) {
        _view->setParent(parent);
        _view->setParentItem(parent);
    }
    // In the item's place among its siblings, which may have been restacked since.
    const QList<QQuickItem*> stack = parent->childItems();
    if (stack.value(stack.indexOf(&item) + 1) != _view)
        _view->stackAfter(&item);
    _view->setZ(item.z());

    if (placement != _placement) {
        _view->setSourceRect(placement->Source);
        _view->setTextureSize(placement->Pixels);
        _placement = placement;
    }
    const QRectF shown = item.mapRectToItem(parent, placement->Source);
    _view->setPosition(shown.topLeft());
    _view->setSize(shown.size());
}

bool CachedDrawing::DrawsDirectly() {
    // While its parts move, a picture would be drawn again each frame: off the screen, in a pass of its own, which a
    // software renderer pays for apart from its pixels, and then shown. Drawn directly, the same parts cost only their
    // pixels.
    if (HasMovingParts(RectTransform())) {
        _stillFrames = 0;
        _isDirect = _isDirect || ++_movingFrames >= MovingFramesBeforeDirect;
    } else {
        _movingFrames = 0;
        _isDirect = _isDirect && ++_stillFrames < StillFramesBeforePicture;
    }
    return _isDirect;
}

std::optional<CachedDrawing::Placement> CachedDrawing::Place() const {
    const RectItem& item = RectTransform();
    const QTransform toScene = item.itemTransform(nullptr, nullptr);
    if (toScene.type() > QTransform::TxScale)
        return std::nullopt;

    const qreal pixelRatio = item.window()->effectiveDevicePixelRatio();
    const QTransform toPixels = toScene * QTransform::fromScale(pixelRatio, pixelRatio);
    const qreal margin = Margin * Screen::Scale();
    const QRectF window({}, QSizeF(item.window()->size()) * pixelRatio);
    // On whole pixels, so that each of the picture's falls on one of the window's.
    const QRect pixels = toPixels.mapRect(DrawnBounds(item, item))
                             .adjusted(-margin, -margin, margin, margin)
                             .intersected(window)
                             .toAlignedRect();
    if (pixels.isEmpty() || pixels.width() > LargestSide || pixels.height() > LargestSide)
        return std::nullopt;
    return Placement{toPixels.inverted().mapRect(QRectF(pixels)), pixels.size()};
}

void CachedDrawing::Release() {
    delete _view;
    _placement.reset();
}

} // namespace pw

#include "moc_CachedDrawing.cpp"
