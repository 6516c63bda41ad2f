#pragma once

#include "Platform/Ui/LayerItem.h"

namespace pw {

class RectItem;

/// Quick sorts only siblings, so every item that is sorted globally hangs from one of these, side by side on the
/// stage. The layer stands in for the item's parent: it takes over its transform and its fade, but not its clip.
class CanvasLayer final : public LayerItem {
public:
    explicit CanvasLayer(RectItem& item);

    /// The items on all layers, front to back.
    static std::vector<RectItem*> Items();
    static bool Holds(const RectItem& item);
    static void FollowParents();
    static void FitToScreen();

private:
    class ParentTransform;

    static std::vector<CanvasLayer*> All();

    RectItem& _item;
    ParentTransform* _transform;
};

} // namespace pw
