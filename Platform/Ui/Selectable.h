#pragma once

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Pointers.h"

#include <set>

namespace pw {

/// The base of every control: it knows whether it may be used, is held or is the selected one. It makes its item take
/// touches. A look follows it by binding to `pressed` and `interactable`, or by a sprite swap.
class Selectable : public RectComponent, public IPointerHandler {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ IsInteractableSelf WRITE SetInteractable NOTIFY StateChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY StateChanged)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY StateChanged)
    /// Shows the three sprites below in their states, and its own otherwise.
    Q_PROPERTY(pw::Image* targetImage MEMBER _targetImage)
    Q_PROPERTY(QString pressedSprite MEMBER _pressedSprite)
    Q_PROPERTY(QString selectedSprite MEMBER _selectedSprite)
    Q_PROPERTY(QString disabledSprite MEMBER _disabledSprite)

public:
    enum class SelectionState { Normal, Pressed, Selected, Disabled };

    /// The control that was last pressed or selected, until something else is touched.
    static Selectable* Current();
    static void ClearSelection();
    void Select();
    bool IsSelected() const { return Current() == this; }

    /// Whether its own flag and those of all canvas groups round it are set.
    bool IsInteractable() const;
    bool IsInteractableSelf() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    /// Active, enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

    /// Usable, and held by a finger, which may have slid off.
    bool IsPressed() const { return !_fingers.empty() && IsUsable(); }
    SelectionState CurrentSelectionState() const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

Q_SIGNALS:
    void StateChanged();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void OnSelect();
    virtual void OnDeselect();
    /// Shows `state`; here by swapping the sprite. `instant` is set when nobody saw the state before.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    void Refresh(bool instant = false);

    bool _isInteractable = true;
    std::set<int> _fingers;
    Ref<Image> _targetImage;
    String _pressedSprite, _selectedSprite, _disabledSprite;
    /// The image's own sprite, while another is swapped in.
    std::optional<std::string> _normalSprite;
};

/// Lets a template's look follow whichever control is later put on its item.
class ControlWatcher : public Component {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY Changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY Changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY Changed)

Q_SIGNALS:
    void Changed();

private:
    bool IsPressed() const { return _control && _control->IsPressed(); }
    bool IsInteractable() const { return !_control || _control->IsInteractableSelf(); }
    bool IsSelected() const { return _control && _control->IsSelected(); }
    void OnCreated() override;

    Ref<Selectable> _control;
};

/// The plainest control: it says when it is clicked.
class Button : public Selectable {
    Q_OBJECT

public:
    Event<> OnClick;

    void OnPointerClick(const PointerEventData&) override;
};

/// On or off; a click changes which.
class Toggle : public Selectable {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOnWithoutNotify NOTIFY StateChanged)

public:
    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick(const PointerEventData&) override;

private:
    bool _isOn = false;
};

} // namespace pw
