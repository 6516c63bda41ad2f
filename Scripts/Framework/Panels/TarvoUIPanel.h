#pragma once

#include "Platform/Scene/CanvasGroup.h"

namespace pw {

/// A panel that shows and hides itself with a short zoom, a slide, both or neither.
class TarvoUIPanel : public Component {
    Q_OBJECT
    Q_PROPERTY(bool debugMode MEMBER DebugMode)
    Q_PROPERTY(PanelAnimation animationType MEMBER AnimationType)
    Q_PROPERTY(QPointF hiddenPosition MEMBER HiddenPosition)
    Q_PROPERTY(QPointF shownPosition MEMBER ShownPosition)
    Q_PROPERTY(float animationDuration MEMBER AnimationDuration)
    Q_PROPERTY(bool startHidden MEMBER StartHidden)
    Q_PROPERTY(bool showOnEnable MEMBER ShowOnEnable)
    Q_PROPERTY(bool showOnEnter MEMBER _ShowOnEnter)

public:
    enum class PanelAnimation { None = -1, Zoom, Slide, ZoomAndSlide };
    Q_ENUM(PanelAnimation)

    using Callback = std::function<void()>;

    bool DebugMode = false;
    PanelAnimation AnimationType = PanelAnimation::Zoom;
    /// Anchored positions. Left at zero, the shown one is where the panel stands when it is created.
    Vec2 HiddenPosition;
    Vec2 ShownPosition;
    /// The smoothing time in seconds; an animation takes a few times as long to settle.
    float AnimationDuration = 0.1f;
    bool StartHidden = true;
    bool ShowOnEnable = false;
    bool IsShowing = false;

    /// Raised after the callback. With one kind of animation that is as it starts; with both, when the first ends.
    Event<> PanelShowEvent;
    Event<> PanelHideEvent;

    /// Does nothing, and never calls back, if the panel is already showing.
    virtual void ShowPanel(Callback onShowEvent = {});
    /// Never calls back if the panel is already hidden or its object is inactive.
    virtual void HidePanel(Callback onHideEvent = {});
    void ShowHUDListener(bool shouldShow);

    /// Jump to the pose at once.
    void SetHiddenPosition();
    void SetShownPosition();

    /// Whether the `TarvoUI_State` that owns the panel shows it on entry.
    bool ShowOnEnter() const { return _ShowOnEnter; }
    void SetShowOnEnter(bool showOnEnter) { _ShowOnEnter = showOnEnter; }

    SceneObject& RectTransform() const { return Object(); }
    std::string Tag() const { return Name() + "~"; }

protected:
    void OnCreated() override;
    void OnEnabled() override;

    Ref<CanvasGroup> _canvasGroup;

private:
    bool Zooms() const;
    bool Slides() const;
    void SetPose(bool isShown);
    Routine ShowPanelRoutine(Callback onShowEvent);
    Routine HidePanelRoutine(Callback onHideEvent);
    Routine AnimateRoutine(bool shouldShow, Callback onDone);
    Routine ZoomPanelRoutine(float startScale, float endScale);
    Routine SlidePanelRoutine(Vec2 startPosition, Vec2 endPosition);

    bool _ShowOnEnter = true;
    Vec2 ZoomVelocity;
    Vec2 SlideVelocity;
    Routine ZoomAnimation;
    Routine SlideAnimation;
    /// The show or hide that waits for them.
    Routine _animation;
};

} // namespace pw
