#pragma once

#include "Platform/Ui/Label.h"

namespace pw {

/// The caption of the `SkimmoButton` on its object: faint while that cannot be clicked, and hidden while it is empty.
class SkimmoButtonText : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* label MEMBER _label REQUIRED)

public:
    const std::string& ButtonText() const { return _label->Text(); }
    void SetButtonText(const std::string& text);

protected:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }

private:
    void Refresh();

    Ref<Label> _label;
};

} // namespace pw
