/*
 * Shows a sheet for a payment to the test store and hands the player's choice back through a
 * TaskSource. The opener creates a sheet for each request and calls Ask, which fills the labels
 * and wires the buttons. The buttons and the back key all end in Choose.
 */
#include "Scripts/Services/Purchasing/PaymentSheet.h"

#include "Platform/Ui/Input.h"

namespace pw {

PW_QML_TYPE(PaymentSheet)
PW_QML_TYPE(PaymentSheetOpener)

void PaymentSheet::Ask(const StoreProduct& product, const TaskSource<PaymentChoice>& answer) {
    _answer = answer;
    // The store's own title is in one language only.
    const LocalizedString title("Products", product.Definition.Id);
    if (title.Exists())
        _product->SetLocalized(title);
    else
        _product->SetText(product.Title);
    _price->SetText(product.LocalizedPriceString);
    _payButton->OnClick.Subscribe(this, [this] { Choose(PaymentChoice::Pay); });
    _cancelButton->OnClick.Subscribe(this, [this] { Choose(PaymentChoice::Cancel); });
    _declineButton->OnClick.Subscribe(this, [this] { Choose(PaymentChoice::Decline); });
    _deferButton->OnClick.Subscribe(this, [this] { Choose(PaymentChoice::Defer); });
}

// The back key belongs to the sheet while it is open, and must not also close what lies under it.
void PaymentSheet::OnEnabled() {
    Input::SetKeysCaptured(true);
    Input::Typed.Subscribe(this, [this](const Keystroke& stroke) {
        if (stroke.Key == Qt::Key_Escape || stroke.Key == Qt::Key_Back)
            Choose(PaymentChoice::Cancel);
    });
}

void PaymentSheet::OnDisabled() {
    // Undoes both steps of OnEnabled. Otherwise the keys would stay captured after the sheet has
    // gone.
    Input::Typed.Unsubscribe(this);
    Input::SetKeysCaptured(false);
}

void PaymentSheet::Choose(PaymentChoice choice) {
    // A second press that arrives before the sheet is gone finds the answer given, and is ignored.
    if (_answer.IsCompleted())
        return;
    // Comes before the result is set, since setting it may resume code that expects the sheet to
    // be on its way out.
    Object().Destroy();
    _answer.SetResult(choice);
}

void PaymentSheetOpener::OnCreated() {
    TestStore::SheetRequested.Subscribe(this, [this](const StoreProduct& product, const auto& answer) {
        Instantiate<PaymentSheet>(_sheetTemplate).Ask(product, answer);
    });
}

} // namespace pw

#include "moc_PaymentSheet.cpp"
