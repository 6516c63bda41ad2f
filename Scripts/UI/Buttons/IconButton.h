#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// A button whose pictures its owner changes.
class IconButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(pw::Image* iconImage MEMBER IconImage)
    Q_PROPERTY(pw::Graphic* backgroundImage MEMBER BackgroundImage)
    Q_PROPERTY(pw::Graphic* foregroundImage MEMBER ForegroundImage)
    /// Shown exactly while the button is in the selected state.
    Q_PROPERTY(pw::RectItem* selectedOutlineImage MEMBER _selectedOutlineImage)

public:
    Ref<Image> IconImage;
    Ref<Graphic> BackgroundImage;
    Ref<Graphic> ForegroundImage;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    Ref<RectItem> _selectedOutlineImage;
};

class IconTextButton : public IconButton {
    Q_OBJECT
    Q_PROPERTY(pw::Label* textLabel MEMBER TextLabel REQUIRED)

public:
    Ref<Label> TextLabel;
};

/// An icon button with a count that does not bounce.
class NotificationIconButton : public IconButton {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* badgeRectTransform MEMBER _badgeRectTransform REQUIRED)
    Q_PROPERTY(pw::Label* notificationCountText MEMBER _notificationCountText REQUIRED)

public:
    /// The badge shows for a count above 0.
    void SetNotificationCount(int count);
    bool HasNotifications() const { return _hasNotifications; }

private:
    Ref<RectItem> _badgeRectTransform;
    Ref<Label> _notificationCountText;
    bool _hasNotifications = false;
};

} // namespace pw
