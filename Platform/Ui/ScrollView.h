#pragma once

#include "Platform/Ui/Pointers.h"

namespace pw {

/// Makes its item a window onto a larger child, which a finger or the wheel moves. It runs on unscaled time.
class ScrollView : public RectComponent, public IDragHandler, public IWheelHandler {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* content MEMBER _content REQUIRED)
    Q_PROPERTY(bool horizontal MEMBER _isHorizontal)
    Q_PROPERTY(bool vertical MEMBER _isVertical)
    Q_PROPERTY(MovementType movementType MEMBER _movementType)

public:
    /// Elastic content can be pulled past its ends, and springs back.
    enum class MovementType { Elastic, Clamped };
    Q_ENUM(MovementType)

    RectItem& Content() const { return *_content; }
    RectItem& Viewport() const { return RectTransform(); }

    void SetHorizontal(bool scrolls) { _isHorizontal = scrolls; }
    void SetVertical(bool scrolls) { _isVertical = scrolls; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }

    /// 0 shows the left or bottom end of the content, 1 the right or top. Setting it lays the content out first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().Y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().X, y}); }

    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    void OnPotentialDrag(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnWheel(float notches) override;

protected:
    void OnCreated() override;
    void OnLateFrameUpdate() override;
    void OnDisabled() override;

private:
    /// The anchored positions at which the content leaves no gap in the view.
    Rect Range() const;
    std::vector<float Vec2::*> Axes() const;
    void Coast(float seconds);

    Ref<RectItem> _content;
    bool _isHorizontal = false;
    bool _isVertical = false;
    MovementType _movementType = MovementType::Elastic;

    std::optional<int> _finger;
    /// From the finger to the content's anchored position.
    Vec2 _grip;
    Vec2 _lastPosition;
    Vec2 _velocity;
};

} // namespace pw
