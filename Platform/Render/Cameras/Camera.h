#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Scene/Component.h"

namespace pw {

/// Looks straight at the world from its object. Screen points are canvas units from the bottom left, as in the UI.
class Camera : public Component {
    Q_OBJECT
    Q_PROPERTY(float orthographicSize MEMBER OrthographicSize)
    Q_PROPERTY(bool main MEMBER IsMain)

public:
    /// The camera that the world view shows: the main camera enabled last, or none.
    static Camera* Main();

    /// Into a picture of `viewSize`, y up from its bottom left, from a space in which the camera has this place.
    Affine ToView(Vec2 position, float degrees, Vec2 viewSize) const;
    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    /// The box around all that the screen shows of the world.
    Rect VisibleArea() const;
    /// The screen's width over its height.
    static float Aspect();

    /// Half the height of the view, in world units.
    float OrthographicSize = 36;
    /// Read when it is enabled. Turn it off for the camera of a `RenderItem`.
    bool IsMain = true;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace pw
