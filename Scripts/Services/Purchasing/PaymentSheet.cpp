#include "Scripts/Services/Purchasing/PaymentSheet.h"

namespace pw {

PW_QML_TYPE(PaymentSheet)
PW_QML_TYPE(PaymentSheetOpener)

void PaymentSheet::Ask(const StoreProduct& product, const TaskSource<PaymentChoice>& answer) {
    _answer = answer;
    _product->SetText(product.Title);
    _price->SetText(product.LocalizedPriceString);
    _payButton->OnClick.Subscribe(this, [this] { Choose(PaymentChoice::Pay); });
    _cancelButton->OnClick.Subscribe(this, [this] { Choose(PaymentChoice::Cancel); });
    _declineButton->OnClick.Subscribe(this, [this] { Choose(PaymentChoice::Decline); });
    _deferButton->OnClick.Subscribe(this, [this] { Choose(PaymentChoice::Defer); });
}

void PaymentSheet::Choose(PaymentChoice choice) {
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
