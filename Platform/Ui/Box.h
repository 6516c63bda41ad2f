#pragma once

#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Theme.h"

namespace pw {

/// A flat or rounded box: panels, buttons, bars and dimmers. Its colour is that of its face, from which the lip and the
/// sheen follow; its alpha fades all of it. It takes touches unless told not to.
class Box : public Graphic {
    Q_OBJECT
    /// At most half the shorter side is used, so a large value makes a pill or a disc.
    Q_PROPERTY(float radius MEMBER _radius NOTIFY LookChanged)
    /// Drawn inside the rectangle.
    Q_PROPERTY(float outline MEMBER _outline NOTIFY LookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY LookChanged)
    /// The height of the darker band below the face, which makes the box look raised.
    Q_PROPERTY(float lip MEMBER _lip NOTIFY LookChanged)
    Q_PROPERTY(QColor lipColor MEMBER _lipColor NOTIFY LookChanged)
    /// How far the face's top is lightened towards white, 0 to 1.
    Q_PROPERTY(float sheen MEMBER _sheen NOTIFY LookChanged)
    /// How far the soft shadow falls.
    Q_PROPERTY(float shadow MEMBER _shadow NOTIFY LookChanged)
    /// Leaves the face out: a frame, a ring, or a smooth rim to lay over a `Mask`.
    Q_PROPERTY(bool hollow MEMBER _isHollow NOTIFY LookChanged)

public:
    Box() { SetRaycastTarget(true); }

private:
    QSGNode* Paint(QSGNode* node) override;

    float _radius = 0;
    float _outline = 0;
    QColor _outlineColor = Theme::Ink;
    float _lip = 0;
    QColor _lipColor;
    float _sheen = 0;
    float _shadow = 0;
    bool _isHollow = false;
};

/// Draws nothing, and cuts its children off at its rounded edge. For square corners, any item's `clip` is cheaper.
class Mask : public RectItem {
    Q_OBJECT
    Q_PROPERTY(float radius MEMBER _radius)

public:
    Mask();

private:
    void geometryChange(const QRectF& current, const QRectF& previous) override;
    QSGNode* updatePaintNode(QSGNode*, UpdatePaintNodeData* data) override;

    float _radius = 0;
};

} // namespace pw
