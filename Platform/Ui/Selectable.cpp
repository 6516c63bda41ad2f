/*
 * Tracks which fingers hold a control and which single control is selected, kept in `s_current`
 * for all of them. Changes from pointers, selection and enabling end in Refresh, which works the
 * state out anew, shows it on the target image and emits StateChanged for bindings and watchers.
 * Buttons and toggles add what a click does, and ignore it while they are not usable.
 */
#include "Platform/Ui/Selectable.h"

#include "Platform/Scene/CanvasGroup.h"

namespace pw {

PW_QML_TYPE(Selectable)
PW_QML_TYPE(ControlWatcher)
PW_QML_TYPE(Button)
PW_QML_TYPE(Toggle)

static Ref<Selectable> s_current;

Selectable* Selectable::Current() {
    return s_current;
}

void Selectable::ClearSelection() {
    // `s_current` is empty before OnDeselect runs, so the refresh in there no longer finds the
    // control selected.
    if (Selectable* previous = std::exchange(s_current, nullptr))
        previous->OnDeselect();
}

void Selectable::Select() {
    if (IsSelected())
        return;
    ClearSelection();
    s_current = this;
    OnSelect();
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return _isInteractable;
}

void Selectable::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) == isInteractable)
        return;
    // The flag is already stored, so the refresh that deselecting causes shows Disabled and not
    // Normal first.
    if (!isInteractable && IsSelected())
        ClearSelection();
    Refresh();
}

// Canvas groups are left out: a menu's buttons must not flash grey while it fades.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!_isInteractable)
        return SelectionState::Disabled;
    if (IsPressed())
        return SelectionState::Pressed;
    return IsSelected() ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    // Noted before Select, whose refresh then shows Pressed and not Selected.
    _fingers.insert(eventData.PointerId);
    if (IsInteractable())
        Select();
    Refresh();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    _fingers.erase(eventData.PointerId);
    Refresh();
}

void Selectable::OnCreated() {
    RectTransform().SetRaycastTarget(true);
}

void Selectable::OnEnabled() {
    Refresh(true);
}

void Selectable::OnDisabled() {
    _fingers.clear();
    if (IsSelected())
        ClearSelection();
    Refresh(true);
}

void Selectable::OnSelect() {
    Refresh();
}

void Selectable::OnDeselect() {
    if (IsSelected())
        s_current = nullptr;
    Refresh();
}

void Selectable::Refresh(bool instant) {
    // An inactive control keeps its sprite until OnEnabled refreshes it, but bindings still hear
    // of the change.
    if (IsActiveAndEnabled())
        DoStateTransition(CurrentSelectionState(), instant);
    Q_EMIT StateChanged();
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (!_targetImage)
        return;
    const std::string sprites[] = {{}, _pressedSprite, _selectedSprite, _disabledSprite};
    if (const std::string& sprite = sprites[int(state)]; !sprite.empty()) {
        // Saved at the first swap only. With sprites a, b pressed and c selected, a press saves a
        // and shows b, the release shows c with a still saved, and deselecting puts a back.
        if (!_normalSprite)
            _normalSprite = _targetImage->Sprite();
        _targetImage->SetSprite(sprite);
    } else if (_normalSprite) {
        _targetImage->SetSprite(*std::exchange(_normalSprite, std::nullopt));
    }
}

void ControlWatcher::OnCreated() {
    _control = Object().GetComponentInParent<Selectable>();
    if (_control)
        connect(_control, &Selectable::StateChanged, this, &ControlWatcher::Changed);
    Q_EMIT Changed();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsUsable())
        OnClick.Raise();
}

void Toggle::SetIsOn(bool isOn) {
    if (_isOn == isOn)
        return;
    // Stored before the event is raised, so that handlers read the new value from IsOn.
    SetIsOnWithoutNotify(isOn);
    ValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    Q_EMIT StateChanged();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsUsable())
        SetIsOn(!_isOn);
}

} // namespace pw

#include "moc_Selectable.cpp"
