import Pellowick

WorldObject {
    PurchasingManager { persistentSingleton: true }
    PaymentSheetOpener { sheetTemplate: "Store/PaymentWindow" }
}
