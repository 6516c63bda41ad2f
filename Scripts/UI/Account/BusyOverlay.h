#pragma once

namespace pw {

/// Borrows the dimmer to hold the whole screen during a backend call, and gives it back as it was.
class BusyOverlay {
public:
    static constexpr int SortingOrder = 10000;

    /// Whether the dimmer covers everything right now. A menu below it should not answer the back key.
    static bool IsUp();

    /// Call it before opening a dialog, which takes the dimmer for itself.
    void Remember();
    /// With the spinner.
    void Show() const;
    void Restore() const;

private:
    bool _wasShowing = false;
    int _sortingOrder = 0;
    float _opacity = 0;
};

} // namespace pw
