#include "Platform/Ui/Theme.h"

#include "Platform/Assets/Qml.h"

namespace pw {

PW_QML_SINGLETON(Theme)

QFont Theme::Typeface() {
    QFont font("Dosis");
    font.setStyleName("ExtraBold");
    font.setWeight(QFont::ExtraBold);
    // Outlines would run the letters of this narrow face into each other.
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    font.setWordSpacing(4);
    return font;
}

} // namespace pw

#include "moc_Theme.cpp"
