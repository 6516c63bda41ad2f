#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Services/Store/TestStore.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// Where the player chooses how a payment to the test store ends. It lies over the game, and is no part of the menu
/// stack.
class PaymentSheet : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* product MEMBER _product REQUIRED)
    Q_PROPERTY(pw::Label* price MEMBER _price REQUIRED)
    Q_PROPERTY(pw::CustomButton* payButton MEMBER _payButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* declineButton MEMBER _declineButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* deferButton MEMBER _deferButton REQUIRED)

public:
    /// The sheet destroys itself with the answer.
    void Ask(const StoreProduct& product, const TaskSource<PaymentChoice>& answer);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Choose(PaymentChoice choice);

    Ref<Label> _product;
    Ref<Label> _price;
    Ref<CustomButton> _payButton;
    Ref<CustomButton> _cancelButton;
    Ref<CustomButton> _declineButton;
    Ref<CustomButton> _deferButton;
    TaskSource<PaymentChoice> _answer;
};

/// Opens a sheet whenever the test store asks for one.
class PaymentSheetOpener : public Component {
    Q_OBJECT
    Q_PROPERTY(QString sheetTemplate MEMBER _sheetTemplate REQUIRED)

protected:
    void OnCreated() override;

private:
    Template _sheetTemplate;
};

} // namespace pw
