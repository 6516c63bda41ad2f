#pragma once

#include "Platform/Ui/RectItem.h"

namespace pw {

/// Gives its item a place in the one order in which everything on the screen is drawn and hit; higher is in front.
/// Without one an item is sorted with its parent, and a root item at 0. A canvas inside another has an order of its own
/// only if it overrides, and then also escapes its parents' clipping.
class Canvas : public RectComponent {
    Q_OBJECT
    /// Setting it here also turns the override on.
    Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetOwnOrder)

public:
    /// The order in effect, which may be that of a canvas further out.
    int SortingOrder() const;
    void SetSortingOrder(int order);

    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides);

    /// The outermost canvas round this one, or this one.
    Canvas& RootCanvas();

protected:
    void OnCreated() override;

private:
    void SetOwnOrder(int order);
    Canvas* Outer() const;
    void Apply();

    int _sortingOrder = 0;
    bool _overridesSorting = false;
    bool _isAttached = false;
};

} // namespace pw
