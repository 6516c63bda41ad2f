import Pellowick
import "../Widgets"

RectItem {
    objectName: "LanguagePicker"

    Canvas { sortingOrder: 200 }
    CanvasGroup {}
    LanguageSelectionDialogPopup { languageSelectionButtonTemplate: "Settings/LanguageButton"; content: languages }

    TapToClose {}
    Panel {
        size: "860,0"

        ColumnLayout { padding: [60, 120, 60, 76] }

        Ribbon { size: "480,128"; localized: "SETTINGS_LANGUAGE"; color: Theme.blue; LayoutElement { ignoreLayout: true } }
        CloseButton { LayoutElement { ignoreLayout: true } }
        RectItem { id: languages; size: "660,0"; ColumnLayout { spacing: Theme.gap; stretch: true } }
    }
}
