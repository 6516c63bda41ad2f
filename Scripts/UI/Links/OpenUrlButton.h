/*
 * A button that carries a URL, required from QML, and opens it on submit.
 */
#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

class OpenUrlButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(QString url MEMBER _url REQUIRED)

public:
    void OnSubmit() override;

private:
    String _url;
};

} // namespace pw
