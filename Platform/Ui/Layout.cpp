/*
 * Measures items and hands out rectangles in two directions that nest through the groups:
 * preferred sizes are gathered from the children upwards, then slots are given from the parent
 * downwards. Requests wait in one queue, and a flush rebuilds them round by round, because a child
 * that gets a new slot may ask for a rebuild of its own. Within a rebuild the width is settled
 * before the height, and both before the children's slots, as each step reads the result of the
 * one before. Rectangles have y pointing up, so slots are counted down from the top edge.
 */
#include "Platform/Ui/Layout.h"

#include <numeric>

namespace pw {

PW_QML_TYPE(LayoutElement)
PW_QML_BASE(LayoutGroup)
PW_QML_TYPE(RowLayout)
PW_QML_TYPE(ColumnLayout)
PW_QML_TYPE(GridLayout)

namespace {

/// Each round settles at least one more level of nesting. Sizes that are bound to each other may never settle.
constexpr int MostRounds = 32;

// An item may be destroyed while it waits, so the queue holds references that are tested before
// use.
std::vector<Ref<RectItem>> s_requests;

// Items without an enabled element share one default that asks for nothing: sizes of -1, no
// flexible share, not ignored. Callers therefore need no null test.
const LayoutElement& ElementOf(const RectItem& item) {
    static const LayoutElement none;
    const auto* element = item.GetComponent<LayoutElement>();
    return element && element->IsEnabled() ? *element : none;
}

// The element's size wins if it is 0 or more, then the item's own if it is above 0; otherwise the
// content is measured. The minimum comes last: content of 80 with a minimum of 100 gives 100,
// while the default minimum of -1 has no effect.
template <class Measure>
float Preferred(const RectItem& item, float Vec2::* axis, Measure measureContent) {
    const LayoutElement& element = ElementOf(item);
    float size = element.PreferredSize().*axis;
    if (size < 0)
        size = item.GivenSize().*axis > 0 ? item.GivenSize().*axis : measureContent();
    return std::max(size, element.MinSize().*axis);
}

float Sum(const std::vector<float>& sizes) {
    return std::accumulate(sizes.begin(), sizes.end(), 0.0f);
}

/// Grows or shrinks the flexible items until all together take up `room`. If there are none and room is short, text
/// gives way.
void Flex(const std::vector<RectItem*>& items, std::vector<float>& sizes, float Vec2::* axis, float room) {
    // With a room of 300 and two sizes of 100, shares of 1 and 3 split the spare 100 into 25 and
    // 75, which gives 125 and 175.
    const float spare = room - Sum(sizes);
    std::vector<float> shares;
    for (const RectItem* item : items)
        shares.push_back(ElementOf(*item).Flexible());
    if (spare < 0 && Sum(shares) == 0) {
        // Weighting by size makes the items lose the same fraction: 100 and 50 in a room of 120
        // become 80 and 40.
        for (size_t i = 0; i < items.size(); ++i)
            shares[i] = items[i]->GivesWay() ? sizes[i] : 0;
    }
    const float total = Sum(shares);
    for (size_t i = 0; i < items.size() && total > 0; ++i)
        sizes[i] = std::max({sizes[i] + spare * shares[i] / total, ElementOf(*items[i]).MinSize().*axis, 0.0f});
}

Rect SlotAt(float left, float top, Vec2 size) {
    return {{left, top - size.Y}, {left + size.X, top}};
}

} // namespace

// The flag is tested last because the test also sets it. An item that the other conditions turn
// away must not be marked as waiting, or its later requests would be dropped.
void Layout::Request(RectItem& item) {
    if (item.IsActiveInHierarchy() && (item._layout || item.FitsWidth() || item.FitsHeight()) &&
        !std::exchange(item._awaitsLayout, true))
        s_requests.push_back(&item);
}

void Layout::Flush() {
    for (int round = 0; round < MostRounds && !s_requests.empty(); ++round) {
        // Taking the list out first lets a rebuild queue more items without disturbing this loop.
        // They wait for the next round, or for the next flush if this was the last one.
        for (const Ref<RectItem>& item : std::exchange(s_requests, {})) {
            if (item)
                Rebuild(*item);
        }
    }
}

void Layout::Rebuild(RectItem& item) {
    // An item in a slot has its size from its parent's group, so it is not fitted to its content.
    if (!item._slot) {
        if (item.FitsWidth()) {
            item._fittedSize.X = PreferredWidth(item);
            item.Place();
        }
        // The new width has been placed by now, which matters because the height is measured for
        // the item's current width.
        if (item.FitsHeight()) {
            item._fittedSize.Y = PreferredHeight(item, item.Width());
            item.Place();
        }
    }
    // Until here the flag swallows the requests that the item's own `Place` calls make, so fitting
    // does not queue it again.
    item._awaitsLayout = false;
    if (item._layout)
        item._layout->Arrange();
}

float Layout::PreferredWidth(RectItem& item) {
    return Preferred(item, &Vec2::X, [&] {
        const LayoutGroup* group = item._layout;
        return group ? group->InnerWidth(group->Arranged()) + group->_padding.Horizontal() : item.ContentWidth();
    });
}

float Layout::PreferredHeight(RectItem& item, float width) {
    return Preferred(item, &Vec2::Y, [&] {
        const LayoutGroup* group = item._layout;
        if (!group)
            return item.ContentHeight(width);
        // Children are measured without the padding: a width of 200 with 10 on both sides leaves
        // them 180.
        return group->InnerHeight(group->Arranged(), width - group->_padding.Horizontal()) + group->_padding.Vertical();
    });
}

LayoutGroup::LayoutGroup() {
    // `MEMBER` properties emit the signal without passing through a setter, so the new layout is
    // asked for here.
    connect(this, &LayoutGroup::Changed, this, [this] {
        if (IsActiveAndEnabled())
            RectTransform().ContentChanged();
    });
}

void LayoutGroup::SetPadding(Insets padding) {
    _padding = padding;
    Q_EMIT Changed();
}

void LayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    Q_EMIT Changed();
}

void LayoutGroup::SetChildAlignment(Anchor::Preset alignment) {
    _alignment = alignment;
    Q_EMIT Changed();
}

void LayoutGroup::OnEnabled() {
    // This has to come before the request, which turns away an item that neither has a group nor
    // fits its content.
    RectTransform()._layout = this;
    RectTransform().ContentChanged();
}

// The children keep their slots, so a layout can be switched off while they are animated.
void LayoutGroup::OnDisabled() {
    RectTransform()._layout = nullptr;
}

LayoutGroup::Items LayoutGroup::Arranged() const {
    Items items = RectTransform().ChildRects();
    std::erase_if(items, [](RectItem* item) { return !item->IsActiveSelf() || ElementOf(*item).IgnoresLayout(); });
    return items;
}

void LayoutGroup::Arrange() {
    // A child that has begun to ignore the layout may still hold an old slot; clearing it returns
    // the child to its anchors.
    for (RectItem* child : RectTransform().ChildRects()) {
        if (ElementOf(*child).IgnoresLayout())
            child->SetSlot({});
    }
    const Items items = Arranged();
    const std::vector<Rect> slots = Slots(items, _padding.Inside(RectTransform().Size()));
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->SetSlot(slots[i]);
}

float RowLayout::InnerWidth(const Items& items) const {
    float width = Run(std::ssize(items), 0);
    for (RectItem* item : items)
        width += Layout::PreferredWidth(*item);
    return width;
}

std::vector<float> RowLayout::Widths(const Items& items, float width) const {
    std::vector<float> widths;
    for (RectItem* item : items)
        widths.push_back(Layout::PreferredWidth(*item));
    Flex(items, widths, &Vec2::X, width - Run(std::ssize(items), 0));
    return widths;
}

// Measures with the same flexed widths as `Slots`, since a squeezed text may need more height.
float RowLayout::InnerHeight(const Items& items, float width) const {
    const std::vector<float> widths = Widths(items, width);
    float height = 0;
    for (size_t i = 0; i < items.size(); ++i)
        height = std::max(height, Layout::PreferredHeight(*items[i], widths[i]));
    return height;
}

std::vector<Rect> RowLayout::Slots(const Items& items, const Rect& area) const {
    const Vec2 side = Anchor::PointOf(ChildAlignment());
    const std::vector<float> widths = Widths(items, area.Width());
    // `Run` with a size of 0 is the gaps alone. Widths of 100 and 60 with a spacing of 10 leave
    // 130 of an area of 300, so at a `side.X` of 0.5 the row starts 65 in.
    float left = area.Min.X + (area.Width() - Sum(widths) - Run(std::ssize(items), 0)) * side.X;

    std::vector<Rect> slots;
    for (size_t i = 0; i < items.size(); ++i) {
        const float height = _stretches ? area.Height() : Layout::PreferredHeight(*items[i], widths[i]);
        slots.push_back(SlotAt(left, area.Max.Y - (area.Height() - height) * (1 - side.Y), {widths[i], height}));
        left += widths[i] + Spacing();
    }
    return slots;
}

float ColumnLayout::InnerWidth(const Items& items) const {
    float width = 0;
    for (RectItem* item : items)
        width = std::max(width, Layout::PreferredWidth(*item));
    return width;
}

float ColumnLayout::WidthOf(RectItem& item, float width) const {
    return _stretches ? width : std::min(width, Layout::PreferredWidth(item));
}

float ColumnLayout::InnerHeight(const Items& items, float width) const {
    float height = Run(std::ssize(items), 0);
    for (RectItem* item : items)
        height += Layout::PreferredHeight(*item, WidthOf(*item, width));
    return height;
}

std::vector<Rect> ColumnLayout::Slots(const Items& items, const Rect& area) const {
    const Vec2 side = Anchor::PointOf(ChildAlignment());
    const float room = area.Height() - Run(std::ssize(items), 0);
    std::vector<float> heights;
    for (RectItem* item : items)
        heights.push_back(Layout::PreferredHeight(*item, WidthOf(*item, area.Width())));
    Flex(items, heights, &Vec2::Y, room);
    // `side.Y` counts from the bottom, so at 1 the column touches the top, and at 0 all the spare
    // room lies above it.
    float top = area.Max.Y - (room - Sum(heights)) * (1 - side.Y);

    std::vector<Rect> slots;
    for (size_t i = 0; i < items.size(); ++i) {
        const float width = WidthOf(*items[i], area.Width());
        slots.push_back(SlotAt(area.Min.X + (area.Width() - width) * side.X, top, {width, heights[i]}));
        top -= heights[i] + Spacing();
    }
    return slots;
}

int GridLayout::ColumnCount(int itemCount, float width) const {
    if (_columns > 0)
        return _columns;
    // Rounds up: 7 items in 3 rows need 3 columns.
    if (_rows > 0)
        return std::max(1, (itemCount + _rows - 1) / _rows);
    // Each cell counts with one gap, hence the extra gap in the width. Cells of 100 with a spacing
    // of 10 in 320 give 330.1 / 110, so 3; the 0.1 keeps a rounding error from losing a column
    // that just fits.
    return std::max(1, FloorToInt((width + Spacing() + 0.1f) / std::max(_cellSize.X + Spacing(), 1.0f)));
}

float GridLayout::InnerWidth(const Items& items) const {
    const int count = std::ssize(items);
    // Offers the width of all items side by side, so a grid with neither count set asks for a
    // single row.
    return Run(ColumnCount(count, Run(count, _cellSize.X)), _cellSize.X);
}

float GridLayout::InnerHeight(const Items& items, float width) const {
    const int count = std::ssize(items), columns = ColumnCount(count, width);
    return Run((count + columns - 1) / columns, _cellSize.Y);
}

std::vector<Rect> GridLayout::Slots(const Items& items, const Rect& area) const {
    const Vec2 side = Anchor::PointOf(ChildAlignment());
    const int count = std::ssize(items), columns = ColumnCount(count, area.Width());
    // A single row that is not full is aligned by the cells it has, not by its empty columns.
    const float left = area.Min.X + (area.Width() - Run(std::min(columns, count), _cellSize.X)) * side.X;
    const float top = area.Max.Y - (area.Height() - InnerHeight(items, area.Width())) * (1 - side.Y);
    const Vec2 step = _cellSize + Vec2::All(Spacing());

    std::vector<Rect> slots;
    for (int i = 0; i < count; ++i)
        slots.push_back(SlotAt(left + i % columns * step.X, top - i / columns * step.Y, _cellSize));
    return slots;
}

} // namespace pw

#include "moc_Layout.cpp"
