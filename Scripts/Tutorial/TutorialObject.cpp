/*
 * Raises tagged buttons above the tutorial overlay and relays their clicks. A button listens to
 * its own selectable only while enabled and passes clicks to one static event, so a listener hears
 * of all tagged buttons in one place and tells them apart by their data.
 */
#include "Scripts/Tutorial/TutorialObject.h"

#include "Platform/Ui/Canvas.h"
#include "Scripts/UI/Buttons/ICustomSelectable.h"

namespace pw {

PW_QML_TYPE(TutorialObjectData)
PW_QML_TYPE(TutorialObject)
PW_QML_TYPE(TutorialUIButton)

const TutorialObjectData& TutorialObject::Data() const {
    return Assets::Load<TutorialObjectData>(_data);
}

void TutorialUIButton::BringToForeground() {
    Canvas& canvas = Require<Canvas>();
    canvas.SetSortingOrder(ForegroundOrder);
    canvas.SetOverrideSorting(true);
}

void TutorialUIButton::RestoreSortingOrder() {
    // Only the override is cleared. The order stays at `ForegroundOrder`, and the next raise sets
    // it again.
    if (auto* canvas = GetComponent<Canvas>())
        canvas->SetOverrideSorting(false);
}

void TutorialUIButton::OnEnabled() {
    if (auto* button = GetComponent<ICustomSelectable>())
        button->OnClick.Subscribe(this, &TutorialUIButton::OnButtonClick);
}

void TutorialUIButton::OnDisabled() {
    if (auto* button = GetComponent<ICustomSelectable>())
        button->OnClick.Unsubscribe(this);
}

void TutorialUIButton::OnButtonClick() {
    TutorialEventManager::ButtonClicked(*this);
}

void TutorialEventManager::ButtonClicked(TutorialUIButton& button) {
    Log::Info("Tutorial event relay for button {0} clicked", button.Data().Name());
    OnTutorialButtonClickedEvent.Raise(button);
}

} // namespace pw

#include "moc_TutorialObject.cpp"
