/*
 * Opens its URL on submit, unless the button is waiting for a connection once the base class has
 * run.
 */
#include "Scripts/UI/Links/OpenUrlButton.h"

#include "Scripts/UI/Links/URLHandler.h"

namespace pw {

PW_QML_TYPE(OpenUrlButton)

void OpenUrlButton::OnSubmit() {
    CustomButton::OnSubmit();
    if (!WaitingForConnection())
        URLHandler::Open(_url);
}

} // namespace pw

#include "moc_OpenUrlButton.cpp"
