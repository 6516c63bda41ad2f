#pragma once

#include "Platform/Ui/RectItem.h"

namespace pw {

/// Dims the game. It needs a `CanvasGroup`, and animates on every call.
class TutorialBackgroundOverlay : public Component {
    Q_OBJECT

public:
    static constexpr float FADE_IN_MAX_ALPHA = 0.8f;
    static constexpr float FADE_IN_DURATION = 0.3f;
    static constexpr float FADE_OUT_DURATION = 0.2f;

    void Reset();
    Task<> Show();
    Task<> Hide();
};

/// The dotted band that slides in behind the mascot.
class TutorialBackgroundHalftone : public Component {
    Q_OBJECT
    Q_PROPERTY(float offScreenPosition MEMBER _offScreenPosition)
    Q_PROPERTY(float duration MEMBER _duration)

public:
    void Reset();
    Task<> Show();
    Task<> Hide();
    void SetCanvasSortingOrder(bool overrideSorting, int sortingOrder);

private:
    float _offScreenPosition = -500;
    float _duration = 0.5f;
    bool _isShown = false;
};

} // namespace pw
