#pragma once

#include "Platform/Ui/Label.h"

namespace pw {

/// The title and the close button of a popup's frame.
class SkimmoPopupDialog : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(pw::Label* titleLabel MEMBER _titleLabel REQUIRED)

public:
    const std::string& TitleText() const { return _titleLabel->Text(); }
    /// The label is hidden while there is no title.
    void SetTitleText(const std::string& title);

    bool ShouldShowCloseButton() const { return _closeButton->IsActiveSelf(); }
    void SetShouldShowCloseButton(bool isShown) { _closeButton->SetActive(isShown); }

protected:
    void OnEnabled() override { Refresh(); }

private:
    void Refresh() { _titleLabel->SetActive(!TitleText().empty()); }

    Ref<RectItem> _closeButton;
    Ref<Label> _titleLabel;
};

} // namespace pw
