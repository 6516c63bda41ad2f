#pragma once

#include "Platform/Ui/RectItem.h"

namespace pw {

/// Fits items to their content and lets layout groups arrange their children. It runs by itself at both ends of a
/// frame.
class Layout {
public:
    /// Brings every size and slot up to date now.
    static void Flush();

    /// The size that an item asks for: its `LayoutElement`'s, else its own, else its content's.
    static float PreferredWidth(RectItem& item);
    static float PreferredHeight(RectItem& item, float width);

private:
    friend class RectItem;
    static void Request(RectItem& item);
    static void Rebuild(RectItem& item);
};

/// What its item asks of a layout, or of fitting to content. A negative size asks nothing.
class LayoutElement : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(QPointF minSize READ MinSize WRITE SetMinSize)
    Q_PROPERTY(QPointF preferredSize READ PreferredSize WRITE SetPreferredSize)
    /// The item's share of the room that is left over, or lacking, along a row or column.
    Q_PROPERTY(float flexible READ Flexible WRITE SetFlexible)
    /// The item keeps to its anchors, as a background does.
    Q_PROPERTY(bool ignoreLayout READ IgnoresLayout WRITE SetIgnoreLayout)

public:
    Vec2 MinSize() const { return _minSize; }
    void SetMinSize(Vec2 size) { Set(_minSize, size); }
    Vec2 PreferredSize() const { return _preferredSize; }
    void SetPreferredSize(Vec2 size) { Set(_preferredSize, size); }
    float Flexible() const { return _flexible; }
    void SetFlexible(float share) { Set(_flexible, share); }
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoreLayout(bool ignores) { Set(_ignoresLayout, ignores); }

protected:
    void OnEnabled() override { RectTransform().ContentChanged(); }
    void OnDisabled() override { RectTransform().ContentChanged(); }

private:
    template <class T>
    void Set(T& field, T value) {
        field = value;
        if (IsActiveAndEnabled())
            RectTransform().ContentChanged();
    }

    Vec2 _minSize{-1, -1};
    Vec2 _preferredSize{-1, -1};
    float _flexible = 0;
    bool _ignoresLayout = false;
};

/// Gives each active child a slot, which the child fills in place of its anchors.
class LayoutGroup : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(QList<qreal> padding READ PaddingList WRITE SetPaddingList)
    Q_PROPERTY(float spacing MEMBER _spacing NOTIFY Changed)
    /// Where the children stand when there is room to spare.
    Q_PROPERTY(pw::Anchor::Preset align MEMBER _alignment NOTIFY Changed)

public:
    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    Anchor::Preset ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Anchor::Preset alignment);

Q_SIGNALS:
    void Changed();

protected:
    using Items = std::vector<RectItem*>;

    LayoutGroup();
    void OnEnabled() override;
    void OnDisabled() override;

    // All three leave the padding out.
    virtual float InnerWidth(const Items& items) const = 0;
    virtual float InnerHeight(const Items& items, float width) const = 0;
    virtual std::vector<Rect> Slots(const Items& items, const Rect& area) const = 0;

    /// The length of `count` things of one size with their gaps.
    float Run(int count, float size) const { return count * size + std::max(count - 1, 0) * _spacing; }

private:
    friend class Layout;

    QList<qreal> PaddingList() const { return _padding.ToList(); }
    void SetPaddingList(const QList<qreal>& sides) { SetPadding(Insets::FromList(sides)); }
    Items Arranged() const;
    void Arrange();

    Insets _padding;
    float _spacing = 0;
    Anchor::Preset _alignment = Anchor::Center;
};

/// Left to right.
class RowLayout : public LayoutGroup {
    Q_OBJECT
    /// Makes every child as high as the row.
    Q_PROPERTY(bool stretch MEMBER _stretches NOTIFY Changed)

    float InnerWidth(const Items& items) const override;
    float InnerHeight(const Items& items, float width) const override;
    std::vector<Rect> Slots(const Items& items, const Rect& area) const override;
    std::vector<float> Widths(const Items& items, float width) const;

    bool _stretches = false;
};

/// Top to bottom.
class ColumnLayout : public LayoutGroup {
    Q_OBJECT
    /// Makes every child as wide as the column.
    Q_PROPERTY(bool stretch MEMBER _stretches NOTIFY Changed)

    float InnerWidth(const Items& items) const override;
    float InnerHeight(const Items& items, float width) const override;
    std::vector<Rect> Slots(const Items& items, const Rect& area) const override;
    float WidthOf(RectItem& item, float width) const;

    bool _stretches = false;
};

/// Equal cells in reading order.
class GridLayout : public LayoutGroup {
    Q_OBJECT
    Q_PROPERTY(QPointF cellSize MEMBER _cellSize NOTIFY Changed)
    /// With neither this nor `rows`, as many as fit.
    Q_PROPERTY(int columns MEMBER _columns NOTIFY Changed)
    /// For a grid that grows sideways.
    Q_PROPERTY(int rows MEMBER _rows NOTIFY Changed)

    float InnerWidth(const Items& items) const override;
    float InnerHeight(const Items& items, float width) const override;
    std::vector<Rect> Slots(const Items& items, const Rect& area) const override;
    int ColumnCount(int itemCount, float width) const;

    Vec2 _cellSize{100, 100};
    int _columns = 0;
    int _rows = 0;
};

} // namespace pw
