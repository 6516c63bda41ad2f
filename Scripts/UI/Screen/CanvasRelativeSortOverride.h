#pragma once

#include "Platform/Ui/Canvas.h"

namespace pw {

/// Keeps the canvas beside it a fixed number of steps above its root canvas.
class CanvasRelativeSortOverride : public Component {
    Q_OBJECT
    Q_PROPERTY(int relativeSortOrder MEMBER RelativeSortOrder)

public:
    int RelativeSortOrder = 0;

    void ApplySortOverride();

protected:
    void OnCreated() override;
    void OnFrameUpdate() override;

private:
    int _lastRootCanvasSortingOrder = 0;
    Ref<Canvas> _canvas;
};

} // namespace pw
