#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Ui/Anchor.h"

#include <QQuickItem>

#include <optional>

namespace pw {

class CanvasLayer;
class LayoutGroup;

/// A scene object on the screen. Its rectangle hangs from two anchors in its parent's, y up; a parent that is no
/// `RectItem` stands for the whole screen. Its world space is the screen's: units from the bottom left.
///
/// It fills its parent until it is given an `anchor` or a `size`; with only a size it is centred. Along an axis on
/// which it does not stretch, a size of 0 means as large as its content.
class RectItem : public QQuickItem, public SceneObject {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "content")
    /// Components, child objects, and plain Quick items for decoration.
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
    Q_PROPERTY(bool active READ IsActiveSelf WRITE SetActive)
    /// Sets both anchors, and the pivot to the same place unless that is given too.
    Q_PROPERTY(pw::Anchor::Preset anchor READ AnchorPreset WRITE SetAnchorPreset)
    Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin)
    Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot)
    Q_PROPERTY(QPointF position READ AnchoredPosition WRITE SetAnchoredPosition)
    Q_PROPERTY(QPointF size READ GivenSize WRITE SetGivenSize)
    /// Moves the parent's sides in before the anchors apply.
    Q_PROPERTY(QList<qreal> margins READ MarginList WRITE SetMarginList)
    Q_PROPERTY(float rotation READ LocalRotation WRITE SetLocalRotation)
    Q_PROPERTY(QPointF scale READ LocalScale WRITE SetLocalScale)
    Q_PROPERTY(bool raycastTarget READ IsRaycastTarget WRITE SetRaycastTarget)

public:
    /// A dormant item; hand it to `Instantiate` or `AddChild` once it is put together.
    explicit RectItem(std::string_view name = {});
    ~RectItem() override;

    /// None if the parent is not on the screen.
    RectItem* ParentRect() const { return _parentRect; }
    /// The children that are on the screen, back to front.
    std::vector<RectItem*> ChildRects() const;

    Vec2 AnchorMin() const { return _anchors.Min; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchors.Max); }
    Vec2 AnchorMax() const { return _anchors.Max; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchors.Min, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorPreset(Anchor::Preset preset);

    /// The point that is positioned, and about which the item scales and turns.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot. In a layout it is the offset from the item's slot, and so safe to tween.
    Vec2 AnchoredPosition() const override { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) override;
    /// From the parent's pivot to this one's.
    Vec2 LocalPosition() const override;
    void SetLocalPosition(Vec2 position) override;

    /// By how much the rectangle is larger than the space between its anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    /// The size delta as it was set, before fitting to content.
    Vec2 GivenSize() const { return _givenSize; }
    /// Sets position and size by the distances of the corners from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);

    /// Fitted and laid-out sizes are those of the end of the last frame, or of the last `Layout::Flush`.
    Vec2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.Width(); }
    float Height() const { return _rect.Height(); }
    /// Relative to the pivot.
    Rect LocalRect() const { return {-Size() * _pivot, Size() - Size() * _pivot}; }
    /// The box round the rectangle as it lies on the screen.
    Rect WorldRect() const;
    bool ContainsPoint(Vec2 screenPoint) const;

    /// Whether touches stop here. It need not draw anything for that.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }
    virtual bool TakesTouches() const { return _isRaycastTarget; }

    /// The room that the item's own text or picture asks for.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    /// Whether the content makes do with less, so that a row that is too full may take some away.
    virtual bool GivesWay() const { return false; }
    /// Has the item, and the layouts that hold it, measured again.
    void ContentChanged();

    void ApplyGroupAlpha(float alpha) override { setOpacity(alpha); }

protected:
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnActiveInHierarchyChanged() override;
    void OnTransformChanged() override;

private:
    friend class Canvas;
    friend class CanvasLayer;
    friend class Layout;
    friend class LayoutGroup;
    class PivotTransform;

    QQmlListProperty<QObject> Content();
    Anchor::Preset AnchorPreset() const { return _preset; }
    void SetGivenSize(Vec2 size);
    QList<qreal> MarginList() const { return _margins.ToList(); }
    void SetMarginList(const QList<qreal>& sides);

    bool FitsWidth() const { return _anchors.Width() == 0 && _givenSize.X == 0; }
    bool FitsHeight() const { return _anchors.Height() == 0 && _givenSize.Y == 0; }
    Vec2 ParentSize() const;
    void SetSlot(std::optional<Rect> slot);
    void Place();
    /// Hangs the Quick item under its parent, or on a layer of its own if it is sorted by itself.
    void Mount();

    RectItem* _parentRect = nullptr;
    Anchor::Preset _preset = Anchor::Fill;
    Rect _anchors{{0, 0}, {1, 1}};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _givenSize;
    Vec2 _fittedSize;
    Insets _margins;
    /// Like `_rect`, from the parent's bottom left.
    std::optional<Rect> _slot;
    Rect _rect;

    Ref<LayoutGroup> _layout;
    std::optional<int> _sortingOrder;
    std::unique_ptr<CanvasLayer> _layer;
    PivotTransform* _transform = nullptr;
    bool _hasOwnAnchors = false;
    bool _hasOwnPivot = false;
    bool _isRaycastTarget = false;
    bool _awaitsLayout = false;
};

/// A component that only makes sense on the screen.
class RectComponent : public Component {
    Q_OBJECT

public:
    /// Throws on an object that is no `RectItem`.
    RectItem& RectTransform() const { return Require<RectItem>(); }
};

} // namespace pw
