#include "Scripts/UI/Buttons/Availability.h"

#include "Platform/Ui/Selectable.h"
#include "Scripts/UI/Colors/ColorManager.h"

namespace pw {

// A face's colour follows its control, and greying puts back the colour that it found: hence the mirrored order.
void SetAvailable(Selectable& control, bool isAvailable) {
    if (isAvailable) {
        ColorManager::Instance().DisableGreyscale(control.Object());
        control.SetInteractable(true);
    } else {
        control.SetInteractable(false);
        ColorManager::Instance().EnableGreyscale(control.Object());
    }
}

} // namespace pw
