#pragma once

#include "Platform/Render/Drawing/DrawList.h"

#include <QSGTransformNode>

class QQuickWindow;

namespace pw {

struct Affine;

/// A draw list in Qt's scene graph: one child for each of its batches.
class DrawListNode : public QSGTransformNode {
public:
    /// False on Qt's software backend, which has no shaders.
    static bool IsSupported(const QQuickWindow& window);

    /// `toItem` leads from the list's space to that of an item of this height, but with y up from its bottom left.
    void Place(const Affine& toItem, float itemHeight);
    /// Call while `window` synchronises its scene.
    void Show(const DrawList& list, QQuickWindow& window);

    /// Screen pixels for each pixel of a texture that `batch` of `list` binds with this `pixelsPerUnit`.
    static float TextureScale(const DrawList& list, const DrawList::Batch& batch, float pixelsPerUnit);
};

} // namespace pw
