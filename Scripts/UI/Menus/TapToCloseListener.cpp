/*
 * Passes clicks on the object's button on as its own event while enabled, and makes a graphic
 * there fully transparent instead of removing it.
 */
#include "Scripts/UI/Menus/TapToCloseListener.h"

#include "Platform/Ui/Selectable.h"

namespace pw {

PW_QML_TYPE(TapToCloseListener)

void TapToCloseListener::OnCreated() {
    if (auto* graphic = GetComponent<Graphic>())
        graphic->SetColor(Color::Clear());
}

void TapToCloseListener::OnEnabled() {
    Require<Button>().OnClick.Subscribe(this, [this] { OnTappedEvent.Raise(); });
}

void TapToCloseListener::OnDisabled() {
    Require<Button>().OnClick.Unsubscribe(this);
}

} // namespace pw

#include "moc_TapToCloseListener.cpp"
